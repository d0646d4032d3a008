// The online save record: the 37 "d_" members of the user's record on the backend, where each
// comes from on the device, and the range the game itself writes for it. The upload builds the
// record from this one table and the restore writes a received record back through it, so the
// two directions cannot drift apart.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gn {
class SettingsStore;
}

namespace gravenook {

class SaveStore;

enum class RecordShape {
    Number,  // one integer
    Text,    // one text (a plain settings string)
    List,    // integers from consecutive indexes, element k from index first + k
    Fixed,   // integers from the listed indexes, every position always written back
};

// The values the game writes for a key; a restored value is held inside it.
struct ValueRange {
    int low = 0;
    int high = INT32_MAX;
};

struct RecordMember {
    std::string_view name;
    RecordShape shape;
    std::string_view key;              // a save-store name, or a plain setting (the prefix for a list)
    bool plainSetting;                 // a plain settings value rather than a save-store one
    int first = 0;                     // index of the value, or of a list's element 0
    int length = 1;                    // elements of a list or a fixed member
    std::span<const int> positions{};  // a fixed member's indexes
    int hero = 1;                      // "DB_Upgrade": whose upgrades
    ValueRange range{};                // every element's, unless `elementRanges` gives its own
    std::span<const ValueRange> elementRanges{};
};

inline constexpr int kOnlineRecordMembers = 37;

[[nodiscard]] std::span<const RecordMember> onlineRecordMembers();

// The range that element `element` of `member` is restored within.
[[nodiscard]] ValueRange rangeOf(const RecordMember& member, int element);

// The whole progress as the record's JSON object, members in table order.
[[nodiscard]] nlohmann::json buildOnlineRecord(const SaveStore& save, gn::SettingsStore& settings);

// The hero levels of a received record added up as the restore would write them (each clamped,
// the record's six at most), and of the device; neither can overflow.
[[nodiscard]] std::int64_t recordLevelSum(const nlohmann::json& record);
[[nodiscard]] std::int64_t deviceLevelSum(const SaveStore& save);

// Writes every member of `record` back where the upload reads it, in table order: a missing or
// wrongly typed scalar writes its default, a missing list keeps the device's values, a list
// writes as many elements as it holds up to the record's length, a fixed member writes all its
// positions. Values are held to their ranges. The caller makes this one batch of the store.
void writeBackOnlineRecord(const nlohmann::json& record, const SaveStore& save, gn::SettingsStore& settings);

// The restore of a received record: its write-back and the account's "Login" as one batch of
// the settings store with one flush, so a kill leaves the device's progress or the whole copy.
void restoreOnlineCopy(const nlohmann::json& record, const SaveStore& save, gn::SettingsStore& settings);

}  // namespace gravenook
