// The time-attack screen's build and its card strip: the mode markers and toggle, the panel's
// title and mission lines, the eight cards on a strip that drags sideways between 0 and -1800,
// snaps page by page and takes taps on its cards, the lock look of the stages not open yet, then
// the unlock overlay and the key shop. The touch rules themselves are StripRules.h; every touch of
// an event is handled in its order.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenRows.h"
#include "stages/StageScene.h"
#include "stages/StageTables.h"
#include "stages/StageTexts.h"
#include "stages/StripRules.h"

#include <cmath>
#include <string>
#include <vector>

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kToggleSound = "IE01.wav";
constexpr int kScreenZ = 2;
constexpr int kLabelZ = 4;
constexpr Edge kNameOutline = outline({0, 84, 255, 255});

constexpr ImageRow kNormalMarker{.art = frame("Stage_Mode_N.png"), .position = {793, 545}, .z = kScreenZ};
constexpr ImageRow kUltimateMarker{
    .art = frame("Stage_Mode_C.png"), .position = {793, 545}, .z = kScreenZ, .hidden = true};
constexpr LabelRow kTitle{Font::Text, 30, {228, 160}, kCentreAnchor, kLabelZ, kNameOutline};
constexpr LabelRow kMissionLine{Font::Text, 20, {228, 80}, kCentreAnchor, kLabelZ};
constexpr ImageRow kToggle{.art = frame("Stage_MdChange_Out_01.png"), .position = {1048, 568}, .z = kScreenZ};

// The cards stand on their bottom edge's middle, their names 13 points below that edge.
constexpr float kCardY = 219;
constexpr gn::Vec2 kCardAnchor{0.5f, 0};
constexpr int kCardZ = 2;
constexpr LabelRow kCardName{Font::Text, 20, {200, -13}, kCentreAnchor, 4, kNameOutline};
constexpr gn::Color3B kLockedTint{120, 120, 120};
constexpr ImageRow kLockMark{.art = frame("Stage_Lock.png"), .position = {203, 100}, .z = 2, .named = true};

constexpr float kStripSlideSeconds = 0.25f;
constexpr float kCardZoomSeconds = 0.15f;

}  // namespace

void StageScene::initStart() {
    addBackButton();
    addPlayButton();

    gp_modeN = gn::RefPtr<gn::Sprite>(addImage(this, kNormalMarker));
    gp_modeC = gn::RefPtr<gn::Sprite>(addImage(this, kUltimateMarker));
    gp_titleLabel = gn::RefPtr<gn::Label>(addLabel(this, kTitle, gs_text[kOpenTitleSlot], gi_fontIndex));
    gp_missionClearLabel = gn::RefPtr<gn::Label>(addLabel(this, kMissionLine, "", gi_fontIndex));

    addKeyShopButton();

    gp_modeChange = gn::RefPtr<gn::Sprite>(addImage(this, kToggle));
    std::vector<std::string> frames;
    for (const int frame : kModeToggleFrames)
        frames.push_back(numbered("Stage_MdChange_Out_%02d.png", frame));
    if (gn::Animation* blink = gn::Animation::createWithFrameNames(frames, kModeToggleSecondsPerFrame))
        gp_modeChange->runAction(gn::RepeatForever::create(gn::Animate::create(blink)));

    addScrollLayer(kScreenZ);
    buildCards();

    buildUnlockOverlay();
    buildKeyShop();
    enableInput();
    openStageT();
}

void StageScene::buildCards() {
    for (const StageCard& row : kStageCards) {
        gn::Sprite* card = addImage(gp_scrollLayer.get(), {.art = frame(row.image),
                                                           .position = {row.stripX, kCardY},
                                                           .z = kCardZ,
                                                           .anchor = kCardAnchor,
                                                           .scale = row.buildScale,
                                                           .hidden = !row.shownAtBuild,
                                                           .named = true});
        addLabel(card, kCardName, gs_text[static_cast<std::size_t>(row.nameSlot)], gi_fontIndex);
        gp_stageCard[static_cast<std::size_t>(row.stage - 1)] = gn::RefPtr<gn::Sprite>(card);
    }
    // Decided once: a stage whose unlock plays on this visit is drawn open already.
    for (const StageCard& row : kStageCards) {
        if (!stageLocked(row.stage, gi_openStage)) continue;
        gn::Sprite* card = gp_stageCard[static_cast<std::size_t>(row.stage - 1)].get();
        card->setColor(kLockedTint);
        addImage(card, kLockMark);
    }
}

