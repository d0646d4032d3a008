// The tower screen's build and its floor list: the selection row's glow and arrow, the fifty floor
// bars on a list that drags up and down between 0 and 4500, snaps floor by floor and takes taps on
// its bars, the cleared-floor counter, the boss, the frame drawn over the list, the preview's nodes,
// the buttons and the key shop. The touch rules themselves are TowerListRules.h; every touch of an
// event is handled in its order.
#include "data/InfinityFloors.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenRows.h"
#include "stages/StageRules.h"
#include "stages/StageScene2.h"
#include "stages/StageTables.h"
#include "stages/TowerListRules.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gravenook {
namespace {

using namespace stages;

constexpr int kScreenZ = 2;
constexpr int kLabelZ = 4;
constexpr int kFrontZ = 5;

// The selection row: a glow that pulses and an arrow that bobs, both forever.
constexpr ImageRow kGlow{.art = frame("Stage_Arrowbackground.png"),
                         .position = {408, 378},
                         .z = kScreenZ,
                         .scale = 2.0f,
                         .named = true};
constexpr float kGlowStepSeconds = 0.3f;
constexpr std::uint8_t kGlowDimOpacity = 150;
constexpr std::uint8_t kGlowFullOpacity = 255;
constexpr ImageRow kArrow{
    .art = frame("Stage_Arrow.png"), .position = {140, 380}, .z = kScreenZ, .named = true};
constexpr float kArrowStepSeconds = 0.3f;
constexpr gn::Vec2 kArrowReach{120, 380};

constexpr LabelRow kClearedCounter{Font::Text, 45, {1037, 222}, kRightAnchor, kLabelZ, kBlackOutline};
constexpr gn::Vec2 kBossPosition{909, 381};
// The frame, a picture of its own, lies over the list's bars.
constexpr ImageRow kFrame{
    .art = file("Stage_Background3.png"), .position = {568, 320}, .z = kScreenZ, .scale = 1.25f};
constexpr LabelRow kPreviewTitle{Font::Text, 35, {49, 195}, kLeftAnchor, kLabelZ, kBlackOutline};
constexpr LabelRow kPreviewMission{Font::Text, 20, {45, 160}, kLeftAnchor, kLabelZ, kBlackOutline};
constexpr ImageRow kPreviewStamp{.art = frame("Stage_Clear.png"), .position = {289, 99}, .z = kFrontZ};

// A floor's bar and what it carries, in its own coordinates.
constexpr float kBarRestScale = 0.7f;
constexpr float kBarGrownScale = 1.0f;
constexpr int kBarZ = 2;
constexpr LabelRow kBarFloor{Font::Text, 30, {176, 48}, kCentreAnchor, kBarZ, kBlackOutline};
constexpr LabelRow kBarPrice{Font::Text, 23, {277, 69}, kLeftAnchor, kBarZ, outline({0, 84, 255, 255})};
constexpr ImageRow kBarStamp{
    .art = frame("Stage_Clear.png"), .position = {186, 48}, .z = kBarZ, .named = true};
constexpr gn::Vec2 kBarRewardPosition{51, 25};
constexpr float kBarRewardScale = 0.65f;
constexpr std::string_view kOpenBar = "Stage_Mapbar.png";
constexpr std::string_view kLockedBar = "Stage_Mapbarlock.png";

// The list eases to the chosen floor while its bar grows.
constexpr float kListSlideSeconds = 0.1f;
constexpr float kBarGrowSeconds = 0.15f;
// A zoom out stops the growth still running on a bar before it shrinks it.
constexpr int kBarGrowTag = 3;

}  // namespace

void StageScene2::initStart() {
    gn::Sprite* glow = addImage(this, kGlow);
    glow->runAction(gn::RepeatForever::create(
        gn::Sequence::create(gn::FadeTo::create(kGlowStepSeconds, kGlowDimOpacity),
                             gn::FadeTo::create(kGlowStepSeconds, kGlowFullOpacity))));
    gn::Sprite* arrow = addImage(this, kArrow);
    arrow->runAction(gn::RepeatForever::create(
        gn::Sequence::create(gn::MoveTo::create(kArrowStepSeconds, kArrowReach),
                             gn::MoveTo::create(kArrowStepSeconds, kArrow.position))));

    addScrollLayer(kScreenZ);
    for (int index = 0; index < kInfinityFloorCount; ++index) addFloorBar(index);

    addLabel(this, kClearedCounter, std::to_string(gi_openStage - 1), gi_fontIndex);
    if (gn::SkeletonNode* boss = gn::SkeletonNode::createWithFile("Eye.json", "Eye.atlas", 1.0f)) {
        boss->setAnimation(0, "Mv", true);
        boss->setPosition(kBossPosition);
        attach(this, boss, kFrontZ);
    }
    addImage(this, kFrame);

    gp_titleLabel = gn::RefPtr<gn::Label>(addLabel(this, kPreviewTitle, "", gi_fontIndex));
    gp_missionLabel = gn::RefPtr<gn::Label>(addLabel(this, kPreviewMission, "", gi_fontIndex));
    gp_floorClearMark = gn::RefPtr<gn::Sprite>(addImage(this, kPreviewStamp));
    for (const FloorRewardLook& look : kFloorRewardLooks) {
        rewardIcon(look.kind) = gn::RefPtr<gn::Sprite>(
            addImage(this, {.art = frame(look.icon), .position = look.previewPosition, .z = kScreenZ}));
    }

    addBackButton();
    addPlayButton();
    addKeyShopButton();
    buildKeyShop();
    enableInput();
}

