// The time service's reply as the title reads it: the server's date cut out of fixed
// positions of its "TIME" text, and the rule that says whether that date begins a new day
// after the one last recorded. Pure functions, so the rule is tested without a server.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gravenook {

// Plain settings keys of the check.
inline constexpr std::string_view kTimeServiceBaseKey = "timeServiceBase";  // scheme and host
inline constexpr std::string_view kTimeServiceBaseDefault = "https://time.gravenook.net";
inline constexpr std::string_view kTimeServicePath = "serverTime.php";
inline constexpr std::string_view kTimeVerTag = "TimeVerData";
// What the last day key (kLastDayKey in SettingsKeys.h) holds while no reply has begun a day.
inline constexpr std::string_view kNoDayRecorded = "t";

struct ServerDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// Year at 0-3, month at 5-6, day at 8-9. Nothing when the text is too short to hold them or
// they are not a calendar date (digits, month 1-12, day 1-31); the separators are not looked at.
[[nodiscard]] std::optional<ServerDate> readStoredDate(std::string_view text);
// The longest "TIME" text taken from the server: room for a date, a time with fractions of a
// second and a zone. A longer one is refused before it is logged or stored.
inline constexpr std::size_t kMaxServerTimeLength = 40;

// readStoredDate plus the hour at 11-12 and the minute at 14-15, so the text must hold 16
// characters (and at most kMaxServerTimeLength); hour and minute are read as their leading
// digits (0 when there are none).
[[nodiscard]] std::optional<ServerDate> readServerTime(std::string_view text);

// Whether `server` begins a day after the one recorded in `stored` (the value of
// kLastDayKey). A stored text that holds no date (the "t" of a fresh install, or the empty
// or cut text an online restore can leave) counts as no day recorded, so the day begins.
// Only the date decides, the year first, then the month, then the day.
[[nodiscard]] bool beginsNewDay(const ServerDate& server, std::string_view stored);

// The request address: the base without trailing slashes, "/", the path. Empty when the base
// is not an http or https address, so a damaged setting never turns into some other request.
[[nodiscard]] std::string timeServiceUrl(std::string_view base);

}  // namespace gravenook
