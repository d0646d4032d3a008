// The store changes of every grant: a reward name into its store value with its side effects, the
// souls and their counters by the counting rules, and a purchase's content from the tables of
// PurchaseGrants.h. Every write goes through the save store with the payer's hero number, and
// every report through the game-services wrapper with the payer's sign-in.
#include "grants/Grants.h"

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <cstddef>
#include <string>

namespace gravenook {
namespace {

constexpr int kSoulsAchievementCounter = 10;  // "ACHV_Num" 10
constexpr int kLifetimeSoulsProfile = 9;      // "DB_Profile" 9

// A purchase in flight as the store keeps it (shell/SettingsKeys.h): under its code's key, which
// of its two reports granted it; no key once both came, or for a purchase no screen started.
enum InFlightBy : int { kNotInFlight = -1, kNotReported = 0, kBySuccess = 1, kByCode = 2 };

int inFlight(int code) {
    return gn::settings().getInt(purchaseInFlightKey(code), kNotInFlight);
}

void setInFlight(int code, int by) {
    gn::SettingsStore& store = gn::settings();
    store.setInt(purchaseInFlightKey(code), by);
    (void)store.flush();
}

void clearInFlight(int code) {
    gn::SettingsStore& store = gn::settings();
    store.remove(purchaseInFlightKey(code));
    (void)store.flush();
}

// The screen's copy of entry `number` (counted from 1) of `cache`, or null when it keeps none.
int* cachedEntry(std::span<int> cache, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > cache.size()) return nullptr;
    return &cache[static_cast<std::size_t>(number - 1)];
}

}  // namespace

void Grants::save(std::string_view name, int value, int index) const {
    SaveStore().save(name, value, index, payer_.upgradeHero);
}

int Grants::load(std::string_view name, int index) const {
    return SaveStore().load(name, index, payer_.upgradeHero);
}

void Grants::add(std::string_view name, int index, int amount) const {
    save(name, saturatingAdd(load(name, index), amount), index);
}

void Grants::inOneBatch(const std::function<void()>& writes) const {
    writeInOneBatch(gn::settings(), payer_.screen, writes);
}

int Grants::raiseAchievementCount(int entry, int amount) const {
    int* cached = cachedEntry(payer_.counters.achievementCounts, entry);
    const int base =
        payer_.achievementBase == CounterBase::Cache && cached ? *cached : load("ACHV_Num", entry);
    const int count = saturatingAdd(base, amount);
    if (cached) *cached = count;
    save("ACHV_Num", count, entry);
    return count;
}

void Grants::grantReward(std::string_view name, int amount) const {
    const RewardKind* kind = findRewardKind(name);
    if (!kind) return;
    if (kind->effect == RewardEffect::Souls) {
        addSouls(amount, SoulCounting::All);
    } else if (!kind->storeKey.empty()) {
        add(kind->storeKey, kind->storeIndex, amount);
    }
    if (kind->effect == RewardEffect::HeroUnlock && load("DB_Lv", kUnlockedByReward) < 1) {
        save("DB_Lv", 1, kUnlockedByReward);
        if (int* level = cachedEntry(payer_.counters.heroLevels, kUnlockedByReward)) *level = 1;
        // The build stores the level sum, so the store holds the current one even when the
        // screen's copy was never filled.
        raiseAchievementCount(kTotalLevelCounter, 1);
        gameCenterAct(payer_.reports, gameServiceIds::achvHero2, kUnlockAchievement);
    }
}

void Grants::grantRewards(std::span<const RewardGrant> grants) const {
    for (const RewardGrant& grant : grants) grantReward(grant.name, grant.amount);
}

void Grants::payChain(std::span<const RewardGrant> chain, const std::function<void()>& spend) const {
    // What is spent comes first, as it did while the steps paid later: a claim that clears a
    // counter its own reward raises keeps the reward's raise.
    inOneBatch([&] {
        if (spend) spend();
        grantRewards(chain);
    });
}

void Grants::addSouls(int amount, SoulCounting counting) const {
    if (counting != SoulCounting::ClaimCountersOnly) add("DB_GOLD", 0, amount);
    if (counting == SoulCounting::PurseOnly) return;

    const int achievementSouls = raiseAchievementCount(kSoulsAchievementCounter, amount);
    const int lifetime = saturatingAdd(load("DB_Profile", kLifetimeSoulsProfile), amount);
    if (payer_.counters.lifetimeSouls) *payer_.counters.lifetimeSouls = lifetime;
    save("DB_Profile", lifetime, kLifetimeSoulsProfile);
    if (counting == SoulCounting::CountersUnreported) return;
    // The counter keeps its thousands, so every later grant reports all of them again.
    const int reported = counting == SoulCounting::ClaimCountersOnly ? lifetime : achievementSouls;
    if (reported >= kSoulsPerAchievementStep)
        gameCenterAct(payer_.reports, gameServiceIds::achvGold, reported / kSoulsPerAchievementStep);
    if (lifetime <= kLifetimeSoulsBoardLimit)
        gameCenterScore(payer_.reports, gameServiceIds::boardLifetimeGold, lifetime);
}

