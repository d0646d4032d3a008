// The stage-selection screens' constants, one table per thing: the eight time-attack stages with
// their cards and entry prices, the tower's price by group of floors and the look of each floor
// reward, the key shop's packages and layout, the mode toggle's frames. The screens read them;
// nothing here touches a node.
#pragma once

#include "data/BattleMode.h"
#include "data/InfinityFloors.h"
#include "platform/base/Geometry.h"
#include "stages/StageTexts.h"

#include <array>
#include <optional>
#include <string_view>

namespace gravenook::stages {

// ---- the time-attack stages

inline constexpr int kMapPages = kTimeAttackMapCount;
inline constexpr int kTimeAttackStages = kLastTimeAttackMode;
inline constexpr int kNoLockText = -1;  // stage 1 is never locked

// One time-attack stage: its card on the strip, what it costs and what it plays.
struct StageCard {
    int stage;  // the battle mode it plays, 1 to 8
    std::string_view image;
    int page;  // the map is page + 1
    TimeAttackVariant variant;
    float stripX;       // the card's x on the strip
    int keyPrice;       // keys paid to enter it
    int nameSlot;       // its name under the card, in the screen's text table
    int lockTextSlot;   // its unlock condition while it is locked
    bool shownAtBuild;  // the normal cards show first
    float buildScale;   // page 0's cards start enlarged

