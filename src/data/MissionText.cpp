/*
 * Turns a mission text's family and number into its lookup key, and a translation into the
 * finished label. The lookup by table finds the translation's slot and hands it on to render(),
 * which either cuts the text or formats it with the stored numbers. A number of 0 or less gives an
 * empty string from each of them before a table or translation is read.
 */
#include "data/MissionText.h"

#include "shell/SafeFormat.h"

namespace gravenook {
namespace {

constexpr std::string_view familyPrefix(MissionTextFamily family) {
    switch (family) {
        case MissionTextFamily::BattleMission:
            return "BattleMission";
        case MissionTextFamily::TimeMission:
            return "TimeMission";
        case MissionTextFamily::Stage2GameMode:
            return "Stage2GameMode";
    }
    return {};
}

constexpr int firstSlotOf(MissionTextFamily family, const MissionTextSlots& slots) {
    switch (family) {
        case MissionTextFamily::BattleMission:
            return slots.battleMission;
        case MissionTextFamily::TimeMission:
            return slots.timeMission;
        case MissionTextFamily::Stage2GameMode:
            return slots.stage2GameMode;
    }
    return -1;
}

}  // namespace

std::string MissionText::key() const {
    if (empty()) return std::string();
    std::string name(familyPrefix(family));
    name += std::to_string(number);
    return name;
}

std::string MissionText::render(std::string_view translated, std::size_t limitBytes) const {
    if (empty()) return std::string();
    if (!formatted) {
        std::string text(translated);
        cutToLimit(text, limitBytes);
        return text;
    }
    // safeFormat takes a fixed list, so the counts the tables use are spelled out.
    switch (argCount) {
        case 0:
            return safeFormat(translated, {}, limitBytes);
        case 1:
            return safeFormat(translated, {args[0]}, limitBytes);
        // Any count other than 0 and 1 lands here and passes both numbers, so an argCount of 2
        // needs no case of its own.
        default:
            return safeFormat(translated, {args[0], args[1]}, limitBytes);
    }
}

std::string MissionText::renderFrom(std::span<const std::string> table, const MissionTextSlots& slots,
                                    std::size_t limitBytes) const {
    if (empty()) return std::string();
    const int first = firstSlotOf(family, slots);
    std::string_view translated;
    if (first >= 0) {
        // Keys count from 1 and slots from 0: with the family's first slot at 5, key 3 reads slot
        // 7. The empty() check above keeps number - 1 from going negative before the cast.
        const auto slot = static_cast<std::size_t>(first) + static_cast<std::size_t>(number - 1);
        if (slot < table.size()) translated = table[slot];
    }
    return render(translated, limitBytes);
}

}  // namespace gravenook
