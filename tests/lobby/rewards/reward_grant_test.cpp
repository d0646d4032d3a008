// Granting rewards on the lobby's reward panel: every reward name into its store value with its
// icon and amount on time, the souls' counters and game-services reports, the hero unlock, an
// unknown name and amount 0; a chain paid whole on the press with its steps shown in time, two
// chains at once, a chain kept whole when the lobby is left; and the panel's rest state after a
// single reward.
#include "lobby/LobbyTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SkeletonNode.h"
#include "shell/GameServiceIds.h"
#include "support/RecordingSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using Call = gn::RecordingGameServices::Call;

// A grant has two sides that are checked apart: the stored value, read back with load(), and the
// panel, read from the scene's nodes while engine time is stepped. The stored value changes at the
// call, the panel over the following 1.7 s.
class RewardGrantTest : public LobbyTest {
protected:
    // Every icon of the panel with its image, to tell which one pops.
    static std::vector<gn::Sprite*> icons(const HelloWorld* scene) {
        // The order is cash, soul, key, tickets, items, with the hero icons at the end of
        // gp_rewardItem. popping() reports its images in this order.
        std::vector<gn::Sprite*> all{scene->gp_rewardCash.get(), scene->gp_rewardSoul.get(),
                                     scene->gp_rewardKey.get()};
        for (const auto& icon : scene->gp_rewardTicket) all.push_back(icon.get());
        for (const auto& icon : scene->gp_rewardItem) all.push_back(icon.get());
        return all;
    }
    // The images of the icons not at rest (scale above 0).
    static std::vector<std::string> popping(const HelloWorld* scene) {
        // Icons rest at scale 0 and are not made invisible, so the scale tells which one is in
        // use. Comparing the result with a one-element list also proves that no other icon moves.
        std::vector<std::string> shown;
        for (const gn::Sprite* icon : icons(scene))
            if (icon->getScale() > 0) shown.push_back(imageOf(icon));
        return shown;
    }
    // Takes the size of the call list noted earlier and returns copies of what was added since.
    // The min() keeps the start inside the list if it has become shorter than the mark.
    std::vector<Call> callsSince(std::size_t from) const {
        const auto& calls = gameServices->calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end()};
    }
    // Steps frame by frame until `granted` holds; the time since `start` it took.
    double secondsUntil(double start, const std::function<bool()>& granted, double limit = 6.0) {
        while (!granted() && engine.now() - start < limit) engine.stepFrames(1);
        // Time counts from `start` and not from this call, so several waits in a row can share one
        // origin. If the condition never holds, the loop ends at the limit and the caller's time
        // check fails instead of hanging.
        return engine.now() - start;
    }
};

TEST_F(RewardGrantTest, ThePanelIsBuiltAtRest) {
    HelloWorld* scene = enterFromTitle();
    EXPECT_EQ(imageOf(scene->gp_rewardPopup.get()), "Stage_background_popup.png");
    EXPECT_EQ(scene->gp_rewardPopup->getPosition(), gn::Vec2(568, 320));
    EXPECT_FLOAT_EQ(scene->gp_rewardPopup->getScale(), 1.25f);
    // The pieces rest in different ways: the popup at opacity 0, the icons at scale 0, the light
    // and the amount invisible. A check for rest has to ask each piece in its own way.
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    EXPECT_FALSE(scene->gp_rewardLight->isVisible());
    EXPECT_EQ(scene->gp_rewardLight->getCurrentAnimation(0), "Mv");
    EXPECT_TRUE(popping(scene).empty());
    for (const gn::Sprite* icon : icons(scene)) EXPECT_EQ(icon->getPosition(), gn::Vec2(568, 320));
    // Item icon i shows picture i + 3 up to index 9, so 0 gives 03 and 9 gives 12. From index 10
    // the hero pictures follow as i - 8, so 10 gives 02 and 14 gives 06.
    EXPECT_EQ(imageOf(scene->gp_rewardItem[0].get()), "Achv_Item03.png");
    EXPECT_EQ(imageOf(scene->gp_rewardItem[9].get()), "Achv_Item12.png");
    EXPECT_EQ(imageOf(scene->gp_rewardItem[10].get()), "Achv_Ch02.png");
    EXPECT_EQ(imageOf(scene->gp_rewardItem[14].get()), "Achv_Ch06.png");
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "0");
    EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
    EXPECT_EQ(scene->gp_rewardAmount->getPosition(), gn::Vec2(558, 250));
    EXPECT_EQ(scene->gp_rewardAmount->getAnchorPoint(), gn::Vec2(0, 0.5f));
    EXPECT_EQ(scene->gp_rewardAmount->getFontSize(), 23);
    // Over the achievement popup, under the mode panel.
    EXPECT_EQ(scene->gp_rewardPopup->getLocalZOrder(), 4);
}

