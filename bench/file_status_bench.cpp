// How often a battle asks the file system about a file: the file-status calls (the stat family)
// of a 20,000-frame main-mode battle started as `--scene battle` starts it, from its loading on,
// with the hero firing on his own and kept standing (the barrier item's guard). The
// calls are counted by functions of the same names defined here, which stand in front of the C
// library's for the whole benchmark program and hand every call on; a folder opened for reading
// counts as the one status call the C library makes inside it. Beside them, the file layer's
// own figures: the look-ups the battle asked for and the folders it listed to answer them.
#include "BattleRun.h"
#include "platform/resources/FileUtils.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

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

namespace {

constexpr int kBattleFrames = 20'000;

void BM_FileStatusCallsOfABattle(benchmark::State& state) {
    gn::testing::TempFolder folder;
    std::uint64_t calls = 0;
    gn::FileStats asked;
    int kills = 0;
    for (auto _ : state) {
        gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        gStatusCalls = 0;
        gn::FileUtils::resetStats();
        gravenook::GameScene* battle = nullptr;
        for (int frame = 1; frame <= kBattleFrames; ++frame) {
            if (frame == gn::bench::kFramesToPlay) {
                battle = gn::bench::runningBattle();
                if (!battle) break;
                battle->gb_barrier = true;
                gn::bench::turnOnAutoFire(run);
            } else if (!run.frame()) {
                break;
            }
        }
        if (!battle) {
            state.SkipWithError("no battle running");
            return;
        }
        calls = gStatusCalls;
        kills = battle->gi_kill;
        asked = gn::FileUtils::stats();
        if (gn::bench::runningBattle() != battle) state.SkipWithError("the battle left the screen");
    }
    state.counters["file_status_calls"] = static_cast<double>(calls);
    state.counters["lookups"] = static_cast<double>(asked.lookups);
    state.counters["folders_listed"] = static_cast<double>(asked.folderListings);
    state.counters["paths_asked"] = static_cast<double>(asked.statusChecks);
    state.counters["kills"] = kills;
}
BENCHMARK(BM_FileStatusCallsOfABattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
