// A translated text as the mission rules ask for it: which key, and the numbers it is formatted
// with. The rules never see the translations themselves; the screen that owns the text table
// looks the key up and hands the text back to render(), so battle and result screen share one
// way of filling the placeholders.
#pragma once

#include "shell/SafeFormat.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace gravenook {

// The battle composes its banner texts in a 200-character buffer, the result screen in a
// 100-character one.
inline constexpr std::size_t kBattleBannerTextLimitBytes = kLongTextLimitBytes;
inline constexpr std::size_t kResultBannerTextLimitBytes = kShortTextLimitBytes;

// The families of keys the missions use, each numbered from 1.
enum class MissionTextFamily {
    BattleMission,   // "BattleMission1" to "BattleMission50", section "PLAY"
    TimeMission,     // "TimeMission1" to "TimeMission11", section "PLAY"
    Stage2GameMode,  // "Stage2GameMode1" to "Stage2GameMode50", section "STAGE"
};

// Where key 1 of each family sits in a screen's text table (key n at that slot + n - 1);
// negative for a family the screen does not load.
struct MissionTextSlots {
    int battleMission = -1;
    int timeMission = -1;
    int stage2GameMode = -1;
};

struct MissionText {
    static constexpr std::size_t kMaxArgs = 2;

    MissionTextFamily family = MissionTextFamily::BattleMission;
    int number = 0;                    // 0: the label stays empty
    std::array<int, kMaxArgs> args{};  // the numbers, in the order the text receives them
    int argCount = 0;
    bool formatted = true;  // false: the text is shown as it stands, placeholders and all

    [[nodiscard]] bool empty() const { return number <= 0; }

    // "BattleMission14", "TimeMission3", "Stage2GameMode50"; empty when there is no text.
    [[nodiscard]] std::string key() const;

    // The label's text from the translation of key(): formatted with the numbers through the
    // safe formatter, or cut as it stands, to at most `limitBytes` bytes.
    [[nodiscard]] std::string render(std::string_view translated, std::size_t limitBytes) const;

    // render() with the translation taken from a screen's text table laid out by `slots`. A
    // family the table does not hold, or a slot past its end, reads as a missing text.
    [[nodiscard]] std::string renderFrom(std::span<const std::string> table, const MissionTextSlots& slots,
                                         std::size_t limitBytes) const;
};

}  // namespace gravenook
