// The protected store: the few secrets the game keeps (the account password, the session
// token), by name, apart from the settings store.
//
// Secrets never go to the log, and nothing here logs a name's value. On a desktop the file
// implementation keeps them in one owner-only file (mode 0600) in the writable folder; a device
// build installs an implementation backed by the platform's key store instead.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace gn {

class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    // Keeps `secret` under `name`, durably. False when it could not be stored.
    [[nodiscard]] virtual bool put(std::string_view name, std::string_view secret) = 0;
    // The secret under `name`; empty when there is none.
    virtual std::string get(std::string_view name) = 0;
    // Forgets `name`. False when the change could not be stored (an absent name is no failure).
    [[nodiscard]] virtual bool remove(std::string_view name) = 0;
};

// Secrets in one file, readable and writable by its owner only. Every change rewrites the
// file through a temporary one that is synced and renamed over it, so a crash leaves either
// the old or the new content, never a mix.
class FileProtectedStore final : public ProtectedStore {
public:
    static constexpr const char* kDefaultFileName = "protected.dat";

    // Opens the store at `path` (a missing file is an empty store). A file found with looser
    // permissions is set back to 0600; an unreadable one is logged (without its content) and
    // read as empty, to be replaced by the next put. Null when something other than a regular
    // file stands at `path` (a link, a named pipe: never followed or opened) or it cannot be read.
    [[nodiscard]] static std::unique_ptr<FileProtectedStore> open(const std::string& path);

    bool put(std::string_view name, std::string_view secret) override;
    std::string get(std::string_view name) override;
    bool remove(std::string_view name) override;

    const std::string& path() const { return path_; }

private:
    explicit FileProtectedStore(std::string path) : path_(std::move(path)) {}
    [[nodiscard]] bool load();
    [[nodiscard]] bool save(const std::map<std::string, std::string, std::less<>>& entries) const;

    std::string path_;
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> entries_;  // what the file holds
};

// Kept in memory only: the default until the host installs a persistent store, and for tests.
class MemoryProtectedStore final : public ProtectedStore {
public:
    bool put(std::string_view name, std::string_view secret) override;
    std::string get(std::string_view name) override;
    bool remove(std::string_view name) override;

private:
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> entries_;
};

// The store the game uses. Until a host or a test installs one, a MemoryProtectedStore.
ProtectedStore& protectedStore();
// Replaces the shared store (null puts back a memory store); returns the previous one.
std::unique_ptr<ProtectedStore> installProtectedStore(std::unique_ptr<ProtectedStore> store);

}  // namespace gn
