// The program run as a player would: from the lobby into the shop, the pages turned both ways,
// the cash shop opened and closed, and the back key back to the lobby with the counters
// stored; and each "ShopMenu" value opening the built shop on its tab.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/Base64.h"
#include "shell/SaveStore.h"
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

}  // namespace
}  // namespace gravenook
