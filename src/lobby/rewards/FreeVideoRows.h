// The free-video popup's rows as data: what each row shows, which video it plays, the code it
// leaves in the free-reward mailbox, its cooldown and its analytics event; and what a code in
// the mailbox pays.
#pragma once

#include <array>
#include <string_view>

namespace gravenook {

inline constexpr int kFreeRows = 4;  // three usable rows and a blank one at the bottom
inline constexpr int kFreeVideoRows = 3;

enum class FreeVideo {
    None,       // the blank row
    Ready,      // the first provider, asked whether it has a video
    Placement,  // the second provider, shown by placement; it reports a watched video later
};

struct FreeRow {
    FreeVideo video;
    int code;  // left in the mailbox right after the show call
    int cooldownSeconds;
    std::string_view amount;  // the row's amount label
    int stateText;            // "Menu<n>", 0 for none
    bool edge;
    std::string_view button;
    std::string_view action;  // the analytics event's action; its label is the code
};

// Row w at index w - 1.
inline constexpr std::array<FreeRow, kFreeRows> kFreeRowTable{{
    {FreeVideo::Ready, 1000, 600, "1000", 33, true, "Free_Reward02.png", "UnityAds"},
    {FreeVideo::Placement, 4000, 1800, "4000", 34, true, "Free_Reward02.png", "UnityVungle"},
    {FreeVideo::Ready, 6000, 3600, "", 35, false, "Free_Reward03.png", "UnityAds"},
    {FreeVideo::None, 0, 0, "", 0, false, "Free_Reward03.png", ""},
}};

inline constexpr std::string_view kFreeEventCategory = "Free";
inline constexpr std::string_view kPlacementName = "reward";
inline constexpr int kBonusRow = 3;  // its cooldown is the battles' experience bonus

// What a code in the mailbox does.
enum class FreeCodeKind {
    Nothing,       // empty, or outside the table: dropped
    Diamonds,      // 1 to 99
    CooldownOnly,  // 100 and 10000: nothing paid, the pressed row still rests
    Souls,         // 101 to 9999
    StorePage1,    // 10002
    StorePage2,    // 10003
    Share,         // 20000: a share, then diamonds while "free1" allows
};

inline constexpr int kShareCode = 20000;
inline constexpr int kShareBonusCode = 5;   // diamonds after a share
inline constexpr int kShareBonusLimit = 4;  // paid while "free1" is at most this
inline constexpr int kWatchedPlacementCode = 5000;

[[nodiscard]] constexpr FreeCodeKind freeCodeKind(int code) {
    if (code >= 1 && code <= 99) return FreeCodeKind::Diamonds;
    if (code == 100 || code == 10000) return FreeCodeKind::CooldownOnly;
    if (code >= 101 && code <= 9999) return FreeCodeKind::Souls;
    if (code == 10002) return FreeCodeKind::StorePage1;
    if (code == 10003) return FreeCodeKind::StorePage2;
    if (code == kShareCode) return FreeCodeKind::Share;
    return FreeCodeKind::Nothing;
}

// Only a paid code (1 to 10000) starts the pressed row's cooldown.
[[nodiscard]] constexpr bool startsCooldown(int code) {
    return code >= 1 && code <= 10000;
}

}  // namespace gravenook
