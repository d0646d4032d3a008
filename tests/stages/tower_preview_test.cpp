// The tower's preview of the chosen floor, worked out from the tower's published reward table
// rather than from the code: each floor's title, amount or box, icon, mission text and stamp, at
// every block and tier bound. And the floor table the battle plays and the result pays, compared
// with that published table block by block.
#include "StageTestSupport.h"
#include "data/InfinityFloors.h"
#include "platform/scene/Sprite.h"

#include <array>

namespace gravenook::test {
namespace {

enum class Reward { Souls, Tickets, Box, Diamonds };

// One place in a block of ten floors: its reward, the title the preview gives it (the fixture's
// texts of "Stage2Title1" to "Stage2Title3") and its amount in each of the five blocks.
struct PublishedPlace {
    Reward reward;
    const char* title;
    std::array<int, 5> amounts;  // floors 1-10, 11-20, 21-30, 31-40, 41-50; none for the box
};
constexpr std::array<PublishedPlace, 10> kPublished{{
    {Reward::Souls, "Reward 1", {8000, 40000, 72000, 104000, 136000}},
    {Reward::Tickets, "Reward 3", {2, 10, 9, 12, 3}},
    {Reward::Souls, "Reward 1", {16000, 48000, 80000, 112000, 144000}},
    {Reward::Box, "Reward 2", {}},
    {Reward::Tickets, "Reward 3", {4, 12, 10, 13, 4}},
    {Reward::Souls, "Reward 1", {24000, 56000, 88000, 120000, 152000}},
    {Reward::Tickets, "Reward 3", {6, 14, 11, 14, 5}},
    {Reward::Souls, "Reward 1", {32000, 64000, 96000, 128000, 160000}},
    {Reward::Box, "Reward 2", {}},
    {Reward::Diamonds, "Reward 3", {30, 60, 90, 120, 150}},
}};

int ticketTierOf(int floor) {
    return floor <= 20 ? 1 : (floor <= 40 ? 2 : 3);
}

struct Published {
    Reward reward;
    const char* title;
    int amount;  // 0 for the box
    int tier;    // of a ticket floor, else 0
};
Published publishedFloor(int floor) {
    const PublishedPlace& place = kPublished[static_cast<std::size_t>((floor - 1) % 10)];
    const int amount =
        place.reward == Reward::Box ? 0 : place.amounts[static_cast<std::size_t>((floor - 1) / 10)];
    return {place.reward, place.title, amount, place.reward == Reward::Tickets ? ticketTierOf(floor) : 0};
}

TEST(TowerFloorTable, PaysWhatThePublishedRewardTableSaysBlockByBlock) {
    for (int block = 0; block < 5; ++block) {
        for (int place = 1; place <= 10; ++place) {
            const int floor = 10 * block + place;
            SCOPED_TRACE("block " + std::to_string(block + 1) + ", place " + std::to_string(place));
            const Published published = publishedFloor(floor);
            const std::optional<InfinityFloor> row = infinityFloor(floor);
            ASSERT_TRUE(row.has_value());
            switch (published.reward) {
                case Reward::Souls:
                    EXPECT_EQ(row->rewardKind, FloorRewardKind::Gold);
                    break;
                case Reward::Tickets:
                    EXPECT_EQ(static_cast<int>(row->rewardKind),
                              static_cast<int>(FloorRewardKind::UnitTicket1) + published.tier - 1);
                    break;
                case Reward::Box:
                    EXPECT_EQ(row->rewardKind, FloorRewardKind::RandomBox);
                    continue;  // the box has no amount to compare
                case Reward::Diamonds:
                    EXPECT_EQ(row->rewardKind, FloorRewardKind::Diamonds);
                    break;
            }
            EXPECT_EQ(row->amount, published.amount);
        }
    }
}

class TowerPreviewTest : public StageTest {
protected:
    // The reward icons in the order the screen adds them, with what each stands for.
    struct Icon {
        const gn::Sprite* sprite;
        Reward reward;
        int tier;
    };
    static std::array<Icon, 6> iconsOf(const StageScene2* scene) {
        return {{{scene->gp_floorRewardSoul.get(), Reward::Souls, 0},
                 {scene->gp_floorRewardDiamond.get(), Reward::Diamonds, 0},
                 {scene->gp_floorRewardTicket[0].get(), Reward::Tickets, 1},
                 {scene->gp_floorRewardTicket[1].get(), Reward::Tickets, 2},
                 {scene->gp_floorRewardTicket[2].get(), Reward::Tickets, 3},
                 {scene->gp_floorRewardBox.get(), Reward::Box, 0}}};
    }
};

TEST_F(TowerPreviewTest, EachFloorShowsTheTitleRewardMissionAndStampOfThePublishedTable) {
    save("DB_Stage2", 7);
    StageScene2* scene = tower();
    // In floor order: floor 5's amount returns after floor 4's box hid it.
    for (int floor = 1; floor <= 50; ++floor) {
        SCOPED_TRACE(floor);
        scene->stageChange(floor - 1);
        const Published published = publishedFloor(floor);
        EXPECT_EQ(text(scene->gp_titleLabel.get()), published.title);
        EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission " + std::to_string(floor));
        EXPECT_EQ(scene->gp_floorClearMark->isVisible(), floor < 7);
        if (published.reward == Reward::Box) {
            EXPECT_FALSE(scene->gp_floorRewardLabel->isVisible());
        } else {
            EXPECT_TRUE(scene->gp_floorRewardLabel->isVisible());
            EXPECT_EQ(text(scene->gp_floorRewardLabel.get()), "x " + std::to_string(published.amount));
        }
        for (const Icon& icon : iconsOf(scene)) {
            EXPECT_EQ(icon.sprite->isVisible(),
                      icon.reward == published.reward && icon.tier == published.tier)
                << icon.sprite->getName();
        }
    }
    EXPECT_EQ(scene->gp_floorRewardBox->getPosition(), (gn::Vec2{212, 101}));
    EXPECT_EQ(scene->gp_floorRewardSoul->getPosition(), (gn::Vec2{130, 101}));
}

TEST_F(TowerPreviewTest, TheBuildPreviewsTheOpenFloorAndPastTheLastTheLastOneStamped) {
    StageScene2* scene = tower();
    EXPECT_EQ(text(scene->gp_titleLabel.get()), "Reward 1");
    EXPECT_EQ(text(scene->gp_floorRewardLabel.get()), "x 8000");
    EXPECT_TRUE(scene->gp_floorRewardSoul->isVisible());
    EXPECT_FALSE(scene->gp_floorClearMark->isVisible());

    restart();
    save("DB_Stage2", 51);
    scene = tower();
    EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission 50");
    EXPECT_EQ(text(scene->gp_floorRewardLabel.get()), "x 150");
    EXPECT_TRUE(scene->gp_floorClearMark->isVisible());
    scene->stageChange(0);
    EXPECT_TRUE(scene->gp_floorClearMark->isVisible()) << "every floor is cleared";
}

}  // namespace
}  // namespace gravenook::test
