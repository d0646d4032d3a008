// The key shop on both screens: its layout, each package with its price in diamonds and one
// below, yes with the diamonds lowered since, no, closing and reopening, the packages under the
// confirmation, and the close button under it.
#include "StageTestSupport.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "stages/StageTables.h"

namespace gravenook::test {
namespace {

class KeyShopTest : public StageTest {
protected:
    // Packages are numbered from 1 and stand 191 apart: package 1 at x 188, package 5 at 188 + 4 *
    // 191 = 952.
    static gn::Vec2 packagePoint(int package) {
        return {188.0f + 191.0f * static_cast<float>(package - 1), 329};
    }
    // Diamonds and keys are saved before the screen is entered, so that it is built with them. The
    // sounds are cleared last, which keeps the one for opening the shop out of a test's own list.
    template <typename T>
    T* openShop(int diamonds, int keys) {
        save("DB_CASH", diamonds);
        save("DB_KEY", keys);
        T* scene = enterAndBuild<T>();
        engine.tap({390, 59});
        audio->clearCalls();
        return scene;
    }
};

TEST_F(KeyShopTest, TheShopIsBuiltHiddenWithItsFivePackagesAndTheDiamondsHeld) {
    save("DB_CASH", 42);
    StageScene* scene = timeAttack();
    ASSERT_NE(scene->gp_keyShop, nullptr);
    EXPECT_FALSE(scene->gp_keyShop->isVisible());
    EXPECT_FALSE(scene->gp_buyConfirm->isVisible());
    EXPECT_EQ(scene->gp_keyShop->getLocalZOrder(), 5);
    EXPECT_EQ(scene->gp_cashLabel->getString(), "42");
    EXPECT_EQ(scene->gp_cashLabel->getPosition(), (gn::Vec2{1030, 168}));
    std::vector<std::string> labels;
    // Looks only at the shop's direct children and skips those that are not labels. Comparing the
    // whole list in order fixes the number of labels too: keys and price for each package, then
    // the diamonds held.
    for (const auto& child : scene->gp_keyShop->getChildren()) {
        if (auto* label = dynamic_cast<const gn::Label*>(child.get())) labels.push_back(label->getString());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"X 1", "1", "X 6", "5", "X 13", "10", "X 28", "20", "X 75",
                                                "50", "42"}));
    for (int package = 1; package <= 5; ++package)
        EXPECT_EQ(scene->gp_keyPackage[static_cast<std::size_t>(package - 1)]->getPosition(),
                  packagePoint(package));
    // Tapped here and not through openShop, because the hidden state before the tap and the sound
    // of opening are both under test.
    engine.tap({390, 59});
    EXPECT_TRUE(scene->gp_keyShop->isVisible());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
}

TEST_F(KeyShopTest, EachPackageWithItsPriceInDiamondsAndOneBelow) {
    for (const stages::KeyPackage& package : stages::kKeyPackages) {
        // Package 2 costs 5, so it runs with 5 and with 4 diamonds. The exact price must be
        // enough; one less still chooses and frames the package but brings no confirmation.
        for (const int diamonds : {package.diamonds, package.diamonds - 1}) {
            // Package and diamonds in one number for the failure message: 204 is package 2 with 4
            // diamonds.
            SCOPED_TRACE(package.package * 100 + diamonds);
            restart();
            StageScene* scene = openShop<StageScene>(diamonds, 2);
            engine.tap(packagePoint(package.package));
            EXPECT_EQ(scene->gi_keyPackage, package.package);
            EXPECT_TRUE(scene->gp_packageFrame->isVisible());
            EXPECT_EQ(scene->gp_packageFrame->getPosition(),
                      (gn::Vec2{188.0f + 191.0f * static_cast<float>(package.package - 1), 319}));
            const bool affordable = diamonds >= package.diamonds;
            EXPECT_EQ(scene->gp_buyConfirm->isVisible(), affordable);
            if (!affordable) continue;
            engine.tap({403, 236});
            // Exactly the price was held, so nothing remains. The keys add to the 2 already there:
            // package 3 gives 2 + 13 = 15.
            EXPECT_EQ(load("DB_CASH"), 0);
            EXPECT_EQ(load("DB_KEY"), 2 + package.keys);
            EXPECT_EQ(scene->gp_keyLabel->getString(), std::to_string(2 + package.keys));
            EXPECT_EQ(scene->gp_cashLabel->getString(), "0");
            EXPECT_FALSE(scene->gp_buyConfirm->isVisible());
            EXPECT_TRUE(scene->gp_keyShop->isVisible()) << "the shop stays open";
            // Written apart, a failure between the two could take the diamonds without giving the
            // keys. The two saves in openShop do not count as batches.
            EXPECT_EQ(store->batchCount(), 1) << "the diamonds and the keys in one batch";
        }
    }
}

