// Making the shop: what it sets up before its textures are in (the analytics screen, the
// signed-in flag taken once, the background, the price table, the counters' cache), nothing
// answering before the build, and the build's opening and closing steps for every "ShopMenu"
// value the lobby or a stale save may leave.
#include "ShopTestSupport.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"
#include "shop/ShopTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;

class ShopSetupTest : public ShopTest {};

TEST_F(ShopSetupTest, TheShopIsMadeWithItsScreenNameSignInBackgroundPricesAndCounters) {
    // Writes only counters 1, 4, 7, 10, 13 and 16, each with its own value, so the check of the
    // cache below catches both a shifted index and a counter that is not 0 when never written.
    for (int n = 1; n <= 18; n += 3) save("ACHV_Num", 100 + n, n);
    gameServices->setSignedInAnswer(true);
    engine.runScene(ShopScene::createScene());
    ShopScene* s = shop();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(analytics->screenNames().back(), "ShopScreen");
    EXPECT_TRUE(s->gb_signIn);
    // The service changes its answer after the shop is made; the flag must stay as it was.
    gameServices->setSignedInAnswer(false);
    EXPECT_TRUE(s->gb_signIn) << "taken once";
    EXPECT_EQ(s->gi_itemPrice,
              (std::array<int, 12>{3300, 5500, 300, 500, 300, 500, 200, 400, 500, 800, 200, 400}));
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(s->gi_achvNum[n - 1], (n - 1) % 3 == 0 ? 100 + n : 0) << n;

    // Has to stop the test on failure, since the next line takes the first child without looking.
    ASSERT_EQ(s->getChildrenCount(), 1u) << "only the background until the build";
    const gn::Node* background = s->getChildren().front().get();
    EXPECT_EQ(imageOf(background), "Common_Background.png");
    EXPECT_EQ(background->getPosition(), (gn::Vec2{568, 320}));
    EXPECT_FLOAT_EQ(background->getScale(), 1.25f);
    EXPECT_EQ(background->getLocalZOrder(), 1);

    // Nothing answers before the build: no touches, no keys.
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_FALSE(s->isKeyboardEnabled());
    // With the keyboard off, Back must not leave the shop: the same scene is still there
    // afterwards.
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(shop(), s);
    EXPECT_EQ(purchases->listener(), nullptr) << "the listener comes with the build";
}

TEST_F(ShopSetupTest, FourTexturesAreAskedForAndTheThirdCompletionBuildsInAnyOrderOnce) {
    std::array<gn::Texture2D*, 4> textures{};
    // Four separate textures handed to the batch by hand, so the test and not the loader decides
    // the order of completion.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::string name = "Order" + std::to_string(i) + ".png";
        gn::TextureCache::shared().registerStandIn(name, {8, 8});
        textures[i] = gn::TextureCache::shared().addImage(name);
    }
    // Must start sorted: std::next_permutation stops after the last order, so only from the first
    // one does the loop pass through all 24.
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        engine.clearLog();
        engine.runScene(ShopScene::createScene());
        ShopScene* s = shop();
        // Steps one frame at a time and stops as soon as the textures are asked for, at most 20
        // frames, so that the completions below come while the shop is still unbuilt.
        for (int frame = 0; frame < 20 && !s->textureBatch.requested(); ++frame) engine.stepFrames(1);
        ASSERT_EQ(s->textureBatch.requested(), 4);
        EXPECT_EQ(s->textureBatch.target(), 3);
        for (int k = 0; k < 4; ++k) {
            s->textureBatch.complete(textures[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])]);
            // Counted from 0, k = 2 is the third completion, which reaches the target of 3. The
            // fourth must leave the shop built without building it again.
            EXPECT_EQ(built(s), k >= 2) << "after completion " << k + 1;
        }
        // The engine's own four completions come after and find nothing to do.
        engine.finishTextureLoads();
        engine.stepFrames(2);
        // The log was cleared at the start of this order, so a count of 1 proves a single build
        // for five further completions as well as the first three.
        EXPECT_EQ(engine.countLogged("ShopScene: the shop is built"), 1);
        EXPECT_EQ(engine.countLogged("Transiation OK"), 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ShopSetupTest, ACompletionAfterTheShopHasLeftFindsNothingToDo) {
    engine.runScene(ShopScene::createScene());
    ShopScene* s = shop();
    for (int frame = 0; frame < 20 && !s->textureBatch.requested(); ++frame) engine.stepFrames(1);
    ASSERT_EQ(s->textureBatch.requested(), 4);
    // The shop must still be unbuilt when it is taken off, or the checks at the end would prove
    // nothing about late completions.
    ASSERT_FALSE(built(s));
    gn::RefPtr<ShopScene> kept(s);
    // Taken off the screen as a scene change takes it, before its completions come in.
    engine.scene()->removeChild(s, true);
    engine.finishTextureLoads();
    engine.stepFrames(2);
    EXPECT_FALSE(engine.logged("ShopScene: the shop is built"));
    // The shop can still be read here only because the test holds its own reference; its removal
    // from the scene would otherwise have released the scene's.
    EXPECT_FALSE(built(kept.get()));
    EXPECT_EQ(kept->gs_text[shopTextSlot("ItemName")], "") << "nothing of the build ran";
    // The late completions are not even counted, so they cannot add up to the target.
    EXPECT_EQ(kept->textureBatch.completed(), 0);
}

