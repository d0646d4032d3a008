/*
 * Turns the device's progress into one JSON record and writes a received record back, both driven
 * by the table kMembers. Each entry ties a JSON name to a store key, a shape, the indexes it
 * covers and the ranges allowed. Building and restoring walk the same table through the same index
 * helper, so a value returns to the place it was read from. Ranges are applied to received values
 * only; what the device holds is sent as it stands. The two level sums measure the hero levels of
 * a record and of the device, and restoreOnlineCopy() wraps the whole write-back and the login
 * flag in one batch.
 */
#include "lobby/rewards/OnlineRecord.h"

#include "data/BattleMode.h"
#include "data/HeroExperience.h"
#include "data/Missions.h"
#include "data/ServantSlots.h"
#include "lobby/rewards/FreeVideoRows.h"
#include "lobby/rewards/OnlineAccount.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ServerTime.h"
#include "shell/SettingsKeys.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

namespace gravenook {
namespace {

using S = RecordShape;

// What the game writes: counts and currencies never below 0, flags 0 or 1, the attendance
// position inside the 28-day cycle, item slots empty or one of the ten battle items, the level
// caps of heroes (50), upgrades, servants and servant abilities (30 each), the main mode's
// missions that exist, the time-attack stage opened (1 to 8) and the tower's open floor (one
// past the last once every floor is won).
constexpr ValueRange kCount{};
constexpr ValueRange kMissionNumber{0, kMissionNumberCount};
constexpr ValueRange kOpenStage{0, kLastTimeAttackMode};
constexpr ValueRange kOpenFloor{0, kInfinityFloorCount + 1};
constexpr ValueRange kFlag{0, 1};
constexpr ValueRange kAttendanceCycle{0, 27};
constexpr ValueRange kItemSlot{0, 10};
// The lower bound is the locked level, not a plain 0, so an integer below it is raised to
// "locked".
constexpr ValueRange kHeroLevel{kHeroLockedLevel, kHeroTopLevel};
constexpr ValueRange kUpgradeLevel{0, 30};
constexpr ValueRange kServantLevel{0, 30};
constexpr ValueRange kAbilityLevel{0, 30};

// "DB_ItemList": the two limited sets bought, then the counts of battle items 1 to 10.
constexpr std::array kItemListRanges{kFlag,  kFlag,  kCount, kCount, kCount, kCount,
                                     kCount, kCount, kCount, kCount, kCount, kCount};
// Item slots 1 and 2, then whether the extra slot is bought.
constexpr std::array kItemSlotIndexes{1, 2, 5};
// Matched to kItemSlotIndexes by position, not by store index: the third range, kFlag, belongs to
// index 5. Both arrays must keep the same order and length.
constexpr std::array kItemSlotRanges{kItemSlot, kItemSlot, kFlag};
// Monsters, bosses and final bosses killed, play seconds already reported.
constexpr std::array kGameCenterIndexes{11, 21, 31, 51};
// The stamp event's four flags, then its two draw counts.
constexpr std::array kEventNumRanges{kFlag, kFlag, kFlag, kFlag, kCount, kCount};
// "free1" counts the share bonuses paid; the bonus stops once the count passes its limit, so the
// count keeps the first value that stops it. "free2" to "free10" are flags.
constexpr ValueRange kShareCount{0, kShareBonusLimit + 1};
// The share count comes first because the d_Free entry starts at index 1, so element 0 is "free1".
constexpr std::array kFreeRanges{kShareCount, kFlag, kFlag, kFlag, kFlag, kFlag, kFlag, kFlag, kFlag, kFlag};

// One value at one index of the save store. The readers and writers reach it as element 0, so
// `index` alone decides the place: d_gotcha, d_gotcha2 and d_gotcha3 are indexes 0, 1 and 2 of one
// key.
constexpr RecordMember number(std::string_view name, std::string_view key, int index = 0,
                              ValueRange range = kCount) {
    return {
        .name = name, .shape = S::Number, .key = key, .plainSetting = false, .first = index, .range = range};
}
// A run of `length` neighbouring indexes starting at `first`, with one range for all of them:
// d_rank with 1 and 5 covers indexes 1 to 5. Lists whose elements differ in range are written out
// in the table with elementRanges.
constexpr RecordMember list(std::string_view name, std::string_view key, int first, int length,
                            ValueRange range = kCount) {
    return {.name = name,
            .shape = S::List,
            .key = key,
            .plainSetting = false,
            .first = first,
            .length = length,
            .range = range};
}
// The six upgrade members share one key and the indexes 1 to 8; only the hero number keeps their
// values apart in the save store.
constexpr RecordMember upgrades(std::string_view name, int hero) {
    return {.name = name,
            .shape = S::List,
            .key = "DB_Upgrade",
            .plainSetting = false,
            .first = 1,
            .length = 8,
            .hero = hero,
            .range = kUpgradeLevel};
}

// clang-format off
constexpr std::array<RecordMember, kOnlineRecordMembers> kMembers{
    number("d_cash", "DB_CASH"),
    number("d_gold", "DB_GOLD"),
    number("d_key", "DB_KEY"),
    number("d_gotcha", "DB_Gotcha", 0),
    number("d_gotcha2", "DB_Gotcha", 1),
    number("d_gotcha3", "DB_Gotcha", 2),
    number("d_stage", "DB_Stage", 0, kOpenStage),
    number("d_stage2", "DB_Stage2", 0, kOpenFloor),
    number("d_mission", "DB_Mission", 0, kMissionNumber),
    number("d_attendance", "DB_Day", 1, kAttendanceCycle),
    number("d_attendanceSum", "DB_Day", 2),
    RecordMember{.name = "d_attendanceDay", .shape = S::Text, .key = kLastDayKey, .plainSetting = true},
    RecordMember{.name = "d_itemList", .shape = S::List, .key = "DB_ItemList", .plainSetting = false,
                 .first = 1, .length = 12, .elementRanges = kItemListRanges},
    RecordMember{.name = "d_itemSlot", .shape = S::Fixed, .key = "DB_ItemSlot", .plainSetting = false,
                 .length = 3, .positions = kItemSlotIndexes, .elementRanges = kItemSlotRanges},
    list("d_unitLv", "DB_UnitLv", 1, kLastServantSlot, kServantLevel),
    list("d_unitLife", "DB_UnitLife", 1, kLastServantSlot, kAbilityLevel),
    list("d_unitExp", "DB_UnitExp", 1, kLastServantSlot),
    list("d_valtrixLv", "DB_Lv", 1, 6, kHeroLevel),
    list("d_valtrixExp", "DB_Exp", 1, 6),
    upgrades("d_upgrade1", 1),
    upgrades("d_upgrade2", 2),
    upgrades("d_upgrade3", 3),
    upgrades("d_upgrade4", 4),
    upgrades("d_upgrade5", 5),
    upgrades("d_upgrade6", 6),
    list("d_achvLv", "ACHV_Lv", 1, 18),
    list("d_achvNum", "ACHV_Num", 1, 18),
    list("d_profile", "DB_Profile", 1, 9),
    list("d_rank", "DB_Rank", 1, 5),
    list("d_rankTime", "DB_RankTime", 1, 8),
    list("d_rankTimeMission", "DB_TimeMission", 1, 8),
    RecordMember{.name = "d_Gamecenter", .shape = S::Fixed, .key = "DB_GameCenter", .plainSetting = false,
                 .length = 4, .positions = kGameCenterIndexes},
    list("d_EventItem", "DB_EventItem2", 0, 2),
    RecordMember{.name = "d_EventNum", .shape = S::List, .key = "DB_Event2", .plainSetting = false,
                 .first = 0, .length = 6, .elementRanges = kEventNumRanges},
    number("d_Event", "DB_Event"),
    list("d_Coupon", "DB_CP", 1, 35, kFlag),
    RecordMember{.name = "d_Free", .shape = S::List, .key = kFreeListKey, .plainSetting = true, .first = 1,
                 .length = 10, .elementRanges = kFreeRanges},
};
// clang-format on

int indexOf(const RecordMember& member, int element) {
    // Turns a position in the JSON array, counted from 0, into the store's index. A Fixed member
    // looks it up, so element 2 of d_itemSlot is index 5; the others add it to `first`, so element
    // 0 of d_unitLv is index 1.
    return member.shape == S::Fixed ? member.positions[static_cast<std::size_t>(element)]
                                    : member.first + element;
}

// A plain setting has no index of its own, so the index is put at the end of the key: element 0 of
// d_Free reads the key followed by 1. The Text member does not come through here and uses its key
// bare.
std::string settingName(const RecordMember& member, int element) {
    return std::string(member.key) + std::to_string(indexOf(member, element));
}

// Must choose the store, index and hero exactly as writeValue() does, or a restored value would
// land where the next save does not read it. The hero matters for the save store only.
int readValue(const RecordMember& member, int element, const SaveStore& save, gn::SettingsStore& settings) {
    if (member.plainSetting) return settings.getInt(settingName(member, element));
    return save.load(member.key, indexOf(member, element), member.hero);
}

// The counterpart of readValue(). It neither checks nor flushes: the value must already be held to
// its range, and the batch around the restore covers the writing.
void writeValue(const RecordMember& member, int element, int value, const SaveStore& save,
                gn::SettingsStore& settings) {
    if (member.plainSetting) {
        settings.setInt(settingName(member, element), value);
        return;
    }
    save.save(member.key, value, indexOf(member, element), member.hero);
}

// A JSON integer held to `range`; anything else (a text, a fraction, an array) is missing.
std::optional<int> receivedInteger(const nlohmann::json& value, ValueRange range) {
    // Whole-valued fractions such as 5.0 are refused too, since the JSON library stores them as
    // floating point.
    if (!value.is_number_integer()) return std::nullopt;
    const auto clamp = [range](auto wide) {
        // Clamped while still wide and narrowed afterwards: both bounds fit an int, so the cast
        // cannot change the result.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(wide), range.low, range.high));
    };
    // The JSON parser keeps non-negative integers as unsigned, and those may exceed a signed
    // 64-bit number. Such a value is compared before any cast: 18446744073709551615 would turn
    // into -1 and clamp to a flag's 0, while this way it gives the upper bound 1.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        return wide > static_cast<std::uint64_t>(range.high) ? range.high : clamp(wide);
    }
    return clamp(value.get<std::int64_t>());
}

// The value the restore writes for element `element` of `name`: a value outside the range the
// game writes is clamped to its nearest bound, with one log line naming it.
int restoredInteger(const nlohmann::json& value, ValueRange range, std::string_view name, int element) {
    const std::optional<int> held = receivedInteger(value, range);
    // A missing value becomes 0 without a log line and without passing through the range.
    if (!held) return 0;
    // Compared in the type the JSON holds, so a huge number cannot wrap round and look equal to
    // the held one. An item slot of 12 is held to 10 and logged; a 7 stays 7 and is silent.
    const bool clamped = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() != static_cast<std::uint64_t>(*held)
                             : value.get<std::int64_t>() != *held;
    if (clamped) {
        // The name is printed with its length because a string_view need not end in a zero byte.
        gn::engineLog("online restore: %.*s element %d = %s is outside %d..%d, kept as %d",
                      static_cast<int>(name.size()), name.data(), element, value.dump().c_str(), range.low,
                      range.high, *held);
    }
    return *held;
}

const RecordMember& heroLevels() {
    // kMembers has to keep a member of this name: the result is used without a test for "not
    // found", and both level sums depend on it.
    return *std::find_if(kMembers.begin(), kMembers.end(),
                         [](const RecordMember& member) { return member.name == "d_valtrixLv"; });
}

}  // namespace

