// The event period shared by the battle and the event card: its first and last days included,
// the days left counted to its last day, and dates that are no calendar date.
#include "data/EventPeriod.h"

#include <gtest/gtest.h>

namespace gravenook {
namespace {

TEST(EventPeriod, RunsFromTheFirstOfMarchToTheSecondOfMay2016) {
    struct Case {
        gn::LocalTime now;
        bool inside;
        int daysLeft;
    };
    for (const Case& c : {Case{{2016, 2, 29, 23, 59, 59}, false, 63}, Case{{2016, 3, 1, 0, 0, 0}, true, 62},
                          Case{{2016, 4, 1, 12, 0, 0}, true, 31}, Case{{2016, 5, 2, 23, 59, 59}, true, 0},
                          Case{{2016, 5, 3, 0, 0, 0}, false, -1}, Case{{2017, 3, 15, 0, 0, 0}, false, -317},
                          Case{{2015, 4, 1, 0, 0, 0}, false, 397}}) {
        SCOPED_TRACE(c.now.year * 10000 + c.now.month * 100 + c.now.day);
        EXPECT_EQ(inEventPeriod(c.now), c.inside);
        EXPECT_EQ(eventDaysLeft(c.now), c.daysLeft);
    }
    for (const gn::LocalTime& nonsense : {gn::LocalTime{2016, 4, 31}, gn::LocalTime{2016, 13, 1},
                                          gn::LocalTime{2016, 0, 5}, gn::LocalTime{2016, 3, 0}}) {
        EXPECT_FALSE(inEventPeriod(nonsense));
        EXPECT_EQ(eventDaysLeft(nonsense), 0);
    }
}

}  // namespace
}  // namespace gravenook
