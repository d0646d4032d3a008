// Making and entering the lobby: the two entry paths, what the build reads and writes in the
// store, the experience table it keeps, the opening of the screen builder, and leaving.
#include "LobbyTestSupport.h"
#include "platform/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

namespace gravenook::test {
namespace {

using SetupTest = LobbyTest;

// The tests count this line as well as asking built(scene), since a count of 1 also shows that the
// build did not run a second time.
constexpr const char* kBuiltLine = "HelloWorld: the lobby is built";
constexpr const char* kOnlineSaveLine = "urlString :: ";  // the online save's address

TEST_F(SetupTest, TheFirstLobbyAfterTheTitleBuildsInTheFrameThatMakesIt) {
    // Login is on here so that the missing upload line below must come from the entry path, not
    // from a missing account.
    gn::settings().setBool("Login", true);
    HelloWorld* scene = enterFromTitle();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(built(scene));
    EXPECT_EQ(engine.countLogged(kBuiltLine), 1);
    EXPECT_TRUE(gn::settings().getBool("LogoStart")) << "every later lobby loads its textures";
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 0u);
    // A target of 0 means the batch waits for no texture, which is why the lobby is already
    // complete without any load being finished.
    EXPECT_EQ(scene->textureBatch.target(), 0);
    EXPECT_FALSE(engine.logged("freeVidioTime1 = ")) << "the cooldowns advance only on the other path";
    EXPECT_FALSE(engine.logged(kOnlineSaveLine)) << "nor is the progress uploaded";
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isKeyboardEnabled());
}

TEST_F(SetupTest, AnyOtherEntryBuildsOnceItsThirdTextureIsIn) {
    gn::settings().setBool("Login", true);
    gn::settings().setString("ObjectId", "Uid1");  // the account's record
    HelloWorld* scene = enterFromElsewhere();
    EXPECT_FALSE(built(scene));
    EXPECT_FALSE(scene->isTouchEnabled());
    requestTextures(scene);
    EXPECT_EQ(scene->textureBatch.target(), 3);
    // The requests go out about a tenth of a second in, and the target is already 3 by then. No
    // completion has arrived yet, so the lobby must still be unbuilt.
    EXPECT_NEAR(engine.now(), 0.1, 0.02);
    EXPECT_FALSE(built(scene));
    // Loads are finished in at most five rounds, so a build that never comes fails the next
    // expectation instead of hanging the test.
    for (int i = 0; i < 5 && !built(scene); ++i) engine.finishTextureLoads();
    EXPECT_TRUE(built(scene));
    EXPECT_EQ(scene->textureBatch.completed(), 3);
    EXPECT_EQ(engine.countLogged(kBuiltLine), 1);
    for (const char* texture : {"TITLE_01.png", "TITLE_Character.png", "Common_Check.png"})
        EXPECT_NE(gn::TextureCache::shared().textureForKey(texture), nullptr) << texture;
    // The cooldowns advance once, right after the build, and the progress goes up.
    EXPECT_EQ(engine.countLogged("freeVidioTime1 = -1"), 1);
    EXPECT_EQ(engine.countLogged("freeVidioTime3 = -1"), 1);
    EXPECT_TRUE(scene->gp_freeNotice->isVisible()) << "slots at 0 or below are ready";
    EXPECT_EQ(engine.countLogged(kOnlineSaveLine), 1);
    EXPECT_TRUE(gn::settings().getBool("LogoStart"));
}

// The upload belongs to an active account only.
TEST_F(SetupTest, WithoutAnActiveAccountNothingIsUploaded) {
    gn::settings().setBool("Login", false);
    HelloWorld* scene = enterAndLoad();
    EXPECT_TRUE(built(scene));
    // The cooldown still advances, which shows the run took the path that can upload. Login alone
    // keeps the upload line out of the log.
    EXPECT_EQ(engine.countLogged("freeVidioTime2 = -1"), 1);
    EXPECT_FALSE(engine.logged(kOnlineSaveLine));
}

