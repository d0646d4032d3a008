/*
 * Builds the result screen's looping and one-shot animations out of timed engine actions. Both
 * functions that add a node put it on the parent, set its hidden starting state and only then run
 * the action, so nothing shows before its cue. Each can end in a step given by the caller, which
 * lets one effect start the next.
 */
#include "results/ResultEffects.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/SafeFormat.h"

namespace gravenook {
namespace {

constexpr float kPulseBeatSeconds = 0.3f;
constexpr float kPulseLowScale = 1.0f;
constexpr float kPulseHighScale = 1.2f;

constexpr gn::Color4B kBonusGold{255, 210, 0, 255};
constexpr float kBonusGrowSeconds = 0.3f;
constexpr float kBonusGrowScale = 1.2f;
constexpr float kBonusSettleSeconds = 0.1f;

constexpr float kCommentLandSeconds = 0.5f;
constexpr float kCommentFadeSeconds = 0.3f;
constexpr float kCommentSettleSeconds = 0.1f;

}  // namespace

gn::Action* boxPulse() {
    // One round takes 0.6 s. ScaleTo starts from the scale the node has at that moment, so the
    // same action fits a box of any size.
    gn::Action* pulse = gn::RepeatForever::create(
        gn::Sequence::create(gn::ScaleTo::create(kPulseBeatSeconds, kPulseLowScale),
                             gn::ScaleTo::create(kPulseBeatSeconds, kPulseHighScale)));
    pulse->setTag(kBoxPulseTag);
    return pulse;
}

std::string bonusText(float bonus) {
    // `bonus` is already a percentage: 20.0f gives "BONUS +20%", while 0.2f would give "BONUS
    // +0%".
    return safeFormat("BONUS +%.0f%%", {static_cast<double>(bonus)});
}

gn::Label* addBonusLabel(gn::Node* parent, const LabelRow& row, float bonus, int fontIndex,
                         std::function<void()> landed) {
    gn::Label* label = addLabel(parent, row, bonusText(bonus), fontIndex);
    // No label means no action to end, so `landed` runs at once and whatever waits for it still
    // goes on.
    if (!label) {
        if (landed) landed();
        return nullptr;
    }
    label->setTextColor(kBonusGold);
    label->setScale(0);
    label->runAction(gn::Sequence::create(gn::ScaleTo::create(kBonusGrowSeconds, kBonusGrowScale),
                                          gn::ScaleTo::create(kBonusSettleSeconds, 1.0f),
                                          landed ? gn::CallFunc::create(std::move(landed)) : nullptr));
    return label;
}

gn::Sprite* addLandingComment(gn::Node* parent, const ImageRow& image, const CommentLanding& landing,
                              gn::FiniteTimeAction* then) {
    gn::Sprite* comment = addImage(parent, image);
    comment->setScale(landing.startScale.x, landing.startScale.y);
    comment->setOpacity(0);
    // With a wait of 1 s the picture is opaque at 1.3 s, lands at 1.5 s and settles at 1.6 s.
    comment->runAction(gn::Sequence::create(
        gn::DelayTime::create(landing.waitSeconds),
        gn::Spawn::create(gn::EaseSineIn::create(gn::ScaleTo::create(kCommentLandSeconds, landing.landScale.x,
                                                                     landing.landScale.y)),
                          gn::FadeIn::create(kCommentFadeSeconds)),
        gn::ScaleTo::create(kCommentSettleSeconds, landing.restScale.x, landing.restScale.y), then));
    return comment;
}

}  // namespace gravenook
