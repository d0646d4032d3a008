#include "platform/store/SqliteSettingsStore.h"

#include "platform/base/Log.h"
#include "platform/store/DataFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gn {
namespace {

// The type column; these numbers are on disk, so they never change meaning.
enum class StoredType : int { Bool = 0, Int = 1, Float = 2, Double = 3, String = 4 };

constexpr int kBusyTimeoutMilliseconds = 2000;

// Set-up run on every open, in this order. A flush is one small commit, so these keep small
// what a commit costs besides writing its page.
constexpr std::array kSetupStatements = {
    // Locked once for the connection's life rather than around every transaction; the log's
    // index stays in memory instead of a shared file.
    "PRAGMA locking_mode=EXCLUSIVE",
    // Small pages for new files (an existing file keeps its own): a commit writes few bytes.
    "PRAGMA page_size=1024",
    // A checkpoint at 4 MB of log, as with SQLite's default page size.
    "PRAGMA wal_autocheckpoint=4000",
    "PRAGMA journal_mode=WAL",
    // One row per key; WITHOUT ROWID keeps the key the only index.
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID",
    // Every commit survives a killed process; the disk is synced at checkpoints only (see the
    // header for what that promises).
    "PRAGMA synchronous=NORMAL",
};
// Before the set-up of a file made just now: it holds nothing a power loss could take, so its
// header, schema and log are written without the half-dozen disk syncs SQLite would spend on
// them (the whole cost of a first start, on a busy disk). Lost to a power loss, the file is
// unreadable or empty at the next start and is set aside or made again.
constexpr const char* kNewFileSetup = "PRAGMA synchronous=OFF";
constexpr const char* kSelectSql = "SELECT type, value FROM settings WHERE key = ?1";
// A write of what is stored already (same type, same value) changes no page, so its commit
// writes nothing to the file: a start that writes back its flags costs no disk work. Floating
// values are always written, since 0.0 and -0.0 compare equal.
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET "
    "type = excluded.type, value = excluded.value "
    "WHERE type IS NOT excluded.type OR value IS NOT excluded.value OR excluded.type IN (2, 3)";
static_assert(static_cast<int>(StoredType::Float) == 2 && static_cast<int>(StoredType::Double) == 3,
              "the upsert names the floating types by number");
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kBeginSql = "BEGIN IMMEDIATE";
constexpr const char* kCommitSql = "COMMIT";

// The files SQLite keeps beside the store while it is open.
constexpr std::array kCompanionSuffixes = {"-wal", "-shm"};

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Runs a prepared statement that returns no rows; SQLITE_DONE comes back as SQLITE_OK.
int runOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// sqlite3_bind_text reads a null pointer as SQL NULL, so an empty view must still point at text.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Failures that say the file itself is unusable, as opposed to a busy lock or no memory,
// which would be wrong reasons to throw the player's settings away.
bool meansUnreadableFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

// Failures that belong to the value or the statement, which another try would meet again; every
// other failure of a write (no room, a failing device, a lock) is the file's, and passes.
constexpr std::array kValueFailures = {SQLITE_TOOBIG, SQLITE_CONSTRAINT, SQLITE_MISMATCH, SQLITE_RANGE,
                                       SQLITE_MISUSE};

bool isFailureOfTheFile(int code) {
    return std::find(kValueFailures.begin(), kValueFailures.end(), code & 0xff) == kValueFailures.end();
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Moves the unreadable file (and its write-ahead log, which belongs to it) out of the way.
// Returns the new name, empty when the file could not be moved.
std::string moveAside(const std::string& path) {
    const std::string stem = path + ".corrupt-" + utcStamp();
    std::string aside = stem;
    for (int attempt = 2; fileExists(aside); ++attempt) aside = stem + "-" + std::to_string(attempt);
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    const std::string wal = path + "-wal";
    if (fileExists(wal) && ::rename(wal.c_str(), (aside + "-wal").c_str()) != 0) ::unlink(wal.c_str());
    ::unlink((path + "-shm").c_str());
    return aside;
}

// The value of a row whose first two columns are the type and the value; nothing for a type
// this version does not understand.
std::optional<SettingsValue> decodedRow(sqlite3_stmt* row) {
    std::optional<SettingsValue> value;
    const bool isNull = sqlite3_column_type(row, 1) == SQLITE_NULL;
    // SQLite keeps no NaN: it stores NULL in its place.
    const double number = isNull ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(row, 1);
    switch (static_cast<StoredType>(sqlite3_column_int(row, 0))) {
        case StoredType::Bool:
            value = SettingsValue{sqlite3_column_int64(row, 1) != 0};
            break;
        case StoredType::Int:
            value = SettingsValue{static_cast<int>(sqlite3_column_int64(row, 1))};
            break;
        case StoredType::Float:
            value = SettingsValue{static_cast<float>(number)};
            break;
        case StoredType::Double:
            value = SettingsValue{number};
            break;
        case StoredType::String: {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
            const int size = sqlite3_column_bytes(row, 1);
            value = SettingsValue{std::string(text ? text : "", text ? static_cast<std::size_t>(size) : 0)};
            break;
        }
        default:
            break;  // a row this version does not understand reads as absent
    }
    return value;
}

// One whole number that a pragma returns; nothing when it returns none.
std::optional<sqlite3_int64> pragmaNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<sqlite3_int64> number;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        number = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return number;
}

// SQLite's quick integrity check: `verdict` becomes "ok" for a sound file, else the first problem.
int quickCheck(sqlite3* db, std::string& verdict) {
    return sqlite3_exec(
        db, "PRAGMA quick_check(1)",
        [](void* out, int columns, char** values, char**) {
            if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &verdict, nullptr);
}

// A file name as the path of an SQLite URI: '%', '?' and '#' would otherwise end or change it.
std::string uriPath(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            escaped += kHex[static_cast<unsigned char>(c) >> 4];
            escaped += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Every value of the store at `path`, read without writing to the file or beside it; null, with
// `error` set, when SQLite cannot read it. The file is read as one that does not change, which
// needs nothing beside it; only when a write-ahead log with commits of its own is left beside it
// (a run that was killed) is a plain read-only connection tried first, as only that reads the
// log, and it needs to make the log's index where the folder lets it.
std::unique_ptr<MemorySettingsStore> readEveryRow(const std::string& path, std::string& error) {
    struct stat log {};
    const bool logHasCommits =
        ::lstat((path + "-wal").c_str(), &log) == 0 && S_ISREG(log.st_mode) && log.st_size > 0;
    const std::vector<const char*> modes = logHasCommits
                                               ? std::vector<const char*>{"?mode=ro", "?immutable=1"}
                                               : std::vector<const char*>{"?immutable=1"};
    for (const char* mode : modes) {
        sqlite3* db = nullptr;
        const std::string uri = "file:" + uriPath(path) + mode;
        int code = sqlite3_open_v2(
            uri.c_str(), &db,
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
        std::string verdict = "it failed its integrity check";
        if (code == SQLITE_OK) code = quickCheck(db, verdict);
        // A file cut inside its last page reads as zeros there, and no check of SQLite's notices.
        if (code == SQLITE_OK && verdict == "ok" && std::string_view(mode) != "?mode=ro") {
            const auto pages = pragmaNumber(db, "PRAGMA page_count");
            const auto pageBytes = pragmaNumber(db, "PRAGMA page_size");
            struct stat info {};
            if (!pages || !pageBytes || ::stat(path.c_str(), &info) != 0 ||
                info.st_size < *pages * *pageBytes)
                verdict = "it is cut short";
        }
        sqlite3_stmt* rows = nullptr;
        if (code == SQLITE_OK && verdict == "ok")
            code = sqlite3_prepare_v2(db, "SELECT type, value, key FROM settings", -1, &rows, nullptr);
        auto copy = std::make_unique<MemorySettingsStore>();
        while (code == SQLITE_OK && verdict == "ok") {
            const int step = sqlite3_step(rows);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                code = step;
                break;
            }
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            if (auto value = decodedRow(rows); value && key) copy->write(key, std::move(*value));
        }
        error = code != SQLITE_OK ? (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))
                : verdict == "ok" ? ""
                                  : verdict;
        sqlite3_finalize(rows);
        sqlite3_close_v2(db);
        if (error.empty()) return copy;
    }
    return nullptr;
}

// A write-ahead log or shared-memory file that is a link, a pipe or a folder is none of ours:
// SQLite would refuse it and the sound store beside it would be moved aside, or follow it.
void removeForeignCompanions(const std::string& path) {
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        const auto kind = datafile::nonRegularKind(companion);
        if (!kind) continue;
        if (::unlink(companion.c_str()) == 0) {
            engineLog("settings store: removed \"%s\": it was %.*s, not a file of the store",
                      companion.c_str(), static_cast<int>(kind->size()), kind->data());
        } else {
            engineLog("settings store: \"%s\" is %.*s and could not be removed: %s", companion.c_str(),
                      static_cast<int>(kind->size()), kind->data(),
                      std::generic_category().message(errno).c_str());
        }
    }
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path) : path_(std::move(path)) {}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const std::string& path) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path));
    // A save the player may read but not write (a read-only folder or file) is not damaged:
    // its values are loaded and the run goes on with them, and the file stays where it is. A
    // read-only file is not even opened for writing, which would leave SQLite's files beside it.
    const bool readOnlyFile =
        !datafile::nonRegularKind(path) && ::access(path.c_str(), W_OK) != 0 && errno != ENOENT;
    OpenResult result = readOnlyFile ? OpenResult::Unreadable : store->openConnection();
    const bool writable = result == OpenResult::Opened && sqlite3_db_readonly(store->db_, "main") != 1;
    if (result == OpenResult::Unreadable || (result == OpenResult::Opened && !writable)) {
        const std::string reason =
            result == OpenResult::Opened || readOnlyFile ? "the file is read-only" : store->openError_;
        store->closeConnection();
        std::string readError;
        if (auto copy = readEveryRow(path, readError)) {
            engineLog(
                "settings store: \"%s\" can be read but not written (%s); the saved progress is "
                "loaded, and changes made in this run will not be kept",
                path.c_str(), reason.c_str());
            store->readOnlyCopy_ = std::move(copy);
            return store;
        }
        // Why SQLite could not read it, rather than why it could not write it.
        store->openError_ = readError;
        result = OpenResult::Unreadable;
    }
    if (result == OpenResult::Unreadable || result == OpenResult::NotAFile) {
        const std::string problem = result == OpenResult::NotAFile
                                        ? "is " + store->openError_ + ", not a database file"
                                        : "is not a readable database (" + store->openError_ + ")";
        store->closeConnection();
        const std::string aside = moveAside(path);
        if (aside.empty()) {
            engineLog("settings store: \"%s\" %s and could not be moved aside: %s", path.c_str(),
                      problem.c_str(), std::generic_category().message(errno).c_str());
            return nullptr;
        }
        engineLog("settings store: \"%s\" %s; moved it aside to \"%s\" and started a fresh store",
                  path.c_str(), problem.c_str(), aside.c_str());
        result = store->openConnection();
    }
    if (result != OpenResult::Opened) {
        engineLog("settings store: cannot open \"%s\" (%s)", path.c_str(), store->openError_.c_str());
        store->closeConnection();
        return nullptr;
    }
    return store;
}

