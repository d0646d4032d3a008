// A mission text looked up in a screen's own text table: by its family's first slot, safely
// formatted, and empty where the table does not hold it.
#include "data/MissionText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace gravenook {
namespace {

TEST(MissionText, RendersFromTheSlotOfItsFamilyInAScreensTable) {
    std::array<std::string, 8> table{"", "", "Kill %d", "Combo %d", "", "Reach %d", "", "Last"};
    const MissionTextSlots slots{.battleMission = 2, .timeMission = 5};
    MissionText text;
    text.number = 2;
    text.args = {30, 0};
    text.argCount = 1;
    EXPECT_EQ(text.renderFrom(table, slots, 99), "Combo 30");

    text.family = MissionTextFamily::TimeMission;
    text.number = 1;
    EXPECT_EQ(text.renderFrom(table, slots, 99), "Reach 30");
    text.number = 4;  // slot 8, past the table
    EXPECT_EQ(text.renderFrom(table, slots, 99), "");

    text.family = MissionTextFamily::Stage2GameMode;  // not in this table
    text.number = 1;
    EXPECT_EQ(text.renderFrom(table, slots, 99), "");

    text.family = MissionTextFamily::BattleMission;
    text.number = 0;  // no text at all
    EXPECT_EQ(text.renderFrom(table, slots, 99), "");
}

}  // namespace
}  // namespace gravenook
