// Entering the result screen: how it classes the mode, what it credits at once and in which
// order, what it submits, its stat copies and experience table, and the two texture loads it
// waits for before it builds.
#include "data/BattleMode.h"
#include "data/HeroStats.h"
#include "data/ServantStats.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using SetupTest = ResultTest;
using Call = gn::RecordingGameServices::Call;

// Mode 0 is the main mode, 1 to 99 are time attack, and the rest, negative numbers included, falls
// to the tower. The rows sit at the edges of these ranges, so a shifted comparison shows up at 1,
// 99 or 100.
TEST_F(SetupTest, ClassesEveryModeNumberIntoOneOfThreeLayouts) {
    struct Case {
        int mode;
        ModeFamily kind;
        const char* picture;  // a picture only that layout's set-up adds
    };
    for (const Case& row : {Case{0, ModeFamily::Main, "Result_GameResult.png"},
                            Case{1, ModeFamily::TimeAttack, "Result_Essence02.png"},
                            Case{8, ModeFamily::TimeAttack, "Result_Essence02.png"},
                            Case{99, ModeFamily::TimeAttack, "Result_Essence02.png"},
                            Case{100, ModeFamily::Tower, "Result_DataBlank2.png"},
                            Case{151, ModeFamily::Tower, "Result_DataBlank2.png"},
                            Case{-1, ModeFamily::Tower, "Result_DataBlank2.png"}}) {
        restart();
        setMode(row.mode);
        GameResult* result = enter();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(BattleMode(row.mode).family(), row.kind) << row.mode;
        EXPECT_EQ(result->gi_choiceStage, row.mode);
        EXPECT_TRUE(engine.logged("gi_choiceStage = " + std::to_string(row.mode)));
        EXPECT_NE(engine.findByName(row.picture), nullptr) << row.mode;
        // The clear-box flag is already raised at the set-up, and for the time-attack family
        // alone; the main mode and the tower leave it down.
        EXPECT_EQ(result->gb_clearBox, row.kind == ModeFamily::TimeAttack) << row.mode;
    }
    restart();
    gn::settings().remove("Lmmwmk23ed");
    EXPECT_EQ(enter()->gi_choiceStage, 0) << "a missing mode shows the main mode";
    EXPECT_NE(engine.findByName("Result_GameResult.png"), nullptr);
}

// The set-up has to leave the store fully credited before any texture is loaded, so a player who
// quits early keeps the keys and essences. The paid mark goes out in the same batch and is what
// stops a second entry from crediting again.
TEST_F(SetupTest, AMainModeResultCreditsTheKeysAndEssencesAtOnceInThisOrder) {
    gn::settings().setBool("MISSION", true);
    // The main mode's score label takes its number from this setting, so 4321 must come back as
    // the label's text below.
    gn::settings().setInt("dkfmvwpevmp", 4321);
    save("DB_GetKey", 3);
    save("DB_KEY", 10);
    save("DB_GetEvent", 4);
    // Main-mode essences go to index 0 and time-attack ones to index 1. Here 6 + 4 gives 10 at
    // index 0, and the 1 at index 1 must stay as it is.
    save("DB_EventItem2", 6, 0);
    save("DB_EventItem2", 1, 1);
    GameResult* result = enter();

    // Paid in the set-up's one batch, with the hand-over's paid mark.
    EXPECT_EQ(load("DB_KEY"), 13);
    // The key hand-over is emptied once its 3 keys are added to the 10, unlike the essence
    // hand-over, which keeps its value.
    EXPECT_EQ(load("DB_GetKey"), 0);
    EXPECT_EQ(load("DB_EventItem2", 0), 10);
    EXPECT_TRUE(gn::settings().getBool("ResultPaid"));
    // The stored flag is cleared in the set-up, so later steps must use the member, which still
    // holds true.
    EXPECT_FALSE(gn::settings().getBool("MISSION"));
    EXPECT_TRUE(result->gb_mission) << "the flag keeps the value that was read";
    EXPECT_TRUE(engine.logged("true"));
    EXPECT_EQ(result->gi_key, 13);
    EXPECT_EQ(load("DB_GetEvent"), 4) << "the essence hand-over is never reset here";
    EXPECT_EQ(load("DB_EventItem2", 1), 1);
    EXPECT_EQ(analytics->screenNames(), std::vector<std::string>{"ResultScreen"});
    ASSERT_FALSE(audio->calls().empty());
    EXPECT_EQ(audio->calls().front().kind, gn::AudioCall::Kind::PlayMusic);
    EXPECT_EQ(audio->calls().front().file, "BGM004.ogg");
    EXPECT_FALSE(audio->calls().front().loop);
    ASSERT_NE(result->gp_scoreLabel, nullptr);
    EXPECT_EQ(result->gp_scoreLabel->getString(), "4321");
    EXPECT_TRUE(result->gp_scoreLabel->isVisible());

    // The same hand-over shown again pays nothing a second time.
    store->clearWrites();
    // There is no restart in between, so the store still holds the paid mark and the 4 handed-over
    // essences. Without the mark the essence count would climb from 10 to 14.
    enter();
    EXPECT_EQ(load("DB_KEY"), 13);
    EXPECT_EQ(load("DB_EventItem2", 0), 10) << "a paid hand-over credits no essences again";
}

