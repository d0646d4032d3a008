// The reward panel: the overlay on which every reward of the lobby pops up with its amount. The
// panel, the glow, every icon and the amount are children of the lobby itself, so the panel's
// fades never touch the icons. Between rewards the panel is transparent, the icons are at
// scale 0 and the amount is hidden; only the reward displays (rewards/RewardGrant.cpp) change them.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"

#include <cstddef>
#include <string>

namespace gravenook {
namespace {

constexpr int kPanelZ = 4;
constexpr gn::Vec2 kPanelCentre{568, 320};
constexpr ImageRow kPanel{.art = file("Stage_background_popup.png"),
                          .position = kPanelCentre,
                          .z = kPanelZ,
                          .scale = 1.25f,
                          .opacity = 0};
// The amount starts here, under the icon.
constexpr LabelRow kAmount = lobbyNumber(23, {558, 250}, kLeftAnchor, kPanelZ, true);
constexpr int kFirstItemPicture = 3;  // battle item 1 shows picture 03
constexpr int kFirstHeroPicture = 2;  // the hero row starts with hero 2

// An icon waits at scale 0 in the middle of the panel until its reward pops it up.
gn::Sprite* addIcon(HelloWorld* lobby, const std::string& image) {
    return addImage(lobby, ImageRow{frame(image), kPanelCentre, kPanelZ, kCentreAnchor, 0.0f});
}

}  // namespace

void HelloWorld::initRewardPanel() {
    gp_rewardPopup = gn::RefPtr<gn::Sprite>(addImage(this, kPanel));

    gn::SkeletonNode* light = gn::SkeletonNode::createWithFile("Light.json", "Light.atlas", 1.0f);
    (void)light->setAnimation(0, "Mv", true);
    light->setPosition(kPanelCentre);
    light->setVisible(false);
    gp_rewardLight = gn::RefPtr<gn::SkeletonNode>(attach(this, light, kPanelZ));

    gp_rewardCash = gn::RefPtr<gn::Sprite>(addIcon(this, "Achv_Diamond2.png"));
    gp_rewardSoul = gn::RefPtr<gn::Sprite>(addIcon(this, "Achv_Soul2.png"));
    gp_rewardKey = gn::RefPtr<gn::Sprite>(addIcon(this, "Achv_Key.png"));
    for (std::size_t i = 0; i < gp_rewardTicket.size(); ++i)
        gp_rewardTicket[i] = gn::RefPtr<gn::Sprite>(
            addIcon(this, numbered("Achv_UnitTicket%02d.png", static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < gp_rewardItem.size(); ++i) {
        const int entry = static_cast<int>(i);
        const std::string frame =
            entry < kHeroRewardIconBase
                ? numbered("Achv_Item%02d.png", entry + kFirstItemPicture)
                : numbered("Achv_Ch%02d.png", entry - kHeroRewardIconBase + kFirstHeroPicture);
        gp_rewardItem[i] = gn::RefPtr<gn::Sprite>(addIcon(this, frame));
    }

    gp_rewardAmount = gn::RefPtr<gn::Label>(addLabel(this, kAmount, "0", gi_fontIndex));
}

}  // namespace gravenook