// The price is checked again on yes, against the stored diamonds and not those seen when the
// package was tapped. Here 50 were enough for package 5, but 49 are left by the time of the
// answer, so nothing is sold.
TEST_F(KeyShopTest, YesWithTheDiamondsLoweredSinceOnlyClosesTheConfirmation) {
    StageScene2* scene = openShop<StageScene2>(50, 0);
    engine.tap(packagePoint(5));
    ASSERT_TRUE(scene->gp_buyConfirm->isVisible());
    save("DB_CASH", 49);
    engine.tap({403, 236});
    EXPECT_FALSE(scene->gp_buyConfirm->isVisible());
    EXPECT_EQ(load("DB_CASH"), 49);
    EXPECT_EQ(load("DB_KEY"), 0);
    EXPECT_EQ(scene->gp_keyLabel->getString(), "0");
}

TEST_F(KeyShopTest, NoAndTheTouchesUnderTheConfirmationChangeNothing) {
    // 60 diamonds pay for any package, so a choice that stays the same cannot be put down to a
    // lack of them.
    StageScene* scene = openShop<StageScene>(60, 1);
    engine.tap(packagePoint(3));
    ASSERT_TRUE(scene->gp_buyConfirm->isVisible());
    // Cleared once the confirmation is up. The single sound found after no then shows that both
    // taps underneath were silent as well as without effect.
    audio->clearCalls();
    engine.tap(packagePoint(1));  // under the confirmation
    EXPECT_EQ(scene->gi_keyPackage, 3);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    engine.tap({1071, 459});  // the shop's close button, under the confirmation
    EXPECT_TRUE(scene->gp_keyShop->isVisible());
    engine.tap({775, 236});
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    EXPECT_FALSE(scene->gp_buyConfirm->isVisible());
    EXPECT_TRUE(scene->gp_keyShop->isVisible());
    EXPECT_EQ(load("DB_CASH"), 60);
    EXPECT_EQ(load("DB_KEY"), 1);
}

// 3 diamonds are too few for package 2 at 5 but enough for package 1 at 1. The chosen number
// outlives closing while its frame does not, so the two must not be taken for one state.
TEST_F(KeyShopTest, ClosingAndReopeningKeepsTheChosenPackageWithTheFrameHidden) {
    StageScene* scene = openShop<StageScene>(3, 0);
    engine.tap(packagePoint(2));
    EXPECT_FALSE(scene->gp_buyConfirm->isVisible()) << "5 diamonds needed";
    engine.tap({1071, 459});
    // The first sound belongs to the package tap, which is heard even when the package cannot be
    // paid for; the second is the close button.
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"IE01.wav", "IE02.wav"}));
    EXPECT_FALSE(scene->gp_keyShop->isVisible());
    EXPECT_FALSE(scene->gp_packageFrame->isVisible());
    engine.tap(packagePoint(1));  // the shop is closed: no choice
    EXPECT_EQ(scene->gi_keyPackage, 2);
    engine.tap({390, 59});
    EXPECT_TRUE(scene->gp_keyShop->isVisible());
    EXPECT_FALSE(scene->gp_packageFrame->isVisible());
    EXPECT_EQ(scene->gi_keyPackage, 2);
    // The choice kept from before does not stand in the way of a new one: package 1 is bought,
    // leaving 3 - 1 = 2 diamonds and 1 key.
    engine.tap(packagePoint(1));
    EXPECT_TRUE(scene->gp_buyConfirm->isVisible());
    engine.tap({403, 236});
    EXPECT_EQ(load("DB_KEY"), 1);
    EXPECT_EQ(load("DB_CASH"), 2);
}

}  // namespace
}  // namespace gravenook::test
