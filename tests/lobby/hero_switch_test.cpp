// Switching heroes with the arrow (the wrap after the last hero, the guard while a switch runs,
// the arrow's flash, the locked hero's panel and price) and unlocking the shown hero: with
// enough diamonds and with too few, signed in and out.
#include "LobbyTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ProgressTimer.h"
#include "shell/GameServiceIds.h"
#include "support/RecordingSettingsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kArrow{254, 119};
constexpr gn::Color4B kWhite{255, 255, 255, 255};
constexpr gn::Color4B kRed{255, 0, 0, 255};

// How many times the save store's (name, index) was written.
int writesOf(const RecordingSettingsStore& store, const std::string& name, int index) {
    // The write log is matched against the converted name that SaveStore::storedName gives, not
    // the plain one. The last argument is fixed at 0, so a write under another second index is not
    // counted.
    const std::string stored = SaveStore::storedName(name, index, 0);
    int count = 0;
    for (const std::string& written : storedNamesOf(store.writes())) count += written == stored ? 1 : 0;
    return count;
}

// The fixture for switching: it fixes six levels and the chosen hero before the lobby is built,
// then tests drive the arrow by taps and simulated time. A level of 0 stands for a locked hero.
class HeroSwitchTest : public LobbyTest {
protected:
    // Heroes 1 to 6 at the given levels; hero `shown` chosen.
    HelloWorld* enterWith(const std::array<int, 6>& levels, int shown) {
        // Heroes are numbered from 1 in the save but from 0 in the array, so hero 4's level is
        // levels[3]. The saves come before the scene is entered, so the lobby is built from them.
        for (int hero = 1; hero <= 6; ++hero) save("DB_Lv", levels[hero - 1], hero);
        // DB_Choice counts from 1 while the scene's gi_choiceValtrix counts from 0: a stored 6 is
        // index 5 on screen.
        save("DB_Choice", shown);
        return enterFromTitle();
    }
    // Counts over the whole call log, so a test that enters the lobby more than once takes a count
    // beforehand and compares the difference.
    int achievementUnlocks(const std::string& id) const {
        int count = 0;
        for (const auto& call : gameServices->calls())
            count += call.kind == gn::RecordingGameServices::Call::Kind::Unlock && call.id == id ? 1 : 0;
        return count;
    }
};

TEST_F(HeroSwitchTest, TheArrowSwitchesFromTheLastHeroToTheFirst) {
    HelloWorld* scene = enterWith({1, 1, 1, 1, 1, 1}, 6);
    // Sounds played on the way into the lobby are dropped here, so the count of 1 below belongs to
    // the tap.
    audio->clearCalls();
    engine.tap(kArrow);
    // Index 5 is followed by 0. The index and the guard flag change at the tap itself, before any
    // time has passed for the slides.
    EXPECT_EQ(scene->gi_choiceValtrix, 0);
    EXPECT_TRUE(scene->gb_valtrixChange);
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    // The old hero slides out in 0.3 s while the new one waits.
    engine.advanceSeconds(0.25);
    // The slide runs from 0 to -830, so -600 at 0.25 s of 0.3 s is a loose bound: it proves the
    // layer is nearly out without fixing the exact curve.
    EXPECT_LT(scene->gp_valtrixLayer[5]->getPositionX(), -600);
    EXPECT_EQ(scene->gp_valtrixLayer[0]->getPosition(), gn::Vec2(-830, 0));
    EXPECT_TRUE(scene->gp_valtrixInfo[5]->isVisible());
    // Now 0.35 s after the tap, just past the first slide. The old hero is parked and the cards
    // have changed over, while the new layer has left -830 but not yet arrived.
    engine.advanceSeconds(0.1);
    EXPECT_EQ(scene->gp_valtrixLayer[5]->getPosition(), gn::Vec2(-830, 0));
    EXPECT_EQ(scene->gp_valtrixName[5]->getOpacity(), 0);
    EXPECT_GT(scene->gp_valtrixLayer[0]->getPositionX(), -830);
    EXPECT_FALSE(scene->gp_valtrixInfo[5]->isVisible());
    EXPECT_TRUE(scene->gp_valtrixInfo[0]->isVisible());
    // At 0.65 s the flag must be down, but the layer's resting place is checked only at 0.8 s. The
    // end of the guard is therefore tied to the name's fade and not to the slide.
    engine.advanceSeconds(0.3);
    EXPECT_EQ(scene->gp_valtrixName[0]->getOpacity(), 255);
    EXPECT_FALSE(scene->gb_valtrixChange) << "the switch ends when the new name is in";
    engine.advanceSeconds(0.15);
    EXPECT_EQ(scene->gp_valtrixLayer[0]->getPosition(), gn::Vec2(0, 0));
    // The five heroes not shown wait off screen at -830, from where the next switch slides one in.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(scene->gp_valtrixLayer[i]->getPosition(), gn::Vec2(-830, 0)) << i;
}

