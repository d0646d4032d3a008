// The seasonal event's period, one constant of the game: 1 March to 2 May 2016 by the device's
// local date. The battle hands out essences inside it; the lobby's event card counts down to its
// end. The card's entries themselves work at any date.
#pragma once

#include "platform/services/Device.h"

namespace gravenook {

struct CalendarDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

inline constexpr CalendarDate kEventFirstDay{2016, 3, 1};
inline constexpr CalendarDate kEventLastDay{2016, 5, 2};

// Whether the local date lies from the first day to the last day, both included; false for a
// date that is no calendar date.
[[nodiscard]] bool inEventPeriod(const gn::LocalTime& now);
// Whole days from the local date to the last day (0 on the last day itself); meaningful only
// inside the period.
[[nodiscard]] int eventDaysLeft(const gn::LocalTime& now);

}  // namespace gravenook