TEST_F(RewardGrantTest, EveryNameFillsItsStoreValueAndPopsItsIconWithTheAmountOnTime) {
    struct Case {
        std::string name;
        std::string key;
        int index;
        std::string icon;
    };
    // A reward name is not always its store key: the three ticket names share DB_Gotcha under the
    // indexes 0 to 2, DB_SOUL fills DB_GOLD and DB_Key fills DB_KEY.
    std::vector<Case> cases{{"DB_CASH", "DB_CASH", 0, "Achv_Diamond2.png"},
                            {"DB_Gotcha", "DB_Gotcha", 0, "Achv_UnitTicket01.png"},
                            {"DB_Gotcha2", "DB_Gotcha", 1, "Achv_UnitTicket02.png"},
                            {"DB_Gotcha3", "DB_Gotcha", 2, "Achv_UnitTicket03.png"},
                            {"DB_SOUL", "DB_GOLD", 0, "Achv_Soul2.png"},
                            {"DB_Key", "DB_KEY", 0, "Achv_Key.png"}};
    // Item n is stored at index n + 2 and uses the picture of that same number: DB_Item1 goes to
    // index 3 with Achv_Item03.png, DB_Item10 to index 12 with Achv_Item12.png.
    for (int item = 1; item <= 10; ++item) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "Achv_Item%02d.png", item + 2);
        cases.push_back({"DB_Item" + std::to_string(item), "DB_ItemList", item + 2, icon});
    }
    HelloWorld* scene = enterFromTitle();
    // One lobby serves all the cases, so every round must run until its icon is back at rest;
    // otherwise the next round would find two icons popping.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 7 tells adding from overwriting: 7 + 3 must give 10. The value is saved
        // after the lobby was built, so the grant has to work from the store as it is at the call.
        save(c.key, 7, c.index);
        scene->getAchvReward(c.name, 3);
        EXPECT_EQ(load(c.key, c.index), 10);
        EXPECT_EQ(scene->gp_rewardAmount->getString(), "3");
        engine.advanceSeconds(0.25);
        // At 0.25 s the icon is already growing while the amount is still hidden. The assert stops
        // the case here if the wrong icon pops, since the timing checks below depend on it.
        ASSERT_EQ(popping(scene), std::vector<std::string>{c.icon});
        EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
        engine.advanceSeconds(0.1);  // 0.35 s: grown past 1, the amount shown
        // The first icon is only a non-null start value; the loop replaces it with the icon whose
        // image the case names.
        gn::Sprite* icon = icons(scene)[0];
        for (gn::Sprite* candidate : icons(scene))
            if (imageOf(candidate) == c.icon) icon = candidate;
        EXPECT_GT(icon->getScale(), 1.0f);
        EXPECT_TRUE(scene->gp_rewardAmount->isVisible());
        engine.advanceSeconds(0.15);  // 0.5 s: settled
        EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
        engine.advanceSeconds(0.85);  // 1.35 s
        EXPECT_TRUE(scene->gp_rewardAmount->isVisible());
        engine.advanceSeconds(0.1);  // 1.45 s
        EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
        // The amount goes first and the icon follows: at 1.45 s the icon is still shrinking, and
        // by 1.65 s its scale is 0.
        EXPECT_GT(icon->getScale(), 0.0f);
        engine.advanceSeconds(0.2);  // 1.65 s
        EXPECT_TRUE(popping(scene).empty());
    }
    EXPECT_EQ(load("DB_Gotcha", 1, 0), 10) << "ticket 2 is stored as DB_Gotcha1";
    EXPECT_EQ(SaveStore::storedName("DB_Gotcha", 1, 0), "DB_Gotcha1");
}