void Grants::applyStep(const PurchaseStep& step) const {
    switch (step.kind) {
        case PurchaseStepKind::Flag:
            save(step.key, step.amount, step.index);
            break;
        case PurchaseStepKind::Add:
            add(step.key, step.index, step.amount);
            break;
        case PurchaseStepKind::Souls:
            addSouls(step.amount, SoulCounting::PurseOnly);
            break;
        case PurchaseStepKind::SoulCounters:
            addSouls(step.amount, SoulCounting::ClaimCountersOnly);
            break;
    }
}

std::string purchaseInFlightKey(int code) {
    return std::string(kPurchaseInFlightKey) + std::to_string(code);
}

PaidCode Grants::payPurchaseCode(int code, const char* report) const {
    if (code == 0) return {};
    const int by = inFlight(code);
    if (by == kBySuccess) {
        // Both reports of the purchase are in: nothing of it is left to meet.
        clearInFlight(code);
        gn::engineLog("%s: %s: purchase code %d was granted by the store's success; absorbed", payer_.screen,
                      report, code);
        return {};
    }
    const PaidCode paid = payContent(code, report);
    if (by == kNotReported && paid.code != 0) setInFlight(code, kByCode);
    return paid;
}

void Grants::startPurchase(int code) const {
    inOneBatch([&] { setInFlight(code, kNotReported); });
}

PaidCode Grants::payPurchaseSuccess(int code, const char* report) const {
    PaidCode paid;
    inOneBatch([&] {
        const int by = code == 0 ? kNotInFlight : inFlight(code);
        if (by == kNotInFlight || by == kBySuccess) {
            gn::engineLog("%s: %s: no purchase of code %d waits for the store's success; nothing granted",
                          payer_.screen, report, code);
            return;
        }
        if (by == kByCode) {
            clearInFlight(code);
            gn::engineLog("%s: %s: purchase code %d was granted by its code; absorbed", payer_.screen, report,
                          code);
            return;
        }
        paid = payContent(code, report);
        setInFlight(code, kBySuccess);
    });
    return paid;
}

PaidCode Grants::payContent(int code, const char* report) const {
    const CodeContent* content = codeContent(code);
    if (!content && !isDiamondPackCode(code)) {
        gn::engineLog("%s: purchase code %d names no purchase; dropped", payer_.screen, code);
        return {};
    }
    if (code == kSpecialSetCode && specialSetBought(report)) return {};
    if (content && code != kSpecialSetCode && contentBought(*content, report)) return {};
    if (content) {
        for (const PurchaseStep& step : content->steps) applyStep(step);
        return {code, content->shownDiamonds};
    }
    add("DB_CASH", 0, code);
    gameCenterAct(payer_.reports, gameServiceIds::achvDiamondPurchase, kUnlockAchievement);
    return {code, code};
}

bool Grants::specialSetBought(const char* report) const {
    if (load(kSpecialSetFlagKey, kSpecialSetFlagIndex) < 1) return false;
    gn::engineLog("%s: %s: the event pack is granted already; nothing more", payer_.screen, report);
    return true;
}

bool Grants::contentBought(const CodeContent& content, const char* report) const {
    if (content.steps.empty() || content.steps.front().kind != PurchaseStepKind::Flag) return false;
    const PurchaseStep& flag = content.steps.front();
    if (load(flag.key, flag.index) < 1) return false;
    gn::engineLog("%s: %s: %.*s is granted already; nothing more", payer_.screen, report,
                  static_cast<int>(content.name.size()), content.name.data());
    return true;
}

bool Grants::paySpecialSet(const char* report, std::span<const RewardGrant> chain) const {
    if (specialSetBought(report)) return false;
    // The flag and the whole content are kept or lost together (with a batch the caller may
    // have opened around it, such as the offer's take of the code); the screen then only shows
    // what is already stored.
    inOneBatch([&] {
        save(kSpecialSetFlagKey, 1, kSpecialSetFlagIndex);
        grantRewards(chain);
    });
    return true;
}

}  // namespace gravenook
