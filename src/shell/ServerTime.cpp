/*
 * Cuts dates out of text at fixed offsets and compares them by calendar day. readServerTime lets
 * readStoredDate check the date part, then adds hour and minute; beginsNewDay reads the stored
 * text through the same function. A separate helper joins the service's address from a
 * configurable base and a fixed path.
 */
#include "shell/ServerTime.h"

#include "platform/services/UrlOpener.h"

#include <tuple>

namespace gravenook {
namespace {

struct Field {
    std::size_t at;
    std::size_t length;
};
constexpr Field kYear{0, 4};
constexpr Field kMonth{5, 2};
constexpr Field kDay{8, 2};
constexpr Field kHour{11, 2};
constexpr Field kMinute{14, 2};
// The lengths come to 8 + 2 = 10 and 14 + 2 = 16. The digit readers index the text without a
// bounds check, so a caller has to compare its size with these first.
constexpr std::size_t kDateLength = kDay.at + kDay.length;
constexpr std::size_t kTimeLength = kMinute.at + kMinute.length;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every character of the field must be a digit.
std::optional<int> digitsOf(std::string_view text, Field field) {
    int value = 0;
    for (std::size_t i = field.at; i < field.at + field.length; ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The field's leading digits; 0 when it starts with something else.
int leadingDigitsOf(std::string_view text, Field field) {
    int value = 0;
    // Stops at the first character that is not a digit: "7:" gives 7 and ":7" gives 0.
    for (std::size_t i = field.at; i < field.at + field.length && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<ServerDate> readStoredDate(std::string_view text) {
    if (text.size() < kDateLength) return std::nullopt;
    const auto year = digitsOf(text, kYear);
    const auto month = digitsOf(text, kMonth);
    const auto day = digitsOf(text, kDay);
    if (!year || !month || !day) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
    return ServerDate{*year, *month, *day, 0, 0};
}

std::optional<ServerDate> readServerTime(std::string_view text) {
    if (text.size() < kTimeLength || text.size() > kMaxServerTimeLength) return std::nullopt;
    std::optional<ServerDate> date = readStoredDate(text);
    if (!date) return std::nullopt;
    date->hour = leadingDigitsOf(text, kHour);
    date->minute = leadingDigitsOf(text, kMinute);
    return date;
}

bool beginsNewDay(const ServerDate& server, std::string_view stored) {
    const std::optional<ServerDate> last = readStoredDate(stored);
    if (!last) return true;
    // Tuples compare from the left, so within one year month 2, day 1 comes after month 1, day 31.
    // An equal or earlier date gives false.
    return std::tie(server.year, server.month, server.day) > std::tie(last->year, last->month, last->day);
}

std::string timeServiceUrl(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    std::string url(base);
    if (!gn::isWebUrl(url)) return {};
    // The base has lost its trailing slashes by now, so exactly one separates it from the path.
    url += '/';
    url += kTimeServicePath;
    return url;
}

}  // namespace gravenook
