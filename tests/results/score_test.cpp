// The main mode's score step: the run marked as shown and counted for the review request, the
// score kept, submitted within its bounds, placed among the five best and graded, the bonus
// figure and the grade and comment pictures on their timeline.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using ScoreTest = ResultTest;
using Call = gn::RecordingGameServices::Call;

// Runs the main mode's result on a seeded score, combo and list of five best, then checks what is
// stored, what is submitted and what appears when. Storing and grading are done by the time
// enterAndBuild() returns, so those checks read the saves at once. The pictures and the gold
// follow on a timeline that begins where the build ends, and the last test walks along it. The
// rank helpers turn places 1 to 5 of the save into an array from 0, best first.
void storeRanks(const std::array<int, 5>& ranks) {
    for (int k = 1; k <= 5; ++k) SaveStore().save("DB_Rank", ranks[static_cast<std::size_t>(k - 1)], k, 1);
}
std::array<int, 5> storedRanks() {
    std::array<int, 5> ranks{};
    for (int k = 1; k <= 5; ++k) ranks[static_cast<std::size_t>(k - 1)] = SaveStore().load("DB_Rank", k, 1);
    return ranks;
}

TEST_F(ScoreTest, TheScoreIsGradedAndPlacedAmongTheFiveBest) {
    struct Case {
        std::array<int, 5> before;
        int score;
        int grade;
        const char* comment;
        const char* sound;
        std::array<int, 5> after;
    };
    constexpr std::array<int, 5> kList{500, 400, 300, 200, 100};
    // The grade is one more than the number of stored scores above the new one. 300 has 500 and
    // 400 above it, so grade 3; it goes in beside the old 300 and pushes out the 100. 50 is below
    // all five: grade 6, the list unchanged, and the only row with the other sound. Equal scores
    // do not count as above, so a 0 on an empty list is grade 1.
    for (const Case& row : {
             Case{kList, 300, 3, "Result_Comment03.png", "IE09.wav", {500, 400, 300, 300, 200}},
             Case{kList, 50, 6, "Result_Comment04.png", "IE10.wav", kList},
             Case{kList, 100, 5, "Result_Comment03.png", "IE09.wav", {500, 400, 300, 200, 100}},
             Case{kList, 401, 2, "Result_Comment02.png", "IE09.wav", {500, 401, 400, 300, 200}},
             Case{kList, 900, 1, "Result_Comment01.png", "IE09.wav", {900, 500, 400, 300, 200}},
             Case{{0, 0, 0, 0, 0}, 0, 1, "Result_Comment01.png", "IE09.wav", {0, 0, 0, 0, 0}},  // a new game
         }) {
        SCOPED_TRACE(row.score);
        restart();
        storeRanks(row.before);
        save("DB_GetScore", row.score);
        // 350 lies between the scores of the table, so some rows must leave the counter alone and
        // others must raise it.
        save("ACHV_Num", 350, 9);
        GameResult* result = enterAndBuild();
        EXPECT_EQ(storedRanks(), row.after);
        EXPECT_EQ(load("DB_Score"), row.score);
        EXPECT_EQ(result->gi_achvNum[8], std::max(350, row.score)) << "the best-score counter";

        char grade[32];
        std::snprintf(grade, sizeof grade, "Result_Grade%02d.png", row.grade);
        // Both pictures are built at 3.5 times their size; the timeline brings them down to 1.
        expectPictures(result, {{grade, {919, 254}, 7, 3.5f}, {row.comment, {569, 345}, 7, 3.5f}});
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{row.sound});
    }
}

TEST_F(ScoreTest, OnlyBelievableScoresAndCombosAreSubmittedAndTheRestCounted) {
    struct Case {
        bool signedIn;
        int score, combo;
        std::vector<Call> submitted;
        int hacks;
    };
    // The bounds include their last value: 154'823'126 and 1486 are sent, one more is not. Score
    // and combo are judged apart, so a combo of 12 goes out beside a refused score. With both
    // over, the count still rises by one. Signed out, nothing is sent or counted.
    const std::vector<Case> cases{
        {true,
         154'823'126,
         1486,
         {{Call::Kind::Score, gameServiceIds::boardScore, 154'823'126},
          {Call::Kind::Score, gameServiceIds::boardCombo, 1486}},
         0},
        {true, 154'823'127, 1487, {}, 1},
        {true, 154'823'127, 12, {{Call::Kind::Score, gameServiceIds::boardCombo, 12}}, 1},
        {false, 154'823'127, 12, {}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.score) + (row.signedIn ? " signed in" : " signed out"));
        restart();
        if (row.signedIn) signIn();
        // Starting from 2 shows that the count is added to, not set.
        gn::settings().setInt("scohack", 2);
        save("DB_GetScore", row.score);
        save("DB_GetCombo", row.combo);
        enterAndBuild();
        // The payout at the set-up submits the lifetime gold too; only the score's boards here.
        std::vector<Call> submitted = scores();
        std::erase_if(submitted, [](const Call& call) {
            return call.id == std::string(gameServiceIds::boardLifetimeGold);
        });
        EXPECT_EQ(submitted, row.submitted);
        EXPECT_EQ(gn::settings().getInt("scohack"), 2 + row.hacks);
        EXPECT_EQ(load("DB_Score"), row.score) << "kept whatever the bounds";
        EXPECT_EQ(load("DB_Rank", 1), row.score);
    }
}