TEST_F(HeroSwitchTest, ATapOnTheArrowDuringASwitchIsIgnored) {
    HelloWorld* scene = enterWith({1, 1, 1, 1, 1, 1}, 1);
    audio->clearCalls();
    engine.tap(kArrow);
    // The second tap falls at about 0.4 s, inside the guard, and the third at about 0.7 s, after
    // it. Without the guard the index would already be 2 at the next check.
    engine.advanceSeconds(0.4);
    engine.tap(kArrow);
    EXPECT_EQ(scene->gi_choiceValtrix, 1) << "no second switch within 0.6 s";
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    engine.advanceSeconds(0.3);
    engine.tap(kArrow);
    EXPECT_EQ(scene->gi_choiceValtrix, 2);
    // The ignored tap made no sound either: three taps, two switches, two effects.
    EXPECT_EQ(effectCount("IE01.wav"), 2);
}

TEST_F(HeroSwitchTest, TheArrowFlashesOnATapThatSwitches) {
    HelloWorld* scene = enterWith({1, 1, 1, 1, 1, 1}, 1);
    gn::Sprite* highlight = scene->gp_valtrixChangeIn.get();
    EXPECT_EQ(imageOf(highlight), "Main_ChChange_In.png");
    EXPECT_EQ(highlight->getPosition(), gn::Vec2(254, 119));
    EXPECT_EQ(highlight->getOpacity(), 0);
    // The highlight must be full at 0.1 s and at 0.35 s and gone by 0.5 s, so the checks bracket a
    // quick fade in, a hold and a fade out.
    engine.tap(kArrow);
    engine.advanceSeconds(0.1);
    EXPECT_EQ(highlight->getOpacity(), 255);
    engine.advanceSeconds(0.25);
    EXPECT_EQ(highlight->getOpacity(), 255);
    engine.advanceSeconds(0.15);
    EXPECT_EQ(highlight->getOpacity(), 0);

    // A tap during the switch does not flash it again.
    engine.tap(kArrow);
    // About 0.52 s after the first tap, the flash is over but the 0.6 s guard still holds, which
    // is the gap this check needs.
    engine.advanceSeconds(0.02);
    EXPECT_EQ(highlight->getOpacity(), 0);
}

