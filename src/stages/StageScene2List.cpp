// The tower screen's build and its floor list. For now the build holds the list's layer, empty,
// the three buttons and the key shop; the fifty floor bars, their zoom and the list's drag, snap
// and taps are still to come, so a touch only reaches the key shop.
#include "platform/scene/Layer.h"
#include "shell/SceneNodes.h"
#include "stages/StageScene2.h"

namespace gravenook {
namespace {

constexpr int kListZ = 2;

}  // namespace

void StageScene2::initStart() {
    gn::Layer* list = attach(this, gn::Layer::create(), kListZ);
    list->setPosition({0, 0});
    gp_scrollLayer = gn::RefPtr<gn::Layer>(list);
    addBackButton();
    addPlayButton();
    addKeyShopButton();
    buildKeyShop();
    enableInput();
}

void StageScene2::stageZoomOut() {}

void StageScene2::stageZoomIn(int /*index*/) {}

void StageScene2::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) chooseKeyPackage(*touch);
}

void StageScene2::onTouchesMoved(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void StageScene2::onTouchesEnded(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

}  // namespace gravenook
