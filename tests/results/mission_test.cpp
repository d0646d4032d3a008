// The missions on the result screen: the gauge of the main mode (pieces and colour by mission
// number), the payout of a cleared main-mode mission, and the challenge payout of a met
// time-attack challenge.
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using MissionTest = ResultTest;
using Call = gn::RecordingGameServices::Call;

// Seeds a finished battle in the settings and saves, runs the result screen's set-up on it, and
// compares the screen's fields, nodes, store values and game-service calls with the expected ones.
// The saves come before enter() or enterAndBuild(), because the set-up both reads them and pays
// out. What the banner shows afterwards is checked apart from what was paid. Loops over several
// cases call restart() ahead of the seeding, so that one row's payment does not reach the next.
TEST_F(MissionTest, TheGaugeShowsThePlayedMissionsPlaceInItsGroupOfEight) {
    struct Case {
        int mission, pieces, colour;
    };
    // For missions 1 to 160 the pieces are (mission - 1) % 8 + 1 and the colour is (mission - 1) /
    // 8 % 3 + 1. Mission 100 gives 99 % 8 + 1 = 4 pieces and 12 % 3 + 1 = colour 1. The rows stand
    // on both sides of each group's edge; 0 and the numbers past 160 give no gauge.
    for (const Case& row : {Case{1, 1, 1}, Case{8, 8, 1}, Case{9, 1, 2}, Case{16, 8, 2}, Case{17, 1, 3},
                            Case{24, 8, 3}, Case{25, 1, 1}, Case{100, 4, 1}, Case{153, 1, 2}, Case{160, 8, 2},
                            Case{161, 0, 0}, Case{5000, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(row.mission);
        restart();
        // The save holds the number before the mission being played, so mission 1 is stored as 0
        // and the row for mission 0 as -1.
        save("DB_Mission", row.mission - 1);
        GameResult* result = enterAndBuild();
        EXPECT_EQ(result->gi_gaugeCount, row.pieces);
        EXPECT_EQ(result->gi_gaugeColour, row.colour);
        const gn::Sprite* panel = result->gp_missionPanel.get();
        ASSERT_NE(panel, nullptr);
        // The child count catches a surplus piece that the loop below, which stops at row.pieces,
        // would not look at.
        EXPECT_EQ(panel->getChildrenCount(), static_cast<std::size_t>(row.pieces));
        char image[40];
        // The pieces of one gauge share a single image, picked by the colour. With no pieces the
        // name goes unused.
        std::snprintf(image, sizeof image, "Result_MissionGauge%02d.png", row.colour);
        for (int k = 0; k < row.pieces; ++k) {
            const gn::Sprite* piece = result->gp_missionGauge[static_cast<std::size_t>(k)].get();
            ASSERT_NE(piece, nullptr) << k;
            EXPECT_EQ(piece->getParent(), panel);
            EXPECT_EQ(piece->getName(), image);
            // Pieces stand 24 apart from x = 34, so the eighth is at 202.
            EXPECT_EQ(piece->getPosition(), (gn::Vec2{34 + 24.0f * static_cast<float>(k), 60}));
            // Only the played mission's own piece waits, transparent, for its clear.
            EXPECT_EQ(piece->getOpacity(), k == row.pieces - 1 ? 0 : 255) << k;
        }
        // The slot after the last piece must be empty: 4 pieces leave slot 4 null. A full gauge
        // has no such slot, so % 8 wraps to slot 0, which must be filled; this also keeps the
        // index in range.
        EXPECT_EQ(result->gp_missionGauge[static_cast<std::size_t>(row.pieces % 8)] == nullptr,
                  row.pieces < 8);
    }
}

TEST_F(MissionTest, AClearedMissionPaysItsGoldAndMovesToTheNextMission) {
    signIn();
    // This flag is what marks the played mission as cleared; without it the same saves pay
    // nothing, as the uncleared case below shows.
    gn::settings().setBool("MISSION", true);
    // Stored 11 means mission 12 is played, and its reward is 12 * 100 = 1200.
    save("DB_Mission", 11);
    save("DB_GetGold", 300);
    // The save counts its entries from 1 and the screen's arrays from 0, so entry 3 is read back
    // as gi_profile[2] and entry 11 below as gi_achvNum[10].
    save("DB_Profile", 4, 3);
    save("ACHV_Num", 2, 11);
    GameResult* result = enterAndBuild();

    // The run's 300 and the mission's 1200 together; the reward label shows the 1200 alone.
    EXPECT_EQ(result->gi_getGold, 1500);
    EXPECT_EQ(load("DB_GetGold"), 1500);
    EXPECT_EQ(load("DB_Mission"), 12) << "the next battle plays mission 13";
    EXPECT_EQ(result->gp_rewardLabel->getString(), "1200");
    EXPECT_EQ(result->gi_profile[2], 5);
    EXPECT_EQ(result->gi_achvNum[10], 3);
    EXPECT_EQ(load("DB_Profile", 3), 5) << "stored with the payout at the set-up";
    // The board gets the new count of cleared missions, 4 + 1, not the mission's number.
    EXPECT_EQ(scores().front(), (Call{Call::Kind::Score, gameServiceIds::boardMissions, 5}));
    EXPECT_EQ(load("DB_GOLD"), 1500) << "the run's and the mission's gold, paid at the set-up";

    const gn::Sprite* banner = result->gp_missionBanner.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getParent(), result);
    EXPECT_EQ(banner->getLocalZOrder(), 11);
    EXPECT_EQ(banner->getPosition(), (gn::Vec2{568, 562}));
    EXPECT_TRUE(childNamed(banner, "Common_S.png") != nullptr);
    // Mission 12 is the stage-bound kind 12 on its first stage, with the target 2.
    EXPECT_EQ(labelTexts(banner), (std::vector<std::string>{"Mission text 24: 2", "MISSION 12-12", "1200"}));

    const gn::Sprite* stamp = result->gp_completeStamp.get();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getPosition(), (gn::Vec2{891, 547}));
    EXPECT_EQ(stamp->getOpacity(), 0);
    EXPECT_FLOAT_EQ(stamp->getScale(), 2.5f);
    // The stamp starts transparent at 2.5 times its size and has landed by 0.6 s, while the banner
    // has not moved yet.
    engine.advanceSeconds(0.6);
    EXPECT_EQ(stamp->getOpacity(), 255);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
    EXPECT_EQ(banner->getPosition(), (gn::Vec2{568, 562}));
    // Now 1.9 s in all: the banner has risen by 255 and the stamp has faded with it.
    engine.advanceSeconds(1.3);
    EXPECT_EQ(banner->getPosition(), (gn::Vec2{568, 817})) << "the banner leaves after 1.5 s";
    EXPECT_EQ(stamp->getOpacity(), 0);
}

