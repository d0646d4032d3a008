// Edited saves and restored records at the edges of every stored value: each key at the least
// and the most the game writes into it, at 2^31 - 1 and at the most negative int, then a battle
// of each mode and the result screen of each mode played on that save. The sanitizer build
// stops at the first overflow, so a run that ends normally shows the battle and the result take
// every stored value as it comes.
#include "lobby/rewards/OnlineRecord.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook {
namespace {

// The keys outside the cloud record that a battle or its result reads.
struct OtherKey {
    std::string_view name;
    int index;
    ValueRange range;
};
constexpr OtherKey kOtherKeys[] = {
    {"DB_Choice", 0, {1, 6}},   {"DB_UnitSlot", 0, {0, 15}}, {"DB_Score", 0, {}},
    {"DB_GetScore", 0, {}},     {"DB_GetGold", 0, {}},       {"DB_GetKey", 0, {}},
    {"DB_GetCombo", 0, {}},     {"DB_GetEvent", 0, {}},      {"DB_GetExp", 0, {}},
    {"DB_GetStage", 0, {1, 8}}, {"DB_ItemSlot", 3, {0, 10}}, {"DB_ItemSlot", 4, {0, 10}},
};

using Pick = std::function<int(ValueRange)>;

// Every stored value of the save, at the value `pick` takes from its range.
void fillSave(gn::SettingsStore& store, const Pick& pick) {
    const SaveStore save(store);
    for (const RecordMember& member : onlineRecordMembers()) {
        if (member.shape == RecordShape::Text) continue;
        const int count = member.shape == RecordShape::Number ? 1 : member.length;
        for (int k = 0; k < count; ++k) {
            const int index = member.shape == RecordShape::Fixed
                                  ? member.positions[static_cast<std::size_t>(k)]
                                  : member.first + k;
            const int value = pick(rangeOf(member, k));
            if (member.plainSetting) {
                store.setInt(std::string(member.key) + std::to_string(index), value);
            } else {
                save.save(member.key, value, index, member.hero);
            }
        }
    }
    for (const OtherKey& key : kOtherKeys) save.save(key.name, pick(key.range), key.index, 0);
}

struct Extreme {
    const char* name;
    Pick pick;
};

TEST(HeadlessOverflowTest, ABattleOfEachModeAndItsResultTakeEveryStoredValueAtItsEdges) {
    const Extreme extremes[] = {
        {"least", [](ValueRange range) { return range.low; }},
        {"most", [](ValueRange range) { return range.high; }},
        {"2^31 - 1", [](ValueRange) { return INT_MAX; }},
        {"most negative", [](ValueRange) { return INT_MIN; }},
    };
    struct Run {
        const char* scene;
        int mode;
        int frames;
    };
    const Run runs[] = {
        {"battle", 0, 900}, {"result", 0, 900},   {"battle", 3, 900},
        {"result", 3, 900}, {"battle", 101, 900}, {"result", 101, 900},
    };
    for (const Extreme& extreme : extremes) {
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string(extreme.name) + ", " + run.scene + " of mode " +
                         std::to_string(run.mode));
            gn::testing::TempFolder folder;
            const std::string data = folder.file("data") + "/";
            std::filesystem::create_directories(data);
            {
                auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
                ASSERT_NE(store, nullptr);
                fillSave(*store, extreme.pick);
                store->setBool(std::string(kMissionClearedKey), true);
                ASSERT_TRUE(store->flush());
            }
            const gn::testing::ProgramRun played = gn::testing::runHeadless(
                folder, {.data = data,
                         .frames = run.frames,
                         .args = {"--set", "timeServiceBase=none", "--set",
                                  std::string(kBattleModeKey) + "=" + std::to_string(run.mode), "--scene",
                                  run.scene}});
            EXPECT_EQ(played.exitCode, 0) << played.output.substr(0, 4000);
            EXPECT_EQ(played.output.find("runtime error"), std::string::npos)
                << played.output.substr(0, 4000);
        }
    }
}

}  // namespace
}  // namespace gravenook
