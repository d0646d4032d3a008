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
#include "shell/ScreenRows.h"
#include "stages/StageRules.h"
#include "stages/StageScene.h"
#include "stages/StageTexts.h"

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kUnlockSound = "IE07.wav";
constexpr int kOverlayZ = 2;
constexpr int kOverlayPictureZ = 5;  // the veil, the glow and the card, drawn in that order
constexpr gn::Vec2 kScreenCentre{568, 320};
constexpr ImageRow kVeil{.art = frame("Stage_ConfirmBackground.png"),
                         .position = kScreenCentre,
                         .z = kOverlayPictureZ,
                         .scale = 10};
constexpr LabelRow kCaption{Font::Text,    25, {570, 201},
                            kCentreAnchor, 4,  outline({0, 84, 255, 255})};  // under the veil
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
    gp_unlockVeil = gn::RefPtr<gn::Sprite>(addImage(overlay, kVeil));
    if (gn::SkeletonNode* light = gn::SkeletonNode::createWithFile("Light.json", "Light.atlas", 1.0f)) {
        light->setAnimation(0, "Mv", true);
        light->setPosition(kScreenCentre);
        gp_unlockLight = gn::RefPtr<gn::Node>(attach(overlay, light, kOverlayPictureZ));
    }
    addLabel(overlay, kCaption, gs_text[kUnlockCaptionSlot], gi_fontIndex);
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
    gn::Sprite* shown =
        addImage(gp_unlockLayer.get(),
                 {.art = frame(card->image), .position = kCardPosition, .z = kOverlayPictureZ, .scale = 0});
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
    gp_unlockLayer->runAction(gn::Sequence::create(gn::DelayTime::create(kRestSeconds),
                                                   gn::CallFunc::create([this] { openStageT(); })));
}

}  // namespace gravenook