TEST_F(MissionTest, TheRepeatedMissionTextFollowsTheResultScreensOwnRules) {
    struct Case {
        int mission;
        const char* text;
        const char* reward;
    };
    // The reward stays 100 times the mission number in all four rows, whatever the text does.
    // Mission 97 starts the texts over at number 1, as 97 - 96 = 1, but with its own target, 370
    // instead of 10.
    for (const Case& row : {Case{1, "Mission text 1: 10", "100"},
                            Case{24, "Mission text 44: %d", "2400"},  // kind 24 stands unformatted
                            Case{97, "Mission text 1: 370", "9700"},  // no end of the texts at 96
                            Case{161, "", "16100"}}) {  // past the table: no text, still the gold
        SCOPED_TRACE(row.mission);
        restart();
        gn::settings().setBool("MISSION", true);
        save("DB_Mission", row.mission - 1);
        GameResult* result = enterAndBuild();
        const std::vector<std::string> texts = labelTexts(result->gp_missionBanner.get());
        // The three labels exist even when the text is empty, in the order text, title, reward.
        // The count is asserted first because the lines below index into the list.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], row.text);
        EXPECT_EQ(texts[2], row.reward);
        EXPECT_EQ(load("DB_Mission"), row.mission);
    }
}

TEST_F(MissionTest, AnUnclearedMissionPaysNothingAndKeepsTheMission) {
    save("DB_Mission", 11);
    save("DB_GetGold", 300);
    GameResult* result = enterAndBuild();
    EXPECT_EQ(result->gi_getGold, 300);
    EXPECT_EQ(result->gp_missionBanner, nullptr);
    EXPECT_EQ(result->gp_completeStamp, nullptr);
    EXPECT_EQ(result->gp_rewardLabel->getString(), "0");
    // Writes are listed as "key=value", so the prefix finds a write of the mission with any value.
    // Even storing the same 11 again fails here, which the load below could not tell.
    for (const std::string& write : writes()) EXPECT_FALSE(write.starts_with("DB_Mission")) << write;
    EXPECT_EQ(load("DB_Mission"), 11);
}

