// What the settings store's checks of the file at open cost: opening a store of 250 values as
// the game does at start (the kind of file, its companions, its mode, the pages it must hold)
// beside the same open without them (SQLite's open, the set-up, the integrity check and the
// prepared statements).
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int kValues = 250;

std::string storeOf250Values(const gn::testing::TempFolder& folder) {
    const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
    auto store = gn::SqliteSettingsStore::open(path);
    if (!store) return {};
    for (int i = 0; i < kValues; ++i) store->setString("REJfTHY" + std::to_string(i), "MTIzNDU");
    return store->flush() ? path : std::string();
}

void BM_SqliteStoreOpen(benchmark::State& state) {
    gn::testing::TempFolder folder;
    const std::string path = storeOf250Values(folder);
    if (path.empty()) return state.SkipWithError("cannot make the store");
    for (auto _ : state) {
        auto store = gn::SqliteSettingsStore::open(path);
        if (!store) state.SkipWithError("cannot open the store");
    }
}
BENCHMARK(BM_SqliteStoreOpen)->Unit(benchmark::kMicrosecond);

void BM_SqliteBareOpen(benchmark::State& state) {
    gn::testing::TempFolder folder;
    const std::string path = storeOf250Values(folder);
    if (path.empty()) return state.SkipWithError("cannot make the store");
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                        nullptr);
        sqlite3_busy_timeout(db, 2000);
        // The store's own set-up statements, as its open runs them.
        sqlite3_exec(
            db,
            "PRAGMA locking_mode=EXCLUSIVE; PRAGMA page_size=1024; PRAGMA wal_autocheckpoint=4000; "
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS settings "
            "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID; "
            "PRAGMA quick_check(1)",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* statements[5] = {};
        const char* sql[5] = {"SELECT type, value FROM settings WHERE key = ?1",
                              "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                              "DELETE FROM settings WHERE key = ?1", "BEGIN IMMEDIATE", "COMMIT"};
        for (int i = 0; i < 5; ++i)
            sqlite3_prepare_v3(db, sql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i], nullptr);
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }
}
BENCHMARK(BM_SqliteBareOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
