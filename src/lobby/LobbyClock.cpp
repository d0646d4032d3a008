/*
 * Works only on the clock reading passed in. The cooldown figures share the scale of
 * secondOfMonth, which starts over each month, so cooldownsOutdated has to rule out an older month
 * before secondsUntil means anything.
 */
#include "lobby/LobbyClock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace gravenook {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

}  // namespace

std::string timeToMidnight(const gn::LocalTime& now) {
    const bool onTheHour = now.minute == 0;
    // Past the full hour, one hour is given up to the minutes: 14:20 leaves 9 and 40, while 14:00
    // leaves 10 and 0.
    const int hours = onTheHour ? kHoursPerDay - now.hour : kHoursPerDay - 1 - now.hour;
    const int minutes = onTheHour ? 0 : kMinutesPerHour - now.minute;
    char text[32];  // room for any two ints, so the compiler can see nothing is cut
    std::snprintf(text, sizeof text, "%02d : %02d", hours, minutes);
    return text;
}

int secondOfMonth(const gn::LocalTime& now) {
    return now.day * kSecondsPerDay + now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute +
           now.second;
}

bool cooldownsOutdated(int storedYear, int storedMonth, const gn::LocalTime& now) {
    return storedYear < now.year || storedMonth < now.month;
}

int secondsUntil(int storedEnd, const gn::LocalTime& now) {
    // Subtracted in 64 bits, because an end near the lowest int would overflow before the clamp.
    const std::int64_t left = static_cast<std::int64_t>(storedEnd) - secondOfMonth(now);
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> clampedRestEnd(int secondsLeft, int restSeconds, const gn::LocalTime& now) {
    if (secondsLeft <= restSeconds) return std::nullopt;
    return secondOfMonth(now) + restSeconds;
}

}  // namespace gravenook