void StageScene::stageZoomIn(int page) {
    if (page < 0 || page > kLastStripPage) return;
    slideScrollLayer({stripPagePosition(page), 0}, kStripSlideSeconds);
    for (const StageCard& row : kStageCards) {
        if (row.page != page) continue;
        gp_stageCard[static_cast<std::size_t>(row.stage - 1)]->runAction(
            gn::ScaleTo::create(kCardZoomSeconds, kCardZoomedScale));
    }
}

void StageScene::stageZoomOut() {
    // Running zooms are not stopped: on a re-selected page the enlargement, started after this,
    // is applied last in every frame and wins.
    for (const StageCard& row : kStageCards) {
        if (row.page != gi_choiceStage) continue;
        gp_stageCard[static_cast<std::size_t>(row.stage - 1)]->runAction(
            gn::ScaleTo::create(kCardZoomSeconds, kCardRestScale));
    }
}

void StageScene::toggleMode() {
    gn::audio().playEffect(kToggleSound);
    const bool toUltimate = showsNormalCards();
    for (const StageCard& row : kStageCards) {
        const bool normal = row.variant == TimeAttackVariant::Normal;
        gp_stageCard[static_cast<std::size_t>(row.stage - 1)]->setVisible(normal != toUltimate);
    }
    gp_modeN->setVisible(!toUltimate);
    gp_modeC->setVisible(toUltimate);
    stageChange(gi_choiceStage);
}

void StageScene::selectPage(int page) {
    stageZoomOut();
    gi_choiceStage = page;
    stageZoomIn(page);
    stageChange(page);
}

void StageScene::snapStrip() {
    const int page = stripSnapPage(gp_scrollLayer->getPosition().x);
    stageZoomOut();
    stageZoomIn(page);
    gi_choiceStage = page;
    stageChange(page);
    gb_scrolling = false;
}

void StageScene::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 at = touch->getLocation();
        // The toggle and the drag work whatever popup is open.
        if (gp_modeChange && gp_modeChange->getBoundingBox().containsPoint(at)) toggleMode();
        chooseKeyPackage(*touch);
        if (armsStripDrag(at.y)) {
            gb_scrolling = true;
            gf_scrollPoX = at.x;
            gf_layerStartX = gp_scrollLayer->getPosition().x;
        }
    }
}

void StageScene::onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        if (!gb_scrolling) continue;
        const float x = touch->getLocation().x;
        const gn::Vec2 strip = gp_scrollLayer->getPosition();
        gn::engineLog("sumX = %f   gp_scroll.x = %f,  layerPoX = %f,   location.x = %f", x - gf_scrollPoX,
                      gf_scrollPoX, strip.x, x);
        if (const std::optional<float> target = draggedStripX(gf_layerStartX, gf_scrollPoX, x))
            gp_scrollLayer->setPosition({*target, strip.y});
    }
}

void StageScene::onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 at = touch->getLocation();
        const float stripX = gp_scrollLayer->getPosition().x;
        gn::engineLog("sumX = %f", std::fabs(gf_layerStartX - stripX));
        if (stripReleaseIsTap(gf_layerStartX, stripX)) {
            const gn::Vec2 onStrip{at.x - stripX, at.y};
            gn::engineLog("gf_scrollPoX = %f, touch->getLocation().x = %f", gf_scrollPoX, at.x);
            // Only the normal cards are tested: each ultimate card covers the same place.
            for (int page = 0; page <= kLastStripPage; ++page) {
                const StageCard* row = stageCardOf(page, TimeAttackVariant::Normal);
                const gn::Sprite* card = gp_stageCard[static_cast<std::size_t>(row->stage - 1)].get();
                if (!card->getBoundingBox().containsPoint(onStrip)) continue;
                if (stripTapSelects(page, gf_scrollPoX, at.x)) selectPage(page);
                // A card hit ends the event: its later touches are not looked at, nothing snaps.
                gb_scrolling = false;
                return;
            }
        }
        snapStrip();
    }
}

}  // namespace gravenook
