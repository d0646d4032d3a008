// The program run as a player would: from the lobby into the shop, the pages turned both ways,
// the cash shop opened and closed, and the back key back to the lobby with the counters
// stored; each "ShopMenu" value opening the built shop on its tab; and an upgrade level bought by
// touch, which the next visit shows.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/Base64.h"
#include "shell/SaveStore.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr const char* kShopBuilt = "ShopScene: the shop is built on tab ";
constexpr const char* kLobbyBuilt = "HelloWorld: the lobby is built";
constexpr const char* kRefreshed = "fontChange OK........";

class HeadlessShopTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, std::vector<std::string> args, const std::string& script) {
        args.insert(args.end(), {"--set", "timeServiceBase=none"});
        return gn::testing::runHeadless(
            folder_, {.data = folder_.file("data"), .frames = frames, .args = args, .script = script});
    }

    // Whether the two pictures agree over the design rectangle from (x0, y0) to (x1, y1).
    static bool sameOver(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1) {
        using gn::host::testsupport::near;
        using gn::host::testsupport::pixelAt;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!near(pixelAt(a, x, 640 - y), pixelAt(b, x, 640 - y))) return false;
            }
        }
        return true;
    }

    static int count(const std::string& text, const std::string& fragment, std::size_t from = 0) {
        int found = 0;
        for (std::size_t at = text.find(fragment, from); at != std::string::npos;
             at = text.find(fragment, at + 1))
            ++found;
        return found;
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessShopTest, FromTheLobbyThroughThePagesAndTheCashShopAndBack) {
    ASSERT_FALSE(folder_.path().empty());
    const std::string shot = folder_.file("shot");
    const std::string script =
        "30 tap 568 320    # the title, continued into the lobby\n"
        "60 tap 669 93     # the lobby's upgrade button opens the shop\n"
        "100 tap 1036 329  # the next page\n"
        "110 tap 101 329   # and back\n"
        "120 tap 728 96    # the cash shop\n"
        "130 tap 1070 581  # its close button\n"
        "140 key back      # back to the lobby\n";
    const gn::testing::ProgramRun result =
        run(220,
            {"--set", "DB_Story=2", "--screenshot", shot + "95.png", "--at", "95", "--screenshot",
             shot + "125.png", "--at", "125", "--screenshot", shot + "135.png", "--at", "135"},
            script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const std::size_t built = out.find(std::string(kShopBuilt) + "1");
    ASSERT_NE(built, std::string::npos) << out;
    EXPECT_EQ(count(out, kShopBuilt), 1) << "built exactly once";
    const std::size_t back = out.find(kLobbyBuilt, built);
    ASSERT_NE(back, std::string::npos) << "the back key returned to the lobby:\n" << out;
    // The two refreshes of the build, then one for each page turned.
    EXPECT_EQ(count(out.substr(0, back), kRefreshed), 4) << out;

    // The cash shop covered its title's place while it was open, and was gone once closed.
    SDL_Surface* before = IMG_Load((shot + "95.png").c_str());
    SDL_Surface* open = IMG_Load((shot + "125.png").c_str());
    SDL_Surface* closed = IMG_Load((shot + "135.png").c_str());
    ASSERT_TRUE(before && open && closed) << IMG_GetError();
    const int x = 568;
    const int y = 640 - 591;  // the title, from the top of the picture
    using gn::host::testsupport::near;
    using gn::host::testsupport::pixelAt;
    EXPECT_FALSE(near(pixelAt(before, x, y), pixelAt(open, x, y)));
    EXPECT_TRUE(near(pixelAt(before, x, y), pixelAt(closed, x, y)));
    SDL_FreeSurface(before);
    SDL_FreeSurface(open);
    SDL_FreeSurface(closed);

    // Leaving stored every cached achievement counter.
    auto store =
        gn::SqliteSettingsStore::open(folder_.file("data") + "/" + gn::SqliteSettingsStore::kDefaultFileName);
    ASSERT_NE(store, nullptr);
    for (int n = 1; n <= 18; ++n) {
        EXPECT_TRUE(store->contains(dataByKeyValue(SaveStore::storedName("ACHV_Num", n, 1))))
            << "ACHV_Num " << n;
    }
}

TEST_F(HeadlessShopTest, EachShopMenuValueOpensTheBuiltShopOnItsTab) {
    ASSERT_FALSE(folder_.path().empty());
    struct Case {
        const char* stored;
        std::string line;
    };
    for (const Case& c : {Case{"0", "1\n"}, Case{"1", "1\n"}, Case{"2", "2\n"}, Case{"3", "3\n"},
                          Case{"4", "3 with the cash shop open"}, Case{"6", "1\n"}}) {
        const gn::testing::ProgramRun result =
            run(40, {"--scene", "shop", "--set", std::string("ShopMenu=") + c.stored}, "");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find(kShopBuilt + c.line), std::string::npos) << c.stored << "\n"
                                                                              << result.output;
    }
}

