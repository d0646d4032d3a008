// The records screen's figures: scores with their thousands marked, and the play time.
#include "results/RecordFormats.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace gravenook {
namespace {

// Checks the two pure functions that turn a score and a number of seconds into the records
// screen's text, against tables of edge values.
TEST(RecordFormats, ScoresMarkEveryGroupOfThreeDigitsFromTheRight) {
    struct Case {
        int value;
        const char* text;
    };
    // 999 and 1000 stand on both sides of the first comma. INT_MIN has no positive counterpart in
    // an int, so its digits cannot come from simply negating it.
    for (const Case& row :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1'234'567, "1,234,567"},
          Case{123'456'789, "123,456,789"}, Case{-4500, "-4,500"}, Case{INT_MIN, "-2,147,483,648"}}) {
        EXPECT_EQ(groupedDigits(row.value), row.text) << row.value;
    }
}

TEST(RecordFormats, ThePlayTimeShowsHoursMinutesAndSecondsWithHoursPast99) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Two digits are a minimum: 360'000 / 3600 = 100 hours is written whole. Division rounds
    // towards zero, so -12 stays in the seconds.
    for (const Case& row :
         {Case{0, "00 : 00 : 00"}, Case{59, "00 : 00 : 59"}, Case{3599, "00 : 59 : 59"},
          Case{3600, "01 : 00 : 00"}, Case{360'000, "100 : 00 : 00"}, Case{-12, "00 : 00 : -12"}}) {
        EXPECT_EQ(playTimeText(row.seconds), row.text) << row.seconds;
    }
}

}  // namespace
}  // namespace gravenook
