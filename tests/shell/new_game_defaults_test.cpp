#include "TitleTestSupport.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"
#include "support/KillDuringRounds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace gravenook {
namespace {

class NewGameDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine.runScene(Logo::createScene());
        title = world.running<Logo>();
        ASSERT_NE(title, nullptr);
        world.store->clearWrites();
    }

    int load(const char* name, int index, int hero = 0) const { return SaveStore().load(name, index, hero); }

    // Every value in the store, raw, for comparing two states.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> values;
        for (const auto& write : world.store->writes()) values[write.key] = world.store->getString(write.key);
        return values;
    }

    test::TitleWorld world;
    Logo* title = nullptr;
};

// The stored names in the order a new game writes them, spelt out step by step.
std::vector<std::string> expectedOrder() {
    std::vector<std::string> names{"DB_GOLD", "DB_CASH", "DB_Choice", "DB_Lv1", "DB_Exp1"};
    for (int hero = 2; hero <= 5; ++hero) {
        names.push_back("DB_Lv" + std::to_string(hero));
        names.push_back("DB_Exp" + std::to_string(hero));
    }
    for (int hero = 1; hero <= 4; ++hero) {
        for (int i = 1; i <= 8; ++i)
            names.push_back("DB_Upgrade" + std::to_string(hero) + "_" + std::to_string(i));
    }
    for (int i = 1; i <= 12; ++i) names.push_back("DB_ItemList" + std::to_string(i));
    names.insert(names.end(), {"DB_ItemSlot1", "DB_ItemSlot2", "DB_ItemSlot5"});
    for (int i = 1; i <= 12; ++i) {
        for (const char* name : {"DB_UnitLv", "DB_UnitLife", "DB_UnitExp"})
            names.push_back(name + std::to_string(i));
    }
    names.insert(names.end(), {"DB_UnitLv1", "DB_UnitSlot"});
    for (int i = 1; i <= 18; ++i) {
        names.push_back("ACHV_Lv" + std::to_string(i));
        names.push_back("ACHV_Num" + std::to_string(i));
    }
    names.insert(names.end(), {"ACHV_Num17", "ACHV_Num16", "DB_Mission"});
    for (int i = 1; i <= 5; ++i) names.push_back("DB_Rank" + std::to_string(i));
    names.push_back("DB_Gotcha");
    for (int i = 1; i <= 9; ++i) names.push_back("DB_Profile" + std::to_string(i));
    names.push_back("DB_Score");
    return names;
}

TEST_F(NewGameDefaultsTest, WritesEveryEntryInOrderThenTheTwoPlainKeys) {
    title->SettingDataFile();

    std::vector<std::string> written = test::storedNamesOf(world.store->writes());
    ASSERT_GE(written.size(), 2u);
    const std::vector<test::RecordingSettingsStore::Write> plain(world.store->writes().end() - 2,
                                                                 world.store->writes().end());
    EXPECT_EQ(plain[0].key, "DB_choiceStory");
    EXPECT_EQ(plain[1].key, "DB_Story");
    written.resize(written.size() - 2);
    EXPECT_EQ(written, expectedOrder());
    EXPECT_EQ(world.store->getInt("DB_choiceStory", -1), 0);
    EXPECT_EQ(world.store->getInt("DB_Story", -1), 0);
}

TEST_F(NewGameDefaultsTest, LaterRowsWinOverTheLoopsAndUnnamedEntriesStayMissing) {
    SaveStore().save("DB_KEY", 7, 0, 0);  // not a default: kept
    title->SettingDataFile();

    EXPECT_EQ(load("DB_Choice", 0), 1);
    EXPECT_EQ(load("DB_Lv", 1), 1);
    EXPECT_EQ(load("DB_UnitLv", 1), 1);
    EXPECT_EQ(load("DB_UnitLv", 2), 0);
    EXPECT_EQ(load("DB_UnitLife", 12), 1);
    EXPECT_EQ(load("DB_ItemSlot", 1), 1);
    EXPECT_EQ(load("ACHV_Lv", 18), 1);
    EXPECT_EQ(load("ACHV_Num", 15), 0);
    EXPECT_EQ(load("ACHV_Num", 16), 1);
    EXPECT_EQ(load("ACHV_Num", 17), 1);
    EXPECT_EQ(load("DB_UnitSlot", 0), 1);
    EXPECT_EQ(load("DB_KEY", 0), 7);

    for (const char* missing : {"DB_Lv6", "DB_Exp6", "DB_Upgrade5_1", "DB_Upgrade6_8", "DB_UnitLv13",
                                "ACHV_Lv19", "DB_Stage", "DB_Day0"}) {
        EXPECT_FALSE(world.store->contains(dataByKeyValue(missing))) << missing;
    }
}

