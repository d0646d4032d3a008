/*
 * Turns calendar dates into serial days, so the period test and the countdown compare and subtract
 * whole days across month ends.
 */
#include "data/EventPeriod.h"

#include <chrono>
#include <optional>

namespace gravenook {
namespace {

std::optional<std::chrono::sys_days> dayOf(int y, int m, int d) {
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    // The signed test catches negatives, which the casts to unsigned would wrap; ok() rejects
    // dates such as 30 February.
    if (m < 1 || d < 1 || !date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

std::optional<std::chrono::sys_days> dayOf(const CalendarDate& date) {
    return dayOf(date.year, date.month, date.day);
}

}  // namespace

bool inEventPeriod(const gn::LocalTime& now) {
    const auto today = dayOf(now.year, now.month, now.day);
    return today && *today >= *dayOf(kEventFirstDay) && *today <= *dayOf(kEventLastDay);
}

int eventDaysLeft(const gn::LocalTime& now) {
    const auto today = dayOf(now.year, now.month, now.day);
    if (!today) return 0;
    // 1 March gives 62; past the last day the result turns negative.
    return static_cast<int>((*dayOf(kEventLastDay) - *today).count());
}

}  // namespace gravenook