// The second hero costs 119 diamonds, and the label reads "held/price". It is white when the purse
// covers the price and red when it does not.
TEST_F(HeroSwitchTest, ALockedHeroKeepsItsPanelOpenWithThePriceAgainstTheDiamondsHeld) {
    struct Case {
        int diamonds;
        const char* price;
        gn::Color4B colour;
    };
    // The limit is inclusive: 119 held against 119 is white, and one fewer is red. 500 and 0 cover
    // the two sides well away from the limit.
    for (const Case& c : {Case{119, "119/119", kWhite}, Case{118, "118/119", kRed},
                          Case{500, "500/119", kWhite}, Case{0, "0/119", kRed}}) {
        SCOPED_TRACE(c.price);
        // 7 is a value no case uses, so a purse read at entry and kept would fail the gi_cash
        // check after the switch.
        save("DB_CASH", 7);
        // Just hero 2 is locked, so the first tap lands on a locked hero and the second on hero 3,
        // which is unlocked.
        HelloWorld* scene = enterWith({1, 0, 1, 1, 1, 1}, 1);
        save("DB_CASH", c.diamonds);  // the diamonds held are read again at the switch
        engine.tap(kArrow);
        EXPECT_TRUE(scene->gp_infoOn->isVisible());
        EXPECT_TRUE(scene->gp_lockMenu->isVisible());
        EXPECT_TRUE(scene->gp_cashMenu->isVisible());
        EXPECT_TRUE(scene->gp_lockPrice->isVisible());
        EXPECT_EQ(scene->gi_cash, c.diamonds);
        EXPECT_EQ(scene->gp_lockPrice->getString(), c.price);
        EXPECT_EQ(scene->gp_lockPrice->getTextColor(), c.colour);
        // A locked hero shows level 0 and an empty gauge.
        EXPECT_EQ(scene->gp_infoLabel[0]->getString(), "0");
        EXPECT_EQ(scene->gp_expGauge->getPercentage(), 0);
        // The panel closes, then opens again.
        engine.advanceSeconds(0.2);
        EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
        // This brings the time to 0.65 s, which lets the panel come back to x 0 and also outlasts
        // the switch guard, so the next tap on the arrow counts.
        engine.advanceSeconds(0.45);
        EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(0, 0));

        // The info button cannot close a locked hero's panel.
        engine.tap({60, 547});
        EXPECT_TRUE(scene->gp_infoOn->isVisible());

        // Moving on to an unlocked hero closes it and puts the lock away.
        engine.tap(kArrow);
        EXPECT_FALSE(scene->gp_infoOn->isVisible());
        EXPECT_FALSE(scene->gp_lockMenu->isVisible());
        EXPECT_FALSE(scene->gp_cashMenu->isVisible());
        EXPECT_FALSE(scene->gp_lockPrice->isVisible());
        // White is restored when the lock is put away, which matters for the two cases that had
        // turned the label red.
        EXPECT_EQ(scene->gp_lockPrice->getTextColor(), kWhite);
        engine.advanceSeconds(0.25);
        EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
        engine.advanceSeconds(0.4);
    }
}

TEST_F(HeroSwitchTest, ReachingTheSecondHeroReportsItsAchievementOnlyWhenSignedIn) {
    for (const bool signedIn : {true, false}) {
        gameServices->setSignedInAnswer(signedIn);
        // Comparing against this count keeps the check right whatever an earlier pass has left in
        // the log.
        const int before = achievementUnlocks(gameServiceIds::achvHero2);
        HelloWorld* scene = enterWith({1, 1, 1, 1, 1, 1}, 1);
        engine.tap(kArrow);
        EXPECT_EQ(scene->gi_choiceValtrix, 1);
        EXPECT_EQ(achievementUnlocks(gameServiceIds::achvHero2) - before, signedIn ? 1 : 0);
        // 0.7 s outlasts the 0.6 s guard, so the next tap can move on to the third hero.
        engine.advanceSeconds(0.7);
        engine.tap(kArrow);  // the third hero has no such report
        EXPECT_EQ(achievementUnlocks(gameServiceIds::achvHero2) - before, signedIn ? 1 : 0);
        EXPECT_EQ(achievementUnlocks(gameServiceIds::achvHero3), 0);
    }
}

// Puts a recording settings store under the lobby, so a test can tell a value left alone from one
// written back unchanged, which a plain load cannot show.
class UnlockTest : public HeroSwitchTest {
protected:
    UnlockTest() {
        auto store = std::make_unique<RecordingSettingsStore>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The installed settings own the store, and this pointer merely borrows it.
        writes = store.get();
        gn::installSettings(std::move(store));
        // The player is preset after the swap, so anything this saves lands in the recording store
        // and not in the one it replaced.
        presetPlayer();
    }
    RecordingSettingsStore* writes = nullptr;
};