// The span points at the constant table itself, so it stays valid for the whole run.
std::span<const RecordMember> onlineRecordMembers() {
    return kMembers;
}

// An element's own range wins; where there is none, the member's common range applies. In
// d_itemList element 0 is a flag and element 2 a count, while d_Gamecenter has no element ranges
// and uses kCount throughout.
ValueRange rangeOf(const RecordMember& member, int element) {
    if (element >= 0 && static_cast<std::size_t>(element) < member.elementRanges.size())
        return member.elementRanges[static_cast<std::size_t>(element)];
    return member.range;
}

// Reads only, and writes each member of the table into the record, even when its value is 0 or
// empty.
nlohmann::json buildOnlineRecord(const SaveStore& save, gn::SettingsStore& settings) {
    nlohmann::json record = nlohmann::json::object();
    for (const RecordMember& member : kMembers) {
        const std::string name(member.name);
        switch (member.shape) {
            case S::Number:
                record[name] = readValue(member, 0, save, settings);
                break;
            case S::Text:
                record[name] = settings.getString(member.key);
                break;
            case S::List:
            case S::Fixed: {
                nlohmann::json values = nlohmann::json::array();
                // The array is dense even where the indexes are not: d_Gamecenter sends the values
                // of indexes 11, 21, 31 and 51 as elements 0 to 3, so the order of its positions
                // is part of the record's format.
                for (int k = 0; k < member.length; ++k)
                    values.push_back(readValue(member, k, save, settings));
                record[name] = std::move(values);
                break;
            }
        }
    }
    return record;
}

