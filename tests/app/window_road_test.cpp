// The whole game played in its window on a virtual display, with the mouse and the keys, as a
// player plays it: no --headless, no --scene. Two runs on one data folder that is fresh at the
// start; the second starts at the title and continues the save the first left. The scripts read
// screen by screen in their comments:
//   1. the title, a new game, the prologue (skipped), the tutorial played through, the lobby and
//      each of its popups, the mode panel, a main-mode battle with its pause, lost; its result,
//      the records screen's two pages;
//   2. the shop: an upgrade's detail, its confirmation and the level bought, the servants' tab
//      with the roulette choice and a servant's profile, the items' tab and the cash shop; the
//      time-attack screen with its unlock, the key shop and keys bought, a stage played with its
//      pause and won; its result and its clear box; the tower screen, a locked floor looked at
//      and the open floor played with its pause and won; its result.
// Each stop is a capture of the window, checked to be the screen it names: that screen's own
// build line is the last screen built before the capture, the step that led to what the stop
// shows was taken since the last capture, and the picture is neither one flat colour nor black. The script
// counts game frames, so the window's real-time pacing changes nothing of what it meets.
#include "shell/SaveStore.h"
#include "stages/StageTables.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook::app {
namespace {

using gn::host::testsupport::loadPng;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

// The line each screen logs once it is built, as it starts.
constexpr std::array<std::string_view, 9> kScreenBuilt{
    "Logo: built",        "StoryScene: built", "HelloWorld: the lobby is built", "GameScene: built",
    "GameResult: built",  "RankScene: built",  "ShopScene: the shop is built",   "StageScene: built",
    "StageScene2: built",
};

struct Stop {
    int frame;
    const char* name;            // the capture is "<name>.png"
    const char* screen;          // the whole build line of the screen it shows
    const char* step = nullptr;  // a line logged since the last capture
};

struct Leg {
    const char* name;
    int frames;
    std::string script;
    std::vector<Stop> stops;
};

// The skill (x) and the booster (z) every second and a half, from `from` until `until`.
std::string skillsFrom(int from, int until) {
    std::string lines;
    for (int frame = from; frame < until; frame += 90) {
        lines += std::to_string(frame) + " key x\n";
        lines += std::to_string(frame + 45) + " key z\n";
    }
    return lines;
}

constexpr const char* kLobby = "HelloWorld: the lobby is built";
constexpr const char* kShop = "ShopScene: the shop is built on tab 1";

const Leg kNewGameToTheRecords{
    "a new game, the lobby, a main battle, its result and the records",
    4500,
    "200 tap 568 320    # the title, once the splash has gone: the fresh save starts a new game\n"
    "320 tap 89 601     # the prologue: skip, into the tutorial\n"
    "570 down 700 400   # tutorial step 1: fire, held until the magazine is empty\n"
    "870 up 700 400\n"
    "890 tap 1028 88    # step 2: reload\n"
    "930 tap 108 89     # step 3: jump\n"
    "970 tap 334 62     # step 4: the skill\n"
    "1010 tap 685 62    # step 5: the first item; the tutorial closes into the lobby\n"
    "1560 tap 60 437    # the lobby: the account popup\n"
    "1590 key back      # closed by the back key\n"
    "1610 tap 1087 485  # the achievements popup\n"
    "1640 tap 754 549   # its second page\n"
    "1660 key back\n"
    "1670 tap 1088 406  # the game-services menu, opened\n"
    "1700 tap 1088 406  # and closed\n"
    "1710 tap 56 241    # the event popup\n"
    "1750 tap 1106 573  # its close button\n"
    "1760 tap 52 141    # the free-video popup\n"
    "1800 key back\n"
    "1810 tap 52 51     # the help page\n"
    "1840 tap 292 210   # its attendance board\n"
    "1880 tap 1103 567  # closed, with the help page\n"
    "1900 tap 52 51     # the help page again\n"
    "1920 tap 292 110   # its coupon popup\n"
    "1960 tap 965 498   # closed, with the help page\n"
    "1990 tap 60 547    # the hero's info panel\n"
    "2020 key back\n"
    "2050 key back      # the exit question\n"
    "2080 key back      # taken back\n"
    "2110 tap 875 247   # Play: the mode panel\n"
    "2170 tap 223 332   # the Vesker mode\n"
    "2500 tap 1081 597  # the battle: pause\n"
    "2540 tap 568 230   # resume; left alone, the hero falls\n"
    "4200 tap 190 85    # the result, run to its end: quit to the lobby\n"
    "4300 tap 1072 95   # the records screen\n"
    "4380 tap 75 81     # its ranking page\n"
    "4430 key back      # back to the lobby\n",
    {
        {180, "title", "Logo: built"},
        {300, "prologue", "StoryScene: built"},
        {1000, "tutorial", "GameScene: built for mode 0, the tutorial"},
        {1540, "lobby", kLobby},
        {1580, "lobby-account", kLobby},
        {1630, "lobby-achievements", kLobby, "menuCallback = 303"},
        {1655, "lobby-achievements-page", kLobby, "menuCallback = 410"},
        {1690, "lobby-game-services", kLobby, "menuCallback = 302"},
        {1740, "lobby-event", kLobby, "menuCallback = 401"},
        {1780, "lobby-free-video", kLobby, "menuCallback = 307"},
        {1830, "lobby-help", kLobby, "menuCallback = 304"},
        {1870, "lobby-attendance", kLobby, "menuCallback = 310"},
        {1950, "lobby-coupon", kLobby},
        {2010, "lobby-hero-info", kLobby},
        {2070, "lobby-exit-question", kLobby},
        {2140, "lobby-mode-panel", kLobby, "menuCallback = 777"},
        {2480, "main-battle", "GameScene: built for mode 0", "gi_stage = 1"},
        {2520, "main-battle-paused", "GameScene: built for mode 0"},
        {4000, "main-result", "GameResult: built for mode 0", "gameOver: mode 0, won 0"},
        {4360, "records", "RankScene: built", "menuCallback = 4"},
        {4410, "records-ranking", "RankScene: built"},
        {4500, "lobby-again", kLobby},
    }};

const Leg kShopAndTheStages{
    "the shop, the time-attack screen and the tower, a won battle and its result on each",
    5120,
    "30 tap 568 320     # the title: continue\n"
    "60 tap 669 93      # the lobby: the shop's first tab\n"
    "150 tap 663 321    # the third upgrade's card: its detail\n"
    "180 tap 663 292    # Upgrade: the confirmation\n"
    "210 tap 403 236    # yes, for its gold\n"
    "250 tap 1048 568   # the tab switch: the servants\n"
    "300 tap 280 315    # the roulette choice\n"
    "330 tap 975 461    # closed\n"
    "350 tap 550 402    # the first servant's profile\n"
    "390 tap 574 405    # closed\n"
    "410 tap 1048 568   # the tab switch: the items\n"
    "460 tap 728 96     # the cash shop\n"
    "500 tap 1070 581   # closed\n"
    "520 tap 101 587    # back to the lobby\n"
    "560 tap 875 247     # the lobby: Play\n"
    "570 tap 569 332     # time attack: stage 1 opens\n"
    "800 tap 390 59     # the key shop\n"
    "810 tap 379 329    # package 2: 6 keys for 5 diamonds\n"
    "820 tap 403 236    # yes\n"
    "830 tap 1071 459   # close the key shop\n"
    "850 tap 792 103    # play stage 1 for its keys\n"
    "1080 tap 1081 597   # the battle: pause\n"
    "1120 tap 568 230    # resume\n"
    "1180 tap 904 125    # auto fire\n" +
        skillsFrom(1270, 3000) +
        "2150 tap 807 346   # the boss fell: the result's clear box\n"
        "2350 tap 190 85    # quit, back to the time-attack screen\n"
        "2450 tap 101 587   # back to the lobby\n"
        "2550 tap 875 247   # Play\n"
        "2560 tap 916 304   # the tower: floor 1 in the selection row\n"
        "2640 tap 428 290   # floor 2's bar, locked: chosen and previewed\n"
        "2660 tap 428 470   # floor 1's bar, back in the row\n"
        "2690 tap 792 103   # play, for its keys\n"
        "2920 tap 1081 597  # the battle: pause\n"
        "2960 tap 568 230   # resume\n"
        "3000 down 800 330  # fire, held\n" +
        skillsFrom(3090, 4900) +
        "4900 up 800 330\n"
        "4950 tap 190 85    # the floor won: the result, quit, back to the tower screen\n"
        "5050 tap 101 587   # back to the lobby\n",
    {
        {160, "shop-upgrade-detail", kShop},
        {190, "shop-upgrade-confirmation", kShop},
        {240, "shop-upgrade-bought", kShop},
        {290, "shop-servants", kShop},
        {320, "shop-roulette-choice", kShop},
        {380, "shop-servant-profile", kShop},
        {440, "shop-items", kShop},
        {490, "shop-cash-shop", kShop},
        {600, "time-attack", "StageScene: built", "DB_Stage = 1"},
        {805, "time-attack-key-shop", "StageScene: built"},
        {815, "time-attack-key-confirmation", "StageScene: built"},
        {1060, "time-attack-battle", "GameScene: built for mode 1", "goStage = 1"},
        {1100, "time-attack-battle-paused", "GameScene: built for mode 1"},
        {2100, "time-attack-result", "GameResult: built for mode 1", "gameOver: mode 1, won 1"},
        {2300, "time-attack-result-box", "GameResult: built for mode 1"},
        {2400, "time-attack-again", "StageScene: built"},
        {2600, "tower", "StageScene2: built", "menuCallback = 783"},
        {2650, "tower-locked-floor", "StageScene2: built"},
        {2900, "tower-battle", "GameScene: built for mode 101", "goStage = 100"},
        {2940, "tower-battle-paused", "GameScene: built for mode 101"},
        {4850, "tower-result", "GameResult: built for mode 101", "gameOver: mode 101, won 1"},
        {5000, "tower-again", "StageScene2: built"},
        {5120, "lobby-after-the-stages", kLobby},
    }};

// What a short script cannot earn, written between the runs: the hero's strength, for battles a
// script wins, the diamonds the keys are bought with and the gold of an upgrade.
const std::vector<gn::testing::StoredValue> kPresets{
    {"DB_Lv", 1, 50}, {"DB_CASH", 0, 20}, {"DB_GOLD", 0, 5000}};

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool isScreenBuilt(const std::string& line) {
    return std::ranges::any_of(kScreenBuilt, [&](std::string_view built) { return line.starts_with(built); });
}

class WindowRoad : public gn::testing::VirtualDisplayTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        VirtualDisplayTest::SetUp();
    }

    std::string data() const { return folder_.file("data") + "/"; }
    std::string capture(const Stop& stop) const { return folder_.file(std::string(stop.name) + ".png"); }

    void play(const Leg& run) {
        SCOPED_TRACE(run.name);
        const std::string log = folder_.file("window.log");
        std::vector<std::string> args{"--set", "timeServiceBase=none", "--seed", "5", "--log", log};
        for (const Stop& stop : run.stops)
            args.insert(args.end(), {"--screenshot", capture(stop), "--at", std::to_string(stop.frame)});
        std::filesystem::remove(log);
        const gn::testing::ProgramRun result = gn::testing::runInWindow(
            folder_, display, {.data = data(), .frames = run.frames, .args = args, .script = run.script});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<std::string> lines = linesOf(log);
        auto since = lines.cbegin();
        // GRAVENOOK_WINDOW_CAPTURES names a folder the captures are copied to, for a person to
        // look at them.
        const char* keep = std::getenv("GRAVENOOK_WINDOW_CAPTURES");
        for (const Stop& stop : run.stops) {
            SCOPED_TRACE(stop.name);
            since = checkLog(lines, since, stop);
            checkPicture(stop);
            if (keep != nullptr && *keep != '\0') {
                std::error_code ignored;
                std::filesystem::copy_file(capture(stop),
                                           std::filesystem::path(keep) / (std::string(stop.name) + ".png"),
                                           std::filesystem::copy_options::overwrite_existing, ignored);
            }
        }
    }

    // The screen built last before the capture is the stop's, and its step was taken since the
    // last capture. The capture's line is returned for the next stop.
    std::vector<std::string>::const_iterator checkLog(const std::vector<std::string>& lines,
                                                      std::vector<std::string>::const_iterator since,
                                                      const Stop& stop) const {
        const std::string written =
            "Host: screenshot of frame " + std::to_string(stop.frame) + " written to " + capture(stop);
        const auto shot = std::find(since, lines.end(), written);
        if (shot == lines.end()) {
            ADD_FAILURE() << "no capture at frame " << stop.frame;
            return since;
        }
        const auto built = std::find_if(std::make_reverse_iterator(shot), lines.rend(), isScreenBuilt);
        if (built == lines.rend()) {
            ADD_FAILURE() << "no screen was built before frame " << stop.frame;
        } else {
            EXPECT_EQ(*built, stop.screen) << "at frame " << stop.frame;
        }
        if (stop.step != nullptr) {
            const bool stepped = std::any_of(since, shot, [&](const std::string& line) {
                return line.find(stop.step) != std::string::npos;
            });
            EXPECT_TRUE(stepped) << "\"" << stop.step << "\" not logged since the last capture";
        }
        return shot;
    }

    // The window's whole picture, neither one flat colour nor black.
    void checkPicture(const Stop& stop) const {
        const auto image = loadPng(capture(stop));
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, 1136);
        EXPECT_EQ(image->h, 640);
        std::map<std::uint32_t, int> colours;
        int samples = 0;
        int black = 0;
        for (int y = 2; y < image->h; y += 8) {
            for (int x = 2; x < image->w; x += 8) {
                const Rgba pixel = pixelAt(image.get(), x, y);
                ++colours[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
                if (near(pixel, Rgba{0, 0, 0})) ++black;
                ++samples;
            }
        }
        const int commonest =
            std::ranges::max_element(colours, {}, [](const auto& c) { return c.second; })->second;
        // The stand-in art is flat boxes: the title's backdrop alone covers nearly all of it.
        EXPECT_LT(commonest, samples * 99 / 100) << "one colour covers the window at frame " << stop.frame;
        EXPECT_LT(black, samples / 2) << "the window is black at frame " << stop.frame;
    }

    std::unique_ptr<gn::SqliteSettingsStore> store() const { return gn::testing::openDataFolder(data()); }

    gn::testing::TempFolder folder_;
};