TEST_F(UnlockTest, EnoughDiamondsUnlockTheShownHeroAndCloseThePanel) {
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        gameServices->setSignedInAnswer(signedIn);
        const int reported = achievementUnlocks(gameServiceIds::achvHero4);
        save("DB_CASH", 200);
        HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0}, 1);
        save("DB_Lv", 0, 4);
        save("ACHV_Num", 7, 16);  // the counter as an achievement claim may have left it
        // Three switches lead from index 0 to index 3. Each waits 0.7 s because a tap within the
        // 0.6 s guard would be dropped and leave another hero shown.
        for (int i = 0; i < 3; ++i) {
            engine.tap(kArrow);  // on to Zion
            engine.advanceSeconds(0.7);
        }
        // These are ASSERTs because test() acts on the shown hero: with another one on screen
        // every number below would be about the wrong purchase.
        ASSERT_EQ(scene->gi_choiceValtrix, 3);
        ASSERT_TRUE(scene->gp_infoOn->isVisible());

        // The purchase is called directly, without going through the confirmation. It works on the
        // hero shown at this moment.
        scene->test();
        // The fourth hero costs 159, so 200 diamonds leave 41. Both the save and the scene's own
        // copy must follow.
        EXPECT_EQ(load("DB_CASH"), 41);
        EXPECT_EQ(scene->gi_cash, 41);
        EXPECT_EQ(load("DB_Lv", 4), 1);
        // The same hero is number 4 in the save and index 3 in the scene's array.
        EXPECT_EQ(scene->gi_valtrixLv[3], 1);
        EXPECT_EQ(load("ACHV_Num", 16), 8);
        EXPECT_EQ(achievementUnlocks(gameServiceIds::achvHero4) - reported, signedIn ? 1 : 0);
        EXPECT_EQ(load("DB_Choice"), 1) << "the unlocked hero is stored only when the player leaves";
        // The panel closes with the lock put away, and the labels show the new level.
        EXPECT_FALSE(scene->gp_infoOn->isVisible());
        EXPECT_FALSE(scene->gp_lockMenu->isVisible());
        EXPECT_FALSE(scene->gp_cashMenu->isVisible());
        EXPECT_FALSE(scene->gp_lockPrice->isVisible());
        EXPECT_EQ(scene->gp_infoLabel[0]->getString(), "1");
        engine.advanceSeconds(0.25);
        EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
        // An unlocked hero's panel can now be closed and opened with the info button.
        engine.tap({60, 547});
        EXPECT_TRUE(scene->gp_infoOn->isVisible());
    }
}

TEST_F(UnlockTest, DiamondsSpentSinceTheConfirmationOpenedBuyNothing) {
    gameServices->setSignedInAnswer(true);
    save("DB_CASH", 500);
    HelloWorld* scene = enterWith({1, 0, 1, 1, 1, 1}, 1);
    engine.tap(kArrow);  // on to Veronica, 119 diamonds
    engine.advanceSeconds(0.7);
    save("DB_CASH", 118);  // spent elsewhere while the question was open
    save("ACHV_Num", 5, 16);
    // Both counts are taken after the saves above, which go through the same store, so a later
    // difference comes from test() alone.
    const int cashWrites = writesOf(*writes, "DB_CASH", 0);
    const int counterWrites = writesOf(*writes, "ACHV_Num", 16);

    scene->test();
    // 118 is one short of the price. Had the 500 seen at the switch been trusted, the hero would
    // be bought and the purse set to 381.
    EXPECT_EQ(load("DB_CASH"), 118);
    EXPECT_EQ(writesOf(*writes, "DB_CASH", 0), cashWrites) << "the purse is not touched";
    EXPECT_EQ(load("DB_Lv", 2), 0);
    EXPECT_EQ(scene->gi_valtrixLv[1], 0);
    EXPECT_EQ(load("ACHV_Num", 16), 5);
    EXPECT_EQ(writesOf(*writes, "ACHV_Num", 16), counterWrites + 1) << "the counter is stored in every case";
    EXPECT_EQ(achievementUnlocks(gameServiceIds::achvHero2), 0);
    // The panel closes all the same.
    EXPECT_FALSE(scene->gp_infoOn->isVisible());
    EXPECT_FALSE(scene->gp_lockMenu->isVisible());
    EXPECT_FALSE(scene->gp_lockPrice->isVisible());
    engine.advanceSeconds(0.25);
    EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
}

// The first hero is saved at level 0 with ample diamonds, so neither its level nor the purse can
// be what stops the purchase. A price of 0 means not for sale, not free.
TEST_F(UnlockTest, TheFirstHeroHasNoPriceAndIsNeverBought) {
    save("DB_CASH", 1000);
    HelloWorld* scene = enterWith({0, 1, 1, 1, 1, 1}, 1);
    scene->test();
    EXPECT_EQ(load("DB_CASH"), 1000);
    EXPECT_EQ(load("DB_Lv", 1), 0);
    // heroUnlockPrice takes the index from 0: 5 is the last hero, and 6, just past the end, gives
    // 0 as the first hero does.
    EXPECT_EQ(HelloWorld::heroUnlockPrice(0), 0);
    EXPECT_EQ(HelloWorld::heroUnlockPrice(5), 209);
    EXPECT_EQ(HelloWorld::heroUnlockPrice(6), 0);
}

}  // namespace
}  // namespace gravenook::test