TEST_F(RewardGrantTest, SoulsMoveTheirCountersAndReportWholeThousandsAndTheBoundedTotal) {
    struct Case {
        const char* what;
        int counter, lifetime, amount;
        bool signedIn;
        std::vector<Call> calls;
    };
    // An increment carries the number of whole thousands in the counter, a score carries the
    // lifetime total itself.
    const auto step = [](int n) { return Call{Call::Kind::Increment, gameServiceIds::achvGold, n}; };
    const auto score = [](int total) {
        return Call{Call::Kind::Score, gameServiceIds::boardLifetimeGold, total};
    };
    // The thousands are taken after adding: 1500 + 1000 = 2500 gives 2 steps, and 0 + 999 gives
    // none, in which case no increment is sent at all. The score is sent up to a total of
    // 16,478,311; with one soul more, 16,478,312, it is left out while the 5 steps of counter 5001
    // still go. Signed out, nothing is sent.
    const std::vector<Case> cases{
        {"thousands", 1500, 100, 1000, true, {step(2), score(1100)}},
        {"below a thousand", 0, 0, 999, true, {score(999)}},
        {"total at the bound", 5000, 16'478'310, 1, true, {step(5), score(16'478'311)}},
        {"total past the bound", 5000, 16'478'311, 1, true, {step(5)}},
        {"signed out", 1500, 100, 1000, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameServices->setSignedInAnswer(c.signedIn);
        save("DB_GOLD", 50);
        save("ACHV_Num", c.counter, 10);
        save("DB_Profile", c.lifetime, 9);
        HelloWorld* scene = enterFromTitle();
        // The mark is taken after the lobby is entered, so calls made on the way in are not
        // counted as the grant's.
        const std::size_t before = gameServices->calls().size();
        scene->getAchvReward("DB_SOUL", c.amount);
        // These hold for the signed-out case and the one past the bound too: the limits apply to
        // the reports, not to what the player is paid.
        EXPECT_EQ(load("DB_GOLD"), 50 + c.amount);
        EXPECT_EQ(load("ACHV_Num", 10), c.counter + c.amount);
        // Store index 10 of ACHV_Num is element 9 of the scene's array. Store and scene copy must
        // move together, or the lobby would go on with an old count.
        EXPECT_EQ(scene->gi_achvNum[9], c.counter + c.amount);
        EXPECT_EQ(load("DB_Profile", 9), c.lifetime + c.amount);
        EXPECT_EQ(scene->gi_profile9, c.lifetime + c.amount);
        EXPECT_EQ(callsSince(before), c.calls);
    }
    // The counter keeps its thousands: one soul more reports them all again.
    gameServices->setSignedInAnswer(true);
    // 2500 + 1 = 2501 still holds two whole thousands, so a single soul sends 2 steps again,
    // beside a lifetime total of 1.
    save("ACHV_Num", 2500, 10);
    save("DB_Profile", 0, 9);
    HelloWorld* scene = enterFromTitle();
    const std::size_t before = gameServices->calls().size();
    scene->getAchvReward("DB_SOUL", 1);
    EXPECT_EQ(callsSince(before), (std::vector<Call>{step(2), score(1)}));
    EXPECT_EQ(load("ACHV_Num", 10), 2501);
}

TEST_F(RewardGrantTest, TheHeroRewardUnlocksTheSecondHeroOnlyWhileItIsLocked) {
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        gameServices->setSignedInAnswer(signedIn);
        save("DB_Lv", 0, 2);
        HelloWorld* scene = enterFromTitle();
        save("ACHV_Num", 4, 16);  // as a claim may have left the counter since the build
        const std::size_t before = gameServices->calls().size();
        scene->getAchvReward("DB_Veronica", 5);
        // Level 0 at index 2 means the second hero is locked, and the reward raises it to 1 in the
        // store and in gi_valtrixLv[1].
        EXPECT_EQ(load("DB_Lv", 2), 1);
        EXPECT_EQ(scene->gi_valtrixLv[1], 1);
        // The result is 4 + 1, not 4 + 5: the counter moves by one whatever amount is passed, and
        // it starts from the stored 4 written after the build.
        EXPECT_EQ(load("ACHV_Num", 16), 5);
        EXPECT_EQ(scene->gp_rewardAmount->getString(), "") << "the amount is ignored";
        const std::vector<Call> unlock{{Call::Kind::Unlock, gameServiceIds::achvHero2, 0}};
        // Being signed out drops the report only; the level and the counter checked above change
        // in both rounds.
        EXPECT_EQ(callsSince(before), signedIn ? unlock : std::vector<Call>{});
        engine.advanceSeconds(0.2);
        EXPECT_EQ(popping(scene), std::vector<std::string>{"Achv_Ch02.png"});

        // Owned already: only the icon pops.
        engine.advanceSeconds(2);
        const std::size_t later = gameServices->calls().size();
        // Level 3 makes an unwanted unlock visible, because writing 1 again would take levels from
        // a hero the player already owns.
        save("DB_Lv", 3, 2);
        scene->getAchvReward("DB_Veronica", 1);
        EXPECT_EQ(load("DB_Lv", 2), 3);
        EXPECT_EQ(load("ACHV_Num", 16), 5);
        EXPECT_EQ(callsSince(later), std::vector<Call>{});
        engine.advanceSeconds(0.2);
        EXPECT_EQ(popping(scene), std::vector<std::string>{"Achv_Ch02.png"});
        engine.advanceSeconds(2);
    }
}

