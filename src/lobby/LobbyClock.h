// The lobby's readings of the device's local clock: the time left until midnight that the
// daily missions show, and the free-video cooldowns, whose ends are stored as a second of the
// month together with the year and month they were set in.
#pragma once

#include "platform/services/Device.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gravenook {

// The plain keys of the cooldowns: the year and month (1 to 12) they were set in, and the end
// of each slot's cooldown as a second of that month.
inline constexpr std::string_view kCooldownYearKey = "dlfo3V1";
inline constexpr std::string_view kCooldownMonthKey = "dlfo3V2";
inline constexpr std::array<std::string_view, 3> kCooldownEndKeys{"dlfo3V3", "dlfo3V4", "dlfo3V5"};

// "hh : mm" left until midnight, counted in whole minutes: 24 : 00 at the stroke of midnight,
// 00 : 01 at 23:59.
[[nodiscard]] std::string timeToMidnight(const gn::LocalTime& now);

// day × 86400 + hour × 3600 + minute × 60 + second.
[[nodiscard]] int secondOfMonth(const gn::LocalTime& now);

// Cooldowns set in an older year or an older month are all over.
[[nodiscard]] bool cooldownsOutdated(int storedYear, int storedMonth, const gn::LocalTime& now);

// Seconds from `now` to a stored end in the same month; negative once it has passed. An end
// edited far out of range is held within the int range.
[[nodiscard]] int secondsUntil(int storedEnd, const gn::LocalTime& now);

// The end to store again for a rest with `secondsLeft` to go: one rest from now when the stored
// end lies further ahead than a whole rest (the clock was set back), else none.
[[nodiscard]] std::optional<int> clampedRestEnd(int secondsLeft, int restSeconds, const gn::LocalTime& now);

}  // namespace gravenook
