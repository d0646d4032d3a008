/*
 * Runs the title's one-time conversion of old scrambled save values into the current format and
 * checks the result through the settings store and the log. The fixture plants old values with the
 * shell's own key and scramble functions, runs the title until its images are loaded, by which
 * time the pass is over, and reads the entries back through SaveStore. Expected entries are
 * expanded from migrationRuns, so most tests follow that table. The LegacyKeyTest cases call the
 * key, scramble and format helpers directly, without an engine.
 */
#include "TitleTestSupport.h"
#include "shell/LegacyStore.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace gravenook {
namespace {

// Every (name, index, hero) the pass carries over, counted from its runs.
struct Entry {
    std::string name;
    int index;
    int hero;
};
// The order is that of the table and stays the same from call to call, so a position in the list
// can serve as an entry's identity.
std::vector<Entry> migratedEntries() {
    std::vector<Entry> entries;
    for (const MigrationRun& run : migrationRuns) {
        // Both ends of a run are included: first 1 and last 5 give five entries.
        for (int i = run.first; i <= run.last; ++i) entries.push_back({std::string(run.name), i, run.hero});
    }
    return entries;
}

class LegacyMigrationTest : public ::testing::Test {
protected:
    // Writes a value the way the previous version did.
    void writeLegacy(const std::string& name, int index, int hero, const std::string& decimal) {
        // The key depends on name and index but not on the hero, who enters only through the
        // stored name below. Two heroes' entries with the same name and index therefore share a
        // key.
        const std::string key = legacyKey(legacyKeyMaterial(), legacyKeyMaterial().source, name, index);
        // The name is Base64-encoded just as in the current format, so a converted value replaces
        // the old one under the same setting. The scrambled value itself is stored without
        // encoding.
        world.store->setString(dataByKeyValue(SaveStore::storedName(name, index, hero)),
                               legacyScramble(decimal, key));
    }
    void readyTitle() {
        world.engine.runScene(Logo::createScene());
        world.finishLoading();
    }
    std::vector<std::string> markLines() const {
        std::vector<std::string> marks;
        for (const std::string& line : world.engine.logLines()) {
            // all_of holds for an empty line, hence the separate test. With the two-digit limit,
            // only lines such as "7" or "13" count as marks, and longer numbers in the log are
            // passed over.
            if (!line.empty() &&
                std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                line.size() <= 2)
                marks.push_back(line);
        }
        return marks;
    }

    test::TitleWorld world;
};

TEST_F(LegacyMigrationTest, AFreshInstallGetsAllEntriesAtZeroOnceWithItsMarks) {
    readyTitle();

    const std::vector<Entry> entries = migratedEntries();
    // A fixed total, since the loops below would agree with the table even if a run were lost from
    // it.
    EXPECT_EQ(entries.size(), 208u);
    std::set<std::string> written;
    for (const std::string& name : test::storedNamesOf(world.store->writes())) {
        if (name != "LogoStart" && !name.empty()) written.insert(name);
    }
    for (const Entry& e : entries) {
        const std::string stored = SaveStore::storedName(e.name, e.index, e.hero);
        EXPECT_TRUE(world.store->contains(dataByKeyValue(stored))) << stored;
        EXPECT_EQ(SaveStore().load(e.name, e.index, e.hero), 0) << stored;
    }
    EXPECT_EQ(world.store->getInt("PrewNum"), 1);
    EXPECT_EQ(world.store->batchCount(), 1);  // the whole pass, kept whole or not at all
    const std::vector<std::string> marks{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    EXPECT_EQ(markLines(), marks);

    // Log and writes are emptied so that what follows shows the second start alone. Its single
    // mark "13" appears at every start, the others only when the pass runs.
    world.engine.clearLog();
    world.store->clearWrites();
    readyTitle();
    EXPECT_EQ(markLines(), std::vector<std::string>{"13"});
    EXPECT_EQ(world.store->writes().size(), 1u);  // "LogoStart" only
}

TEST_F(LegacyMigrationTest, LegacyValuesBecomeCurrentUnderTheSameNameAndIndex) {
    const std::vector<Entry> entries = migratedEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Every entry gets a number of its own, 1000 to 1207 for the 208 entries, so a value
        // landing under the wrong name, index or hero is noticed.
        writeLegacy(entries[i].name, entries[i].index, entries[i].hero, std::to_string(1000 + i));
    }
    writeLegacy("DB_Gold", 0, 0, "5");  // not a name of the list: never read
    readyTitle();

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        EXPECT_EQ(SaveStore().load(e.name, e.index, e.hero), static_cast<int>(1000 + i))
            << SaveStore::storedName(e.name, e.index, e.hero);
    }
}

TEST_F(LegacyMigrationTest, EntriesOutsideTheListAreLeftAsTheyAre) {
    for (const auto& [name, index, hero] :
         {Entry{"DB_Lv", 6, 0}, Entry{"DB_UnitLv", 13, 0}, Entry{"ACHV_Lv", 19, 0}, Entry{"DB_CP", 21, 0},
          Entry{"DB_Stage2", 0, 0}, Entry{"DB_Upgrade", 1, 6}, Entry{"DB_Choice", 0, 0}}) {
        writeLegacy(name, index, hero, "42");
    }
    // The raw stored texts are kept, not the numbers, so even a rewrite of the same number in the
    // new format would show. The fixture's write list starts empty and thus holds just the planted
    // entries.
    const auto before = [&] {
        std::vector<std::string> values;
        for (const auto& write : world.store->writes()) values.push_back(world.store->getString(write.key));
        return values;
    }();
    // A copy, because the title adds its own writes to the store's list.
    const auto keys = world.store->writes();
    readyTitle();
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(world.store->getString(keys[i].key), before[i]);
}