TEST_F(HeadlessShopTest, AnUpgradeLevelBoughtByTouchIsStoredOnceAndShownOnTheNextVisit) {
    ASSERT_FALSE(folder_.path().empty());
    constexpr int kHero = 2;
    constexpr int kUpgrade = 3;
    constexpr int kGold = 10'000;
    constexpr int kPrice = 5'400;  // level 5 to 6
    const std::string data =
        gn::testing::presetDataFolder(folder_, {{"DB_GOLD", 0, kGold}, {"DB_Choice", 0, kHero}});
    {
        auto store = gn::testing::openDataFolder(data);
        ASSERT_NE(store, nullptr);
        const SaveStore save(*store);
        save.save("DB_Upgrade", 5, kUpgrade, kHero);
        save.save("DB_Upgrade", 4, kUpgrade, 1);  // another hero's level of the same upgrade
        ASSERT_TRUE(store->flush());
    }
    const std::string shot = folder_.file("buy");
    // Round the tabs by touch and back, choose the third card, Upgrade, yes, and leave.
    const std::string script =
        "40 tap 1048 568   # the servant tab\n"
        "50 tap 1048 568   # the item tab\n"
        "60 tap 1048 568   # the upgrade tab again\n"
        "70 tap 663 321    # the third upgrade\n"
        "90 tap 663 292    # Upgrade\n"
        "105 tap 403 236   # yes\n"
        "160 key back      # to the lobby\n";
    const gn::testing::ProgramRun bought = run(
        220,
        {"--scene", "shop", "--set", "ShopMenu=1", "--screenshot", shot + "85.png", "--at", "85",
         "--screenshot", shot + "100.png", "--at", "100", "--screenshot", shot + "150.png", "--at", "150"},
        script);
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    ASSERT_NE(bought.output.find(kLobbyBuilt), std::string::npos) << "left for the lobby:\n" << bought.output;
    {
        auto store = gn::testing::openDataFolder(data);
        ASSERT_NE(store, nullptr);
        const SaveStore save(*store);
        EXPECT_EQ(save.load("DB_Upgrade", kUpgrade, kHero), 6) << "one level, once";
        EXPECT_EQ(save.load("DB_GOLD", 0, kHero), kGold - kPrice);
        EXPECT_EQ(save.load("ACHV_Num", 18, kHero), 1);
        EXPECT_EQ(save.load("DB_Upgrade", kUpgrade, 1), 4) << "the other hero's level is as it was";
        for (int upgrade = 1; upgrade <= 8; ++upgrade) {
            if (upgrade == kUpgrade) continue;
            EXPECT_FALSE(store->contains(dataByKeyValue(SaveStore::storedName("DB_Upgrade", upgrade, kHero))))
                << upgrade;
        }
    }

    // The next visit chooses the same card: its level and price are the ones the purchase left.
    const gn::testing::ProgramRun again = run(
        100, {"--scene", "shop", "--set", "ShopMenu=1", "--screenshot", shot + "again.png", "--at", "100"},
        "40 tap 663 321\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    SDL_Surface* before = IMG_Load((shot + "85.png").c_str());
    SDL_Surface* confirming = IMG_Load((shot + "100.png").c_str());
    SDL_Surface* after = IMG_Load((shot + "150.png").c_str());
    SDL_Surface* next = IMG_Load((shot + "again.png").c_str());
    ASSERT_TRUE(before && confirming && after && next) << IMG_GetError();
    // The third card's level and price labels.
    const int x0 = 663 - 90, x1 = 663 + 70, y0 = 205, y1 = 265;
    EXPECT_FALSE(sameOver(before, after, x0, y0, x1, y1)) << "the purchase changed the card's labels";
    EXPECT_TRUE(sameOver(after, next, x0, y0, x1, y1)) << "the next visit shows what the purchase left";
    // The confirmation covers the screen while it is open.
    EXPECT_FALSE(sameOver(before, confirming, 560, 380, 576, 396));
    for (SDL_Surface* picture : {before, confirming, after, next}) SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace gravenook
