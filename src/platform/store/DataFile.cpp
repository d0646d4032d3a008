/*
 * Reads, replaces and creates files through POSIX calls. A read looks at the entry, opens it,
 * checks the open descriptor again and then collects the bytes; a write fills a sibling temporary
 * file and renames it into place. Failures come back as outcomes, flags or text built from the
 * system's error. Files put in place are announced to one process-wide observer, kept behind a
 * mutex.
 */
#include "platform/store/DataFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace gn::datafile {
namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kOthersBits = 077;  // group and world
constexpr std::size_t kReadChunkBytes = 64 * 1024;

struct FileKind {
    mode_t type;  // an S_IFMT value
    std::string_view description;
};
constexpr std::array kNonRegularKinds{
    FileKind{S_IFLNK, "a symbolic link"}, FileKind{S_IFIFO, "a named pipe"}, FileKind{S_IFDIR, "a folder"},
    FileKind{S_IFCHR, "a device"},        FileKind{S_IFBLK, "a device"},     FileKind{S_IFSOCK, "a socket"},
};

std::string_view describe(mode_t mode) {
    for (const FileKind& kind : kNonRegularKinds) {
        if ((mode & S_IFMT) == kind.type) return kind.description;
    }
    return "not a regular file";
}

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

struct Observer {
    std::mutex mutex;
    WriteObserver notify;
};

Observer& observer() {
    static Observer instance;
    return instance;
}

// The callback runs with the mutex held, so it must not call write(), createEmptyFile() or
// setWriteObserver() itself: the mutex is not recursive and the thread would lock it twice.
void reportWritten(const std::string& path) {
    Observer& o = observer();
    std::lock_guard lock(o.mutex);
    if (o.notify) o.notify(path);
}

// The system may accept fewer bytes than offered, so the accepted part is dropped and the rest
// offered again; an interrupted call is repeated. On false, errno still holds the reason for the
// caller.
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

// "a/b" gives "a", "/b" gives "/" and "b" gives "."; without the root case "/b" would give an
// empty name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename in the folder durable.
void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Works on the descriptor, so the mode changes on the very file that was checked and is about to
// be read. A failed change is only noted, and the read goes on.
void narrowPermissions(int fd, const struct stat& info, ReadResult& result) {
    if ((info.st_mode & kPermissionBits) == kOwnerOnlyFile) return;
    if (::fchmod(fd, kOwnerOnlyFile) == 0) {
        result.permissionsNarrowed = true;
    } else {
        result.permissionProblem = systemReason(errno);
    }
}

}  // namespace

std::optional<std::string_view> nonRegularKind(const std::string& path) {
    struct stat info {};
    // A failed lstat also gives nothing, so read() goes on to open(), whose errno tells a missing
    // file from a refused one.
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
    return describe(info.st_mode);
}

ReadResult read(const std::string& path, Permissions permissions) {
    ReadResult result;
    // Looked at before opening: opening a pipe or a device can block or act on the device.
    if (const auto kind = nonRegularKind(path)) {
        result.outcome = ReadResult::Outcome::NotAFile;
        result.problem = *kind;
        return result;
    }
    // No link followed and no blocking, should the entry have been swapped since the look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return result;
        result.outcome = error == ELOOP ? ReadResult::Outcome::NotAFile : ReadResult::Outcome::Failed;
        result.problem = error == ELOOP ? std::string(describe(S_IFLNK)) : systemReason(error);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.outcome = ReadResult::Outcome::NotAFile;
        result.problem = describe(info.st_mode);
        ::close(fd);
        return result;
    }
    if (permissions == Permissions::OwnerOnly) narrowPermissions(fd, info, result);

    std::string content;
    std::string chunk(kReadChunkBytes, '\0');
    // Reads to the end of the file rather than to the size fstat gave, so content added meanwhile
    // is still taken in. A failure part way returns no content.
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.outcome = ReadResult::Outcome::Failed;
            result.problem = systemReason(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        content.append(chunk, 0, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.outcome = ReadResult::Outcome::Read;
    result.content = std::move(content);
    return result;
}

bool write(const std::string& path, std::string_view content, std::string& error) {
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL with O_NOFOLLOW: never written through someone else's file.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) {
        error = "cannot write \"" + temporary + "\": " + systemReason(errno);
        return false;
    }
    // The creation mode is narrowed by the umask only, but set it exactly all the same.
    int failure = 0;
    // The chain stops at the first failing call, so errno belongs to that call. The fsync comes
    // before the rename, or a crash could leave the final name on data that never reached the
    // disk.
    if (::fchmod(fd, kOwnerOnlyFile) != 0 || !writeAll(fd, content) || ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        error = "cannot write \"" + path + "\": " + systemReason(failure);
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path);
    reportWritten(path);
    return true;
}

bool createFolder(const std::string& path, std::string& error) {
    std::filesystem::path folder(path);
    if (!folder.has_filename()) folder = folder.parent_path();  // "a/b/" names "a/b"
    std::error_code failure;
    // Only the parents are made here, so that mkdir creates the last folder with its owner-only
    // mode.
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), failure);
    if (!failure && ::mkdir(folder.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST)
        failure = std::error_code(errno, std::generic_category());
    // EEXIST was let through above, so a plain file standing at the path is caught here. The last
    // test keeps an error set by is_directory itself.
    if (!failure && !std::filesystem::is_directory(folder, failure) && !failure)
        failure = std::make_error_code(std::errc::not_a_directory);
    if (failure) {
        error = failure.message();
        return false;
    }
    return true;
}

bool keepFromOthers(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Clears just the group and world bits: 0644 becomes 0600 and 0750 becomes 0700. With none of
    // them set, fchmod is skipped and the result is false.
    const bool changed = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         (info.st_mode & kOthersBits) != 0 &&
                         ::fchmod(fd, info.st_mode & kPermissionBits & ~kOthersBits) == 0;
    ::close(fd);
    return changed;
}

bool createEmptyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) return false;
    const bool exact = ::fchmod(fd, kOwnerOnlyFile) == 0;
    ::close(fd);
    // Reported even when fchmod failed, because the file now exists.
    reportWritten(path);
    return exact;
}

void setWriteObserver(WriteObserver notify) {
    Observer& o = observer();
    std::lock_guard lock(o.mutex);
    o.notify = std::move(notify);
}

}  // namespace gn::datafile
