#include "lobby/LobbyClock.h"

#include "shell/SafeFormat.h"

#include <algorithm>
#include <cstdint>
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
    if (now.minute == 0) return safeFormat("%02d : %02d", {kHoursPerDay - now.hour, 0});
    return safeFormat("%02d : %02d", {kHoursPerDay - 1 - now.hour, kMinutesPerHour - now.minute});
}

int secondOfMonth(const gn::LocalTime& now) {
    return now.day * kSecondsPerDay + now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute +
           now.second;
}

bool cooldownsOutdated(int storedYear, int storedMonth, const gn::LocalTime& now) {
    return storedYear < now.year || storedMonth < now.month;
}

int secondsUntil(int storedEnd, const gn::LocalTime& now) {
    const std::int64_t left = static_cast<std::int64_t>(storedEnd) - secondOfMonth(now);
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace gravenook
