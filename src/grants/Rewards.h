// Rewards as data: every kind of reward by the name its payers give it, and the grants a payer
// chains. Grants::grantReward (grants/Grants.cpp) is the only code that turns a name into a store
// change; attendance, the event card, the coupons and the other payers only list names and
// amounts.
#pragma once

#include <array>
#include <string_view>

namespace gravenook {

// The icon a screen shows for a kind: one of the single icons, or an entry of the ticket or item
// rows (the item row holds the ten battle items, then the heroes 2 to 6).
enum class RewardIcon { Cash, Soul, Key, Ticket, Item };

// What a kind does besides adding its amount to its store value.
enum class RewardEffect {
    None,
    Souls,       // the souls' counters, achievement and leaderboard (Grants::addSouls)
    HeroUnlock,  // no store value: unlocks the hero while it is locked; the amount is ignored
};

struct RewardKind {
    std::string_view name;
    RewardIcon icon;
    int iconIndex;              // in the ticket or item row; 0 for the single icons
    std::string_view storeKey;  // empty for none
    int storeIndex;
    RewardEffect effect = RewardEffect::None;
};

inline constexpr int kHeroRewardIconBase = 10;  // the item row's entry of hero 2
inline constexpr int kUnlockedByReward = 2;     // the hero that "DB_Veronica" unlocks
inline constexpr int kTotalLevelCounter = 16;   // "ACHV_Num" 16: the heroes' levels added up

// Matched exactly against the name, first match wins.
// clang-format off
inline constexpr std::array kRewardKinds{
    RewardKind{"DB_CASH", RewardIcon::Cash, 0, "DB_CASH", 0},
    RewardKind{"DB_Gotcha", RewardIcon::Ticket, 0, "DB_Gotcha", 0},
    RewardKind{"DB_Gotcha2", RewardIcon::Ticket, 1, "DB_Gotcha", 1},
    RewardKind{"DB_Gotcha3", RewardIcon::Ticket, 2, "DB_Gotcha", 2},
    RewardKind{"DB_SOUL", RewardIcon::Soul, 0, "DB_GOLD", 0, RewardEffect::Souls},
    RewardKind{"DB_Key", RewardIcon::Key, 0, "DB_KEY", 0},
    RewardKind{"DB_Item1", RewardIcon::Item, 0, "DB_ItemList", 3},
    RewardKind{"DB_Item2", RewardIcon::Item, 1, "DB_ItemList", 4},
    RewardKind{"DB_Item3", RewardIcon::Item, 2, "DB_ItemList", 5},
    RewardKind{"DB_Item4", RewardIcon::Item, 3, "DB_ItemList", 6},
    RewardKind{"DB_Item5", RewardIcon::Item, 4, "DB_ItemList", 7},
    RewardKind{"DB_Item6", RewardIcon::Item, 5, "DB_ItemList", 8},
    RewardKind{"DB_Item7", RewardIcon::Item, 6, "DB_ItemList", 9},
    RewardKind{"DB_Item8", RewardIcon::Item, 7, "DB_ItemList", 10},
    RewardKind{"DB_Item9", RewardIcon::Item, 8, "DB_ItemList", 11},
    RewardKind{"DB_Item10", RewardIcon::Item, 9, "DB_ItemList", 12},
    RewardKind{"DB_Veronica", RewardIcon::Item, kHeroRewardIconBase, {}, 0, RewardEffect::HeroUnlock},
};
// clang-format on

// The kind of that name, or null.
[[nodiscard]] constexpr const RewardKind* findRewardKind(std::string_view name) {
    for (const RewardKind& kind : kRewardKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// One step of a reward chain: the reward name and its amount.
struct RewardGrant {
    std::string_view name;
    int amount;
    bool operator==(const RewardGrant&) const = default;
};

// Which of the souls' counters a payment of souls moves besides the purse.
enum class SoulCounting {
    PurseOnly,  // a draw paid straight into the purse
    All,        // the souls achievement's counter, the lifetime total, the game services
    // An achievement claim's own count of the souls its grant pays, and a purchase's count of
    // the souls it paid at its own step: the two counters and the game services without the
    // purse; the souls achievement takes the lifetime total's thousands.
    ClaimCountersOnly,
    // The purse and the two counters, reported to nobody (the second free video's own souls).
    CountersUnreported,
};

// The souls achievement steps by whole thousands; the lifetime board takes totals up to its limit.
inline constexpr int kSoulsPerAchievementStep = 1000;
inline constexpr int kLifetimeSoulsBoardLimit = 16'478'311;  // larger totals are not believed

}  // namespace gravenook
