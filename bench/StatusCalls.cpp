// The stat-family functions of the C library, counted for the whole benchmark program (see
// StatusCalls.h).
#include "StatusCalls.h"

#include <atomic>
#include <cstdint>
#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

std::atomic<std::uint64_t> gStatusCalls{0};

// The C library's own function of this name.
template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int counted(int result) {
    gStatusCalls.fetch_add(1, std::memory_order_relaxed);
    return result;
}

}  // namespace

namespace gn::bench {

std::uint64_t statusCalls() {
    return gStatusCalls.load(std::memory_order_relaxed);
}

void resetStatusCalls() {
    gStatusCalls.store(0, std::memory_order_relaxed);
}

}  // namespace gn::bench

// Each stands in front of the C library's function of its name: it counts the call, then hands
// it on.
extern "C" {

int stat(const char* path, struct stat* info) noexcept {
    static const auto real = next<decltype(&::stat)>("stat");
    return counted(real(path, info));
}

int lstat(const char* path, struct stat* info) noexcept {
    static const auto real = next<decltype(&::lstat)>("lstat");
    return counted(real(path, info));
}

int fstat(int fd, struct stat* info) noexcept {
    static const auto real = next<decltype(&::fstat)>("fstat");
    return counted(real(fd, info));
}

int fstatat(int dir, const char* path, struct stat* info, int flags) noexcept {
    static const auto real = next<decltype(&::fstatat)>("fstatat");
    return counted(real(dir, path, info, flags));
}

int stat64(const char* path, struct stat64* info) noexcept {
    static const auto real = next<decltype(&::stat64)>("stat64");
    return counted(real(path, info));
}

int lstat64(const char* path, struct stat64* info) noexcept {
    static const auto real = next<decltype(&::lstat64)>("lstat64");
    return counted(real(path, info));
}

int fstat64(int fd, struct stat64* info) noexcept {
    static const auto real = next<decltype(&::fstat64)>("fstat64");
    return counted(real(fd, info));
}

int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* info) noexcept {
    static const auto real = next<decltype(&::statx)>("statx");
    return counted(real(dir, path, flags, mask, info));
}

// Opening a folder asks for its status once, inside the C library.
DIR* opendir(const char* path) {
    static const auto real = next<decltype(&::opendir)>("opendir");
    DIR* dir = real(path);
    if (dir) counted(0);
    return dir;
}

}  // extern "C"