TEST_F(ScoreTest, TheResultIsMarkedShownAndTheBonusAndGradeComeInOnTheirTimeline) {
    gn::settings().setBool("cniussis", true);
    gn::settings().setInt("Review", 4);
    save("DB_GetScore", 12'345);
    GameResult* result = enterAndBuild();
    const double start = engine.now();  // startResult ends the build
    // Advances to a moment counted from the start, not by a step, so rounding in one advance does
    // not carry into the next. The times must therefore rise from call to call.
    const auto at = [&](double seconds) { engine.advanceSeconds(start + seconds - engine.now()); };
    EXPECT_FALSE(gn::settings().getBool("cniussis"));
    EXPECT_EQ(gn::settings().getInt("Review"), 5);
    EXPECT_TRUE(result->isKeyboardEnabled()) << "the back key is watched from now on";
    const std::vector<std::string> written = writes();
    const auto shown = std::find(written.begin(), written.end(), "cniussis=false");
    ASSERT_NE(shown, written.end());
    // The mark may be the last write, and then there is no next entry to read.
    ASSERT_NE(shown + 1, written.end());
    EXPECT_EQ(*(shown + 1), "Review=5");

    ASSERT_GT(result->gf_scoreBonus, 0.0f) << "the first hero carries a score bonus";
    const gn::Label* bonus = labelAt(result, {569, 261});
    ASSERT_NE(bonus, nullptr);
    char text[32];
    std::snprintf(text, sizeof text, "BONUS +%.0f%%", static_cast<double>(result->gf_scoreBonus));
    EXPECT_EQ(bonus->getString(), text);
    EXPECT_EQ(bonus->getFontSize(), 33);
    EXPECT_EQ(bonus->getLocalZOrder(), 7);
    // At scale 0 the bonus is there but cannot be seen until it pops up past its size, to about
    // 1.2, and settles at 1.
    EXPECT_EQ(bonus->getScale(), 0.0f);
    // Checked before time moves, so that the same line found at 0.42 s must have come from the
    // timeline.
    EXPECT_FALSE(engine.logged("DB_Score = 12345"));
    at(0.3);
    EXPECT_NEAR(bonus->getScale(), 1.2f, 0.01f);
    at(0.42);
    EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);
    EXPECT_TRUE(engine.logged("DB_Score = 12345")) << "ScoreSum runs once the bonus has landed";
    EXPECT_EQ(result->gp_scoreLabel->getString(), "12345");

    // The grade spins in over 0.5 s: five whole turns, landing upright at its own size.
    const gn::Node* grade = childNamed(result, "Result_Grade01.png");
    ASSERT_NE(grade, nullptr);
    at(0.52);
    EXPECT_FLOAT_EQ(grade->getScale(), 1.0f);
    EXPECT_EQ(grade->getOpacity(), 255);
    // Five turns are 5 * 360 = 1800, and the angle is kept as it is, not brought back to 0.
    EXPECT_FLOAT_EQ(grade->getRotation(), 1800.0f);

    // The comment lands at 1.1 s and starts the gold; the second step comes 1.5 s after.
    const gn::Node* comment = childNamed(result, "Result_Comment01.png");
    ASSERT_NE(comment, nullptr);
    // Just before and just after 1.1 s, which holds the start of the gold to a window of 0.05 s;
    // the second step is caught the same way around 1.1 + 1.5 = 2.6 s.
    at(1.07);
    EXPECT_EQ(result->gi_goldCount, 0) << "not yet";
    at(1.12);
    EXPECT_EQ(result->gi_goldCount, 20) << "the gold count-up has started";
    EXPECT_FLOAT_EQ(comment->getScale(), 1.0f);
    EXPECT_FALSE(result->gp_resultLayer->isVisible());
    at(2.57);
    EXPECT_FALSE(result->gp_resultLayer->isVisible());
    at(2.62);
    EXPECT_TRUE(result->gp_resultLayer->isVisible()) << "the second step at 2.6 s";
}

}  // namespace
}  // namespace gravenook::test