TEST_F(RewardGrantTest, AnUnknownNameWritesNothingAndPopsNoIconWhileAmountZeroRewritesTheValue) {
    // The raw pointer is taken before the ownership moves to installSettings(), and it is used for
    // the rest of the test. The install has to come before presetPlayer() and save(), so that
    // their values land in this store.
    auto recording = std::make_unique<RecordingSettingsStore>();
    RecordingSettingsStore* store = recording.get();
    gn::installSettings(std::move(recording));
    presetPlayer();
    save("DB_CASH", 9);
    HelloWorld* scene = enterFromTitle();
    // Entering the lobby may write settings of its own, so the list is emptied before the grants
    // are watched.
    store->clearWrites();
    // These are near misses: DB_Cash differs from a real name only in case, DB_Item11 is one past
    // the last item, and DB_GOLD is a store key but not a reward name.
    for (const char* name : {"DB_Cash", "DB_Item11", "DB_GOLD", ""}) {
        scene->getAchvReward(name, 4);
        EXPECT_TRUE(store->writes().empty()) << name;
        EXPECT_EQ(scene->gp_rewardAmount->getString(), "4");
        engine.advanceSeconds(0.35);
        EXPECT_TRUE(popping(scene).empty()) << name;
        EXPECT_TRUE(scene->gp_rewardAmount->isVisible()) << "the amount still shows";
        // Together with the 0.35 s above this makes 1.85 s, enough for the amount to be hidden
        // again before the next name.
        engine.advanceSeconds(1.5);
    }

    // Amount 0 is not a shortcut: a known name still takes the full path, writes 9 + 0 = 9 once
    // and pops its icon.
    scene->getAchvReward("DB_CASH", 0);
    EXPECT_EQ(storedNamesOf(store->writes()), std::vector<std::string>{"DB_CASH"});
    EXPECT_EQ(load("DB_CASH"), 9);
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "0");
    engine.advanceSeconds(0.2);
    EXPECT_EQ(popping(scene), std::vector<std::string>{"Achv_Diamond2.png"});
}

TEST_F(RewardGrantTest, AChainPaysWholeOnThePressAndShowsAStepEveryOneAndAHalfSeconds) {
    HelloWorld* scene = enterFromTitle();
    const double start = engine.now();
    // DB_CASH comes twice with another reward between, so its 3 is the sum of 2 and 1, and the
    // panel has to show the two parts as separate steps.
    scene->runRewardChain({{"DB_CASH", 2}, {"DB_Key", 5}, {"DB_CASH", 1}});
    EXPECT_EQ(load("DB_CASH"), 3) << "the whole chain is stored on the press";
    EXPECT_EQ(load("DB_KEY"), 5);
    // The inner lambda outlives this call, so it copies the amount pointer and the scene pointer
    // and does not refer to the parameter.
    const auto shows = [&](const char* amount) {
        return [scene, amount] { return scene->gp_rewardAmount->getString() == amount; };
    };
    const double frame = gn::testing::EngineHarness::kFrameSeconds;
    // The steps start at 0.1 s and follow 1.5 s apart: 0.1, 1.6 and 3.1 s. The condition is looked
    // at once per frame, hence a tolerance of one frame.
    EXPECT_NEAR(secondsUntil(start, shows("2")), 0.1, frame + 1e-6);
    // The amount text is set as the step starts, while the icon grows from scale 0 and needs
    // another frame to count as popping.
    engine.stepFrames(1);
    EXPECT_EQ(popping(scene), std::vector<std::string>{"Achv_Diamond2.png"});
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
    EXPECT_NEAR(secondsUntil(start, shows("5")), 1.6, frame + 1e-6);
    EXPECT_NEAR(secondsUntil(start, shows("1")), 3.1, frame + 1e-6);
    // The popup is still opaque at the third step; it fades out once for the whole chain, at 0.2 +
    // 1.5 x 3 = 4.7 s.
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
    EXPECT_NEAR(secondsUntil(start, [&] { return scene->gp_rewardPopup->getOpacity() == 0; }), 4.7,
                frame + 1e-6)
        << "a chain of three lasts 0.2 + 1.5 x 3 s";
    EXPECT_EQ(load("DB_CASH"), 3) << "the steps show, they pay nothing more";
    EXPECT_EQ(load("DB_KEY"), 5);
}

