// The stage screens' tables at their bounds: the eight stages' cards, prices and modes by page
// and variant, the tower's price by group of five floors and the look of each floor reward, the
// key packages.
#include "stages/StageTables.h"
#include "stages/StageTexts.h"

#include <gtest/gtest.h>

namespace gravenook::stages {
namespace {

// One expected row per page and variant. Pages count from 0 and stages from 1, two stages to a
// page: the normal one is 2 * page + 1 and the ultimate one follows it, so page 2 holds stages 5
// and 6.
struct MapCase {
    int page;
    TimeAttackVariant variant;
    int stage;
    // The normal stage costs page + 1 keys and the ultimate one two more: on page 3 that is 4 and
    // 6.
    int keys;
    const char* image;
};
constexpr MapCase kMapCases[] = {
    {0, TimeAttackVariant::Normal, 1, 1, "Stage_Map01_N.png"},
    {0, TimeAttackVariant::Ultimate, 2, 3, "Stage_Map01_C.png"},
    {1, TimeAttackVariant::Normal, 3, 2, "Stage_Map02_N.png"},
    {1, TimeAttackVariant::Ultimate, 4, 4, "Stage_Map02_C.png"},
    {2, TimeAttackVariant::Normal, 5, 3, "Stage_Map03_N.png"},
    {2, TimeAttackVariant::Ultimate, 6, 5, "Stage_Map03_C.png"},
    {3, TimeAttackVariant::Normal, 7, 4, "Stage_Map04_N.png"},
    {3, TimeAttackVariant::Ultimate, 8, 6, "Stage_Map04_C.png"},
};

TEST(StageTables, EachPageAndVariantNamesOneStageWithItsPriceModeAndCard) {
    for (const MapCase& c : kMapCases) {
        SCOPED_TRACE(c.stage);
        const StageCard* card = stageCardOf(c.page, c.variant);
        ASSERT_NE(card, nullptr);
        // Compares addresses, so the lookup by page and the lookup by stage number must lead to
        // the same row, not to two equal copies.
        EXPECT_EQ(card, stageCard(c.stage));
        EXPECT_EQ(card->keyPrice, c.keys);
        EXPECT_EQ(card->image, c.image);
        const BattleMode mode = card->mode();
        EXPECT_TRUE(mode.isTimeAttackStage());
        EXPECT_EQ(mode.number(), c.stage);
        // Maps count from 1 where pages count from 0, so page 3 is map 4.
        EXPECT_EQ(mode.timeAttackMap(), c.page + 1);
        EXPECT_EQ(mode.isNormalTimeAttack(), c.variant == TimeAttackVariant::Normal);
        // Both cards of a page stand in one place; the normal one shows first, page 0 enlarged.
        EXPECT_EQ(card->stripX, 260 + 449 * c.page);
        EXPECT_EQ(card->shownAtBuild, c.variant == TimeAttackVariant::Normal);
        EXPECT_EQ(card->buildScale, c.page == 0 ? 1.15f : 1.0f);
        EXPECT_EQ(card->nameSlot, 20 + c.stage);
        // Stage 1 is never locked and so has no lock text; stages 2 to 8 take slots 0 to 6.
        EXPECT_EQ(card->lockTextSlot, c.stage == 1 ? kNoLockText : c.stage - 2);
    }
    // One step outside each range, pages 0 to 3 and stages 1 to 8, gives null instead of the
    // nearest card.
    EXPECT_EQ(stageCardOf(-1, TimeAttackVariant::Normal), nullptr);
    EXPECT_EQ(stageCardOf(4, TimeAttackVariant::Ultimate), nullptr);
    EXPECT_EQ(stageCard(0), nullptr);
    EXPECT_EQ(stageCard(9), nullptr);
}

TEST(StageTables, AStageIsLockedWhileTheOpenStageIsBelowItAndStageOneNever) {
    // An open stage of 0 is below stage 1, yet stage 1 stays open: the exception to the
    // comparison.
    EXPECT_FALSE(stageLocked(1, 0));
    EXPECT_FALSE(stageLocked(1, 1));
    EXPECT_TRUE(stageLocked(2, 1));
    EXPECT_FALSE(stageLocked(2, 2));
    EXPECT_TRUE(stageLocked(8, 7));
    EXPECT_FALSE(stageLocked(8, 8));
    // An open stage past the last one locks nothing.
    EXPECT_FALSE(stageLocked(8, 9));
}

TEST(StageTables, TheTowerPricesFloorsByGroupsOfFive) {
    struct FloorCase {
        int floor;
        // Empty for a floor outside the tower, which has no price at all.
        std::optional<int> keys;
    };
    const FloorCase cases[] = {{0, std::nullopt}, {1, 1},  {5, 1},   {6, 2},   {10, 2},
                               {11, 3},           {45, 9}, {46, 10}, {50, 10}, {51, std::nullopt}};
    for (const FloorCase& c : cases) EXPECT_EQ(towerFloorPrice(c.floor), c.keys) << c.floor;
    // Integer division makes the groups: floor 45 gives 44 / 5 + 1 = 9 and floor 46 gives 45 / 5 +
    // 1 = 10.
    for (int floor = 1; floor <= kInfinityFloorCount; ++floor)
        EXPECT_EQ(towerFloorPrice(floor), (floor - 1) / 5 + 1) << floor;
}

TEST(StageTables, TheKeyPackagesAndWhereTheShopPutsThem) {
    struct PackageCase {
        int package;
        int diamonds;
        int keys;
        bool badge;
    };
    // The badge goes with the packages that give more keys than they cost diamonds, such as 6 for
    // 5; the first trades one for one.
    const PackageCase cases[] = {
        {1, 1, 1, false}, {2, 5, 6, true}, {3, 10, 13, true}, {4, 20, 28, true}, {5, 50, 75, true}};
    for (const PackageCase& c : cases) {
        const KeyPackage* row = keyPackage(c.package);
        ASSERT_NE(row, nullptr) << c.package;
        EXPECT_EQ(row->diamonds, c.diamonds);
        EXPECT_EQ(row->keys, c.keys);
        EXPECT_EQ(row->bonusBadge, c.badge);
    }
    EXPECT_EQ(keyPackage(0), nullptr);
    EXPECT_EQ(keyPackage(6), nullptr);
    // Places count from 0 while packages count from 1, so place 4 is the last of the five.
    EXPECT_EQ(keyPackagePoint(kKeyPackageImage, 0), (gn::Vec2{188, 329}));
    EXPECT_EQ(keyPackagePoint(kKeyPackageImage, 4), (gn::Vec2{952, 329}));
    EXPECT_EQ(keyPackagePoint(kKeyPriceLabel, 4), (gn::Vec2{938, 222}));
}

TEST(StageTables, EachFloorRewardKindHasItsIconAndPreviewTitle) {
    struct LookCase {
        FloorRewardKind kind;
        const char* icon;
        int titleSlot;
        // The box stands at x 212 instead of 130; the tower's preview hides the amount label for
        // it.
        gn::Vec2 preview;
    };
    const LookCase cases[] = {
        {FloorRewardKind::Gold, "Stage_Soul.png", 1, {130, 101}},
        {FloorRewardKind::RandomBox, "Stage_Randombox.png", 2, {212, 101}},
        {FloorRewardKind::UnitTicket1, "Stage_UnitTicket01.png", 3, {130, 101}},
        {FloorRewardKind::UnitTicket2, "Stage_UnitTicket02.png", 3, {130, 101}},
        {FloorRewardKind::UnitTicket3, "Stage_UnitTicket03.png", 3, {130, 101}},
        {FloorRewardKind::Diamonds, "Stage_Diamond.png", 3, {130, 101}},
    };
    for (const LookCase& c : cases) {
        const FloorRewardLook* look = floorRewardLook(c.kind);
        // Stops the test here on a missing look, since the checks below read through the pointer.
        ASSERT_NE(look, nullptr) << c.icon;
        EXPECT_EQ(look->icon, c.icon);
        EXPECT_EQ(look->titleSlot, c.titleSlot) << c.icon;
        EXPECT_EQ(look->previewPosition, c.preview) << c.icon;
    }
    // Every floor pays a kind that has a look.
    for (const InfinityFloor& floor : infinityFloorTable)
        EXPECT_NE(floorRewardLook(floor.rewardKind), nullptr);
}

}  // namespace
}  // namespace gravenook::stages