TEST_F(MissionTest, AMetChallengePaysItsGoldIntoThePurseAtTheSetUp) {
    signIn();
    setMode(2);
    gn::settings().setInt("dmkkEEk1", 3);
    // The two settings are the challenge's number and its target; they come back in the log line
    // and in the banner's text, "Challenge 3: 28".
    gn::settings().setInt("dmkkEEk2", 28);
    // Time-attack missions are counted per mode, so mode 2 has its count under entry 2.
    save("DB_TimeMission", 4, 2);
    save("DB_GOLD", 10'000);
    save("DB_GetGold", 77);  // a time-attack battle leaves the last main-mode gold here
    save("DB_Profile", 2'000, 9);
    save("ACHV_Num", 50, 10);
    gn::settings().setBool("MISSION", true);
    gameServices->clearCalls();
    GameResult* result = enterAndBuild();
    // Paid at the set-up, with the mission's count; the banner then only shows it.
    EXPECT_EQ(load("DB_GOLD"), 11'500);
    EXPECT_EQ(load("DB_TimeMission", 2), 5);
    // The lifetime gold becomes 2000 + 1500 = 3500. The achievement moves by the whole thousands
    // in that total, 3500 / 1000 = 3, and the board gets the full figure.
    const std::vector<Call> paidCalls{{Call::Kind::Increment, gameServiceIds::achvGold, 3},
                                      {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 3500}};
    ASSERT_GE(gameServices->calls().size(), 2u);
    // Only the first two calls are compared, as the rest of the build may send others after them.
    // The size check above keeps begin() + 2 within the list.
    EXPECT_EQ(std::vector<Call>(gameServices->calls().begin(), gameServices->calls().begin() + 2), paidCalls);
    result->buildMissionBanner();
    // Cleared after the banner is built and before loadChallenge(), so that the empty list below
    // speaks for loadChallenge() alone.
    store->clearWrites();
    result->loadChallenge();

    EXPECT_TRUE(engine.logged("gi_challengeNum = 3, gi_challenge = 28"));
    // The reward replaces the 77 left from the main mode; adding to it would give 1577.
    EXPECT_EQ(result->gi_getGold, 1500);
    // The screen keeps the count and the purse from before the payout, 4 and 10'000, while the
    // store already holds 5 and 11'500. The banner's title uses the old count and the gold label
    // the new purse.
    EXPECT_EQ(result->gi_timeMission, 4);
    EXPECT_EQ(result->gi_totalGold, 10'000);
    EXPECT_TRUE(writes().empty()) << "the banner writes nothing";
    EXPECT_EQ(result->gp_goldLabel->getString(), "11500");
    EXPECT_EQ(result->gp_rewardLabel->getString(), "1500");
    EXPECT_EQ(labelTexts(result->gp_missionBanner.get()),
              (std::vector<std::string>{"Challenge 3: 28", "TIME ATTACK MISSION 4", "1500"}));
    EXPECT_EQ(result->gi_achvNum[9], 1550);
    EXPECT_EQ(result->gi_profile[8], 3500);
}

TEST_F(MissionTest, TheLifetimeGoldIsReportedWithinItsBounds) {
    struct Case {
        int lifetimeBefore;
        std::vector<Call> calls;
    };
    // Each row earns 500. The first ends at 500, less than one whole thousand. The second ends
    // exactly on 16'478'311, the highest total the board is sent. The third ends one above it: the
    // board gets nothing, but the achievement still gets its 16'478 steps.
    const std::vector<Case> cases{
        {0, {{Call::Kind::Score, gameServiceIds::boardLifetimeGold, 500}}},  // below 1000: no step
        {16'478'311 - 500,
         {{Call::Kind::Increment, gameServiceIds::achvGold, 16'478},
          {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 16'478'311}}},
        {16'478'311 - 499, {{Call::Kind::Increment, gameServiceIds::achvGold, 16'478}}},
    };
    for (const Case& row : cases) {
        restart();
        signIn();
        setMode(1);
        gn::settings().setInt("dmkkEEk1", 1);
        gn::settings().setInt("dmkkEEk2", 120);  // the easy end pays mode 1's least, 500
        save("DB_Profile", row.lifetimeBefore, 9);
        gn::settings().setBool("MISSION", true);
        gameServices->clearCalls();
        (void)enter();  // the payout at the set-up reports it
        // The whole list is compared, so the order counts too: the increment comes before the
        // score.
        EXPECT_EQ(gameServices->calls(), row.calls) << row.lifetimeBefore;
    }
    // Signed out, nothing is sent but the gold is paid.
    restart();
    setMode(1);
    gn::settings().setInt("dmkkEEk1", 1);
    gn::settings().setInt("dmkkEEk2", 120);
    gn::settings().setBool("MISSION", true);
    (void)enterAndBuild();
    EXPECT_TRUE(gameServices->calls().empty());
    EXPECT_EQ(load("DB_GOLD"), 500);
}

TEST_F(MissionTest, AMissingOrUnknownChallengeShowsAnEmptyTextAndPaysNothing) {
    setMode(6);
    gn::settings().setInt("dmkkEEk1", 12);
    save("DB_GOLD", 900);
    GameResult* result = enterAndBuild();
    // Called directly, since no challenge was marked as met; the text and reward must come out
    // empty and 0 for number 12 in mode 6.
    result->loadChallenge();
    EXPECT_EQ(result->gi_getGold, 0);
    EXPECT_EQ(load("DB_GOLD"), 900);
    const std::vector<std::string> texts = labelTexts(result->gp_missionBanner.get());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[2], "0");
}

TEST_F(MissionTest, OutsideTheMainModeAndTheEightStagesTheBannerStaysEmpty) {
    // Mode 9 lies just past the eight stages and 104 is a tower mode, so neither has a challenge
    // to show.
    for (const int mode : {9, 104}) {
        restart();
        setMode(mode);
        save("DB_GOLD", 900);
        GameResult* result = enterAndBuild();
        store->clearWrites();
        result->loadChallenge();
        EXPECT_EQ(labelTexts(result->gp_missionBanner.get()), (std::vector<std::string>{"", "", ""})) << mode;
        EXPECT_TRUE(writes().empty()) << mode;
        // The small picture depends on the mode alone: mode 9 still has it beside its empty
        // labels, and modes above 99 do not.
        EXPECT_EQ(childNamed(result->gp_missionBanner.get(), "Common_S.png") != nullptr, mode <= 99);
    }
}

}  // namespace
}  // namespace gravenook::test