TEST_F(SetupTest, ATimeAttackResultCreditsItsEssencesAndATowerResultNone) {
    setMode(4);
    save("DB_GetEvent", 2);
    save("DB_EventItem2", 1, 1);
    save("DB_GetKey", 5);
    save("DB_GetScore", 65'432);
    GameResult* result = enter();
    // The 2 gained essences join the 1 already at index 1, giving 3, while index 0 stays empty.
    EXPECT_EQ(load("DB_EventItem2", 1), 3);
    EXPECT_EQ(load("DB_EventItem2", 0), 0);
    EXPECT_EQ(load("DB_GetKey"), 5) << "keys are credited by main-mode results only";
    EXPECT_EQ(result->gi_score, 65'432);
    ASSERT_NE(result->gp_scoreLabel, nullptr);
    // 65432 ms is 1 minute, 5 seconds and 43 hundredths; the last digit is dropped, not rounded.
    EXPECT_EQ(result->gp_scoreLabel->getString(), "01:05:43");
    // The time and purse labels exist from the set-up but stay hidden until the sequence that
    // follows the build shows them.
    EXPECT_FALSE(result->gp_scoreLabel->isVisible());
    EXPECT_FALSE(result->gp_goldLabel->isVisible());
    // The label for the run's own gold belongs to the main mode, so code shared between the modes
    // must expect null here.
    EXPECT_EQ(result->gp_getGoldLabel, nullptr);

    restart();
    setMode(107);
    save("DB_GetEvent", 2);
    result = enter();
    EXPECT_EQ(load("DB_EventItem2", 0), 0) << "a tower result credits no essences";
    EXPECT_EQ(load("DB_EventItem2", 1), 0);
    EXPECT_EQ(result->gp_scoreLabel->getString(), "");
    EXPECT_FALSE(result->gp_scoreLabel->isVisible());
}

// The bounds are exclusive: in mode 2 a time of 1000 ms is held back and 1001 ms is sent. Modes 2,
// 4, 6 and 8 each have their own board, while modes 1 and 7 send nothing even at 90000 ms.
TEST_F(SetupTest, SubmitsOnlyTheUltimateStagesTimesAboveTheirBounds) {
    struct Case {
        int mode, milliseconds;
        const char* board;  // null: nothing is sent
    };
    for (const Case& row : {Case{2, 1'000, nullptr}, Case{2, 1'001, gameServiceIds::boardTimeStage2},
                            Case{4, 3'000, nullptr}, Case{4, 3'001, gameServiceIds::boardTimeStage4},
                            Case{6, 20'000, nullptr}, Case{6, 20'001, gameServiceIds::boardTimeStage6},
                            Case{8, 20'000, nullptr}, Case{8, 90'000, gameServiceIds::boardTimeStage8},
                            Case{1, 90'000, nullptr}, Case{7, 90'000, nullptr}}) {
        restart();
        signIn();
        setMode(row.mode);
        save("DB_GetScore", row.milliseconds);
        enter();
        // Comparing the whole list catches a wrong board, a wrong value and a duplicate submission
        // in one check.
        const std::vector<Call> expected =
            row.board ? std::vector<Call>{{Call::Kind::Score, row.board, row.milliseconds}}
                      : std::vector<Call>{};
        EXPECT_EQ(scores(), expected) << row.mode << " at " << row.milliseconds;
    }
    restart();
    setMode(2);
    // 50000 ms is well above mode 2's bound, so being signed out is the one thing that can hold
    // this time back.
    save("DB_GetScore", 50'000);
    enter();
    EXPECT_TRUE(gameServices->calls().empty()) << "nothing is sent while signed out";
}

// The record keeps the larger of the stored value and this run's gold: 500 replaces 200 but leaves
// 900 alone. The cached entry and the stored one, at index 7 and index 8, must agree as soon as
// the set-up ends.
TEST_F(SetupTest, TheBestGoldOfOneBattleRisesWithThePayout) {
    struct Case {
        int stored, gained, kept;
    };
    for (const Case& row : {Case{200, 500, 500}, Case{900, 500, 900}, Case{0, 0, 0}}) {
        restart();
        save("DB_Profile", row.stored, 8);
        save("DB_GetGold", row.gained);
        GameResult* result = enter();
        EXPECT_EQ(result->gi_profile[7], row.kept);
        EXPECT_EQ(load("DB_Profile", 8), row.kept) << "saved with the payout at the set-up";
    }
}

// Distinct values make a mixed-up key or index visible. The store counts heroes, achievements and
// profile entries from 1 and the member arrays count from 0, so the checks cover both ends, such
// as achievements 1 and 18 at positions 0 and 17.
TEST_F(SetupTest, ReadsTheHandOverAndTheRecordCaches) {
    save("DB_GetGold", 700);
    save("DB_GOLD", 5000);
    save("DB_Choice", 3);
    save("DB_Lv", 12, 3);
    save("DB_Exp", 900, 3);
    save("DB_GetExp", 450);
    save("DB_Mission", 11);
    save("ACHV_Num", 7, 1);
    save("ACHV_Num", 9, 18);
    save("DB_Profile", 4, 1);
    save("DB_Profile", 6, 9);
    GameResult* result = enter();
    EXPECT_EQ(result->gi_getGold, 700);
    EXPECT_EQ(result->gi_totalGold, 5000);
    EXPECT_EQ(result->gi_choice, 3);
    // The same hero in two numberings: the stored 3, and 2 as a position counted from zero.
    EXPECT_EQ(result->gi_choiceValtrix, 2);
    EXPECT_EQ(result->gi_valtrixLv, 12);
    EXPECT_EQ(result->gi_valtrixExp, 900);
    EXPECT_EQ(result->gi_getExp, 450);
    // The mission shown is one above the stored number, so 11 gives 12.
    EXPECT_EQ(result->gi_missionNum, 12);
    EXPECT_EQ(result->gi_achvNum[0], 7);
    EXPECT_EQ(result->gi_achvNum[17], 9);
    EXPECT_EQ(result->gi_profile[0], 4);
    // The stored 6 plus the 700 gained in this run makes 706.
    EXPECT_EQ(result->gi_profile[8], 706) << "with the run's gold, which the payout counted";
    ASSERT_NE(result->gp_goldLabel, nullptr);
    // The purse still reads 5000, without the 700, because the main mode adds the run's gold later
    // in its sequence.
    EXPECT_EQ(result->gp_goldLabel->getString(), "5000");
    ASSERT_NE(result->gp_getGoldLabel, nullptr);
    EXPECT_EQ(result->gp_getGoldLabel->getString(), "700");
}

// The hand-over is read when the screen is made: what the store holds later (another battle's
// save, an edit) neither changes the score that is ranked nor the gold that is paid.
TEST_F(SetupTest, TheHandOverIsReadOnceWhenTheScreenIsMade) {
    save("DB_GetScore", 5000);
    save("DB_GetGold", 300);
    save("DB_GOLD", 50);
    GameResult* result = enter();
    // These values arrive after the set-up. If the sequence read the store again it would rank a
    // score of 1 and pay 1 gold, giving 51 and not 350.
    save("DB_GetScore", 1);
    save("DB_GetGold", 1);
    engine.advanceSeconds(0.1);
    // Steps until the purse changes, with 900 frames as the limit, so a payment that does not come
    // fails the check below and does not hang the test.
    for (int frame = 0; frame < 900 && load("DB_GOLD") == 50; ++frame) engine.stepFrames(1);
    EXPECT_EQ(load("DB_Score"), 5000);
    EXPECT_EQ(load("DB_GOLD"), 350);
    EXPECT_EQ(result->battleOutcome.score, 5000);
}

// Heroes are numbered 1 to 6. Numbers just outside at either end, and a negative one, fall back to
// hero 1 before the number is used as an index, so the level is read from hero 1's entry too.
TEST_F(SetupTest, AStoredHeroOutsideTheSixIsReadAsTheFirst) {
    for (const int stored : {0, 7, -3}) {
        restart();
        save("DB_Choice", stored);
        save("DB_Lv", 4, 1);
        GameResult* result = enter();
        EXPECT_EQ(result->gi_choice, 1) << stored;
        EXPECT_EQ(result->gi_choiceValtrix, 0);
        EXPECT_EQ(result->gi_valtrixLv, 4);
    }
}

// Two entries are compared with the results of the same loaders called directly, first without a
// servant and then with one. The test therefore checks which stored values reach the loaders and
// which results are copied, not the stat formulas themselves.
TEST_F(SetupTest, CopiesTheHeroStatsWithAndWithoutAServant) {
    save("DB_Choice", 2);
    save("DB_Lv", 20, 2);
    // The arguments are the value, the upgrade number and the hero, so this is upgrade 1 of hero 2
    // at level 4, which lands in position 0 of the array.
    save("DB_Upgrade", 4, 1, 2);
    save("DB_Upgrade", 6, 2, 2);
    save("DB_Upgrade", 9, 3, 2);  // not read: the panel does not show what it changes
    save("DB_Upgrade", 5, 8, 2);
    // If the hero index were ignored or swapped, this 7 would turn up in position 0 where 4 is
    // expected.
    save("DB_Upgrade", 7, 1, 1);  // another hero's upgrade
    HeroUpgradeInputs upgrades;
    upgrades.gf_upgrade[0] = 4;
    upgrades.gf_upgrade[1] = 6;
    upgrades.gf_upgrade8 = 5;

    GameResult* result = enter();
    HeroStatBlock alone;
    // An empty servant block gives the hero's own stats, the baseline for the second half.
    loadValtrixDataDisplay(alone, 2, 20, upgrades, ServantStatBlock{});
    EXPECT_EQ(result->gf_upgrade, upgrades.gf_upgrade);
    EXPECT_EQ(result->gf_upgrade8, 5.0f);
    EXPECT_EQ(result->gf_itemBoxBuy, 0.0f);
    EXPECT_EQ(result->gf_attack, alone.gf_attack);
    EXPECT_EQ(result->gf_fireTime, alone.gf_fireTime);
    EXPECT_EQ(result->gf_runSpeed, alone.gf_runSpeed);
    EXPECT_EQ(result->gf_expBonus, alone.gf_expBonus);
    EXPECT_GT(result->gf_maxHp, 0.0f) << "the panel shows the hero's full health";
    // The loaders call the hero's health gf_hp, and the screen holds it as gf_maxHp.
    EXPECT_EQ(result->gf_maxHp, alone.gf_hp);
    EXPECT_EQ(result->abilityUN_hp, 0.0f);

    // Slot 13 holds servant 41, who lends health; its ability level is read under its own index.
    save("DB_UnitSlot", 13);
    save("DB_UnitLv", 9, 13);
    save("DB_UnitLife", 3, servantStoreIndex(servantNumForSlot(13)));
    // The store is kept from the first entry, so hero 2, level 20 and the upgrades still apply and
    // the servant is the only difference.
    result = enter();
    ServantStatBlock servant;
    ASSERT_TRUE(loadServantData(servant, servantNumForSlot(13), 9, 3));
    HeroStatBlock helped;
    loadValtrixDataDisplay(helped, 2, 20, upgrades, servant);
    // This check and the next guard the test itself: with a servant that changed nothing, the
    // comparisons below would pass even if the screen ignored it.
    ASSERT_NE(servant.gf_unitAttack, 0.0f);
    ASSERT_TRUE(helped.gf_attack != alone.gf_attack || helped.gf_hp != alone.gf_hp ||
                helped.gf_expBonus != alone.gf_expBonus)
        << "the servant changes what the panel shows";
    EXPECT_EQ(result->gi_unitSlot, 13);
    EXPECT_EQ(result->gi_unitLv, 9);
    EXPECT_EQ(result->gf_unitAttack, servant.gf_unitAttack);
    EXPECT_EQ(result->abilityUN_hp, servant.abilityUN_hp);
    EXPECT_EQ(result->gf_attack, helped.gf_attack);
    EXPECT_EQ(result->gf_maxHp, helped.gf_hp);
    EXPECT_EQ(result->gf_expBonus, helped.gf_expBonus);
}

// The table has 51 entries, 0 to 50. The log lists 1 to 49 and leaves out the two end entries,
// which is why those are checked by value.
TEST_F(SetupTest, FillsTheExperienceTableInTheMainModeOnly) {
    GameResult* result = enter();
    EXPECT_EQ(result->Knight_Exp, kKnightExp);
    EXPECT_EQ(result->Knight_Exp[0], 99'999'999);
    EXPECT_EQ(result->Knight_Exp[50], 1'215'752'191);
    EXPECT_TRUE(engine.logged("Knight_Exp[1] = 6400"));
    EXPECT_TRUE(engine.logged("Knight_Exp[49] = 3846400"));
    EXPECT_FALSE(engine.logged("Knight_Exp[50]"));
    // An edited level reads the table at its nearest end.
    EXPECT_EQ(result->knightExpAt(-4), 99'999'999);
    EXPECT_EQ(result->knightExpAt(77), 1'215'752'191);

    for (const int mode : {3, 120}) {
        restart();
        setMode(mode);
        // Time attack and the tower leave the whole table at zero, so an experience lookup there
        // yields no usable threshold.
        EXPECT_EQ(enter()->Knight_Exp, (std::array<int, kKnightExpEntries>{})) << mode;
    }
}

// The build hangs on a count of finished loads, so either texture may come last. The first part
// completes the loads by hand in both orders, and the second lets the engine deliver them.
TEST_F(SetupTest, BuildsOnlyOnceBothTexturesAreInWhicheverComesFirst) {
    gn::TextureCache& cache = gn::TextureCache::shared();
    for (const bool resultFirst : {true, false}) {
        restart();
        GameResult* result = enter();
        // A target of 0 means nothing has been requested yet; it becomes 2 when the delay ends,
        // which the frame loop below waits for.
        EXPECT_EQ(result->textureBatch.target(), 0) << "nothing is requested before the 0.1 s delay";
        // The screen's own requests are dropped; the completions come here in the order tried.
        for (int frame = 0; frame < 20 && result->textureBatch.target() == 0; ++frame) engine.stepFrames(1);
        (void)cache.waitForWorker(std::chrono::milliseconds(2000));
        // Dropping the requests leaves the batch still expecting two completions, so the two calls
        // below decide the order. An engine completion left in the queue could count as well and
        // build the screen too early.
        cache.discardPendingRequests();
        gn::Texture2D* results = cache.addImage("Result.png");
        gn::Texture2D* units = cache.addImage("SHOP_Unit.png");
        result->textureBatch.complete(resultFirst ? results : units);
        EXPECT_EQ(result->gp_resultLayer, nullptr) << "not built after one load";
        result->textureBatch.complete(resultFirst ? units : results);
        EXPECT_NE(result->gp_resultLayer, nullptr);
        // The log line is counted, since a second build would still leave a layer in place and
        // pass the null check.
        EXPECT_EQ(engine.countLogged("GameResult: built for mode 0"), 1);
    }

    // Through the engine: both loads are requested after 0.1 s and the screen builds once.
    restart();
    GameResult* result = enterAndBuild();
    EXPECT_EQ(result->textureBatch.target(), 2);
    EXPECT_EQ(result->textureBatch.completed(), 2);
    EXPECT_NE(cache.textureForKey("Result.png"), nullptr);
    EXPECT_NE(cache.textureForKey("SHOP_Unit.png"), nullptr);
    EXPECT_EQ(engine.countLogged("GameResult: built for mode 0"), 1);
}

}  // namespace
}  // namespace gravenook::test
