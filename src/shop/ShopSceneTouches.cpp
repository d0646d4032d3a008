// Touches on the shop's plain sprites: the tab switch, the entry columns, the slots and the cash
// shop's packs and exchanges. Only a touch's beginning acts, and nothing while a popup that
// refuses touches is shown.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::onTouchesBegan(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {
    if (refused(EntryPoint::Touches)) return;
    // Choosing by touch is not built yet: a touch that gets here changes nothing.
}

void ShopScene::onTouchesMoved(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void ShopScene::onTouchesEnded(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

}  // namespace gravenook
