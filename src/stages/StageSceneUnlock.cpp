// The unlock of the time-attack stages earned in the main mode: one stage per step, each stored
// before its animation starts (so the store is never behind what the screen shows), shown on an
// overlay of a veil, a glow and the new card for 2 s, then 0.5 s hidden before the next. The
// chain runs on the overlay's own actions: leaving the screen stops it, and the stages not yet
// stepped stay earned for the next visit. The overlay takes no touches.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "stages/StageRules.h"
#include "stages/StageScene.h"
#include "stages/StageTexts.h"

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kUnlockSound = "IE07.wav";
constexpr int kOverlayZ = 2;
constexpr int kOverlayPictureZ = 5;  // the veil, the glow and the card, drawn in that order
constexpr int kCaptionZ = 4;         // under the veil
constexpr gn::Vec2 kScreenCentre{568, 320};
constexpr float kVeilScale = 10;
constexpr gn::Vec2 kCaptionPosition{570, 201};
constexpr float kCaptionSize = 25;
constexpr gn::Color4B kCaptionOutline{0, 84, 255, 255};
constexpr int kOutlineWidth = 1;
constexpr gn::Vec2 kCardPosition{570, 366};

// The card pops up past its size and settles; the step shows for 2 s and rests 0.5 s hidden.
constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kStepSeconds = 2.0f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void StageScene::buildUnlockOverlay() {
    gn::Layer* overlay = attach(this, gn::Layer::create(), kOverlayZ);
    gp_unlockLayer = gn::RefPtr<gn::Layer>(overlay);
    overlay->setPosition({0, 0});
    gn::Sprite* veil = attach(overlay, frameOrEmpty("Stage_ConfirmBackground.png"), kOverlayPictureZ);
    veil->setPosition(kScreenCentre);
    veil->setScale(kVeilScale);
    gp_unlockVeil = gn::RefPtr<gn::Sprite>(veil);
    if (gn::SkeletonNode* light = gn::SkeletonNode::createWithFile("Light.json", "Light.atlas", 1.0f)) {
        light->setAnimation(0, "Mv", true);
        light->setPosition(kScreenCentre);
        gp_unlockLight = gn::RefPtr<gn::Node>(attach(overlay, light, kOverlayPictureZ));
    }
    const std::string& text = gs_text[static_cast<std::size_t>(kUnlockCaptionSlot)];
    if (gn::Label* caption = gn::Label::createWithTTF(text, std::string(fontList[gi_fontIndex]), kCaptionSize)) {
        caption->setPosition(kCaptionPosition);
        caption->enableOutline(kCaptionOutline, kOutlineWidth);
        attach(overlay, caption, kCaptionZ);
    }
    overlay->setVisible(false);
}

void StageScene::openStageT() {
    const int earned = LoadData("DB_GetStage", 0);
    const int open = LoadData("DB_Stage", 0);
    gn::engineLog("DB_GetStage = %d", earned);
    gn::engineLog("DB_Stage = %d", open);
    const std::optional<int> next = nextUnlockStage(open, earned);
    if (!next || !gp_unlockLayer) return;

    gn::audio().playEffect(kUnlockSound);
    SaveData("DB_Stage", *next, 0);
    const StageCard* card = stageCard(*next);
    gn::Sprite* shown = attach(gp_unlockLayer.get(), frameOrEmpty(std::string(card->image)), kOverlayPictureZ);
    shown->setName("unlockCard");
    shown->setPosition(kCardPosition);
    shown->setScale(0);
    shown->runAction(gn::Sequence::create(gn::ScaleTo::create(kPopSeconds, kPopScale),
                                          gn::ScaleTo::create(kSettleSeconds, kCardRestScale)));
    gp_unlockCard = gn::RefPtr<gn::Sprite>(shown);
    gp_unlockLayer->runAction(gn::Sequence::create(gn::Show::create(), gn::DelayTime::create(kStepSeconds),
                                                   gn::CallFunc::create([this] { openStageEnd(); })));
}

void StageScene::openStageEnd() {
    gp_unlockLayer->setVisible(false);
    if (gp_unlockCard) gp_unlockCard->removeFromParent();
    gp_unlockCard = nullptr;
    if (!anotherUnlockDue(LoadData("DB_Stage", 0), LoadData("DB_GetStage", 0))) return;
    gp_unlockLayer->runAction(
        gn::Sequence::create(gn::DelayTime::create(kRestSeconds), gn::CallFunc::create([this] { openStageT(); })));
}

}  // namespace gravenook
