// The persistent settings store: one SQLite file in the writable folder.
//
// Writes go into one open transaction; flush() commits it and the next write opens another.
// The file is in WAL mode with synchronous=NORMAL: a commit is in the log before flush()
// returns, so a committed (flushed) value survives the process being killed at any moment,
// and the writes since the last flush are either all there or all gone. The log is synced to
// the disk at checkpoints rather than at every commit, so only a power loss or a crash of the
// operating system can take back the last commits, never corrupt the file; that is the
// promise the platforms the game ships to make for their own settings. A store made afresh is
// set up without syncing the disk at all: a power loss in its first moments can only leave a
// file that is started anew at the next launch, as such a loss could take its commits anyway.
// A batch (writeBatch) is one such transaction, however many values it writes. Reads on the
// same store see its own unflushed writes. A file that is not a readable database (damaged,
// cut short, or not a regular file at all: a link or a pipe is never followed or opened) is
// moved aside with one log line and a fresh store is started in its place. The file is its
// owner's alone (0600).
// Only a file SQLite cannot read counts as damaged: one it can read but not write (a read-only
// folder or file) is read whole at the open, with one log line, and the store then works as a
// memory store on those values, like the host's fallback when no store opens: the progress is
// there for the run, and nothing of the run is kept, the file left as it was.
// A file that stops taking writes while the game runs (a full disk, a failing device) keeps
// the run going the same way: every change since the last commit that reached the file stays
// in memory, reads see it, and one log line says that the run's progress is not being kept and
// why. Each later flush tries again, and the first that succeeds (space was freed) writes the
// whole current state in one commit, after which the store works on its file as before. The
// file meanwhile holds its last commit, whole, whatever moment the process is killed at. A
// write the file refuses for the value itself (not for want of room) is dropped instead, and
// fails the batch it is in.
//
// The store holds its file locked for as long as it is open: another store on the same file,
// in this process or another (a second copy of the game on the same folder), cannot open it
// while this one lives, and is refused after a short wait with the file left as it is.
#pragma once

#include "platform/store/SettingsStore.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace gn {

class SqliteSettingsStore final : public SettingsStore {
public:
    // The file name the host uses inside its writable folder.
    static constexpr const char* kDefaultFileName = "settings.sqlite";

    // Opens or creates the store at `path`. A corrupt, cut or unreadable file is moved aside to
    // "<path>.corrupt-<UTC time>" and a fresh store is created. Null when no store could be
    // opened at all (for example, the folder is not writable); the caller keeps a memory store.
    [[nodiscard]] static std::unique_ptr<SqliteSettingsStore> open(const std::string& path);

    // Commits whatever was not flushed yet: a clean shutdown keeps every write.
    ~SqliteSettingsStore() override;

    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<SettingsValue> read(std::string_view key) override;
    void write(std::string_view key, SettingsValue value) override;
    void remove(std::string_view key) override;
    // The read, the removal and the commit under one hold of the connection's lock.
    std::optional<SettingsValue> take(std::string_view key) override;
    std::optional<SettingsValue> takeIf(std::string_view key,
                                        const std::function<bool(const SettingsValue&)>& wanted) override;
    [[nodiscard]] bool flush() override;
    // Writes made before the batch and not flushed yet are committed first, so the batch is a
    // transaction of its own; a write of it that fails skips the rest and rolls it back. While
    // the file takes no writes, the batch is kept in memory with the rest of the run (false).
    [[nodiscard]] bool writeBatch(const std::function<void()>& writes) override;

    const std::string& path() const { return path_; }
    // True when the file could be read but not written (see above).
    bool isReadOnly() const { return readOnlyCopy_ != nullptr; }
    // True while the file refuses writes and the run's changes are held in memory (see above).
    bool isHoldingChanges() const;

private:
    explicit SqliteSettingsStore(std::string path);

    enum class OpenResult { Opened, Unreadable, NotAFile, Failed };
    OpenResult openConnection();
    // False (with openError_ set) when the file is shorter than the pages it counts.
    [[nodiscard]] bool holdsEveryPage();
    void closeConnection();
    [[nodiscard]] int beginIfNeeded();
    [[nodiscard]] bool commitPending();
    // One row written or removed in the open transaction; SQLite's code (SQLITE_OK when done).
    [[nodiscard]] int upsertRow(std::string_view key, const SettingsValue& value);
    [[nodiscard]] int deleteRow(std::string_view key);
    // A write or removal of `key` that ended with `code`, kept in changes_ when it reached the
    // transaction or when the file (not the value) refused it.
    void afterWrite(const char* operation, std::string_view key, std::optional<SettingsValue> value,
                    int code);
    // A statement of `operation` ended with `code`: a failure is logged, fails the batch in
    // progress, and leaves inTransaction_ as SQLite left the transaction.
    void stepFailed(const char* operation, int code);
    // The file refused `operation` with `code`: from now on the changes are held in memory.
    void holdChanges(const char* operation, int code);
    // Writes every held change in one transaction; true (and the file in use again) when it
    // committed.
    [[nodiscard]] bool writeHeldChanges();
    void rollBack();
    void reportError(const char* operation, int code);

    std::string path_;
    // One connection, used from the engine and platform threads; held through a batch, whose
    // own calls come back in.
    mutable std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;  // value and type of one key
    sqlite3_stmt* upsert_ = nullptr;  // insert or replace one key
    sqlite3_stmt* delete_ = nullptr;  // remove one key
    sqlite3_stmt* begin_ = nullptr;   // open the transaction of the next writes
    sqlite3_stmt* commit_ = nullptr;  // commit it (flush)
    std::string openError_;           // why the last open attempt failed, for its log line
    bool inTransaction_ = false;      // an open transaction holds unflushed writes
    int batchDepth_ = 0;              // > 0: inside a batch; flushes wait for its end
    bool batchFailed_ = false;        // a write of the batch in progress failed
    int lastLoggedError_ = 0;         // the same failure is logged once, not every frame
    // Every write (a value) and removal (nothing) since the last commit that reached the file:
    // what a refused commit would otherwise lose, and the state of the run while holding_.
    std::map<std::string, std::optional<SettingsValue>, std::less<>> changes_;
    bool holding_ = false;  // the file refuses writes: changes_ is read before the file
    // Set when the file is read-only: its values, which every operation then uses instead.
    std::unique_ptr<MemorySettingsStore> readOnlyCopy_;
};

}  // namespace gn