TEST_F(WindowRoad, EveryScreenIsPlayedInTheWindowFromAFreshInstall) {
    play(kNewGameToTheRecords);
    if (HasFatalFailure()) return;
    int diamonds = 0;
    int keys = 0;
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        const SaveStore save(*opened);
        EXPECT_EQ(opened->getInt("DB_Story"), 2) << "the tutorial is behind the player";
        EXPECT_EQ(opened->getInt("Lmmwmk23ed"), 0) << "the main mode was played last";
        EXPECT_FALSE(opened->getBool("cniussis")) << "the result has read the hand-over";
        EXPECT_EQ(save.load("DB_Profile", 2, 1), 1) << "one battle played";
        keys = save.load("DB_KEY", 0, 1);
    }
    (void)gn::testing::presetDataFolder(folder_, kPresets);
    diamonds = kPresets[1].value;

    play(kShopAndTheStages);
    if (HasFatalFailure()) return;
    auto opened = store();
    ASSERT_NE(opened, nullptr);
    const SaveStore save(*opened);
    const stages::KeyPackage& package = stages::kKeyPackages[1];
    EXPECT_EQ(save.load("DB_Stage", 0, 1), 1) << "time-attack stage 1 opened";
    EXPECT_EQ(save.load("DB_Stage2", 0, 1), 2) << "floor 1 won: floor 2 opens";
    EXPECT_EQ(save.load("DB_CASH", 0, 1), diamonds - package.diamonds) << "the keys bought once";
    EXPECT_EQ(save.load("DB_KEY", 0, 1),
              keys + package.keys - stages::stageCard(1)->keyPrice - stages::towerFloorPrice(1).value_or(0))
        << "each entry paid once";
    EXPECT_EQ(opened->getInt("Lmmwmk23ed"), 101) << "the tower floor was played last";
    EXPECT_EQ(save.load("DB_Upgrade", 3, 1), 1) << "the third upgrade of hero 1, bought once";
}

}  // namespace
}  // namespace gravenook::app
