// Paying the player, for every screen: each store change that a reward, a purchase or a payout of
// souls makes, with the counters and the game-services reports that go with it. The unit touches
// no node; the screen shows what was paid (its panel, its sounds) and calls the unit to pay it.
//
// How a screen grants: make a Grants over the screen's own state when it pays, and call it.
//
//   Grants grants({.screen = "HelloWorld", .upgradeHero = gi_choiceValtrix + 1,
//                  .reports = gb_signIn, .counters = {gi_achvNum, &gi_profile9, gi_valtrixLv}});
//   grants.grantReward("DB_SOUL", 500);             // a reward by its name (grants/Rewards.h)
//   grants.addSouls(500, SoulCounting::PurseOnly);  // souls paid directly, by a counting rule
//   const PaidCode paid = grants.payPurchaseCode(code, "lobby start");  // a purchase's content
//
// A payer whose whole content must be kept or lost together (a reward chain, a purchase and its
// bought flag) grants inside one batch of the store, and then only shows what is stored. A
// reward chain is paid by payChain, with what it is paid for, before its steps are shown:
//
//   grants.payChain(chain, [&] { /* the coupon's flag, the day, the claim */ });
//
// Where two screens pay by different rules (the shop counts the souls achievement from its own
// cache, its purchase listener reports to nobody), the difference is a field of the Payer, not a
// second copy of the routine. A new reward, set or pack is a row of the tables in Rewards.h and
// PurchaseGrants.h.
#pragma once

#include "grants/PurchaseGrants.h"
#include "grants/Rewards.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace gravenook {

// The screen's own copies of the counters a grant moves; each is kept equal to the store as the
// grant writes it. An empty span or a null pointer: the screen keeps no copy.
struct GrantCounters {
    std::span<int> achievementCounts{};  // "ACHV_Num" n at n - 1
    int* lifetimeSouls = nullptr;        // "DB_Profile" 9, the souls gained in total
    std::span<int> heroLevels{};         // "DB_Lv" of hero n at n - 1
};

// What an achievement counter is raised from.
enum class CounterBase {
    Store,  // the stored value, read anew by every grant
    Cache,  // the screen's copy, which may hold gains of this visit not stored yet
};

// Who pays, and by which of the rules that differ between screens.
struct Payer {
    const char* screen = "";  // names the screen in log lines and refused batches
    int upgradeHero = 0;      // the screen's hero number for "DB_Upgrade" (shell/SaveStore.h)
    // The screen's gb_signIn as the game-services wrapper takes it: nothing is reported while it
    // is false, so a payer that reports to nobody (the shop's purchase listener) passes false.
    bool reports = false;
    GrantCounters counters{};
    CounterBase achievementBase = CounterBase::Store;
};

// The settings key of the purchase in flight whose code is `code` (shell/SettingsKeys.h).
[[nodiscard]] std::string purchaseInFlightKey(int code);

// What a purchase code paid, for the screen to show.
struct PaidCode {
    int code = 0;      // the code paid; 0 when nothing was (none, unknown or bought already)
    int diamonds = 0;  // the diamonds a panel shows for it; 0 for none (the event pack)
};

class Grants {
public:
    explicit Grants(const Payer& payer) : payer_(payer) {}

    // Adds `amount` of the reward named `name` to the store, with its side effects (the souls'
    // counters, the hero unlock). An unknown name changes nothing.
    void grantReward(std::string_view name, int amount) const;
    // Every grant of a chain, at once and in order.
    void grantRewards(std::span<const RewardGrant> grants) const;
    // A reward chain paid whole at the moment it is granted: `spend` (what the chain is paid
    // for: a coupon's used flag, the attendance day, a claim and the counters it raises; may
    // be empty) and then every grant of `chain`, in one batch of the store. A kill, or a screen
    // left while the chain is still on show, keeps both or neither; the screen's panel then
    // only shows the steps and writes none of them.
    void payChain(std::span<const RewardGrant> chain, const std::function<void()>& spend = {}) const;
    // Souls into the purse and, as `counting` says, the souls achievement, the lifetime total
    // and their reports.
    void addSouls(int amount, SoulCounting counting) const;

    // What a code taken from the purchase mailbox pays: its content's steps in order, or a
    // diamond pack's diamonds. Code 0 pays nothing; a code that names no purchase is logged and
    // dropped; the event pack is paid only while its bought flag is clear (`report` names the
    // report in the log line that says it was not).
    //
    // A code is one of a purchase's two reports (the purchases in flight, below): when the store's
    // success of that code's purchase in flight granted it already, the code is absorbed, logged and
    // paid no more. A limited set whose bought flag is set is not paid again.
    PaidCode payPurchaseCode(int code, const char* report) const;

    // The purchases in flight: each store purchase a screen started, kept in the store by its code
    // with the report that granted it, so that of its two reports (the store's success, the code
    // in the purchase mailbox) the first grants it and the other is absorbed, in either order, on
    // any screen, also after a restart and after other purchases started meanwhile. Run the call
    // that grants inside the batch that takes the code, so the grant and the record are kept or
    // lost together.
    //
    // A purchase of the product whose code is `code` is under way; no report of it came yet.
    void startPurchase(int code) const;
    // The store's success of the purchase in flight whose code is `code`: paid as its code would
    // be, when no report of it was granted yet, in one batch with the record. A success of
    // anything not in flight, or a second success, pays nothing.
    PaidCode payPurchaseSuccess(int code, const char* report) const;
    // The event pack by one report of its offer with that report's chain: the flag and the
    // chain's whole content stored in one batch. False, with nothing paid, when it was bought.
    bool paySpecialSet(const char* report, std::span<const RewardGrant> chain) const;

    // Runs `writes` as one batch of the settings store (shell/SaveStore.h, writeInOneBatch): kept
    // whole or not at all; a refused batch is logged with the payer's screen.
    void inOneBatch(const std::function<void()>& writes) const;

private:
    void save(std::string_view name, int value, int index) const;
    [[nodiscard]] int load(std::string_view name, int index) const;
    void add(std::string_view name, int index, int amount) const;
    // Raises "ACHV_Num" `entry` by `amount` from the payer's base; the new count.
    int raiseAchievementCount(int entry, int amount) const;
    void applyStep(const PurchaseStep& step) const;
    // The event pack's bought flag is set; logged with `report` when it is.
    [[nodiscard]] bool specialSetBought(const char* report) const;
    // A content whose bought flag (its first step) is set; logged with `report` when it is.
    [[nodiscard]] bool contentBought(const CodeContent& content, const char* report) const;
    // The content or the diamonds of `code`, with no look at the purchase in flight.
    PaidCode payContent(int code, const char* report) const;

    Payer payer_;
};

}  // namespace gravenook