TEST_F(SetupTest, OnlyTheThirdCompletionBuildsInEveryOrder) {
    // std::next_permutation visits all six orders only when it starts from the sorted one. It
    // returns false after 2, 1, 0, and that ends the loop.
    std::array<int, 3> order{0, 1, 2};
    do {
        // Each pass expects exactly one build line, so nothing logged by the pass before may
        // remain. The placeholder images and the player's data are set up again after the reset.
        engine.reset();
        engine.usePlaceholderImages();
        presetPlayer();
        HelloWorld* scene = enterFromElsewhere();
        requestTextures(scene);
        // The lobby's own requests are dropped; the completions come here in the order tried.
        gn::TextureCache& cache = gn::TextureCache::shared();
        (void)cache.waitForWorker(std::chrono::milliseconds(2000));
        // The worker is given up to two seconds before the requests are dropped, so a load still
        // under way does not complete the batch behind the loop's back.
        cache.discardPendingRequests();
        const std::array<const char*, 3> textures{"TITLE_01.png", "TITLE_Character.png", "Common_Check.png"};
        // The check comes before each completion, so the lobby is seen unbuilt after none, one and
        // two of them. With order 2, 0, 1 the textures arrive as Common_Check, TITLE_01,
        // TITLE_Character, and the build belongs to the last.
        for (std::size_t step = 0; step < order.size(); ++step) {
            EXPECT_FALSE(built(scene)) << "before completion " << step + 1;
            scene->textureBatch.complete(cache.addImage(textures[order[step]]));
        }
        EXPECT_TRUE(built(scene)) << "order " << order[0] << order[1] << order[2];
        EXPECT_EQ(engine.countLogged(kBuiltLine), 1);
        // The text stops before the value, so a second advance would be counted whatever number it
        // logged.
        EXPECT_EQ(engine.countLogged("freeVidioTime1 = "), 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SetupTest, ACompletionAfterTheLobbyHasLeftFindsNothingToDo) {
    // No pointer to the lobby is kept, because the scene switch below takes it away. The later
    // checks go by the log and the cache instead.
    requestTextures(enterFromElsewhere());
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 3u);
    // The player moves on before the textures come: completions wait while the director is
    // paused, the scene switch does not.
    gn::Director& director = gn::Director::shared();
    director.pause();
    director.replaceScene(gn::Scene::create());
    engine.stepFrames(1);
    // Completions may come through only now that the lobby is gone. Resuming before the frame that
    // switches scenes could let them reach it while it still runs.
    director.resume();
    EXPECT_EQ(lobby(), nullptr);
    engine.finishTextureLoads();
    // Two more frames give a late callback the chance to show itself before the log is checked for
    // a build.
    engine.stepFrames(2);
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 0u);
    EXPECT_FALSE(engine.logged(kBuiltLine));
}

TEST_F(SetupTest, TheBuildReadsTheHeroesAndTheServantAndCountsTheLevelsEveryTime) {
    // The levels include 0 and 50, and their sum is what the counter must show: 12 + 0 + 3 + 50 +
    // 0 + 1 = 66.
    const std::array<int, 6> levels{12, 0, 3, 50, 0, 1};
    const std::array<int, 6> experience{1000, 0, 70, 123456, 5, 9};
    for (int hero = 1; hero <= 6; ++hero) {
        // The store numbers the heroes from 1 to 6, while the scene's arrays and the log lines
        // checked below run from 0 to 5.
        save("DB_Lv", levels[hero - 1], hero);
        save("DB_Exp", experience[hero - 1], hero);
    }
    save("DB_UnitSlot", 8);
    // The servant's level and life are stored under the slot number, so the build has to read
    // DB_UnitSlot first to find the 17 and the 4 kept under 8.
    save("DB_UnitLv", 17, 8);
    save("DB_UnitLife", 4, 8);
    save("DB_Mission", 30);
    // This value is wrong on purpose: the counter has to be replaced by the sum, not raised by it
    // or left alone.
    save("ACHV_Num", 999, 16);

    HelloWorld* scene = enterFromTitle();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scene->gi_valtrixLv[i], levels[i]);
        EXPECT_EQ(scene->gi_valtrixExp[i], experience[i]);
        EXPECT_TRUE(engine.logged("DB_Lv " + std::to_string(i) + " = " + std::to_string(levels[i])));
        EXPECT_TRUE(engine.logged("DB_Exp " + std::to_string(i) + " = " + std::to_string(experience[i])));
    }
    EXPECT_EQ(scene->gi_valtrixCount, 6);
    EXPECT_EQ(load("ACHV_Num", 16), 66) << "the counter follows the heroes, whatever it held";
    EXPECT_EQ(scene->gi_unitSlot, 8);
    EXPECT_EQ(scene->gi_unitLv, 17);
    EXPECT_EQ(scene->gi_unitLife, 4);
    EXPECT_EQ(scene->gi_mission, 30);

    // Built again with nothing changed, the counter is written again all the same.
    save("ACHV_Num", 5, 16);
    enterFromTitle();
    EXPECT_EQ(load("ACHV_Num", 16), 66);
}

