#include "platform/store/ProtectedStore.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace gn {
namespace {

// File layout: a header line, then one line per entry, "<hex name> <hex secret>". Hex keeps
// any bytes (a typed password need not be valid text) without an escaping scheme.
constexpr std::string_view kHeader = "gravenook-protected 1\n";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kPermissionBits = 07777;
constexpr std::string_view kHexDigits = "0123456789abcdef";

void appendHex(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(kHexDigits[byte >> 4]);
        out.push_back(kHexDigits[byte & 0x0f]);
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool decodeHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<char>((high << 4) | low));
    }
    return true;
}

using Entries = std::map<std::string, std::string, std::less<>>;

bool parseEntries(std::string_view text, Entries& entries) {
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    text.remove_prefix(kHeader.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t blank = line.find(' ');
        std::string name;
        std::string secret;
        if (blank == std::string_view::npos || !decodeHex(line.substr(0, blank), name) ||
            !decodeHex(line.substr(blank + 1), secret)) {
            return false;
        }
        entries.insert_or_assign(std::move(name), std::move(secret));
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable.
void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::unique_ptr<FileProtectedStore> FileProtectedStore::open(const std::string& path) {
    std::unique_ptr<FileProtectedStore> store(new FileProtectedStore(path));
    if (!store->load()) return nullptr;
    return store;
}

bool FileProtectedStore::load() {
    // No following of links: the secrets file is ours, not whatever a link points at.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        engineLog("protected store: cannot open \"%s\": %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        engineLog("protected store: \"%s\" is not a regular file", path_.c_str());
        ::close(fd);
        return false;
    }
    if ((info.st_mode & kPermissionBits) != kOwnerOnly) {
        if (::fchmod(fd, kOwnerOnly) == 0) {
            engineLog("protected store: \"%s\" was readable by others; set it back to owner-only",
                      path_.c_str());
        } else {
            engineLog("protected store: cannot restrict \"%s\" to its owner: %s", path_.c_str(),
                      std::strerror(errno));
        }
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    Entries entries;
    if (!text.empty() && !parseEntries(text, entries)) {
        engineLog("protected store: \"%s\" is damaged; starting with no secrets", path_.c_str());
        entries.clear();
    }
    entries_ = std::move(entries);
    return true;
}

bool FileProtectedStore::save(const Entries& entries) const {
    std::string text(kHeader);
    for (const auto& [name, secret] : entries) {
        appendHex(text, name);
        text.push_back(' ');
        appendHex(text, secret);
        text.push_back('\n');
    }
    // A temporary left by a crash (or planted as a link) is removed, then made afresh:
    // O_EXCL with O_NOFOLLOW never writes through someone else's file.
    const std::string temporary = path_ + ".tmp";
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        engineLog("protected store: cannot write \"%s\": %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The creation mode is narrowed by the umask only, but set it exactly all the same.
    int error = 0;
    if (::fchmod(fd, kOwnerOnly) != 0 || !writeAll(fd, text) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path_.c_str()) != 0) error = errno;
    if (error != 0) {
        engineLog("protected store: cannot write \"%s\": %s", path_.c_str(), std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path_);
    return true;
}

bool FileProtectedStore::put(std::string_view name, std::string_view secret) {
    std::lock_guard lock(mutex_);
    Entries changed = entries_;
    changed.insert_or_assign(std::string(name), std::string(secret));
    if (!save(changed)) return false;
    entries_ = std::move(changed);
    return true;
}

std::string FileProtectedStore::get(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    return found == entries_.end() ? std::string() : found->second;
}

bool FileProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found == entries_.end()) return true;
    Entries changed = entries_;
    changed.erase(std::string(name));
    if (!save(changed)) return false;
    entries_ = std::move(changed);
    return true;
}

bool MemoryProtectedStore::put(std::string_view name, std::string_view secret) {
    std::lock_guard lock(mutex_);
    entries_.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

std::string MemoryProtectedStore::get(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    return found == entries_.end() ? std::string() : found->second;
}

bool MemoryProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found != entries_.end()) entries_.erase(found);
    return true;
}

namespace {
std::unique_ptr<ProtectedStore>& sharedProtectedStore() {
    static std::unique_ptr<ProtectedStore> store = std::make_unique<MemoryProtectedStore>();
    return store;
}
}  // namespace

ProtectedStore& protectedStore() {
    return *sharedProtectedStore();
}

std::unique_ptr<ProtectedStore> installProtectedStore(std::unique_ptr<ProtectedStore> store) {
    if (!store) store = std::make_unique<MemoryProtectedStore>();
    return std::exchange(sharedProtectedStore(), std::move(store));
}

}  // namespace gn