// Adds up the hero levels as a restore would take them: held to their range, 0 for anything that
// is no integer, and nothing counted past the table's six heroes. With a top level of 50, [50, 60,
// "x"] gives 50 + 50 + 0 = 100. It logs nothing, unlike the restore itself.
std::int64_t recordLevelSum(const nlohmann::json& record) {
    const RecordMember& levels = heroLevels();
    const nlohmann::json& received = gn::json::child(record, levels.name);
    if (!received.is_array()) return 0;
    std::int64_t sum = 0;
    const int count = std::min(static_cast<int>(received.size()), levels.length);
    for (int k = 0; k < count; ++k)
        sum += receivedInteger(received[static_cast<std::size_t>(k)], rangeOf(levels, k)).value_or(0);
    return sum;
}

// Sums the same six heroes through the same table entry, which keeps it comparable with
// recordLevelSum(); the stored levels are taken without clamping.
std::int64_t deviceLevelSum(const SaveStore& save) {
    const RecordMember& levels = heroLevels();
    std::int64_t sum = 0;
    for (int k = 0; k < levels.length; ++k) sum += save.load(levels.key, indexOf(levels, k), levels.hero);
    return sum;
}

// What a missing value does depends on the shape: a Number or an element of a Fixed member is
// written as 0, while a Text or a whole List leaves the device's own value alone. The function
// opens no batch itself; restoreOnlineCopy() does that around it.
void writeBackOnlineRecord(const nlohmann::json& record, const SaveStore& save, gn::SettingsStore& settings) {
    for (const RecordMember& member : kMembers) {
        const nlohmann::json& received = gn::json::child(record, member.name);
        switch (member.shape) {
            case S::Number:
                writeValue(member, 0, restoredInteger(received, member.range, member.name, 0), save,
                           settings);
                break;
            case S::Text: {
                // The day's text is the time service's: held to its bound and a date, or the
                // device keeps its own (a record without it keeps it silently).
                if (received.is_null()) break;
                // get_ptr() gives null instead of throwing when the value is no text. The tests
                // below rely on their order: the pointer first, then the length, and only then is
                // the text read as a date.
                const std::string* text = received.get_ptr<const std::string*>();
                if (!text || text->size() > kMaxServerTimeLength || !readStoredDate(*text)) {
                    gn::engineLog(
                        "online restore: %.*s is no day the time service gives (%s, %zu bytes); the "
                        "device keeps its own",
                        static_cast<int>(member.name.size()), member.name.data(), received.type_name(),
                        text ? text->size() : std::size_t{0});
                    break;
                }
                settings.setString(member.key, *text);
                break;
            }
            case S::List: {
                if (!received.is_array()) break;  // the device keeps its own
                // Extra elements are ignored, so no index outside the table is written. A shorter
                // list changes only what it brings: five values for d_rankTime set indexes 1 to 5
                // and leave 6 to 8 as they are.
                const int count = std::min(static_cast<int>(received.size()), member.length);
                for (int k = 0; k < count; ++k) {
                    const int value = restoredInteger(received[static_cast<std::size_t>(k)],
                                                      rangeOf(member, k), member.name, k);
                    writeValue(member, k, value, save, settings);
                }
                break;
            }
            case S::Fixed:
                // Runs over all positions whatever was received, so a Fixed member is always
                // written whole, unlike a List.
                for (int k = 0; k < member.length; ++k) {
                    const int value =
                        restoredInteger(gn::json::element(received, static_cast<std::size_t>(k)),
                                        rangeOf(member, k), member.name, k);
                    writeValue(member, k, value, save, settings);
                }
                break;
        }
    }
}

void restoreOnlineCopy(const nlohmann::json& record, const SaveStore& save, gn::SettingsStore& settings) {
    // The login flag is set in the same batch as the progress and after it, so the flag is not
    // written apart from the record it belongs to.
    writeInOneBatch(settings, "HelloWorld", [&] {
        writeBackOnlineRecord(record, save, settings);
        settings.setBool(kLoginKey, true);
    });
}

}  // namespace gravenook