TEST_F(RewardGrantTest, TwoChainsRunSideBySideEachShowingItsStepsAtItsOwnTime) {
    HelloWorld* scene = enterFromTitle();
    const double start = engine.now();
    scene->runRewardChain({{"DB_CASH", 1}, {"DB_CASH", 10}});
    engine.advanceSeconds(0.5);
    scene->runRewardChain({{"DB_Key", 3}});
    EXPECT_EQ(load("DB_CASH"), 11);
    EXPECT_EQ(load("DB_KEY"), 3);
    const double frame = gn::testing::EngineHarness::kFrameSeconds;
    // The second chain starts at 0.5 s and shows its step 0.1 s later, at 0.6 s. Both chains write
    // to the one amount label, so it holds whichever step came last, and the first chain's second
    // step takes it back at 1.6 s.
    EXPECT_NEAR(secondsUntil(start, [&] { return scene->gp_rewardAmount->getString() == "3"; }), 0.6,
                frame + 1e-6)
        << "the latest call's amount";
    EXPECT_NEAR(secondsUntil(start, [&] { return scene->gp_rewardAmount->getString() == "10"; }), 1.6,
                frame + 1e-6);
    // The second chain's fade-out ran last for a moment, then the first chain's fade-in is long done.
    engine.advanceSeconds(1.6);
    // This is about 3.2 s after the start, where the first chain ends: 0.2 + 1.5 x 2. The second
    // chain was over at 0.5 + 1.7 = 2.2 s.
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    EXPECT_EQ(load("DB_CASH"), 11);
    EXPECT_EQ(load("DB_KEY"), 3);
}

TEST_F(RewardGrantTest, LeavingTheLobbyDuringAChainKeepsItWholeAndPaysNothingMore) {
    HelloWorld* scene = enterFromTitle();
    scene->runRewardChain({{"DB_CASH", 1}, {"DB_Key", 2}, {"DB_SOUL", 3}});
    // At 1.0 s just the first step has been shown, the second being due at 1.6 s, so two of the
    // three rewards are still unseen when the lobby goes.
    engine.advanceSeconds(1.0);
    engine.runScene(gn::Scene::create());
    // Five seconds run past the 4.7 s of a three-step chain, so a step that survived the scene and
    // paid again would show up in the sums. From here on only the store is read, since the old
    // scene may be gone.
    engine.advanceSeconds(5);
    EXPECT_EQ(load("DB_CASH"), 1);
    EXPECT_EQ(load("DB_KEY"), 2);
    EXPECT_EQ(load("DB_GOLD"), 3);
    EXPECT_EQ(load("DB_Profile", 9), 3) << "the souls' counters once";
}

TEST_F(RewardGrantTest, ASingleRewardLeavesThePanelAtRestAfterOnePointSevenSeconds) {
    HelloWorld* scene = enterFromTitle();
    // This call gets an icon and an amount but no reward name, so it drives the panel alone. Its
    // 1.7 s match a chain of one step, 0.2 + 1.5 x 1.
    scene->showSingleReward(scene->gp_rewardCash.get(), 40);
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "40");
    engine.advanceSeconds(0.1);
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
    EXPECT_GT(scene->gp_rewardCash->getScale(), 0.0f);
    engine.advanceSeconds(1.3);  // 1.4 s
    EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
    engine.advanceSeconds(0.3);  // 1.7 s
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    // The scale is compared exactly because popping() treats anything above 0 as still in use; a
    // small remainder would count as a popping icon.
    EXPECT_EQ(scene->gp_rewardCash->getScale(), 0.0f);
    EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
    EXPECT_EQ(load("DB_CASH"), 0) << "shown, not granted";
}

}  // namespace
}  // namespace gravenook::test
