// Granting purchases: the one code that turns a purchase into store changes, from the tables of
// PurchaseGrants.h. A code from the purchase mailbox pays its content's steps in order with a
// single reward on the panel (the event pack shows its stamp instead); the event pack's offer
// pays its chain's whole content at once through the reward grants and then plays the chain on
// the panel as display only. Every grant is one batch of the store, so a kill leaves a purchase
// whole or not paid at all, and the pack is paid once, whichever of its reports comes first.
#include "lobby/rewards/PurchaseGrants.h"

#include "lobby/HelloWorld.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/SaveStore.h"

#include <cstddef>
#include <string>

namespace gravenook {
namespace {

constexpr std::size_t kSpecialSetEntry = 1;  // entry 2 of the event card
constexpr float kSpecialSetStampDelaySeconds = 6.0f;

void applyStep(HelloWorld& lobby, const PurchaseStep& step) {
    const std::string key(step.key);
    switch (step.kind) {
        case PurchaseStepKind::Flag:
            lobby.SaveData(key, step.amount, step.index);
            break;
        case PurchaseStepKind::Add:
            lobby.SaveData(key, saturatingAdd(lobby.LoadData(key, step.index), step.amount), step.index);
            break;
        case PurchaseStepKind::Souls:
            lobby.addSouls(step.amount, SoulCounting::PurseOnly);
            break;
        case PurchaseStepKind::SoulCounters:
            lobby.addSouls(step.amount, SoulCounting::ClaimCountersOnly);
            break;
    }
}

}  // namespace

void HelloWorld::grantPendingPurchase() {
    gn::SettingsStore& store = gn::settings();
    int code = 0;
    writeInOneBatch(store, "HelloWorld", [&] {
        code = store.takeInt(kPurchaseMailboxKey);
        grantPurchaseCode(code);
    });
    gn::engineLog("GET = %d", code);
}

void HelloWorld::grantPurchaseCode(int code) {
    if (code == 0) return;
    const CodeContent* content = codeContent(code);
    if (!content && !isDiamondPackCode(code)) {
        gn::engineLog("HelloWorld: purchase code %d names no purchase; dropped", code);
        return;
    }
    if (code == kSpecialSetCode) {
        if (specialSetBought("lobby start")) return;
        gn::audio().playEffect("IE10.wav");
        if (gp_eventStamp[kSpecialSetEntry]) gp_eventStamp[kSpecialSetEntry]->setVisible(true);
        if (gp_eventButton[kSpecialSetEntry]) gp_eventButton[kSpecialSetEntry]->setVisible(false);
    } else {
        gn::audio().playEffect("IE14.wav");
        showSingleReward(gp_rewardCash.get(), content ? content->shownDiamonds : code);
    }
    if (content) {
        for (const PurchaseStep& step : content->steps) applyStep(*this, step);
        return;
    }
    SaveData("DB_CASH", saturatingAdd(LoadData("DB_CASH", 0), code), 0);
    if (gb_signIn) GameCenterAct(gameServiceIds::achvDiamondPurchase, kUnlockAchievement);
}

bool HelloWorld::specialSetBought(const char* report) {
    if (LoadData(std::string(kSpecialSetFlagKey), kSpecialSetFlagIndex) < 1) return false;
    gn::engineLog("HelloWorld: %s: the event pack is granted already; nothing more", report);
    return true;
}

bool HelloWorld::grantSpecialSet(const char* report, std::span<const RewardGrant> chain) {
    if (specialSetBought(report)) return false;
    // The flag and the whole content are kept or lost together (with the offer's take of the
    // code, whose batch this one joins); the panel then only shows what is already stored.
    writeInOneBatch(gn::settings(), "HelloWorld", [&] {
        SaveData(std::string(kSpecialSetFlagKey), 1, kSpecialSetFlagIndex);
        grantRewards(chain);
    });
    runAction(
        gn::Sequence::create(gn::DelayTime::create(kSpecialSetStampDelaySeconds),
                             gn::CallFunc::create([this] { eventStampCallback(kSpecialSetEntry + 1); })));
    if (gp_eventButton[kSpecialSetEntry]) gp_eventButton[kSpecialSetEntry]->setVisible(false);
    showRewardChain(chain);
    return true;
}

}  // namespace gravenook
