/*
 * Exercises the SQLite settings store on real files in temporary folders: what it keeps, what it
 * puts in its log, and how it treats damaged, foreign, shared or half-written files. The usual
 * path is open, write, flush, let the store go, reopen the same path and read again. The first
 * store has to be gone before the reopen, because a file held by one store is refused to the next.
 * The durability tests do the writing in a forked child instead, which reports its progress
 * through a pipe until the parent kills it, and the parent then opens the same file.
 */
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gn {
namespace {

using testing::LogCapture;
using testing::permissionsOf;
using testing::ScopedUmask;
using testing::TempFolder;

// The page size the store gives a file it creates.
constexpr std::size_t kNewFilePageBytes = 1024;

// Tests that look for a file moved aside spell out the "settings.sqlite.corrupt-" prefix
// themselves, so check them when the store's default name changes.
std::string settingsPath(const TempFolder& folder) {
    return folder.file(SqliteSettingsStore::kDefaultFileName);
}

// Returns bare names, not paths, so a caller goes through folder.file() to open one. Directory
// order is unspecified, so callers look at the count or at a sole element.
std::vector<std::string> filesStartingWith(const TempFolder& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// The same table is checked on the open store and again on a reopened one. Values compare as
// variants, so the type has to match too: an int 1 read back for a written true would fail.
TEST(SqliteSettingsStore, TypedValuesRoundTripBeforeAndAfterReopen) {
    struct Case {
        std::string key;
        SettingsValue value;
    };
    // The integers are the ends of the int range, and -1.0 / 3.0 has no exact binary form, so
    // rounding on the way through text would show. The byte string needs its explicit length of 5,
    // or it would end at the NUL after "a". The key with the quote comes back only if keys reach
    // SQL as data and not as part of the statement.
    const Case cases[] = {
        {"flag", SettingsValue{true}},
        {"off", SettingsValue{false}},
        {"min", SettingsValue{INT_MIN}},
        {"max", SettingsValue{INT_MAX}},
        {"float", SettingsValue{0.1f}},
        {"double", SettingsValue{-1.0 / 3.0}},
        {"infinite", SettingsValue{HUGE_VAL}},
        {"text", SettingsValue{std::string("2024-05-01 10:20:30")}},
        {"empty", SettingsValue{std::string()}},
        {"bytes", SettingsValue{std::string("a\0b\xff\xfe", 5)}},  // not valid text: kept byte for byte
        {"", SettingsValue{7}},                                    // the empty key is a key like any other
        {"quote'; DROP TABLE settings; --", SettingsValue{1}},
    };
    TempFolder folder;
    {
        // This block ends the first store's life before the file is opened again below.
        auto store = SqliteSettingsStore::open(settingsPath(folder));
        ASSERT_NE(store, nullptr);
        for (const Case& c : cases) store->write(c.key, c.value);
        // Reading in a second loop, after the whole table is written, also shows that no later key
        // disturbed an earlier one.
        for (const Case& c : cases) EXPECT_EQ(store->read(c.key), c.value) << "unflushed " << c.key;
        ASSERT_TRUE(store->flush());
    }
    auto reopened = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(reopened, nullptr);
    for (const Case& c : cases) EXPECT_EQ(reopened->read(c.key), c.value) << "reopened " << c.key;

    // NaN has no SQLite form; it still reads back as a NaN of the written type.
    reopened->setFloat("nan", std::nanf(""));
    // A NaN is unequal to itself, so comparing whole values would fail even on a correct read; the
    // type and the NaN are checked apart.
    const auto nan = reopened->read("nan");
    ASSERT_TRUE(nan && std::holds_alternative<float>(*nan));
    EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
}

TEST(SqliteSettingsStore, DefaultsConversionsAndRemoval) {
    TempFolder folder;
    auto store = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getInt("missing", 9), 9);
    EXPECT_FALSE(store->getBool("missing"));
    EXPECT_EQ(store->getString("missing", "t"), "t");

    // Same rule as every store: the stored type is kept and reads of another type convert.
    store->setInt("Review", 42);
    // Spaces around the digits do not stop the conversion: " 17 " reads as 17 below.
    store->setString("skcmqw12", " 17 ");
    store->setBool("Bgm", true);
    EXPECT_EQ(store->getString("Review"), "42");
    EXPECT_EQ(store->getInt("skcmqw12"), 17);
    EXPECT_EQ(store->getInt("Bgm"), 1);
    EXPECT_EQ(store->read("Review"), SettingsValue{42});

    // A key rewritten with another type takes the new type.
    store->setString("Review", "many");
    // "many" holds no number, so the read gives the caller's default of -1, not 0 and not the 42
    // stored before.
    EXPECT_EQ(store->getInt("Review", -1), -1);

    // Flushing first puts the row in the file, so the removal has to delete a stored row and not
    // merely forget a pending write.
    ASSERT_TRUE(store->flush());
    store->remove("Review");
    EXPECT_FALSE(store->contains("Review"));
    ASSERT_TRUE(store->flush());
    store.reset();
    EXPECT_FALSE(SqliteSettingsStore::open(settingsPath(folder))->contains("Review"));
}

// Each store here is a temporary that dies at the end of its statement. Nothing calls flush(), so
// the value can reach the second store only if destroying the first one writes it out.
TEST(SqliteSettingsStore, CleanShutdownKeepsUnflushedWrites) {
    TempFolder folder;
    SqliteSettingsStore::open(settingsPath(folder))->setInt("DB_choiceStory", 1);
    EXPECT_EQ(SqliteSettingsStore::open(settingsPath(folder))->getInt("DB_choiceStory"), 1);
}

// A start writes back flags it already holds: a write of the stored type and value changes no
// page, so its flush puts nothing in the log; any other write does, floating ones always (0.0
// and -0.0 compare equal).
TEST(SqliteSettingsStore, AWriteOfWhatIsStoredPutsNothingInTheLog) {
    TempFolder folder;
    {
        // Seeds the four keys that the cases write again; the end of the block closes the store
        // and leaves them in the file.
        auto store = SqliteSettingsStore::open(settingsPath(folder));
        store->setBool("LogoStart", false);
        store->setInt("Language", 2);
        store->setString("skcmqw12", std::string("2026\0-12", 8));
        store->setDouble("volume", 0.0);
    }
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> write;
        bool logged;
    };
    // The cases share one file and run in order. "The same int" relies on Language still being 2,
    // which "another value" then turns into 3, the value read at the end.
    const Case cases[] = {
        {"the same bool", [](SettingsStore& s) { s.setBool("LogoStart", false); }, false},
        {"the same int", [](SettingsStore& s) { s.setInt("Language", 2); }, false},
        {"the same bytes", [](SettingsStore& s) { s.setString("skcmqw12", std::string("2026\0-12", 8)); },
         false},
        {"another value", [](SettingsStore& s) { s.setInt("Language", 3); }, true},
        {"the same value as another type", [](SettingsStore& s) { s.setInt("LogoStart", 0); }, true},
        {"a new key", [](SettingsStore& s) { s.setInt("Bgm", 0); }, true},
        {"a floating value", [](SettingsStore& s) { s.setDouble("volume", -0.0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SQLite by default removes the log when the last connection closes, so a store opened
        // afresh for each case keeps one case's log out of the next one's measurement.
        auto store = SqliteSettingsStore::open(settingsPath(folder));
        ASSERT_NE(store, nullptr);
        c.write(*store);
        ASSERT_TRUE(store->flush());
        // The error code keeps a missing log from throwing; a missing log and an empty one both
        // count as nothing logged. The size is taken while the store is open, since closing it
        // would fold the log into the main file.
        std::error_code error;
        const auto logged = std::filesystem::file_size(settingsPath(folder) + "-wal", error);
        EXPECT_EQ(!error && logged > 0, c.logged);
    }
    auto store = SqliteSettingsStore::open(settingsPath(folder));
    EXPECT_EQ(store->getInt("Language"), 3);
    // The sign bit is read directly because -0.0 == 0.0 would hold even if the last write had been
    // dropped.
    EXPECT_TRUE(std::signbit(store->getDouble("volume")));
}

TEST(SqliteSettingsStore, ABatchSeesItsOwnWritesAndKeepsThemAfterReopen) {
    TempFolder folder;
    {
        auto store = SqliteSettingsStore::open(settingsPath(folder));
        ASSERT_NE(store, nullptr);
        store->setInt("before", 1);  // not flushed: goes out ahead of the batch
        const bool kept = store->writeBatch([&] {
            for (int i = 0; i < 10; ++i) {
                store->setInt("key" + std::to_string(i), i);
                // Inside a batch a flush still reports success, yet it must not commit part of the
                // batch; the SIGKILL test with the batch style depends on that.
                EXPECT_TRUE(store->flush());
            }
            // A batch within a batch counts as part of the outer one: its removal of key9 is seen
            // by the outer reads at once and still holds after the reopen.
            EXPECT_TRUE(store->writeBatch([&] { store->remove("key9"); }));
            EXPECT_EQ(store->getInt("key3", -1), 3);
            EXPECT_FALSE(store->contains("key9"));
        });
        EXPECT_TRUE(kept);
    }
    auto reopened = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("before"), 1);
    EXPECT_EQ(reopened->getInt("key8", -1), 8);
    EXPECT_FALSE(reopened->contains("key9"));
}

// A trigger in the file refuses one key, so a write in the middle of a batch fails the way a
// full disk would.
void refuseKey(const std::string& path, const std::string& key) {
    {
        auto store = SqliteSettingsStore::open(path);  // makes the table
        ASSERT_NE(store, nullptr);
    }
    // The store above is closed by now, so this direct connection is not refused.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // RAISE(ABORT) undoes only the failing statement and leaves the surrounding transaction open,
    // so undoing the earlier writes of a batch is left to the store. The key is pasted into the
    // SQL as it is and must not contain a quote. The trigger relies on the store writing through
    // an INSERT into a table named settings with a key column.
    const std::string sql = "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = '" + key +
                            "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteSettingsStore, ABatchWithAFailedWriteLeavesNoneOfItAndTheStoreGoesOn) {
    TempFolder folder;
    const std::string path = settingsPath(folder);
    refuseKey(path, "refused");
    LogCapture log;
    {
        auto store = SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        // Still pending when the batch starts. It must be committed ahead of the batch, or the
        // rollback would take it along.
        store->setInt("before", 1);
        int stepsRun = 0;
        const bool kept = store->writeBatch([&] {
            store->setInt("first", 1);
            store->setInt("refused", 2);
            store->setInt("after", 3);  // skipped: the batch has failed
            stepsRun = 3;
        });
        EXPECT_FALSE(kept);
        EXPECT_EQ(stepsRun, 3);  // the caller's own steps still ran
        EXPECT_FALSE(store->contains("first"));
        EXPECT_FALSE(store->contains("after"));
        EXPECT_EQ(store->getInt("before"), 1);
        EXPECT_FALSE(log.lines().empty());

        // The failed batch skipped its remaining writes; that state must end with it, or this
        // write would be dropped as well.
        store->setInt("later", 4);
        EXPECT_TRUE(store->flush());
    }
    auto reopened = SqliteSettingsStore::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("before"), 1);
    EXPECT_EQ(reopened->getInt("later"), 4);
    EXPECT_FALSE(reopened->contains("first"));
}

// A real store whose header is sound but whose later pages were overwritten, so only a check
// of the whole file finds the damage.
std::string realStoreWithDamagedPages() {
    // The damage covers bytes 8192 to 20479, which is pages 9 to 20 at 1024 bytes a page, so the
    // header and the first pages stay sound. The values alone come to 2000 * 40 = 80000 bytes, so
    // the file reaches well past that range.
    constexpr int kKeys = 2000;
    constexpr std::size_t kDamageFrom = 2 * 4096;
    constexpr std::size_t kDamageBytes = 3 * 4096;
    TempFolder folder;
    const std::string path = settingsPath(folder);
    {
        // The store is closed at the end of this block, before the file is read, so that the rows
        // are in the main file and not only in its log.
        auto store = SqliteSettingsStore::open(path);
        for (int i = 0; i < kKeys; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
        if (!store->flush()) return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::string content(std::istreambuf_iterator<char>(in), {});
    // An empty result tells the caller that no usable sample could be made; the test asserts on it
    // before going on.
    if (content.size() < kDamageFrom + kDamageBytes) return {};
    content.replace(kDamageFrom, kDamageBytes, std::string(kDamageBytes, '\x5a'));
    return content;
}

TEST(SqliteSettingsStore, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The samples fail at different depths: no database header at all, a valid 16-byte signature
    // followed by rubbish, and a sound start with broken pages behind it. The length of 16 keeps
    // the NUL that belongs to the signature, and with the 4080 bytes after it the file is 4096
    // bytes long.
    const Case cases[] = {
        {"text", "this is not a database, just some words\n"},
        {"bad header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
        {"damaged pages", realStoreWithDamagedPages()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.content.empty());
        TempFolder folder;
        const std::string path = settingsPath(folder);
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before the store opens the file.
        std::ofstream(path, std::ios::binary) << c.content;
        LogCapture log;

        auto store = SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        store->setInt("Language", 2);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(store->getInt("Language"), 2);

        const auto aside = filesStartingWith(folder, "settings.sqlite.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream kept(folder.file(aside[0]), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content);  // kept, not destroyed

        // One line for the whole incident, and it names the new file so that the player's data can
        // be found again.
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("moved it aside"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(aside[0]), std::string::npos) << lines[0];
    }
}

// A store of one long value, whose end sits in the file's last page.
std::string realStoreWithALongValue(const TempFolder& folder, const std::string& value) {
    // Built under another name, so the settings path in the same folder is still free for the
    // shortened copy.
    const std::string path = folder.file("long.sqlite");
    auto store = SqliteSettingsStore::open(path);
    if (!store) return {};
    store->setInt("Language", 2);
    // The caller passes 5000 bytes, more than a page of 1024 can hold, so the value runs over
    // several pages.
    store->setString("DB_Profile", value);
    if (!store->flush()) return {};
    // Closing the store brings the logged pages into the main file, which is then read as a whole.
    store.reset();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SqliteSettingsStore, FileCutInsideItsLastPageIsMovedAsideNotReadAsZeros) {
    const std::string value(5000, 'v');
    TempFolder folder;
    std::string content = realStoreWithALongValue(folder, value);
    ASSERT_FALSE(content.empty());
    // A whole number of pages is the precondition for the cut: with one byte gone, the remainder
    // is 1023 and the last page is incomplete.
    ASSERT_EQ(content.size() % kNewFilePageBytes, 0u);
    content.pop_back();  // one byte short: SQLite's own checks pass
    const std::string path = settingsPath(folder);
    std::ofstream(path, std::ios::binary) << content;
    LogCapture log;

    auto store = SqliteSettingsStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->contains("DB_Profile")) << "a damaged value came back without a word";
    EXPECT_EQ(filesStartingWith(folder, "settings.sqlite.corrupt-").size(), 1u);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cut short"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("moved it aside"), std::string::npos) << lines[0];
}

// Each case plants something other than a regular file at the settings path. Its "found" text
// serves as the trace and also as part of the expected log line, as in "is a named pipe, not a
// database file", so the wording must match the store's.
TEST(SqliteSettingsStore, WhatStandsInPlaceOfTheFileIsNamedAndMovedAsideUnopened) {
    struct Case {
        const char* found;
        std::function<bool(const std::string& path, const std::string& elsewhere)> plant;
    };
    // The kind has to be told without opening the path: opening a pipe can block until its other
    // end is opened, and opening a link would reach the file it points to.
    const Case cases[] = {
        {"a symbolic link",
         [](const std::string& path, const std::string& elsewhere) {
             return ::symlink(elsewhere.c_str(), path.c_str()) == 0;
         }},
        {"a named pipe",
         [](const std::string& path, const std::string&) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder",
         [](const std::string& path, const std::string&) { return ::mkdir(path.c_str(), 0700) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        TempFolder folder;
        const std::string elsewhere = folder.file("elsewhere.sqlite");
        // A real store with Language 3 is the link's target. The store opened at the settings path
        // must not see that value, and its own write of 1 must leave the 3 in place.
        SqliteSettingsStore::open(elsewhere)->setInt("Language", 3);
        const std::string path = settingsPath(folder);
        ASSERT_TRUE(c.plant(path, elsewhere));
        LogCapture log;

        auto store = SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->contains("Language"));
        store->setInt("Language", 1);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(SqliteSettingsStore::open(elsewhere)->getInt("Language"), 3) << "written through a link";
        EXPECT_EQ(filesStartingWith(folder, "settings.sqlite.corrupt-").size(), 1u);

        // The capture also spans the reopening of the link's target above, so the single line
        // shows that an ordinary open logs nothing.
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("is ") + c.found + ", not a database file"), std::string::npos)
            << lines[0];
    }
}

// Runs four combinations: a link and a pipe, each at the names SQLite gives its log and its
// shared-memory file. Unlike the main file, these are deleted and not moved aside, and the saved
// value must survive.
TEST(SqliteSettingsStore, ALinkOrPipeBesideTheStoreIsRemovedAndTheSaveKept) {
    for (const char* suffix : {"-wal", "-shm"}) {
        for (const bool asLink : {true, false}) {
            SCOPED_TRACE(std::string(suffix) + (asLink ? " link" : " pipe"));
            TempFolder folder;
            const std::string path = settingsPath(folder);
            SqliteSettingsStore::open(path)->setInt("DB_Story", 2);
            const std::string victim = folder.file("victim");
            std::ofstream(victim) << "someone else's file";
            const std::string companion = path + suffix;
            ASSERT_EQ(
                asLink ? ::symlink(victim.c_str(), companion.c_str()) : ::mkfifo(companion.c_str(), 0600), 0);
            LogCapture log;

            auto store = SqliteSettingsStore::open(path);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->getInt("DB_Story"), 2);
            // Writing and flushing makes SQLite use its log in earnest, and closing the store
            // before the checks brings its cleanup into the test as well. A link still in place at
            // the log's name would have carried those bytes into the victim.
            store->setInt("DB_Story", 3);
            ASSERT_TRUE(store->flush());
            store.reset();
            EXPECT_TRUE(filesStartingWith(folder, "settings.sqlite.corrupt-").empty());
            std::ifstream in(victim);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's file");
            EXPECT_NE(log.all().find("removed \"" + companion + "\""), std::string::npos) << log.all();
        }
    }
}

TEST(SqliteSettingsStore, TheFileAndItsCompanionsAreTheOwnersAlone) {
    TempFolder folder;
    const std::string path = settingsPath(folder);
    {
        // With a umask of 0 nothing is masked from the mode a file is created with, so the 0600
        // seen below has to come from the store itself.
        ScopedUmask openToAll(0);
        auto store = SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        store->setInt("DB_GOLD", 100);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(permissionsOf(path), 0600u);
        // Checked while the store is open, since a clean close normally removes the log.
        EXPECT_EQ(permissionsOf(path + "-wal"), 0600u);
    }
    // One an earlier version left readable by everyone is closed to others; the owner's
    // rights stay as they were.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_NE(SqliteSettingsStore::open(path), nullptr);
    EXPECT_EQ(permissionsOf(path), 0600u);
}

// A missing folder gives a null store and one log line, so a caller has to test the result of
// open() before using it.
TEST(SqliteSettingsStore, OpenFailsCleanlyWhenTheFolderIsMissing) {
    TempFolder folder;
    LogCapture log;
    EXPECT_EQ(SqliteSettingsStore::open(folder.file("no/such/folder/settings.sqlite")), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SqliteSettingsStore, ASecondStoreOnAnOpenFileIsRefusedAndTheFileIsLeftAlone) {
    TempFolder folder;
    auto first = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(first, nullptr);
    first->setInt("DB_choiceStory", 1);
    ASSERT_TRUE(first->flush());
    {
        LogCapture log;
        EXPECT_EQ(SqliteSettingsStore::open(settingsPath(folder)), nullptr);  // waits, then gives up
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("cannot open"), std::string::npos) << log.lines()[0];
    }
    // A file in use must not be mistaken for a damaged one: moving it aside would pull it away
    // from the store that is still writing to it.
    EXPECT_TRUE(filesStartingWith(folder, "settings.sqlite.corrupt-").empty());
    first->setInt("DB_Story", 2);
    EXPECT_TRUE(first->flush());
    first.reset();
    auto reopened = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("DB_choiceStory"), 1);
    EXPECT_EQ(reopened->getInt("DB_Story"), 2);
}

// Both threads write, read and flush through one store, so a flush by one may carry pending writes
// of the other. The prefixes keep their keys apart, which lets each thread expect its own last
// value back.
TEST(SqliteSettingsStore, ConcurrentWritersOnTwoThreads) {
    constexpr int kWritesPerThread = 300;
    constexpr int kWritesPerFlush = 10;
    TempFolder folder;
    auto store = SqliteSettingsStore::open(settingsPath(folder));
    ASSERT_NE(store, nullptr);
    const auto writer = [&](const std::string& prefix) {
        for (int i = 0; i < kWritesPerThread; ++i) {
            store->setInt(prefix + std::to_string(i), i);
            EXPECT_EQ(store->getInt(prefix + std::to_string(i), -1), i);
            // Flushes at i = 0, 10, ... 290; the flush after the loop covers 291 to 299.
            if (i % kWritesPerFlush == 0) {
                EXPECT_TRUE(store->flush());
            }
        }
        EXPECT_TRUE(store->flush());
    };
    std::thread engine(writer, "engine");
    std::thread platform(writer, "platform");
    // Both threads hold a reference to the store, so they have to end before it is reset.
    engine.join();
    platform.join();
    store.reset();

    auto reopened = SqliteSettingsStore::open(settingsPath(folder));
    for (int i = 0; i < kWritesPerThread; ++i) {
        ASSERT_EQ(reopened->getInt("engine" + std::to_string(i), -1), i);
        ASSERT_EQ(reopened->getInt("platform" + std::to_string(i), -1), i);
    }
}

// A child process that writes and flushes in a loop, reporting each flushed round through a
// pipe, and that the parent kills with SIGKILL at whatever point it has reached.
class KilledWriter {
public:
    // Each round writes its number into these same keys, so a round that was saved only in part
    // would show as differing values among them.
    static constexpr int kBatchKeys = 64;
    // Rounds count from 1 and nextReport() gives 0 for a child that is gone, so a negative number
    // cannot be confused with either.
    static constexpr int kUnflushedMarker = -1;

    // How a round is written: its keys, then one flush; or its keys in one batch, each
    // followed by a flush, as the save store writes them.
    enum class Round { FlushAtEnd, BatchFlushingEveryWrite };

    // stopAfterRounds > 0: after that many rounds the child also writes unflushed keys, reports
    // the marker and waits to be killed. 0: it loops until killed.
    KilledWriter(const std::string& path, const std::string& prefix, int stopAfterRounds,
                 Round style = Round::FlushAtEnd) {
        // The pipe is made before the fork so that both processes share it. If either call fails,
        // started() returns false.
        int fds[2];
        if (::pipe(fds) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(fds[0]);
            // Does not return, so the child never runs on into the parent's code or the rest of
            // the tests.
            runChild(path, prefix, stopAfterRounds, style, fds[1]);
        }
        ::close(fds[1]);
        // With the parent's copy of the write end closed, the child's death closes the last one
        // and a read then meets the end of the pipe instead of waiting forever.
        reports_ = fds[0];
    }
    // Also covers a test that leaves early on a failed assertion: the child loops or sleeps
    // without end and would otherwise outlive it.
    ~KilledWriter() {
        kill();
        if (reports_ >= 0) ::close(reports_);
    }

    bool started() const { return child_ > 0 && reports_ >= 0; }

    // The next report, or 0 once the child is gone.
    int nextReport() {
        int round = 0;
        std::size_t got = 0;
        // A read may deliver fewer bytes than asked for, so the pieces are gathered until the int
        // is complete. End of file and an error both give 0, and an incomplete report is dropped.
        while (got < sizeof round) {
            const ssize_t n = ::read(reports_, reinterpret_cast<char*>(&round) + got, sizeof round - got);
            if (n <= 0) return 0;
            got += static_cast<std::size_t>(n);
        }
        return round;
    }

    // Waiting for the child makes sure it is gone, and its file locks with it, before the test
    // opens the store. Resetting child_ makes a second call do nothing. The pipe stays open, so
    // reports already written can still be read.
    void kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }

    // Batch keys are overwritten in each round while round keys are new ones: with the prefix
    // "run1_", round 5 writes "run1_round5" and again "run1_batch0" to "run1_batch63".
    static std::string batchKey(const std::string& prefix, int k) {
        return prefix + "batch" + std::to_string(k);
    }
    static std::string roundKey(const std::string& prefix, int round) {
        return prefix + "round" + std::to_string(round);
    }

private:
    [[noreturn]] static void runChild(const std::string& path, const std::string& prefix, int stopAfterRounds,
                                      Round style, int reports) {
        // Opened after the fork, because an SQLite connection must not be carried from one process
        // into another.
        auto store = SqliteSettingsStore::open(path);
        // _exit skips the destructors, exit handlers and stdio buffers copied from the parent. The
        // parent does not look at the code; it only sees the reports end.
        if (!store) ::_exit(2);
        for (int round = 1;; ++round) {
            const auto writeRound = [&] {
                store->setInt(roundKey(prefix, round), round);
                for (int k = 0; k < kBatchKeys; ++k) {
                    store->setInt(batchKey(prefix, k), round);
                    if (style == Round::BatchFlushingEveryWrite && !store->flush()) ::_exit(3);
                }
            };
            // The comma runs the round first and then yields the result of its single flush; in
            // the other style writeBatch() runs the round and gives the result.
            const bool flushed =
                style == Round::FlushAtEnd ? (writeRound(), store->flush()) : store->writeBatch(writeRound);
            if (!flushed) ::_exit(3);
            // Sent only after the flush or batch has succeeded, so a reported round is one the
            // file must still hold after a kill.
            if (::write(reports, &round, sizeof round) != sizeof round) ::_exit(4);
            // Rounds start at 1, so a stopAfterRounds of 0 never matches and the loop runs until
            // the kill.
            if (round == stopAfterRounds) break;
        }
        // Overwrites keys that the last round has flushed, so an unflushed write that reached the
        // file would show as -1 in place of the round number.
        for (int k = 0; k < kBatchKeys; ++k) store->setInt(batchKey(prefix, k), kUnflushedMarker);
        store->setInt(prefix + "unflushed", 1);
        const int marker = kUnflushedMarker;
        if (::write(reports, &marker, sizeof marker) != sizeof marker) ::_exit(4);
        // Stays here instead of returning, because destroying the store would save the pending
        // writes.
        for (;;) ::pause();
    }

    pid_t child_ = -1;
    int reports_ = -1;
};

// Each round is a plain flushed transaction in one case and a batch whose every write asks for
// a flush in the other: a kill anywhere keeps every reported round and leaves the round in
// flight whole or absent.
TEST(SqliteSettingsStoreDurability, FlushedRoundsSurviveSigkillAndTheRoundInFlightIsAllOrNothing) {
    // Kills at different depths, on the same file, so each run also recovers after the last.
    constexpr int kKillAfterReports[] = {5, 60, 173};
    for (const KilledWriter::Round style :
         {KilledWriter::Round::FlushAtEnd, KilledWriter::Round::BatchFlushingEveryWrite}) {
        SCOPED_TRACE(style == KilledWriter::Round::FlushAtEnd ? "flush at the end" : "batch");
        TempFolder folder;
        const std::string path = settingsPath(folder);
        for (int run = 0; run < static_cast<int>(std::size(kKillAfterReports)); ++run) {
            // The runs share one file, so each gets its own prefix and its checks cannot be met by
            // values from an earlier run.
            const std::string prefix = "run" + std::to_string(run) + "_";
            int lastReported = 0;
            {
                KilledWriter writer(path, prefix, 0, style);
                ASSERT_TRUE(writer.started());
                while (lastReported < kKillAfterReports[run]) {
                    const int round = writer.nextReport();
                    ASSERT_GT(round, 0) << "the writer stopped on its own";
                    lastReported = round;
                }
                // Killing comes before the draining: a living child keeps reporting, and the loop
                // after this might never reach the end.
                writer.kill();
                // Reports the child wrote just before it died count as flushed too.
                for (int round = writer.nextReport(); round > 0; round = writer.nextReport())
                    lastReported = round;
            }

            auto store = SqliteSettingsStore::open(path);
            ASSERT_NE(store, nullptr);
            for (int round = 1; round <= lastReported; ++round) {
                // A lost key reads as 0, which no round uses, so it cannot pass for a saved one.
                ASSERT_EQ(store->getInt(KilledWriter::roundKey(prefix, round)), round)
                    << "flushed round lost";
            }
            // The batch is the last committed round for every key: never a mix of two rounds.
            const int batch = store->getInt(KilledWriter::batchKey(prefix, 0));
            // With 60 as the last report, the value may be 60 or 61. Round 62 cannot have begun,
            // since the child starts it only after the report for 61 is in the pipe.
            EXPECT_GE(batch, lastReported);
            EXPECT_LE(batch, lastReported + 1);  // flushed, killed before its report
            for (int k = 1; k < KilledWriter::kBatchKeys; ++k) {
                EXPECT_EQ(store->getInt(KilledWriter::batchKey(prefix, k)), batch) << "key " << k;
            }
        }
    }
}

TEST(SqliteSettingsStoreDurability, UnflushedWritesAreGoneAfterSigkill) {
    constexpr int kRounds = 3;
    TempFolder folder;
    const std::string path = settingsPath(folder);
    {
        // With three rounds the reports are 1, 2, 3 and then -1, after which the child sleeps with
        // its last writes still pending.
        KilledWriter writer(path, "", kRounds);
        ASSERT_TRUE(writer.started());
        // Flushed rounds come as positive reports; the marker says the unflushed writes are made.
        int report = writer.nextReport();
        while (report > 0) report = writer.nextReport();
        // A 0 here would mean that the child ended before it made the unflushed writes, and the
        // checks below would then prove nothing.
        ASSERT_EQ(report, KilledWriter::kUnflushedMarker);
        writer.kill();
    }
    auto store = SqliteSettingsStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->contains("unflushed"));
    for (int k = 0; k < KilledWriter::kBatchKeys; ++k)
        EXPECT_EQ(store->getInt(KilledWriter::batchKey("", k)), kRounds);
}

}  // namespace
}  // namespace gn