void StageScene2::addFloorBar(int index) {
    const InfinityFloor& floor = infinityFloorTable[static_cast<std::size_t>(index)];
    const bool reached = index < gi_openStage;
    gn::Sprite* bar = addImage(gp_scrollLayer.get(), {.art = frame(reached ? kOpenBar : kLockedBar),
                                                      .position = floorBarPosition(index),
                                                      .z = kBarZ,
                                                      .scale = kBarRestScale,
                                                      .named = true});
    addLabel(bar, kBarFloor, std::to_string(floor.floor), gi_fontIndex);
    addLabel(bar, kBarPrice, std::to_string(towerFloorPrice(floor.floor).value_or(0)), gi_fontIndex);
    if (floorCleared(index, gi_openStage)) addImage(bar, kBarStamp);
    if (const FloorRewardLook* look = floorRewardLook(floor.rewardKind)) {
        addImage(bar, {.art = frame(look->icon),
                       .position = kBarRewardPosition,
                       .z = kBarZ,
                       .scale = kBarRewardScale,
                       .named = true});
    }
    gp_floorBar[static_cast<std::size_t>(index)] = gn::RefPtr<gn::Sprite>(bar);
}

void StageScene2::stageZoomOut() {
    for (const auto& bar : gp_floorBar) {
        bar->stopActionByTag(kBarGrowTag);
        bar->setScale(kBarRestScale);
    }
}

void StageScene2::stageZoomIn(int index) {
    if (index < 0 || index > kLastFloorIndex) return;
    slideScrollLayer({gp_scrollLayer->getPosition().x, listPositionOf(index)}, kListSlideSeconds);
    gn::Action* grow = gn::ScaleTo::create(kBarGrowSeconds, kBarGrownScale);
    grow->setTag(kBarGrowTag);
    gp_floorBar[static_cast<std::size_t>(index)]->runAction(grow);
}

void StageScene2::selectFloor(int index) {
    stageZoomOut();
    gi_choiceStage = index;
    stageZoomIn(index);
    stageChange(index);
}

void StageScene2::snapList() {
    selectFloor(listSnapIndex(gp_scrollLayer->getPosition().y));
    gb_scrolling = false;
}

void StageScene2::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        chooseKeyPackage(*touch);
        // The drag works whatever popup is open.
        const gn::Vec2 at = touch->getLocation();
        if (!armsListDrag(at.x)) continue;
        gb_scrolling = true;
        gf_scrollPoY = at.y;
        gf_layerStartY = gp_scrollLayer->getPosition().y;
    }
}

void StageScene2::onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        if (!gb_scrolling) continue;
        const gn::Vec2 list = gp_scrollLayer->getPosition();
        if (const std::optional<float> target =
                draggedListY(gf_layerStartY, gf_scrollPoY, touch->getLocation().y))
            gp_scrollLayer->setPosition({list.x, *target});
    }
}

void StageScene2::onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 at = touch->getLocation();
        const float listY = gp_scrollLayer->getPosition().y;
        gn::engineLog("sumY = %f", std::fabs(gf_layerStartY - listY));
        if (listReleaseIsTap(gf_layerStartY, listY, at.y)) {
            const gn::Vec2 onList{at.x, at.y - listY};
            for (int index = 0; index < kInfinityFloorCount; ++index) {
                if (!gp_floorBar[static_cast<std::size_t>(index)]->getBoundingBox().containsPoint(onList))
                    continue;
                selectFloor(index);
                // A tapped bar ends the event: its later touches are not looked at, nothing snaps.
                return;
            }
        }
        snapList();
    }
}

}  // namespace gravenook
