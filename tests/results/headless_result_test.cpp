// The program started straight on the result screen, as a developer does with --scene, with a
// battle's hand-over preset: each of the three modes builds its screen on the stand-in art, pays
// what it pays at build, and draws the hero where the layout puts it, over the mode's panel.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gravenook {
namespace {

using gn::host::testsupport::describe;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

// The build comes 0.1 s in, after the two texture loads; time attack and the tower show their
// results at once, the main mode once its score and gold have been counted, 2.6 s later.
constexpr int kFrames = 30;
constexpr int kMainModeFrames = 200;
constexpr int kSurfaceHeight = 640;
constexpr Rgba kBlack{0, 0, 0};

using gn::testing::presetDataFolder;
using gn::testing::StoredValue;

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
        const std::string data = presetDataFolder(folder, run.stored);
        const std::string screenshot = folder.file("result.png");
        std::vector<std::string> args{"--set",        "Lmmwmk23ed=" + std::to_string(run.mode),
                                      "--scene",      "result",
                                      "--screenshot", screenshot,
                                      "--at",         std::to_string(run.frames)};
        for (const std::string& key : run.plainKeys) {
            args.push_back("--set");
            args.push_back(key);
        }
        const gn::testing::ProgramRun result =
            gn::testing::runHeadless(folder, {.data = data, .frames = run.frames, .args = args});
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
        // The stand-in backdrop covers the surface, the mode's data panel lies over it behind the
        // hero, and the hero, a missing skeleton drawn as a 100 x 100 box standing on (380, 299),
        // stands out of the panel.
        const Rgba backdrop = pixelAt(image, 20, kSurfaceHeight - 20);
        EXPECT_FALSE(near(backdrop, kBlack)) << "the backdrop's corner " << describe(backdrop);
        const Rgba panel = pixelAt(image, 380 - 60, kSurfaceHeight - 349);
        EXPECT_FALSE(near(panel, kBlack)) << "left of the hero " << describe(panel);
        EXPECT_FALSE(near(panel, backdrop)) << "left of the hero " << describe(panel);
        for (const auto& [dx, dy] : {std::pair{-40, 10}, std::pair{40, 90}}) {
            const Rgba inside = pixelAt(image, 380 + dx, kSurfaceHeight - (299 + dy));
            EXPECT_FALSE(near(inside, panel)) << "hero " << describe(inside);
        }
        SDL_FreeSurface(image);
    }
}

// A player's whole way through a main-mode result: the battle's hand-over preset, the count-up
// and one level-up run to their end, quit tapped once the button rests; what the screen paid is
// in the store when the lobby comes.
TEST(HeadlessResult, TheMainModeResultRunsToItsEndAndQuitReachesTheLobbyWithEverythingPaid) {
    gn::testing::TempFolder folder;
    const std::string data = presetDataFolder(folder, {{"DB_Choice", 0, 1},
                                                       {"DB_Lv", 1, 1},
                                                       {"DB_GOLD", 0, 1000},
                                                       {"DB_GetScore", 0, 5000},
                                                       {"DB_GetGold", 0, 800},
                                                       {"DB_GetExp", 0, 6400 + 100},
                                                       {"DB_Profile", 9, 150}});
    // The level-up's last pass comes about 6.3 s in and the buttons rest 0.4 s later.
    const gn::testing::ProgramRun run = gn::testing::runHeadless(
        folder, {.data = data,
                 .frames = 480,
                 .args = {"--set", "Lmmwmk23ed=0", "--set", "MISSION=0", "--scene", "result"},
                 .script = "420 tap 190 85\n"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("HelloWorld: the lobby is built"), std::string::npos) << run.output;

    auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
    ASSERT_NE(store, nullptr);
    const SaveStore saved(*store);
    EXPECT_EQ(saved.load("DB_GOLD", 0, 0), 1800) << "the purse with the run's gold";
    EXPECT_EQ(saved.load("DB_Lv", 1, 0), 2);
    EXPECT_EQ(saved.load("DB_Exp", 1, 0), 100);
    EXPECT_EQ(saved.load("DB_Rank", 1, 0), 5000);
    EXPECT_EQ(saved.load("DB_Profile", 9, 0), 950) << "the lifetime gold";
    EXPECT_EQ(saved.load("DB_Profile", 8, 0), 800) << "the best gold of one battle";
    EXPECT_EQ(saved.load("ACHV_Num", 10, 0), 800);
    EXPECT_EQ(saved.load("ACHV_Num", 9, 0), 5000) << "the best score";
    EXPECT_FALSE(store->getBool("cniussis"));
}

}  // namespace
}  // namespace gravenook