TEST_F(ShopSetupTest, TheBuildMakesTheShopTheListenerAndReadsTheDayAndTheHero) {
    struct Case {
        int days;
        int daySet;
    };
    // A positive odd count gives set 2, an even one set 1. The negative count matters because -3 %
    // 2 is -1 in C++: a bare remainder plus one would give 0, which is neither set.
    for (const Case& c : {Case{0, 1}, Case{3, 2}, Case{4, 1}, Case{-3, 1}}) {
        save("DB_Day", c.days, 2);
        save("DB_Choice", 3);
        engine.clearLog();
        ShopScene* s = enterShop();
        ASSERT_TRUE(built(s));
        EXPECT_EQ(s->gi_Wday, c.daySet) << c.days;
        EXPECT_TRUE(engine.logged("gi_Wday = " + std::to_string(c.daySet)));
        EXPECT_EQ(s->gi_choiceValtrix, 3);
        // Holds on every round, so each new shop takes the listener's place over from the one
        // before.
        EXPECT_EQ(purchases->listener(), s);
        EXPECT_TRUE(s->isTouchEnabled());
        EXPECT_TRUE(s->isKeyboardEnabled());
    }
    const auto& calls = purchases->calls();
    // Guards the index size() - 2 below. The last two calls must be the refresh and then the
    // listener, in that order.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, gn::RecordingPurchases::Call::Kind::Refresh);
    EXPECT_EQ(calls.back().kind, gn::RecordingPurchases::Call::Kind::SetListener);
}

TEST_F(ShopSetupTest, TheClosingStepsOpenTheTabTheLobbyAskedFor) {
    struct Case {
        int stored;  // -1: never written
        int tab;
        bool cashShop;
    };
    // 1 to 3 open their own tab, and 4 opens the item tab with the cash shop over it. A value that
    // is missing, 0, negative or above 4 falls back to tab 1.
    for (const Case& c :
         {Case{-1, 1, false}, Case{0, 1, false}, Case{1, 1, false}, Case{2, 2, false}, Case{3, 3, false},
          Case{4, 3, true}, Case{5, 1, false}, Case{-7, 1, false}, Case{99, 1, false}}) {
        SCOPED_TRACE(c.stored);
        ShopTest::engine.reset();
        // The reset is followed by the images and the player's state again, since each round needs
        // the same ground before its own "ShopMenu" value goes in.
        engine.usePlaceholderImages();
        presetPlayer();
        // For -1 nothing is written, so the shop meets an absent key and not a stored -1.
        if (c.stored != -1) gn::settings().setInt("ShopMenu", c.stored);
        ShopScene* s = enterShop(-1);
        ASSERT_TRUE(built(s));
        EXPECT_EQ(s->gi_shopTab, c.tab);
        EXPECT_EQ(s->gi_SubMenu, 1);
        EXPECT_EQ(s->gi_choice_SubMenu, 1) << "the first entry, though no column is marked";
        EXPECT_FALSE(s->gp_entrySelect->isVisible());
        EXPECT_EQ(s->gp_upgradeTab->isVisible(), c.tab == 1);
        EXPECT_EQ(s->gp_servantTab->isVisible(), c.tab == 2);
        EXPECT_EQ(s->gp_itemTab->isVisible(), c.tab == 3);
        EXPECT_EQ(s->gp_cashShop->isVisible(), c.cashShop);
        // The roulette's button is off exactly while the cash shop is open.
        EXPECT_EQ(s->gp_rouletteMenu->isEnabled(), !c.cashShop);
        // The lit marks of the open tab and of page 1.
        for (int mark = 0; mark < 3; ++mark)
            EXPECT_EQ(s->gp_tabTitle[mark]->isVisible(), mark == c.tab - 1) << mark;
        for (int dot = 0; dot < 5; ++dot) EXPECT_EQ(s->gp_pageDotOn[dot]->isVisible(), dot == 0) << dot;
        // No column is marked yet, so the open tab shows its hint in place of an entry's detail.
        const gn::Label* hint = c.tab == 1   ? s->gp_upgradeHint.get()
                                : c.tab == 2 ? s->gp_unitHint.get()
                                             : s->gp_itemHint.get();
        EXPECT_TRUE(hint->isVisible());
        EXPECT_TRUE(engine.logged("fontChange OK"));
        EXPECT_TRUE(engine.logged("ShopScene: the shop is built on tab"));
    }
}

}  // namespace
}  // namespace gravenook::test
