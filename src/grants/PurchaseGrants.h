// What every purchase grants, as data: the contents the result code of a purchase pays (the
// two limited sets, the event pack, the shop's diamond packs) and the event pack's two reward
// chains. Grants (grants/Grants.h) is the only code that grants a purchase: the lobby start and
// the event pack's offer grant from these tables through it, and the shop's limited sets, the
// same contents, are granted from them as well.
//
// One purchase can be reported more than once (the store's success and the result code the
// platform part leaves in the purchase mailbox): the event pack is granted only while its
// bought flag is clear, and the flag is set together with the grant.
#pragma once

#include "grants/Rewards.h"

#include <array>
#include <span>
#include <string_view>

namespace gravenook {

// The result codes the platform part leaves in the purchase mailbox ("dm23kkdfl").
inline constexpr int kLimitedSetBCode = 7777;   // "item_b"
inline constexpr int kLimitedSetACode = 9999;   // "item_a"
inline constexpr int kSpecialSetCode = 11'000;  // the event pack, "hidden_1"
// The shop's diamond packs report the diamonds they hold; no other count is a purchase.
inline constexpr std::array<int, 5> kDiamondPackCodes{30, 110, 345, 600, 1250};

// The store product of the event pack, the one purchase the lobby starts.
inline constexpr std::string_view kSpecialSetProduct = "hidden_1";
// The event pack's bought flag: "DB_Event2" index 1, which also shows the card's entry 2 bought.
inline constexpr std::string_view kSpecialSetFlagKey = "DB_Event2";
inline constexpr int kSpecialSetFlagIndex = 1;

// One store change of a purchase, in the order of the content's table.
enum class PurchaseStepKind {
    Flag,          // `key` index `index` set to `amount` (the bought flags)
    Add,           // `amount` added to `key` index `index`
    Souls,         // `amount` souls into the purse
    SoulCounters,  // `amount` onto the souls' counters, as purchases count them (Grants::addSouls)
};

struct PurchaseStep {
    PurchaseStepKind kind;
    std::string_view key;
    int index;
    int amount;
};

// What a code pays: its steps, and the diamonds the reward panel shows for it (0: no panel).
struct CodeContent {
    int code;
    std::string_view name;  // for the log
    std::span<const PurchaseStep> steps;
    int shownDiamonds;
};

// clang-format off
// The limited set B: bought flag, 30 diamonds, 10,000 souls, a roulette-1 ticket, five each of
// battle items 1, 3, 5 and 9, three each of items 7 and 8.
inline constexpr std::array<PurchaseStep, 11> kLimitedSetBSteps{{
    {PurchaseStepKind::Flag, "DB_ItemList", 1, 1},
    {PurchaseStepKind::Add, "DB_CASH", 0, 30},
    {PurchaseStepKind::Souls, {}, 0, 10'000},
    {PurchaseStepKind::Add, "DB_Gotcha", 0, 1},
    {PurchaseStepKind::Add, "DB_ItemList", 3, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 5, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 7, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 11, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 9, 3},
    {PurchaseStepKind::Add, "DB_ItemList", 10, 3},
    {PurchaseStepKind::SoulCounters, {}, 0, 10'000},
}};
// The limited set A: bought flag, 50 diamonds, 30,000 souls, two roulette-1 tickets, five each
// of battle items 2, 4, 6, 10, 7 and 8.
inline constexpr std::array<PurchaseStep, 11> kLimitedSetASteps{{
    {PurchaseStepKind::Flag, "DB_ItemList", 2, 1},
    {PurchaseStepKind::Add, "DB_CASH", 0, 50},
    {PurchaseStepKind::Souls, {}, 0, 30'000},
    {PurchaseStepKind::Add, "DB_Gotcha", 0, 2},
    {PurchaseStepKind::Add, "DB_ItemList", 4, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 6, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 8, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 12, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 9, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 10, 5},
    {PurchaseStepKind::SoulCounters, {}, 0, 30'000},
}};
// The event pack as its code pays it at the lobby start: bought flag, 100 diamonds, 50,000
// souls, five roulette-1 tickets, ten each of battle items 2, 4, 6, 10, 7 and 8.
inline constexpr std::array<PurchaseStep, 11> kSpecialSetSteps{{
    {PurchaseStepKind::Flag, kSpecialSetFlagKey, kSpecialSetFlagIndex, 1},
    {PurchaseStepKind::Add, "DB_CASH", 0, 100},
    {PurchaseStepKind::Souls, {}, 0, 50'000},
    {PurchaseStepKind::Add, "DB_Gotcha", 0, 5},
    {PurchaseStepKind::Add, "DB_ItemList", 4, 10},
    {PurchaseStepKind::Add, "DB_ItemList", 6, 10},
    {PurchaseStepKind::Add, "DB_ItemList", 8, 10},
    {PurchaseStepKind::Add, "DB_ItemList", 12, 10},
    {PurchaseStepKind::Add, "DB_ItemList", 9, 10},
    {PurchaseStepKind::Add, "DB_ItemList", 10, 10},
    {PurchaseStepKind::SoulCounters, {}, 0, 50'000},
}};
// clang-format on

// The codes with contents of their own; a diamond pack's code pays its diamonds instead.
inline constexpr std::array<CodeContent, 3> kCodeContents{{
    {kLimitedSetBCode, "Limited Set B", kLimitedSetBSteps, 30},
    {kLimitedSetACode, "Limited Set A", kLimitedSetASteps, 50},
    {kSpecialSetCode, "Special Set", kSpecialSetSteps, 0},
}};

// The event pack as its offer grants it, on the reward panel: by the store's success, and by
// the code found when the offer ends.
inline constexpr std::array<RewardGrant, 3> kSpecialSetListenerChain{{
    {"DB_CASH", 120},
    {"DB_SOUL", 100'000},
    {"DB_Key", 100},
}};
inline constexpr std::array<RewardGrant, 4> kSpecialSetCodeChain{{
    {"DB_CASH", 100},
    {"DB_SOUL", 80'000},
    {"DB_Key", 40},
    {"DB_Gotcha3", 1},
}};

// The content of that code, or null (a diamond pack, nothing pending, or no purchase at all).
[[nodiscard]] constexpr const CodeContent* codeContent(int code) {
    for (const CodeContent& content : kCodeContents) {
        if (content.code == code) return &content;
    }
    return nullptr;
}

[[nodiscard]] constexpr bool isDiamondPackCode(int code) {
    for (int pack : kDiamondPackCodes) {
        if (pack == code) return true;
    }
    return false;
}

}  // namespace gravenook