SqliteSettingsStore::~SqliteSettingsStore() {
    std::lock_guard lock(mutex_);
    if (db_ && (inTransaction_ || holding_) && !flush())
        engineLog(
            "settings store: the last changes of this run could not be written to \"%s\", which keeps "
            "its last save",
            path_.c_str());
    closeConnection();
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::openConnection() {
    // Looked at before SQLite opens anything: a link is not followed, a pipe not waited on.
    if (const auto kind = datafile::nonRegularKind(path_)) {
        openError_ = *kind;
        return OpenResult::NotAFile;
    }
    removeForeignCompanions(path_);
    const bool existed = fileExists(path_);
    // The save is its owner's alone: made owner-only here, as SQLite would make it readable by
    // everyone (its companion files take this file's mode), and one an earlier version made
    // is quietly closed to others.
    if (existed)
        (void)datafile::keepFromOthers(path_);
    else
        (void)datafile::createEmptyFile(path_);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    const auto failed = [&](int failure) {
        openError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failure);
        return existed && meansUnreadableFile(failure) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    if (code != SQLITE_OK) return failed(code);
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);

    if (!existed) {
        code = sqlite3_exec(db_, kNewFileSetup, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    for (const char* sql : kSetupStatements) {
        code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    if (existed && !holdsEveryPage()) return OpenResult::Unreadable;
    // A damaged page deeper in the file would otherwise only show up at some later read.
    std::string verdict;
    code = quickCheck(db_, verdict);
    if (code != SQLITE_OK) return failed(code);
    if (verdict != "ok") {
        openError_ = "it failed its integrity check";
        return existed ? OpenResult::Unreadable : OpenResult::Failed;
    }

    for (auto [sql, statement] :
         {std::pair{kSelectSql, &select_}, std::pair{kUpsertSql, &upsert_}, std::pair{kDeleteSql, &delete_},
          std::pair{kBeginSql, &begin_}, std::pair{kCommitSql, &commit_}}) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    return OpenResult::Opened;
}

bool SqliteSettingsStore::holdsEveryPage() {
    // Pages still in the write-ahead log are folded into the file first; while other
    // connections keep some there, nothing can be concluded from the file's size.
    int logFrames = 0;
    int foldedFrames = 0;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &foldedFrames) !=
            SQLITE_OK ||
        logFrames != foldedFrames) {
        return true;
    }
    const auto pages = pragmaNumber(db_, "PRAGMA page_count");
    const auto pageBytes = pragmaNumber(db_, "PRAGMA page_size");
    struct stat info {};
    if (!pages || !pageBytes || ::stat(path_.c_str(), &info) != 0) return true;
    // SQLite reads the missing end of a cut last page as zeros, and no check of its own notices.
    const sqlite3_int64 expected = *pages * *pageBytes;
    if (info.st_size >= expected) return true;
    openError_ =
        "it is cut short: " + std::to_string(info.st_size) + " of its " + std::to_string(expected) + " bytes";
    return false;
}

void SqliteSettingsStore::closeConnection() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

void SqliteSettingsStore::reportError(const char* operation, int code) {
    if (code == lastLoggedError_) return;
    lastLoggedError_ = code;
    engineLog("settings store: %s failed on \"%s\": %s", operation, path_.c_str(),
              db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
}

bool SqliteSettingsStore::isHoldingChanges() const {
    std::lock_guard lock(mutex_);
    return holding_;
}

int SqliteSettingsStore::beginIfNeeded() {
    if (inTransaction_) return SQLITE_OK;
    const int code = runOnce(begin_);
    if (code == SQLITE_OK) inTransaction_ = true;
    return code;
}

int SqliteSettingsStore::upsertRow(std::string_view key, const SettingsValue& value) {
    bindText(upsert_, 1, key);
    std::visit(
        [this](const auto& stored) {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, bool>) {
                sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Bool));
                sqlite3_bind_int(upsert_, 3, stored ? 1 : 0);
            } else if constexpr (std::is_same_v<S, int>) {
                sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Int));
                sqlite3_bind_int(upsert_, 3, stored);
            } else if constexpr (std::is_same_v<S, float>) {
                sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Float));
                sqlite3_bind_double(upsert_, 3, static_cast<double>(stored));
            } else if constexpr (std::is_same_v<S, double>) {
                sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::Double));
                sqlite3_bind_double(upsert_, 3, stored);
            } else {
                sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredType::String));
                // A blob keeps the bytes exactly, whatever the player typed.
                sqlite3_bind_blob(upsert_, 3, stored.data(), static_cast<int>(stored.size()),
                                  SQLITE_TRANSIENT);
            }
        },
        value);
    const int code = runOnce(upsert_);
    sqlite3_clear_bindings(upsert_);
    return code;
}

