// The save format of the previous version, and the list of entries the title carries over
// from it once. A legacy value is the decimal text of the number with every byte XOR-ed with a
// four-character key; the key is picked, per logical name and index, out of a constant text by
// a constant table. That material is all in one place, below.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace gravenook {

inline constexpr std::string_view kMigratedKey = "PrewNum";  // 1 once the pass has run
inline constexpr std::size_t kLegacyKeyLength = 4;
inline constexpr std::size_t kLegacySourceLength = 52;
inline constexpr std::size_t kLegacyMappedPrefix = 30;  // characters the map is applied to

// One substitution of the map: a hyphen or a digit and the letter it becomes.
struct LegacyCharSubstitution {
    char from;
    char to;
};

// Where the key of one logical name lies in the substituted source. For list names the first
// position moves on by `indexStep` per index (wrapping round the source); the other three stay.
struct LegacyKeyPositions {
    std::string_view name;
    std::array<std::size_t, kLegacyKeyLength> positions;
    std::size_t indexStep = 0;
};

struct LegacyKeyMaterial {
    std::string_view source;  // kLegacySourceLength characters
    std::span<const LegacyCharSubstitution> charMap;
    std::span<const LegacyKeyPositions> keyPositions;
};

// The material this build reads legacy saves with. It is a stand-in of the right shape: real
// saves of the previous version read back only with that version's own material.
const LegacyKeyMaterial& legacyKeyMaterial();

// The source with the map applied to its first kLegacyMappedPrefix characters.
[[nodiscard]] std::string substitutedSource(const LegacyKeyMaterial& material, std::string_view source);
// The four key characters for (name, index); empty for a name the material does not know.
[[nodiscard]] std::string legacyKey(const LegacyKeyMaterial& material, std::string_view source,
                                    std::string_view name, int index);
// Byte i XOR-ed with key byte i mod 4; the same call undoes it. An empty key changes nothing.
[[nodiscard]] std::string legacyScramble(std::string_view text, std::string_view key);

// True when an engine value is already in the current format: canonical Base64 of a decimal
// number. A pass cut short re-reads such entries as they are instead of as legacy text.
[[nodiscard]] bool isCurrentFormatValue(std::string_view raw);

// One run of the migration list: `name` with the indices first..last (0..0 for a scalar), for
// "DB_Upgrade" of hero `hero`; `markAfter` is the progress mark logged after it (0: none).
struct MigrationRun {
    std::string_view name;
    int first = 0;
    int last = 0;
    int hero = 0;
    int markAfter = 0;
};

// The entries carried over, in order: 208 in all.
// clang-format off
inline constexpr std::array migrationRuns{
    MigrationRun{"DB_CASH"},
    MigrationRun{"DB_GOLD", 0, 0, 0, 2},
    MigrationRun{"DB_KEY"},
    MigrationRun{"DB_Gotcha"},
    MigrationRun{"DB_Stage"},
    MigrationRun{"DB_Mission", 0, 0, 0, 3},
    MigrationRun{"DB_Day", 1, 2},
    MigrationRun{"DB_ItemList", 1, 12, 0, 4},
    MigrationRun{"DB_ItemSlot", 1, 2},
    MigrationRun{"DB_ItemSlot", 5, 5, 0, 5},
    MigrationRun{"DB_UnitLv", 1, 12},
    MigrationRun{"DB_UnitLife", 1, 12},
    MigrationRun{"DB_UnitExp", 1, 12, 0, 6},
    MigrationRun{"DB_Lv", 1, 5},
    MigrationRun{"DB_Exp", 1, 5},
    MigrationRun{"DB_Upgrade", 1, 8, 1, 7},
    MigrationRun{"DB_Upgrade", 1, 8, 2},
    MigrationRun{"DB_Upgrade", 1, 8, 3},
    MigrationRun{"DB_Upgrade", 1, 8, 4, 8},
    MigrationRun{"DB_Upgrade", 1, 8, 5},
    MigrationRun{"ACHV_Lv", 1, 18},
    MigrationRun{"ACHV_Num", 1, 18},
    MigrationRun{"DB_Profile", 1, 9, 0, 9},
    MigrationRun{"DB_Rank", 1, 5},
    MigrationRun{"DB_RankTime", 1, 8},
    MigrationRun{"DB_TimeMission", 1, 8, 0, 10},
    MigrationRun{"DB_GameCenter", 11, 11},
    MigrationRun{"DB_GameCenter", 21, 21},
    MigrationRun{"DB_GameCenter", 31, 31},
    MigrationRun{"DB_GameCenter", 51, 51},
    MigrationRun{"DB_EventItem2", 0, 1},
    MigrationRun{"DB_Event2", 0, 5, 0, 11},
    MigrationRun{"DB_Event"},
    MigrationRun{"DB_CP", 1, 20, 0, 12},
};
// clang-format on
inline constexpr int kMigrationStartMark = 1;
inline constexpr int kMigrationDoneMark = 13;

}  // namespace gravenook