TEST_F(NewGameDefaultsTest, TheWholeNewGameIsOneBatchWithOneFlush) {
    const int flushesBefore = world.store->flushCount();
    title->SettingDataFile();
    EXPECT_EQ(world.store->batchCount(), 1);
    EXPECT_EQ(world.store->flushCount(), flushesBefore + 1);
    EXPECT_EQ(world.store->writes().size(), expectedOrder().size() + 2);
}

TEST_F(NewGameDefaultsTest, RunningTwiceLeavesTheSameValues) {
    title->SettingDataFile();
    const auto once = snapshot();
    title->SettingDataFile();
    EXPECT_EQ(snapshot(), once);
}

// A child process on a real store that plays a game and starts a new one, over and over: each
// "played" round writes a marker into every entry of the new game in one batch, each new game
// is the title's own. The parent kills it right after a played round, when the new game is
// under way, and finds one of the two states whole.
class NewGameKillTest : public NewGameDefaultsTest {
protected:
    static constexpr int kPlayedMarker = 77;

    // Every entry of the new game with its value, taken from a run on the memory store.
    std::map<std::string, std::string> newGame() {
        title->SettingDataFile();
        std::map<std::string, std::string> values;
        for (const auto& write : world.store->writes()) values[write.key] = world.store->getString(write.key);
        return values;
    }

    // One round of the child, on its own store: odd rounds play, even rounds start a new game.
    void runRound(const std::string& path, const std::map<std::string, std::string>& entries, int round) {
        if (!childStore_) {
            auto opened = gn::SqliteSettingsStore::open(path);
            if (!opened) ::_exit(2);
            childStore_ = opened.get();
            gn::installSettings(std::move(opened));
        }
        gn::SettingsStore& store = *childStore_;
        if (round % 2 == 1) {
            const bool played = store.writeBatch([&] {
                for (const auto& [key, value] : entries)
                    store.setString(key, dataByKeyValue(std::to_string(kPlayedMarker)));
            });
            if (!played) ::_exit(3);
        } else {
            title->SettingDataFile();
        }
    }

    gn::SettingsStore* childStore_ = nullptr;  // the child's, once opened
};

TEST_F(NewGameKillTest, AKillDuringANewGameLeavesTheOldGameOrTheWholeNewOne) {
    const std::map<std::string, std::string> entries = newGame();
    const std::string played = dataByKeyValue(std::to_string(kPlayedMarker));
    constexpr int kKillAfterPlayedRounds[] = {1, 9, 41};
    gn::testing::TempFolder folder;
    const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
    for (const int playedRounds : kKillAfterPlayedRounds) {
        SCOPED_TRACE(playedRounds);
        // Rounds 1, 3, 5 ... are played games: after the one asked for, a new game is under way.
        ASSERT_TRUE(gn::testing::killAfterRound(2 * playedRounds - 1, [&](int round) {
            runRound(path, entries, round);
        })) << "the child stopped on its own";

        auto store = gn::SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        // Whether the kill came before or after the new game's commit is timing; a mix is a fault.
        const bool isNewGame = store->getString(entries.begin()->first) != played;
        for (const auto& [key, value] : entries) {
            EXPECT_EQ(store->getString(key), isNewGame ? value : played)
                << taviParseData(key) << " in a " << (isNewGame ? "new" : "played") << " game";
        }
    }
}

}  // namespace
}  // namespace gravenook
