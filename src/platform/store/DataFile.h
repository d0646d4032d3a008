// The files the game keeps in its data folder, read and written the one safe way: nothing
// there is followed through a link or opened when it is not a regular file (a named pipe
// would block the start), every file is its owner's alone, and a rewrite goes through a
// fresh temporary file that is synced and renamed over the old one, so a crash leaves the old
// or the new content, never a mix.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace gn::datafile {

// The player's save is theirs alone.
inline constexpr mode_t kOwnerOnlyFile = 0600;
inline constexpr mode_t kOwnerOnlyFolder = 0700;

// What stands at `path` when it is something other than a regular file, for log lines:
// "a symbolic link", "a named pipe", "a folder", "a device", "a socket". Nothing when it is a
// regular file or nothing is there. A link is reported as a link, never followed.
[[nodiscard]] std::optional<std::string_view> nonRegularKind(const std::string& path);

enum class Permissions {
    AsFound,    // read the file as it is
    OwnerOnly,  // a file that others may read is set back to kOwnerOnlyFile first
};

struct ReadResult {
    enum class Outcome {
        Read,      // `content` holds the whole file
        Missing,   // nothing at the path
        NotAFile,  // refused unopened or unread; `problem` says what was found
        Failed,    // `problem` holds the system's reason
    };
    Outcome outcome = Outcome::Missing;
    std::string content;
    std::string problem;
    // With Permissions::OwnerOnly: the file was readable by others and is now owner-only, or
    // (with `permissionProblem` set) could not be made so.
    bool permissionsNarrowed = false;
    std::string permissionProblem;
};

// Reads the whole regular file at `path`, without following a link and without blocking.
[[nodiscard]] ReadResult read(const std::string& path, Permissions permissions = Permissions::AsFound);

// Replaces the file at `path` with `content`, owner-only: a temporary "<path>.tmp" left by a
// crash, or planted there as a link, is removed and made afresh exclusively, synced, renamed
// over `path`, and the folder is synced so the rename lasts. False with `error` set (naming
// the file and the reason) when the file could not be written; `path` is then unchanged.
[[nodiscard]] bool write(const std::string& path, std::string_view content, std::string& error);

// Creates the folder `path` owner-only (its missing parents get the system's default mode).
// True when it exists as a folder afterwards; an existing folder is left as it is.
[[nodiscard]] bool createFolder(const std::string& path, std::string& error);

// Takes away every right others have on the regular file at `path` (the owner's stay as they
// are). True when it changed anything.
bool keepFromOthers(const std::string& path);

// Creates an empty owner-only regular file at `path` if nothing is there, so a library that
// creates its files with looser modes finds it made. False when it could not be made.
[[nodiscard]] bool createEmptyFile(const std::string& path);

// Told the path of every file that write() or createEmptyFile() has just put in place, on the
// thread that wrote it; the file layer forgets what it remembered about that folder. One
// observer at a time; an empty function removes it.
using WriteObserver = std::function<void(const std::string& path)>;
void setWriteObserver(WriteObserver observer);

}  // namespace gn::datafile