TEST_F(LegacyMigrationTest, ValuesAlreadyConvertedByACutShortPassAreKept) {
    // The value comes second in save, before index and hero: the next line stores 3 at index 4 for
    // hero 2, which load reads back as (4, 2). Both are in the current format, while DB_CASH is
    // still in the old one, as after a pass that stopped halfway.
    SaveStore().save("DB_GOLD", 12345, 0, 0);
    SaveStore().save("DB_Upgrade", 3, 4, 2);
    writeLegacy("DB_CASH", 0, 0, "77");
    readyTitle();

    EXPECT_EQ(SaveStore().load("DB_GOLD", 0, 0), 12345);
    EXPECT_EQ(SaveStore().load("DB_Upgrade", 4, 2), 3);
    EXPECT_EQ(SaveStore().load("DB_CASH", 0, 0), 77);
}

TEST_F(LegacyMigrationTest, DamagedLegacyTextsGiveTheirLeadingNumberOrZero) {
    struct Case {
        const char* decimal;
        int value;
    };
    // The sign is kept and reading stops at the first character that is no digit, so "12ab" gives
    // 12; with no leading digits the result is 0.
    const Case cases[] = {{"-15", -15}, {"12ab", 12}, {"abc", 0}, {"", 0}};
    for (int i = 0; i < 4; ++i) writeLegacy("DB_ItemList", i + 1, 0, cases[i].decimal);
    readyTitle();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SaveStore().load("DB_ItemList", i + 1, 0), cases[i].value) << cases[i].decimal;
}

TEST(LegacyKeyTest, TheKeyIsPickedFromTheMappedSourceAndTheFirstPositionFollowsTheIndex) {
    // A source with digits and hyphens where the map applies (the first 30) and beyond it.
    const std::string source = "0123456789-abcdefghijklmnopqrs0123456789-ABCDEFGHIJK";
    // The table below reaches position 51, the last of these 52 characters.
    ASSERT_EQ(source.size(), kLegacySourceLength);
    const LegacyCharSubstitution map[] = {{'-', 'H'}, {'0', 'Z'}, {'1', 'Y'}, {'2', 'X'},
                                          {'3', 'W'}, {'4', 'V'}, {'5', 'U'}, {'6', 'T'},
                                          {'7', 'S'}, {'8', 'R'}, {'9', 'Q'}};
    // DB_Lv moves its first position by 3 for each index. DB_GOLD gives no step and keeps its
    // positions.
    const LegacyKeyPositions positions[] = {{"DB_Lv", {0, 10, 30, 51}, 3}, {"DB_GOLD", {2, 3, 4, 5}}};
    const LegacyKeyMaterial material{source, map, positions};

    EXPECT_EQ(substitutedSource(material, source), "ZYXWVUTSRQHabcdefghijklmnopqrs0123456789-ABCDEFGHIJK");
    // Positions 0, 10, 30 and 51 hold "0", "-", "0" and "K". The first two are mapped to "Z" and
    // "H", the last two are taken as they are.
    EXPECT_EQ(legacyKey(material, source, "DB_Lv", 0), "ZH0K");    // position 30 is past the map
    EXPECT_EQ(legacyKey(material, source, "DB_Lv", 2), "TH0K");    // 0 + 2 x 3
    EXPECT_EQ(legacyKey(material, source, "DB_Lv", 18), "XH0K");   // 54 wraps round to 2
    EXPECT_EQ(legacyKey(material, source, "DB_GOLD", 9), "XWVU");  // scalars ignore the index
    EXPECT_EQ(legacyKey(material, source, "DB_Nope", 0), "");
}

TEST(LegacyKeyTest, ScramblingTwiceGivesTheTextBack) {
    const std::string text = "1234567890";
    const std::string once = Logo::encryptDecrypt(text, "kQ-z");
    EXPECT_EQ(once.size(), text.size());
    EXPECT_NE(once, text);
    EXPECT_EQ(once[0], static_cast<char>('1' ^ 'k'));
    // The four-character key repeats, so the fifth character meets "k" again.
    EXPECT_EQ(once[4], static_cast<char>('5' ^ 'k'));
    EXPECT_EQ(Logo::encryptDecrypt(once, "kQ-z"), text);
}

TEST(LegacyKeyTest, OnlyCanonicalBase64OfANumberCountsAsConverted) {
    EXPECT_TRUE(isCurrentFormatValue(dataByKeyValue("0")));
    EXPECT_TRUE(isCurrentFormatValue(dataByKeyValue("-250")));
    // "MTI" would decode to "12", but encoding "12" gives "MTI=", so the text without its padding
    // is not canonical. "12a" is properly encoded but is not a number.
    for (const std::string& raw : {std::string(), dataByKeyValue("12a"), dataByKeyValue(""),
                                   std::string("MTI"), legacyScramble("120", "QhTz")}) {
        EXPECT_FALSE(isCurrentFormatValue(raw)) << raw;
    }
}

}  // namespace
}  // namespace gravenook