int SqliteSettingsStore::deleteRow(std::string_view key) {
    bindText(delete_, 1, key);
    const int code = runOnce(delete_);
    sqlite3_clear_bindings(delete_);
    return code;
}

void SqliteSettingsStore::afterWrite(const char* operation, std::string_view key,
                                     std::optional<SettingsValue> value, int code) {
    const bool fileRefused = code != SQLITE_OK && isFailureOfTheFile(code);
    if (code == SQLITE_OK || fileRefused) changes_.insert_or_assign(std::string(key), std::move(value));
    if (fileRefused)
        holdChanges(operation, code);
    else if (code != SQLITE_OK)
        stepFailed(operation, code);
}

void SqliteSettingsStore::stepFailed(const char* operation, int code) {
    reportError(operation, code);
    if (batchDepth_ > 0) batchFailed_ = true;
    // Some failures roll the whole transaction back; the next write must then begin anew.
    inTransaction_ = sqlite3_get_autocommit(db_) == 0;
}

void SqliteSettingsStore::rollBack() {
    if (sqlite3_get_autocommit(db_) == 0) (void)sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
}

void SqliteSettingsStore::holdChanges(const char* operation, int code) {
    // Read before the rollback, which replaces SQLite's message.
    const std::string reason = sqlite3_errmsg(db_);
    rollBack();
    if (holding_) return;
    holding_ = true;
    engineLog(
        "settings store: %s failed on \"%s\" (%s); this run's progress is not being kept: it stays in "
        "memory, and each later save tries to write it again",
        operation, path_.c_str(), reason.empty() ? sqlite3_errstr(code) : reason.c_str());
}