TEST_F(SetupTest, EditedLevelsTooLargeToAddUpDoNotOverflowTheCounter) {
    // Six times 2,000,000,000 is 12,000,000,000, and the first two heroes alone exceed a 32-bit
    // int. The counter is expected to stop at the largest int, 2,147,483,647, rather than wrap to
    // a negative number.
    for (int hero = 1; hero <= 6; ++hero) save("DB_Lv", 2'000'000'000, hero);
    enterFromTitle();
    EXPECT_EQ(load("ACHV_Num", 16), 2'147'483'647);
}

TEST_F(SetupTest, AStoredChoiceThatNamesNoHeroShowsTheFirstHero) {
    // The stored choice counts heroes from 1 and the shown index from 0, so a stored 4 shows index
    // 3. A missing choice and a stored 0 fall back to the first hero silently, while 7, -2 and
    // 2,000,000,000 fall back with a log line.
    struct Case {
        bool stored;
        int choice, shown;
        bool logged;
    };
    for (const Case& c : {Case{false, 0, 0, false}, Case{true, 0, 0, false}, Case{true, 1, 0, false},
                          Case{true, 4, 3, false}, Case{true, 6, 5, false}, Case{true, 7, 0, true},
                          Case{true, -2, 0, true}, Case{true, 2'000'000'000, 0, true}}) {
        engine.reset();
        engine.usePlaceholderImages();
        // Only the language is set after the reset, since the first case needs a store without
        // DB_Choice.
        gn::settings().setInt("Language", 2);
        if (c.stored) save("DB_Choice", c.choice);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gi_choiceValtrix, c.shown) << "DB_Choice " << c.choice;
        // gi_choice keeps the numbering from 1 beside the index from 0, and after a fallback it
        // must follow the hero shown, not the number stored.
        EXPECT_EQ(scene->gi_choice, c.shown + 1);
        EXPECT_EQ(engine.logged("is no hero"), c.logged) << "DB_Choice " << c.choice;
        EXPECT_EQ(scene->gp_valtrixLayer[c.shown]->getPosition(), gn::Vec2(0, 0));
    }
}

TEST_F(SetupTest, TheLobbyKeepsTheExperienceTableAndLogsItsLevels) {
    HelloWorld* scene = enterFromTitle();
    EXPECT_EQ(scene->Knight_Exp[0], 99'999'999);
    // Entries 1 to 49 follow the formula: entry 1 is 1600 + 4800 = 6400, and entry 49 is 1600 *
    // 2401 + 4800 = 3,846,400.
    for (long long n = 1; n <= 49; ++n) {
        EXPECT_EQ(scene->Knight_Exp[n], 1600 * n * n + 4800);
        EXPECT_EQ(engine.countLogged("Knight_Exp[" + std::to_string(n) +
                                     "] = " + std::to_string(1600 * n * n + 4800)),
                  1);
    }
    // Like entry 0, the last entry stands outside the formula, which would give 4,004,800 here.
    // Neither end is logged.
    EXPECT_EQ(scene->Knight_Exp[50], 1'215'752'191);
    EXPECT_FALSE(engine.logged("Knight_Exp[0]"));
    EXPECT_FALSE(engine.logged("Knight_Exp[50]"));
}

TEST_F(SetupTest, TheOpeningListensToPurchasesSignsInAndNamesTheScreen) {
    gameServices->setSignedInAnswer(true);
    HelloWorld* scene = enterFromTitle();
    const auto& calls = purchases->calls();
    // The size must be asserted first, because size() - 2 on an unsigned count would wrap round
    // for a shorter list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, gn::RecordingPurchases::Call::Kind::Refresh);
    EXPECT_EQ(calls.back().kind, gn::RecordingPurchases::Call::Kind::SetListener);
    EXPECT_EQ(purchases->listener(), scene);
    ASSERT_FALSE(gameServices->calls().empty());
    EXPECT_EQ(gameServices->calls().front().kind, gn::RecordingGameServices::Call::Kind::SignIn);
    EXPECT_TRUE(scene->gb_signIn);
    ASSERT_FALSE(analytics->screenNames().empty());
    EXPECT_EQ(analytics->screenNames().back(), "TitleScreen");

    // The signed-in flag is the service's answer, not the request's.
    gameServices->setSignedInAnswer(false);
    EXPECT_FALSE(enterFromTitle()->gb_signIn);
}

TEST_F(SetupTest, LeavingStopsTheLobbyHearingPurchasesAndKeys) {
    HelloWorld* scene = enterFromTitle();
    // This reference keeps the lobby alive after the scene switch, so its keyboard flag can still
    // be read below.
    gn::RefPtr<HelloWorld> keep(scene);
    engine.runScene(gn::Scene::create());
    EXPECT_EQ(purchases->listener(), nullptr);
    EXPECT_EQ(purchases->calls().back().kind, gn::RecordingPurchases::Call::Kind::RemoveListener);
    EXPECT_FALSE(scene->isKeyboardEnabled());
}

TEST_F(SetupTest, TheBackgroundAndItsParticlesComeFirst) {
    HelloWorld* scene = enterFromTitle();
    const auto& children = scene->getChildren();
    // The two indexes below are valid only with at least two children, so a shorter list has to
    // stop the test here.
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(imageOf(children[0].get()), "Main_Background.png");
    EXPECT_EQ(children[0]->getPosition(), gn::Vec2(568, 320));
    EXPECT_FLOAT_EQ(children[0]->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(children[1]->getScale(), 1.5f);
    EXPECT_EQ(children[1]->getLocalZOrder(), 1);
}

}  // namespace
}  // namespace gravenook::test
