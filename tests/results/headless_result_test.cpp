// The program started straight on the result screen, as a developer does with --scene, with a
// battle's hand-over preset: each of the three modes builds its screen without its art, pays
// what it pays at build, and draws the hero where the layout puts it.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gravenook {
namespace {

using gn::host::testsupport::describe;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

constexpr const char* kProgram = GRAVENOOK_BINARY_DIR "/gravenook";
constexpr const char* kStandInAssets = GRAVENOOK_BINARY_DIR "/assets";
// The build comes 0.1 s in, after the two texture loads; time attack and the tower show their
// results at once, the main mode once its score and gold have been counted, 2.6 s later.
constexpr int kFrames = 30;
constexpr int kMainModeFrames = 200;
constexpr int kSurfaceHeight = 640;
constexpr Rgba kBlack{0, 0, 0};

struct StoredValue {
    const char* name;
    int index;
    int value;
};

struct ResultRun {
    const char* what;
    int mode;
    std::vector<std::string> plainKeys;  // --set
    std::vector<StoredValue> stored;     // written into the data folder before the run
    StoredValue paid;                    // what the build has paid when the run ends
    int frames = kFrames;
};

const std::vector<ResultRun> kRuns{
    {"main mode, mission 12 cleared",
     0,
     {"MISSION=1", "dkfmvwpevmp=12345"},
     {{"DB_Choice", 0, 2},
      {"DB_Lv", 2, 10},
      {"DB_Mission", 0, 11},
      {"DB_GetGold", 0, 800},
      {"DB_GetKey", 0, 2}},
     {"DB_GetGold", 0, 2000},
     kMainModeFrames},
    {"time attack, map 2 ultimate",
     4,
     {"MISSION=0"},
     {{"DB_Choice", 0, 2}, {"DB_GetScore", 0, 83'450}, {"DB_GetEvent", 0, 3}},
     {"DB_EventItem2", 1, 3}},
    {"tower floor 5", 105, {}, {{"DB_Choice", 0, 2}, {"DB_Stage2", 0, 6}}, {"DB_Gotcha", 0, 4}},
};

TEST(HeadlessResult, EveryModeBuildsItsScreenFromAPresetHandOver) {
    for (const ResultRun& run : kRuns) {
        SCOPED_TRACE(run.what);
        gn::testing::TempFolder folder;
        const std::string data = folder.file("data") + "/";
        std::filesystem::create_directories(data);
        {
            auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
            ASSERT_NE(store, nullptr);
            const SaveStore save(*store);
            for (const StoredValue& value : run.stored) save.save(value.name, value.value, value.index, 0);
            ASSERT_TRUE(store->flush());
        }
        const std::string screenshot = folder.file("result.png");
        std::vector<std::string> args{"--headless",   "--frames", std::to_string(run.frames),
                                      "--data",       data,       "--assets",
                                      kStandInAssets, "--set",    "Lmmwmk23ed=" + std::to_string(run.mode),
                                      "--scene",      "result",   "--screenshot",
                                      screenshot,     "--at",     std::to_string(run.frames)};
        for (const std::string& key : run.plainKeys) {
            args.push_back("--set");
            args.push_back(key);
        }
        const gn::testing::ProgramRun result =
            gn::testing::runProgram(kProgram, args, folder.file("output.txt"));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("GameResult: built for mode " + std::to_string(run.mode)),
                  std::string::npos)
            << result.output;

        {
            auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(SaveStore(*store).load(run.paid.name, run.paid.index, 0), run.paid.value)
                << run.paid.name;
            EXPECT_FALSE(store->getBool("MISSION"));
        }

        SDL_Surface* image = IMG_Load(screenshot.c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        // The hero, a missing skeleton drawn as a 100 x 100 box standing on (380, 299).
        for (const auto& [dx, dy] : {std::pair{-40, 10}, std::pair{40, 90}}) {
            const Rgba inside = pixelAt(image, 380 + dx, kSurfaceHeight - (299 + dy));
            EXPECT_FALSE(near(inside, kBlack)) << "hero " << describe(inside);
        }
        const Rgba beside = pixelAt(image, 380 - 60, kSurfaceHeight - 349);
        EXPECT_TRUE(near(beside, kBlack)) << "left of the hero " << describe(beside);
        SDL_FreeSurface(image);
    }
}

}  // namespace
}  // namespace gravenook