bool SqliteSettingsStore::writeHeldChanges() {
    // The log's frames are folded into the file first, so that on a full disk the commit can
    // reuse the log's room instead of needing more.
    (void)sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    int code = runOnce(begin_);
    for (auto change = changes_.begin(); code == SQLITE_OK && change != changes_.end(); ++change)
        code = change->second ? upsertRow(change->first, *change->second) : deleteRow(change->first);
    if (code == SQLITE_OK) code = runOnce(commit_);
    if (code != SQLITE_OK) {
        rollBack();
        return false;
    }
    changes_.clear();
    holding_ = false;
    lastLoggedError_ = 0;
    engineLog("settings store: \"%s\" takes writes again; this run's progress is kept", path_.c_str());
    return true;
}

bool SqliteSettingsStore::commitPending() {
    const int code = runOnce(commit_);
    if (code == SQLITE_OK) {
        inTransaction_ = false;
        changes_.clear();
        lastLoggedError_ = 0;
        return true;
    }
    holdChanges("flush", code);
    return false;
}

std::optional<SettingsValue> SqliteSettingsStore::read(std::string_view key) {
    if (readOnlyCopy_) return readOnlyCopy_->read(key);
    std::lock_guard lock(mutex_);
    if (!db_) return std::nullopt;
    if (holding_) {
        if (const auto change = changes_.find(key); change != changes_.end()) return change->second;
    }
    bindText(select_, 1, key);
    std::optional<SettingsValue> value;
    const int code = sqlite3_step(select_);
    if (code == SQLITE_ROW) {
        value = decodedRow(select_);
    } else if (code != SQLITE_DONE) {
        reportError("read", code);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return value;
}

void SqliteSettingsStore::write(std::string_view key, SettingsValue value) {
    if (readOnlyCopy_) return readOnlyCopy_->write(key, std::move(value));
    std::lock_guard lock(mutex_);
    if (batchFailed_ || !db_) return;
    if (holding_) {
        changes_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    int code = beginIfNeeded();
    if (code == SQLITE_OK) code = upsertRow(key, value);
    afterWrite("write", key, std::move(value), code);
}

void SqliteSettingsStore::remove(std::string_view key) {
    if (readOnlyCopy_) return readOnlyCopy_->remove(key);
    std::lock_guard lock(mutex_);
    if (batchFailed_ || !db_) return;
    if (holding_) {
        changes_.insert_or_assign(std::string(key), std::nullopt);
        return;
    }
    int code = beginIfNeeded();
    if (code == SQLITE_OK) code = deleteRow(key);
    afterWrite("remove", key, std::nullopt, code);
}

std::optional<SettingsValue> SqliteSettingsStore::take(std::string_view key) {
    return takeIf(key, [](const SettingsValue&) { return true; });
}

std::optional<SettingsValue> SqliteSettingsStore::takeIf(
    std::string_view key, const std::function<bool(const SettingsValue&)>& wanted) {
    if (readOnlyCopy_) return readOnlyCopy_->takeIf(key, wanted);
    std::lock_guard lock(mutex_);
    std::optional<SettingsValue> value = read(key);
    if (!value || !wanted(*value)) return std::nullopt;
    remove(key);
    // A failed commit is logged by flush; the value is still handed over once, as the store
    // in memory no longer holds it.
    (void)flush();
    return value;
}

bool SqliteSettingsStore::flush() {
    if (readOnlyCopy_) return readOnlyCopy_->flush();
    std::lock_guard lock(mutex_);
    if (batchDepth_ > 0) return !batchFailed_ && !holding_;  // the batch's end flushes
    if (!db_) return false;
    if (holding_) return writeHeldChanges();
    if (!inTransaction_) return true;
    return commitPending();
}

bool SqliteSettingsStore::writeBatch(const std::function<void()>& writes) {
    if (readOnlyCopy_) return readOnlyCopy_->writeBatch(writes);
    std::lock_guard lock(mutex_);
    if (batchDepth_ > 0) {
        ++batchDepth_;
        writes();
        --batchDepth_;
        return !batchFailed_ && !holding_;
    }
    if (!db_) {
        writes();  // as no-ops, so the caller's own steps between them still happen
        return false;
    }
    // Writes made before the batch go out first, so the batch is a transaction of its own that
    // a failure can undo whole. When the file takes no writes, the batch joins the changes held
    // in memory, and is written whole with them.
    if (!holding_ && inTransaction_) (void)commitPending();
    if (!holding_) {
        const int code = beginIfNeeded();
        if (code != SQLITE_OK) holdChanges("begin", code);
    }
    auto before = changes_;
    batchDepth_ = 1;
    writes();
    batchDepth_ = 0;
    if (std::exchange(batchFailed_, false)) {
        // A value the file refused: none of the batch, neither in the file nor in memory.
        rollBack();
        changes_ = std::move(before);
        return false;
    }
    return holding_ ? writeHeldChanges() : commitPending();
}

}  // namespace gn
