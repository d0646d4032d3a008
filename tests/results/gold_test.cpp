// The main mode's gold: twenty count-up ticks of 0.05 s moving the run's gold into the purse,
// the payment from the store's own figures on the tick after, the daily mission that counts
// gold collected, and the lifetime gold with its achievement steps.
#include "platform/scene/Label.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

using Call = gn::RecordingGameServices::Call;

class GoldTest : public ResultTest {
protected:
    // The main-mode screen built and run until the comment has landed and the count-up begun.
    GameResult* untilTheCountUp() {
        GameResult* result = enterAndBuild();
        for (int frame = 0; frame < 120 && result->gi_goldCount == 0; ++frame) engine.stepFrames(1);
        return result;
    }

    struct Tick {
        std::uint64_t frame;
        std::string gained, purse;
    };
    bool paid() const {
        const std::vector<std::string> written = writes();
        return std::any_of(written.begin(), written.end(),
                           [](const std::string& write) { return write.starts_with("DB_GOLD="); });
    }
    // Frame by frame through the twenty ticks: the labels after each count-up tick.
    std::vector<Tick> runTicks(GameResult* result) {
        store->clearWrites();
        std::vector<Tick> ticks;
        int count = result->gi_goldCount;
        for (int frame = 0; frame < 200 && ticks.size() < 20; ++frame) {
            engine.stepFrames(1);
            if (result->gi_goldCount == count) continue;
            count = result->gi_goldCount;
            ticks.push_back({engine.framesRun(), result->gp_getGoldLabel->getString(),
                             result->gp_goldLabel->getString()});
        }
        return ticks;
    }
};

TEST_F(GoldTest, TheGainCountsIntoThePurseTickByTickAndIsPaidOnTheTickAfter) {
    struct Case {
        int gain;
        std::vector<std::pair<int, int>> shown;  // gained, purse above 1000, after ticks 1 to 20
    };
    std::vector<std::pair<int, int>> seven(13, {7, 0});
    for (const auto& step : {std::pair{6, 1}, {6, 1}, {6, 1}, {6, 1}, {5, 2}, {4, 3}, {0, 7}})
        seven.push_back(step);
    const std::vector<std::pair<int, int>> none(20, {0, 0});
    std::vector<std::pair<int, int>> forty;
    for (int count = 20; count >= 1; --count) forty.push_back({40 - 40 / count, 40 / count});

    for (const Case& row : {Case{7, seven}, Case{0, none}, Case{40, forty}}) {
        SCOPED_TRACE(row.gain);
        restart();
        save("DB_GOLD", 1000);
        save("DB_GetGold", row.gain);
        GameResult* result = untilTheCountUp();
        EXPECT_EQ(result->gp_getGoldLabel->getString(), std::to_string(row.gain));
        const std::uint64_t started = engine.framesRun();
        const std::vector<Tick> ticks = runTicks(result);
        ASSERT_EQ(ticks.size(), 20u);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].gained, std::to_string(row.shown[i].first)) << "tick " << i + 1;
            EXPECT_EQ(ticks[i].purse, std::to_string(1000 + row.shown[i].second)) << "tick " << i + 1;
            // Every 0.05 s: three frames of 1/60 s.
            const std::uint64_t previous = i == 0 ? started : ticks[i - 1].frame;
            EXPECT_NEAR(static_cast<double>(ticks[i].frame - previous), 3.0, 1.0) << "tick " << i + 1;
        }
        // Paid at the set-up; the count-up only shows it.
        EXPECT_EQ(load("DB_GOLD"), 1000 + row.gain) << "the purse exactly";
        EXPECT_EQ(result->gi_achvNum[9], row.gain);
        EXPECT_EQ(result->gi_profile[8], row.gain);
        EXPECT_EQ(load("DB_Profile", 9), row.gain) << "stored with the payout";
        engine.advanceSeconds(0.5);
        EXPECT_FALSE(paid()) << "the count-up writes no purse";
        EXPECT_EQ(load("DB_GOLD"), 1000 + row.gain) << "paid once; the timer has stopped";
    }
}

TEST_F(GoldTest, ThePurseIsPaidFromTheStoresFiguresWithTheMissionGold) {
    gn::settings().setBool("MISSION", true);
    save("DB_Mission", 11);  // mission 12 pays 1200
    save("DB_GOLD", 50);
    save("DB_GetGold", 300);
    GameResult* result = untilTheCountUp();
    EXPECT_EQ(result->gi_getGold, 1500);
    engine.advanceSeconds(1.2);
    EXPECT_EQ(load("DB_GOLD"), 1550);
    EXPECT_EQ(result->gp_goldLabel->getString(), "1550");
    EXPECT_EQ(result->gp_getGoldLabel->getString(), "0");
}

TEST_F(GoldTest, TheGoldDailyMissionCountsOnItsDayWhileItIsOpen) {
    struct Case {
        int day;  // DB_Day 2: even days run the first daily set
        int missionLevel;
        int counted;
    };
    for (const Case& row : {Case{0, 0, 250}, Case{2, -1, 250}, Case{1, 0, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(row.day) + "/" + std::to_string(row.missionLevel));
        restart();
        save("DB_Day", row.day, 2);
        save("ACHV_Lv", row.missionLevel, 21);
        save("ACHV_Num", 100, 21);
        save("DB_GetGold", 250);
        untilTheCountUp();
        EXPECT_EQ(load("ACHV_Num", 21), 100 + row.counted);
    }
}

TEST_F(GoldTest, TheLifetimeGoldStepsItsAchievementByWholeThousands) {
    struct Case {
        int lifetimeBefore, gain;
        std::vector<Call> calls;  // after the payment
    };
    const std::vector<Case> cases{
        {900, 99, {{Call::Kind::Score, gameServiceIds::boardLifetimeGold, 999}}},
        {2000,
         500,
         {{Call::Kind::Increment, gameServiceIds::achvGold, 2},
          {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 2500}}},
        {16'478'000, 312, {{Call::Kind::Increment, gameServiceIds::achvGold, 16'478}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.lifetimeBefore);
        restart();
        signIn();
        save("DB_Profile", row.lifetimeBefore, 9);
        save("DB_GetGold", row.gain);
        gameServices->clearCalls();
        (void)enter();  // the payout at the set-up reports it
        EXPECT_EQ(gameServices->calls(), row.calls);
    }
}

}  // namespace
}  // namespace gravenook::test