    [[nodiscard]] constexpr BattleMode mode() const { return BattleMode(stage); }
};

inline constexpr float kCardZoomedScale = 1.15f;
inline constexpr float kCardRestScale = 1.0f;

// The card of map page + 1 in `variant`; the stage it plays is that map's mode.
[[nodiscard]] constexpr StageCard stageCardRow(std::string_view image, int page, TimeAttackVariant variant,
                                               float stripX, int keyPrice) {
    const int stage = BattleMode::ofTimeAttack(page + 1, variant).number();
    return {stage,
            image,
            page,
            variant,
            stripX,
            keyPrice,
            stageNameSlot(stage),
            stage == kFirstTimeAttackMode ? kNoLockText : lockTextSlot(stage),
            variant == TimeAttackVariant::Normal,
            page == 0 ? kCardZoomedScale : kCardRestScale};
}

// In stage order, which is also the order the strip adds them in.
inline constexpr std::array<StageCard, kTimeAttackStages> kStageCards{
    stageCardRow("Stage_Map01_N.png", 0, TimeAttackVariant::Normal, 260, 1),
    stageCardRow("Stage_Map01_C.png", 0, TimeAttackVariant::Ultimate, 260, 3),
    stageCardRow("Stage_Map02_N.png", 1, TimeAttackVariant::Normal, 709, 2),
    stageCardRow("Stage_Map02_C.png", 1, TimeAttackVariant::Ultimate, 709, 4),
    stageCardRow("Stage_Map03_N.png", 2, TimeAttackVariant::Normal, 1158, 3),
    stageCardRow("Stage_Map03_C.png", 2, TimeAttackVariant::Ultimate, 1158, 5),
    stageCardRow("Stage_Map04_N.png", 3, TimeAttackVariant::Normal, 1607, 4),
    stageCardRow("Stage_Map04_C.png", 3, TimeAttackVariant::Ultimate, 1607, 6),
};

// The stage a page shows in a variant; nothing for a page outside 0 to 3.
[[nodiscard]] constexpr const StageCard* stageCardOf(int page, TimeAttackVariant variant) {
    for (const StageCard& card : kStageCards) {
        if (card.page == page && card.variant == variant) return &card;
    }
    return nullptr;
}

// The card of stage 1 to 8; nothing for any other number.
[[nodiscard]] constexpr const StageCard* stageCard(int stage) {
    for (const StageCard& card : kStageCards) {
        if (card.stage == stage) return &card;
    }
    return nullptr;
}

// A stage is drawn and described as locked while the open stage is below it; stage 1 never is.
[[nodiscard]] constexpr bool stageLocked(int stage, int openStage) {
    return stage >= 2 && openStage <= stage - 1;
}

// ---- the tower

// Floors are priced by groups of five.
struct FloorGroupPrice {
    int firstFloor;
    int lastFloor;
    int keys;
};
inline constexpr std::array<FloorGroupPrice, 10> kTowerFloorPrices{{
    {1, 5, 1},
    {6, 10, 2},
    {11, 15, 3},
    {16, 20, 4},
    {21, 25, 5},
    {26, 30, 6},
    {31, 35, 7},
    {36, 40, 8},
    {41, 45, 9},
    {46, 50, 10},
}};
static_assert(kTowerFloorPrices.back().lastFloor == kInfinityFloorCount);

// The keys floor 1 to 50 costs; nothing for a floor that does not exist.
[[nodiscard]] constexpr std::optional<int> towerFloorPrice(int floor) {
    for (const FloorGroupPrice& group : kTowerFloorPrices) {
        if (floor >= group.firstFloor && floor <= group.lastFloor) return group.keys;
    }
    return std::nullopt;
}

// ---- the tower's floor rewards as the list and the preview show them

// A reward kind's icon, on its floor's bar and in the preview, and the preview's title for it.
struct FloorRewardLook {
    FloorRewardKind kind;
    std::string_view icon;
    int titleSlot;
    gn::Vec2 previewPosition;  // the box stands where the others' amount would begin
};
inline constexpr gn::Vec2 kPreviewRewardIcon{130, 101};
inline constexpr gn::Vec2 kPreviewRewardBox{212, 101};
// In the order the preview adds its icons.
inline constexpr std::array<FloorRewardLook, 6> kFloorRewardLooks{{
    {FloorRewardKind::Gold, "Stage_Soul.png", kSoulsTitleSlot, kPreviewRewardIcon},
    {FloorRewardKind::Diamonds, "Stage_Diamond.png", kTicketsTitleSlot, kPreviewRewardIcon},
    {FloorRewardKind::UnitTicket1, "Stage_UnitTicket01.png", kTicketsTitleSlot, kPreviewRewardIcon},
    {FloorRewardKind::UnitTicket2, "Stage_UnitTicket02.png", kTicketsTitleSlot, kPreviewRewardIcon},
    {FloorRewardKind::UnitTicket3, "Stage_UnitTicket03.png", kTicketsTitleSlot, kPreviewRewardIcon},
    {FloorRewardKind::RandomBox, "Stage_Randombox.png", kBoxTitleSlot, kPreviewRewardBox},
}};

// The look of a reward kind; nothing for a kind the floors do not pay.
[[nodiscard]] constexpr const FloorRewardLook* floorRewardLook(FloorRewardKind kind) {
    for (const FloorRewardLook& look : kFloorRewardLooks) {
        if (look.kind == kind) return &look;
    }
    return nullptr;
}

// ---- the key shop

struct KeyPackage {
    int package;   // 1 to 5: "KeyShop_Key%02d.png"
    int diamonds;  // its price
    int keys;
    bool bonusBadge;  // "KeyShop_Bonus%d.png" with package - 1
};
inline constexpr std::array<KeyPackage, 5> kKeyPackages{{
    {1, 1, 1, false},
    {2, 5, 6, true},
    {3, 10, 13, true},
    {4, 20, 28, true},
    {5, 50, 75, true},
}};

// The package 1 to 5; nothing for 0 (none chosen yet) or any other number.
[[nodiscard]] constexpr const KeyPackage* keyPackage(int package) {
    for (const KeyPackage& row : kKeyPackages) {
        if (row.package == package) return &row;
    }
    return nullptr;
}

// Where the key shop puts package j (0 to 4): each point below moves right by the pitch.
inline constexpr float kKeyPackagePitch = 191;
inline constexpr gn::Vec2 kKeyPackageImage{188, 329};
inline constexpr gn::Vec2 kKeyPriceIcon{141, 223};
inline constexpr gn::Vec2 kKeyBonusBadge{221, 329};
inline constexpr gn::Vec2 kKeyCountLabel{163, 249};
inline constexpr gn::Vec2 kKeyPriceLabel{174, 222};
inline constexpr gn::Vec2 kKeyPackageFrame{188, 319};

[[nodiscard]] constexpr gn::Vec2 keyPackagePoint(gn::Vec2 first, int j) {
    return {first.x + kKeyPackagePitch * static_cast<float>(j), first.y};
}

// ---- the mode toggle: frames 01 to 04, then 01 six times, 0.15 s each

inline constexpr std::array<int, 10> kModeToggleFrames{1, 2, 3, 4, 1, 1, 1, 1, 1, 1};
inline constexpr float kModeToggleSecondsPerFrame = 0.15f;

}  // namespace gravenook::stages
