/*
 * Follows a time from the server's text to the question whether a new day has begun, and checks
 * how the service address is put together. readServerTime gives a date or nothing, and
 * beginsNewDay compares that date with the stored text, which may hold no date at all.
 */
#include "shell/ServerTime.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook {
namespace {

// Year, month, day, hour and minute are read from offsets 0, 5, 8, 11 and 14, so 16 characters are
// the least that works. "2026/01/02T03h04" has just 16, while "2026-12-26 07:4" in the next test
// has 15 and is refused.
TEST(ServerTimeTest, TheServerTextIsCutAtFixedPositions) {
    const auto date = readServerTime("2026-12-26 07:45:09");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->year, 2026);
    EXPECT_EQ(date->month, 12);
    EXPECT_EQ(date->day, 26);
    EXPECT_EQ(date->hour, 7);
    EXPECT_EQ(date->minute, 45);
    // The separators are not looked at.
    EXPECT_TRUE(readServerTime("2026/01/02T03h04").has_value());
    // Fractions of a second and a zone fit; a text longer than any date needs is refused.
    EXPECT_TRUE(readServerTime("2026-12-26 07:45:09.123456789+09:00").has_value());
    std::string longest = "2026-12-26 07:45:09";
    // The padding makes the text exactly as long as allowed, so the limit itself still passes and
    // one character more does not.
    longest.resize(kMaxServerTimeLength, '0');
    EXPECT_TRUE(readServerTime(longest).has_value());
    EXPECT_FALSE(readServerTime(longest + "0").has_value());
    EXPECT_FALSE(readServerTime("2026-12-26 07:45:09" + std::string(800'000, ' ')).has_value());
}

// Besides short texts and a letter in the year, this pins the ranges from just outside: months 0
// and 13, days 0 and 32.
TEST(ServerTimeTest, TextsThatHoldNoDateAreRefused) {
    for (const char* text :
         {"", "t", "2026-12-26", "2026-12-26 07:4", "20X6-12-26 07:45:00", "2026-13-01 00:00:00",
          "2026-00-10 00:00:00", "2026-12-00 00:00:00", "2026-12-32 00:00:00"}) {
        EXPECT_FALSE(readServerTime(text).has_value()) << text;
    }
}

struct DayCase {
    const char* server;
    const char* stored;
    bool newDay;
};

// Only the date counts, never the hour: 23:59 after 00:01 on the same date is no new day, while
// 00:01 after 23:59 of the day before is one.
class NewDayRuleTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(NewDayRuleTest, OnlyALaterDateBeginsADay) {
    const DayCase& c = GetParam();
    const auto server = readServerTime(c.server);
    // The date is dereferenced on the next line, so an unreadable server text has to stop the test
    // here.
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(beginsNewDay(*server, c.stored), c.newDay) << c.server << " after " << c.stored;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, NewDayRuleTest,
    ::testing::Values(DayCase{"2026-12-26 00:01:00", "t", true},                     // first day ever
                      DayCase{"2026-12-26 00:01:00", "2026-12-25 23:59:00", true},   // next day
                      DayCase{"2026-12-26 23:59:00", "2026-12-26 00:01:00", false},  // later the same day
                      DayCase{"2026-12-26 00:01:00", "2026-12-26 00:01:00", false},  // the same moment
                      DayCase{"2026-12-24 12:00:00", "2026-12-26 12:00:00", false},  // clock turned back
                      DayCase{"2026-11-30 12:00:00", "2026-12-01 12:00:00", false},
                      DayCase{"2027-01-01 00:00:00", "2026-12-31 23:59:00", true},  // the year decides first
                      DayCase{"2026-12-01 00:00:00", "2026-11-30 00:00:00", true},
                      // What an online restore can leave: no date recorded, so the day begins.
                      DayCase{"2026-12-26 00:01:00", "", true},
                      DayCase{"2026-12-26 00:01:00", "2026-12", true},
                      DayCase{"2026-12-26 00:01:00", "yesterday!", true}));

TEST(ServerTimeTest, TheAddressIsTheBaseAndThePathOrNothing) {
    // Slashes at the end of the base are dropped before the path is joined on, so two of them
    // still leave one.
    EXPECT_EQ(timeServiceUrl("http://127.0.0.1:8080"), "http://127.0.0.1:8080/serverTime.php");
    EXPECT_EQ(timeServiceUrl("https://time.example//"), "https://time.example/serverTime.php");
    // An empty result means that there is no usable address. A base needs the http or https
    // scheme, a host after it and no space.
    for (const char* base : {"", "none", "file:///etc", "ftp://time.example", "http://", "http://a b"}) {
        EXPECT_EQ(timeServiceUrl(base), "") << base;
    }
}

}  // namespace
}  // namespace gravenook
