/*
 * Checks which game-service call results from an amount, an identifier and the sign-in flag the
 * caller passes. A recording service is installed globally for each test, and its calls are
 * compared as one ordered list, so an extra, missing or reordered call fails.
 */
#include "shell/GameCenter.h"
#include "support/fakes/RecordingGameServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gravenook {
namespace {

using Call = gn::RecordingGameServices::Call;

class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto service = std::make_unique<gn::RecordingGameServices>();
        recorder_ = service.get();
        gn::installGameServices(std::move(service));
    }
    // Dropping the recorder keeps it from leaking into the next test; recorder_ must not be used
    // after this.
    void TearDown() override { gn::installGameServices(nullptr); }

    gn::RecordingGameServices* recorder_ = nullptr;
};

TEST_F(GameCenterTest, AmountsBelowMinusNineUnlockAndTheRestIncrement) {
    gameCenterAct(true, "achv_kills", kUnlockAchievement);
    gameCenterAct(true, "achv_kills", -11);
    gameCenterAct(true, "achv_kills", -9);
    gameCenterAct(true, "achv_kills", 0);
    gameCenterAct(true, "achv_kills", 25);
    gameCenterScore(true, "board_score", 98765);
    gameCenterScore(true, "board_time", -1);
    // An unlock is recorded with 0, so the -11 does not reappear, while -9 goes through as an
    // increment with its sign. Scores have no such threshold: -1 is passed on unchanged.
    const std::vector<Call> expected{
        {Call::Kind::Unlock, "achv_kills", 0},     {Call::Kind::Unlock, "achv_kills", 0},
        {Call::Kind::Increment, "achv_kills", -9}, {Call::Kind::Increment, "achv_kills", 0},
        {Call::Kind::Increment, "achv_kills", 25}, {Call::Kind::Score, "board_score", 98765},
        {Call::Kind::Score, "board_time", -1},
    };
    EXPECT_EQ(recorder_->calls(), expected);
}

TEST_F(GameCenterTest, TheScreensFlagDecidesNotTheServicesState) {
    // A screen that read "signed out" when it was made sends nothing, even once the service
    // reports a sign-in meanwhile.
    recorder_->setSignedInAnswer(true);
    const bool battleSignedIn = false;
    // The amounts cover both the unlock and the increment branch, so neither gets round the flag.
    for (const int amount : {kUnlockAchievement, -9, 0, 1, 1000})
        gameCenterAct(battleSignedIn, "achv", amount);
    gameCenterScore(battleSignedIn, "board", 10);
    EXPECT_TRUE(recorder_->calls().empty());
    // A null identifier is dropped rather than passed on.
    gameCenterAct(true, nullptr, 1);
    gameCenterScore(true, nullptr, 1);
    EXPECT_TRUE(recorder_->calls().empty());
}

}  // namespace
}  // namespace gravenook
