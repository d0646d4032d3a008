/*
 * Rebuilds the keys of the legacy save format and undoes its XOR, and recognises values already in
 * the current format. A key starts from a source text, whose leading characters go through the
 * substitution map; the row for the logical name then picks four characters out of the result. The
 * functions keep no state, and the key material is constant.
 */
#include "shell/LegacyStore.h"

#include "shell/Base64.h"

#include <algorithm>

namespace gravenook {
namespace {

// ---- the legacy key material (stand-in: same shape as the previous version's, not its values)
constexpr std::string_view kLegacySource = "QhTzRkWmNbVcXyLpAoEiUdSfGjHqKaMwPeOrIsYtZuBvCxDnFlJg";
// The key positions run up to 51, so a source of another length would shift which characters they
// pick.
static_assert(kLegacySource.size() == kLegacySourceLength);

constexpr std::array<LegacyCharSubstitution, 11> kLegacyCharMap{{
    {'-', 'x'},
    {'0', 'q'},
    {'1', 'w'},
    {'2', 'e'},
    {'3', 'r'},
    {'4', 't'},
    {'5', 'y'},
    {'6', 'u'},
    {'7', 'i'},
    {'8', 'o'},
    {'9', 'p'},
}};

// clang-format off
constexpr std::array<LegacyKeyPositions, 26> kLegacyKeyPositions{{
    {"DB_CASH",        {3, 17, 29, 41}},
    {"DB_GOLD",        {5, 11, 23, 47}},
    {"DB_KEY",         {7, 19, 31, 43}},
    {"DB_Gotcha",      {2, 14, 26, 38}},
    {"DB_Stage",       {9, 21, 33, 45}},
    {"DB_Mission",     {1, 13, 25, 37}},
    {"DB_Day",         {4, 16, 28, 40}, 1},
    {"DB_ItemList",    {6, 18, 30, 42}, 1},
    {"DB_ItemSlot",    {8, 20, 32, 44}, 1},
    {"DB_UnitLv",      {10, 22, 34, 46}, 1},
    {"DB_UnitLife",    {12, 24, 36, 48}, 1},
    {"DB_UnitExp",     {0, 15, 27, 39}, 1},
    {"DB_Lv",          {11, 3, 35, 49}, 1},
    {"DB_Exp",         {13, 7, 37, 50}, 1},
    {"DB_Upgrade",     {15, 9, 39, 51}, 1},
    {"ACHV_Lv",        {17, 1, 41, 30}, 1},
    {"ACHV_Num",       {19, 5, 43, 28}, 1},
    {"DB_Profile",     {21, 2, 45, 26}, 1},
    {"DB_Rank",        {23, 4, 47, 24}, 1},
    {"DB_RankTime",    {25, 6, 49, 22}, 1},
    {"DB_TimeMission", {27, 8, 51, 20}, 1},
    {"DB_GameCenter",  {29, 10, 0, 18}, 1},
    {"DB_EventItem2",  {31, 12, 2, 16}, 1},
    {"DB_Event2",      {33, 14, 4, 12}, 1},
    {"DB_Event",       {35, 16, 6, 10}},
    {"DB_CP",          {37, 18, 8, 14}, 1},
}};
// clang-format on

constexpr LegacyKeyMaterial kMaterial{kLegacySource, kLegacyCharMap, kLegacyKeyPositions};

// Accepts one leading minus, so "-5" passes, but "", "-" and "+5" do not. The size of the number
// is not checked.
bool isDecimalNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const LegacyKeyMaterial& legacyKeyMaterial() {
    return kMaterial;
}

std::string substitutedSource(const LegacyKeyMaterial& material, std::string_view source) {
    std::string working(source);
    // A source shorter than the prefix is mapped whole.
    const std::size_t mapped = std::min(working.size(), kLegacyMappedPrefix);
    for (std::size_t i = 0; i < mapped; ++i) {
        for (const LegacyCharSubstitution& substitution : material.charMap) {
            if (working[i] == substitution.from) {
                working[i] = substitution.to;
                // Stopping at the first match keeps a replaced character from being mapped a
                // second time.
                break;
            }
        }
    }
    return working;
}

std::string legacyKey(const LegacyKeyMaterial& material, std::string_view source, std::string_view name,
                      int index) {
    const std::string working = substitutedSource(material, source);
    // An empty source has no characters to pick and would make the modulo below divide by zero.
    if (working.empty()) return {};
    const auto row = std::find_if(material.keyPositions.begin(), material.keyPositions.end(),
                                  [&](const LegacyKeyPositions& entry) { return entry.name == name; });
    // With the empty key returned here, legacyScramble leaves the text as it is.
    if (row == material.keyPositions.end()) return {};
    const std::size_t length = working.size();
    std::array<std::size_t, kLegacyKeyLength> positions = row->positions;
    // Negative indices count as 0. For "DB_CP" at index 20 the step is 20, so with 52 characters
    // the first position becomes (37 + 20) % 52 = 5, while 18, 8 and 14 stay.
    const std::size_t step = static_cast<std::size_t>(index < 0 ? 0 : index) * row->indexStep;
    positions[0] = (positions[0] + step) % length;
    std::string key;
    for (std::size_t position : positions) key += working[position % length];
    return key;
}

// A byte equal to its key byte turns into zero, so take the result's length from the string, not
// from a terminator.
std::string legacyScramble(std::string_view text, std::string_view key) {
    std::string result(text);
    if (key.empty()) return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

bool isCurrentFormatValue(std::string_view raw) {
    if (raw.empty()) return false;
    // Decoding alone is not enough: the number must also encode back to exactly the same text,
    // which rules out legacy text that merely happens to decode to digits.
    const std::string decoded = taviParseData(raw);
    return isDecimalNumber(decoded) && dataByKeyValue(decoded) == raw;
}

}  // namespace gravenook
