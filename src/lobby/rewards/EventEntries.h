// The event card's seven entries as data: where each one's button, stamp and labels stand, what
// it costs and what it pays, and the lucky draws' tiers. The card's build (HelloWorldEventCard.cpp)
// lays the entries out from here and eventCallback (StampEvent.cpp) pays them from here.
#pragma once

#include "grants/Rewards.h"
#include "lobby/LobbyTexts.h"
#include "platform/base/Geometry.h"
#include "shell/RewardDraw.h"
#include "shell/SafeFormat.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace gravenook {

inline constexpr int kEventEntries = 7;
inline constexpr int kEventGeneration = 8;  // a stored generation below it starts the event over
inline constexpr int kEventFlags = 7;       // "DB_Event2" 0 to 6, entry k at k - 1
inline constexpr int kEssenceKinds = 2;     // "DB_EventItem2" 0 main mode, 1 time attack
inline constexpr int kExchangeCost = 500;
inline constexpr int kDrawCost = 4;

enum class EventEntryKind { Gift, Pack, Exchange, Draw, Final };

struct EventEntry {
    EventEntryKind kind;
    std::string_view normalImage;
    std::string_view pressedImage;
    bool imageFile;  // a picture of its own rather than a sheet frame
    gn::Vec2 button;
    float menuScale;
    gn::Vec2 stamp;
    int nameSlot;  // -1: no name line
    gn::Color4B nameColour;
    gn::Vec2 namePosition;
    int descriptionSlot;
    float descriptionSize;
    gn::Vec2 descriptionPosition;
    int essence;  // the kind spent, -1 for none
    int cost;
    bool stampLater;  // the stamp's sound 2 s after a paid press (for draws: the first one only)
    std::array<RewardGrant, 3> grants;
    std::size_t grantCount;
};

inline constexpr gn::Color4B kGiftColour{255, 145, 199, 255};
inline constexpr gn::Color4B kPackColour{112, 236, 58, 255};
inline constexpr gn::Color4B kGoldColour{255, 198, 0, 255};
inline constexpr float kEntryTextSize = 18;
inline constexpr float kFinalTextSize = 20;
inline constexpr float kDrawMenuScale = 0.6f;

// clang-format off
inline constexpr std::array<EventEntry, kEventEntries> kEventEntryTable{{
    {EventEntryKind::Gift, "Main_Get_Out.png", "Main_Get_In.png", false, {554, 433}, 1, {91, 466},
     textSlot("EventName", 1), kGiftColour, {89, 468}, textSlot("EventTitle", 1), kEntryTextSize, {343, 490},
     -1, 0, true, {{{"DB_SOUL", 20000}, {"DB_Key", 50}, {"DB_Gotcha2", 3}}}, 3},
    {EventEntryKind::Pack, "Main_Buy_Out.png", "Main_Buy_In.png", false, {1093, 433}, 1, {630, 466},
     textSlot("EventName", 2), kPackColour, {630, 468}, textSlot("EventTitle", 2), kEntryTextSize, {890, 490},
     -1, 0, false, {}, 0},
    {EventEntryKind::Exchange, "Main_Get_Out.png", "Main_Get_In.png", false, {554, 300}, 1, {91, 333},
     textSlot("EventName", 3), kGoldColour, {89, 333}, textSlot("EventTitle", 3), kEntryTextSize, {343, 357},
     0, kExchangeCost, false, {{{"DB_Gotcha3", 1}}}, 1},
    {EventEntryKind::Exchange, "Main_Get_Out.png", "Main_Get_In.png", false, {1093, 300}, 1, {630, 333},
     textSlot("EventName", 4), kGoldColour, {630, 333}, textSlot("EventTitle", 4), kEntryTextSize, {890, 357},
     1, kExchangeCost, true, {{{"DB_CASH", 40}}}, 1},
    {EventEntryKind::Draw, "Event_Itembox00.png", "Event_Itembox00.png", true, {257, 79}, kDrawMenuScale, {91, 209},
     textSlot("EventName", 5), kGoldColour, {89, 212}, textSlot("EventTitle", 5), kEntryTextSize, {271, 235},
     0, kDrawCost, true, {}, 0},
    {EventEntryKind::Draw, "Event_Itembox00.png", "Event_Itembox00.png", true, {796, 79}, kDrawMenuScale, {630, 209},
     textSlot("EventName", 6), kGoldColour, {630, 212}, textSlot("EventTitle", 6), kEntryTextSize, {810, 235},
     1, kDrawCost, true, {}, 0},
    {EventEntryKind::Final, "Main_Get_Out.png", "Main_Get_In.png", false, {824, 58}, 1, {570, 86},
     -1, {}, {}, textSlot("EventTitle", 7), kFinalTextSize, {567, 120},
     -1, 0, true, {{{"DB_CASH", 80}}}, 1},
}};
// clang-format on

[[nodiscard]] constexpr const EventEntry& eventEntry(int entry) {
    return kEventEntryTable[static_cast<std::size_t>(entry - 1)];
}

// The count lines of entries 3 to 6 at gp_eventCount 0 to 3: the cost, then the essences held.
struct EventCountLine {
    int entry;
    int essence;
    int cost;
    FormatText format;
};
inline constexpr std::array<EventCountLine, 4> kEventCountLines{{
    {3, 0, kExchangeCost, "%d  %d"},
    {4, 1, kExchangeCost, "%d  %d"},
    {5, 0, kDrawCost, "    %d  %d"},
    {6, 1, kDrawCost, "    %d  %d"},
}};

// A lucky draw r = random % 100 + 1 falls in the first tier whose bound it does not pass; the
// main-mode draw pays tickets through the chain, the time-attack draw souls straight away.
struct LuckyDrawTier {
    int upTo;
    RewardGrant tickets;
    int souls;
};
inline constexpr std::array<LuckyDrawTier, 4> kLuckyDrawTiers{{
    {52, {"DB_Gotcha", 1}, 1000},
    {82, {"DB_Gotcha", 2}, 2000},
    {94, {"DB_Gotcha2", 1}, 3000},
    {100, {"DB_Gotcha2", 2}, 4000},
}};

// The tier of a draw of 1 to 100; a number past the last bound falls to the last tier.
[[nodiscard]] constexpr const LuckyDrawTier& luckyDrawTier(int r) {
    const LuckyDrawTier* tier = tierOf<LuckyDrawTier>(kLuckyDrawTiers, r);
    return tier ? *tier : kLuckyDrawTiers.back();
}

}  // namespace gravenook
