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
        default:
            return safeFormat(translated, {args[0], args[1]}, limitBytes);
    }
}

}  // namespace gravenook
