// What resource lookups cost: a name found in the last of the game's ten folders, and reading
// a sprite sheet of a few hundred frames.
#include "platform/resources/FileUtils.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/SpriteSheetReader.h"
#include "platform/resources/TextureCache.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSheetFrames = 300;

// Order matters here: the lookup benchmark's file goes into the last folder and the sheet into the
// first.
const std::vector<std::string> kGameFolders{"Sprite",  "Spine",   "fonts",   "Sound/1", "Sound/2",
                                            "Sound/3", "Sound/4", "Sound/5", "Sound/6", "Sound/7"};

// Frames sit in rows of 20 on a 50-pixel grid: frame 299 gets column 19, row 14, so its origin is
// {950,700} and its 48-pixel square ends at 998 by 748.
std::string sheetText() {
    std::string text = "<plist><dict><key>frames</key><dict>";
    for (int i = 0; i < kSheetFrames; ++i) {
        text += "<key>Frame_" + std::to_string(i) +
                ".png</key><dict>"
                "<key>frame</key><string>{{" +
                std::to_string(i % 20 * 50) + "," + std::to_string(i / 20 * 50) +
                "},{48,48}}</string><key>offset</key><string>{1,-1}</string><key>rotated</key><false/>"
                "<key>sourceSize</key><string>{50,50}</string></dict>";
    }
    text +=
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>Bench.png</string></dict></dict></plist>";
    return text;
}

// A scratch asset tree for the whole run, removed at exit.
class BenchTree {
public:
    // Only the first and last folders are made on disk; the eight between them stay absent. The
    // process id in the name keeps runs going at the same time apart.
    BenchTree()
        : path_(std::filesystem::temp_directory_path() / ("gn-res-bench-" + std::to_string(::getpid()))) {
        // The folders must come first, since an ofstream does not create missing directories.
        std::filesystem::create_directories(path_ / kGameFolders.back());
        std::filesystem::create_directories(path_ / kGameFolders.front());
        std::ofstream(path_ / kGameFolders.back() / "IE01.wav") << "x";
        std::ofstream(path_ / kGameFolders.front() / "Bench.plist") << sheetText();
    }
    ~BenchTree() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

std::string benchTree() {
    // Built on the first call and shared by the benchmarks that ask for it; static destruction
    // removes it at exit.
    static const BenchTree tree;
    return tree.path();
}

void BM_LookupInLastOfTenFolders(benchmark::State& state) {
    gn::FileUtils& files = gn::FileUtils::shared();
    files.setResourceRoot(benchTree());
    files.setSearchPaths(kGameFolders);
    for (auto _ : state) benchmark::DoNotOptimize(files.fullPathForFilename("IE01.wav"));
}
BENCHMARK(BM_LookupInLastOfTenFolders);

void BM_ReadSheetOf300Frames(benchmark::State& state) {
    // Built outside the loop, so only the reading is timed, with no file access for the text.
    const std::string text = sheetText();
    for (auto _ : state) benchmark::DoNotOptimize(gn::readSpriteSheet(text));
}
BENCHMARK(BM_ReadSheetOf300Frames);

void BM_AddAndRemoveSheetOf300Frames(benchmark::State& state) {
    gn::FileUtils::shared().setResourceRoot(benchTree());
    gn::FileUtils::shared().setSearchPaths(kGameFolders);
    gn::TextureCache::shared().registerStandIn("Bench.png", {1024, 1024});
    gn::SpriteFrameCache& frames = gn::SpriteFrameCache::shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frames.addSpriteFramesWithFile("Bench.plist"));
        frames.removeSpriteFramesFromFile("Bench.plist");
        // Drained in every pass so autoreleased objects don't pile up across iterations; its cost
        // is part of the measured time.
        gn::AutoreleasePool::shared().drain();
    }
    gn::TextureCache::shared().removeAllTextures();
    gn::TextureCache::shared().clearStandIns();
}
BENCHMARK(BM_AddAndRemoveSheetOf300Frames);

}  // namespace
