#include "results/RecordFormats.h"

#include <cstdint>
#include <cstdio>

namespace gravenook {
namespace {

constexpr int kGroupDigits = 3;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

}  // namespace

std::string groupedDigits(int value) {
    // The magnitude as a wider integer, so the lowest int has one too.
    const std::int64_t wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupDigits == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string playTimeText(int seconds) {
    // Only whole minutes are split off, so an edited negative time stays in the seconds field.
    const int split = seconds > 0 ? seconds : 0;
    const int hours = split / kSecondsPerHour;
    const int minutes = split % kSecondsPerHour / kSecondsPerMinute;
    const int rest = seconds > 0 ? seconds % kSecondsPerMinute : seconds;
    char text[48];
    std::snprintf(text, sizeof text, "%02d : %02d : %02d", hours, minutes, rest);
    return text;
}

}  // namespace gravenook
