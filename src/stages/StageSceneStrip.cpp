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
constexpr gn::Vec2 kModeMarkerPosition{793, 545};
constexpr gn::Vec2 kTogglePosition{1048, 568};
constexpr gn::Color4B kNameOutline{0, 84, 255, 255};
constexpr int kOutlineWidth = 1;
constexpr gn::Vec2 kTitlePosition{228, 160};
constexpr float kTitleSize = 30;
constexpr gn::Vec2 kMissionPosition{228, 80};
constexpr float kMissionSize = 20;

// The cards stand on their bottom edge's middle, their names 13 points below that edge.
constexpr float kCardY = 219;
constexpr gn::Vec2 kCardAnchor{0.5f, 0};
constexpr int kCardZ = 2;
constexpr gn::Vec2 kCardNamePosition{200, -13};
constexpr float kCardNameSize = 20;
constexpr int kCardNameZ = 4;
constexpr gn::Color3B kLockedTint{120, 120, 120};
constexpr gn::Vec2 kLockMarkPosition{203, 100};
constexpr int kLockMarkZ = 2;

constexpr float kStripSlideSeconds = 0.25f;
constexpr float kCardZoomSeconds = 0.15f;

gn::Label* addTextLabel(gn::Node* parent, const std::string& text, int fontIndex, float size, gn::Vec2 position,
                        int z) {
    gn::Label* label = gn::Label::createWithTTF(text, std::string(fontList[fontIndex]), size);
    if (!label) return nullptr;
    label->setPosition(position);
    return attach(parent, label, z);
}

}  // namespace

void StageScene::initStart() {
    addBackButton();
    addPlayButton();

    gp_modeN = gn::RefPtr<gn::Sprite>(attach(this, frameOrEmpty("Stage_Mode_N.png"), kScreenZ));
    gp_modeN->setPosition(kModeMarkerPosition);
    gp_modeC = gn::RefPtr<gn::Sprite>(attach(this, frameOrEmpty("Stage_Mode_C.png"), kScreenZ));
    gp_modeC->setPosition(kModeMarkerPosition);
    gp_modeC->setVisible(false);

    gp_titleLabel = gn::RefPtr<gn::Label>(addTextLabel(
        this, gs_text[kOpenTitleSlot], gi_fontIndex, kTitleSize, kTitlePosition, kLabelZ));
    if (gp_titleLabel) gp_titleLabel->enableOutline(kNameOutline, kOutlineWidth);
    gp_missionClearLabel =
        gn::RefPtr<gn::Label>(addTextLabel(this, "", gi_fontIndex, kMissionSize, kMissionPosition, kLabelZ));

    addKeyShopButton();

    gp_modeChange = gn::RefPtr<gn::Sprite>(attach(this, frameOrEmpty("Stage_MdChange_Out_01.png"), kScreenZ));
    gp_modeChange->setPosition(kTogglePosition);
    std::vector<std::string> frames;
    for (const int frame : kModeToggleFrames) frames.push_back(numbered("Stage_MdChange_Out_%02d.png", frame));
    if (gn::Animation* blink = gn::Animation::createWithFrameNames(frames, kModeToggleSecondsPerFrame))
        gp_modeChange->runAction(gn::RepeatForever::create(gn::Animate::create(blink)));

    gn::Layer* strip = attach(this, gn::Layer::create(), kScreenZ);
    strip->setPosition({0, 0});
    gp_scrollLayer = gn::RefPtr<gn::Layer>(strip);
    buildCards();

    buildUnlockOverlay();
    buildKeyShop();
    enableInput();
    openStageT();
}

void StageScene::buildCards() {
    for (const StageCard& row : kStageCards) {
        gn::Sprite* card = attach(gp_scrollLayer.get(), frameOrEmpty(std::string(row.image)), kCardZ);
        card->setName(std::string(row.image));
        card->setAnchorPoint(kCardAnchor);
        card->setPosition({row.stripX, kCardY});
        card->setScale(row.buildScale);
        card->setVisible(row.shownAtBuild);
        if (gn::Label* name = addTextLabel(card, gs_text[static_cast<std::size_t>(row.nameSlot)], gi_fontIndex,
                                           kCardNameSize, kCardNamePosition, kCardNameZ))
            name->enableOutline(kNameOutline, kOutlineWidth);
        gp_stageCard[static_cast<std::size_t>(row.stage - 1)] = gn::RefPtr<gn::Sprite>(card);
    }
    // Decided once: a stage whose unlock plays on this visit is drawn open already.
    for (const StageCard& row : kStageCards) {
        if (!stageLocked(row.stage, gi_openStage)) continue;
        gn::Sprite* card = gp_stageCard[static_cast<std::size_t>(row.stage - 1)].get();
        card->setColor(kLockedTint);
        gn::Sprite* mark = attach(card, frameOrEmpty("Stage_Lock.png"), kLockMarkZ);
        mark->setName("Stage_Lock.png");
        mark->setPosition(kLockMarkPosition);
    }
}

void StageScene::stageZoomIn(int page) {
    if (page < 0 || page > kLastStripPage) return;
    gp_scrollLayer->runAction(
        gn::EaseSineOut::create(gn::MoveTo::create(kStripSlideSeconds, {stripPagePosition(page), 0})));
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
        const bool normal = row.variant == MapVariant::Normal;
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
                const StageCard* row = stageCardOf(page, MapVariant::Normal);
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
