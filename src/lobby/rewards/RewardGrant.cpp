// Rewards on the lobby's reward panel. getAchvReward pays a reward through the lobby's grants
// (grants/Grants.h) and pops its icon and amount on the panel (showReward); runRewardChain is the
// one form in which every payer of the lobby pays its rewards: all of them at once, in one batch
// with what they are paid for, and then their steps on the panel, one every 1.5 s
// (showRewardChain), which only show what the store already holds.
#include "lobby/HelloWorld.h"
#include "lobby/rewards/RewardPanel.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace gravenook {
namespace {

// The icon pops up, settles, stays and shrinks away: 1.6 s in all.
constexpr float kPopGrowSeconds = 0.3f;
constexpr float kPopGrowScale = 1.2f;
constexpr float kPopSettleSeconds = 0.1f;
constexpr float kPopStaySeconds = 1.0f;
constexpr float kPopShrinkSeconds = 0.2f;
// The amount shows from 0.3 s to 1.4 s after the grant.
constexpr float kAmountDelaySeconds = 0.3f;
constexpr float kAmountShownSeconds = 1.1f;
// A single reward keeps the panel in for as long as a chain's step.
constexpr float kSingleRewardSeconds = 1.5f;

void popIcon(gn::Sprite* icon) {
    if (!icon) return;
    icon->runAction(gn::Sequence::create(
        gn::ScaleTo::create(kPopGrowSeconds, kPopGrowScale), gn::ScaleTo::create(kPopSettleSeconds, 1.0f),
        gn::DelayTime::create(kPopStaySeconds), gn::ScaleTo::create(kPopShrinkSeconds, 0.0f)));
}

void showAmount(gn::Label* amount) {
    if (!amount) return;
    amount->runAction(gn::Sequence::create(gn::DelayTime::create(kAmountDelaySeconds), gn::Show::create(),
                                           gn::DelayTime::create(kAmountShownSeconds), gn::Hide::create()));
}

// A chain's timing, whatever its steps do: the panel fades in, one step every 1.5 s, fades out.
using ChainStep = std::function<void(const std::string& name, int amount)>;
void playChain(gn::Sprite* panel, std::span<const RewardGrant> grants, const ChainStep& step) {
    if (!panel) return;
    std::vector<gn::FiniteTimeAction*> steps{gn::FadeIn::create(kPanelFadeSeconds)};
    for (const RewardGrant& grant : grants) {
        steps.push_back(gn::CallFunc::create(
            [step, name = std::string(grant.name), amount = grant.amount] { step(name, amount); }));
        steps.push_back(gn::DelayTime::create(kRewardStepSeconds));
    }
    steps.push_back(gn::FadeOut::create(kPanelFadeSeconds));
    panel->runAction(gn::Sequence::create(steps));
}

}  // namespace

gn::Sprite* HelloWorld::rewardIcon(RewardIcon icon, int index) const {
    switch (icon) {
        case RewardIcon::Cash:
            return gp_rewardCash.get();
        case RewardIcon::Soul:
            return gp_rewardSoul.get();
        case RewardIcon::Key:
            return gp_rewardKey.get();
        case RewardIcon::Ticket:
            return index >= 0 && index < static_cast<int>(gp_rewardTicket.size())
                       ? gp_rewardTicket[index].get()
                       : nullptr;
        case RewardIcon::Item:
            return index >= 0 && index < static_cast<int>(gp_rewardItem.size()) ? gp_rewardItem[index].get()
                                                                                : nullptr;
    }
    return nullptr;
}

Grants HelloWorld::grants() {
    return Grants({.screen = "HelloWorld",
                   .upgradeHero = gi_choiceValtrix + 1,
                   .reports = gb_signIn,
                   .counters = {gi_achvNum, &gi_profile9, gi_valtrixLv}});
}

void HelloWorld::getAchvReward(std::string name, int amount) {
    grants().grantReward(name, amount);
    showReward(name, amount);
}

void HelloWorld::showReward(const std::string& name, int amount) {
    if (gp_rewardAmount) gp_rewardAmount->setString(std::to_string(amount));
    if (const RewardKind* kind = findRewardKind(name)) {
        if (kind->effect == RewardEffect::HeroUnlock && gp_rewardAmount) gp_rewardAmount->setString({});
        popIcon(rewardIcon(kind->icon, kind->iconIndex));
    }
    showAmount(gp_rewardAmount.get());
}

void HelloWorld::runRewardChain(std::span<const RewardGrant> chain, const std::function<void()>& spend) {
    grants().payChain(chain, spend);
    showRewardChain(chain);
}

void HelloWorld::showRewardChain(std::span<const RewardGrant> grants) {
    playChain(gp_rewardPopup.get(), grants,
              [this](const std::string& name, int amount) { showReward(name, amount); });
}

void HelloWorld::showSingleReward(gn::Sprite* icon, int amount) {
    if (gp_rewardAmount) gp_rewardAmount->setString(std::to_string(amount));
    popIcon(icon);
    showAmount(gp_rewardAmount.get());
    if (gp_rewardPopup)
        gp_rewardPopup->runAction(gn::Sequence::create(gn::FadeIn::create(kPanelFadeSeconds),
                                                       gn::DelayTime::create(kSingleRewardSeconds),
                                                       gn::FadeOut::create(kPanelFadeSeconds)));
}

}  // namespace gravenook
