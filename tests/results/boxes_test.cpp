// The reward boxes: every tier bound of the three tables, and on the screen the opening of the
// clear box, the mission box and the tower box, each paid once into the store at once, with its
// prize, its amount and the buttons it brings.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Random.h"
#include "results/ResultTestSupport.h"
#include "results/RewardBoxes.h"
#include "support/fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using enum FloorRewardKind;

// Both ends belong to the tier, and r runs from 1 to 100. A tier whose `from` lies above its `to`
// is empty, which towerRows() uses to leave a prize out.
struct Tier {
    int from, to;
    FloorRewardKind kind;
    int amount;
};
struct Row {
    // What the box is looked up by: the mode for the clear box, the gauge's colour for the mission
    // box, the floor for the tower box.
    int key;
    std::vector<Tier> tiers;
};

// The clear box: gold on the normal maps, in the tiers 1-50, 51-80, 81-96, 97-99, 100.
std::vector<Tier> goldTiers(std::array<int, 5> amounts) {
    // The bounds are the same for each gold map, so the rows differ only in their five amounts.
    return {{1, 50, Gold, amounts[0]},
            {51, 80, Gold, amounts[1]},
            {81, 96, Gold, amounts[2]},
            {97, 99, Gold, amounts[3]},
            {100, 100, Gold, amounts[4]}};
}

// The odd modes pay gold and the even ones tickets. The ticket rows spell out their bounds because
// those differ from mode to mode.
const std::vector<Row> kClearRows{
    {1, goldTiers({800, 1200, 1600, 2000, 2400})},
    {3, goldTiers({1200, 1800, 2400, 3000, 3600})},
    {5, goldTiers({1800, 2700, 3600, 4500, 5400})},
    {7, goldTiers({2700, 4050, 5400, 6750, 8100})},
    {2,
     {{1, 75, UnitTicket1, 2},
      {76, 93, UnitTicket1, 3},
      {94, 99, UnitTicket1, 5},
      {100, 100, UnitTicket2, 1}}},
    {4,
     {{1, 35, UnitTicket1, 2},
      {36, 75, UnitTicket1, 3},
      {76, 96, UnitTicket1, 5},
      {97, 99, UnitTicket1, 1},
      {100, 100, UnitTicket2, 2}}},
    {6,
     {{1, 45, UnitTicket1, 3},
      {46, 81, UnitTicket1, 5},
      {82, 96, UnitTicket2, 1},
      {97, 99, UnitTicket2, 2},
      {100, 100, UnitTicket2, 3}}},
    {8,
     {{1, 45, UnitTicket1, 5},
      {46, 81, UnitTicket2, 1},
      {82, 96, UnitTicket2, 2},
      {97, 99, UnitTicket2, 3},
      {100, 100, UnitTicket2, 4}}},
};

std::vector<Tier> missionTiers(FloorRewardKind kind, std::array<int, 5> amounts) {
    // These bounds are not those of goldTiers(): a draw of 97 is still in the fourth tier here,
    // while on a gold map it opens the fourth.
    return {{1, 50, kind, amounts[0]},
            {51, 75, kind, amounts[1]},
            {76, 90, kind, amounts[2]},
            {91, 97, kind, amounts[3]},
            {98, 100, kind, amounts[4]}};
}

// A colour pays a single kind, so the draw decides only the amount. Colour 0 has no row on
// purpose.
const std::vector<Row> kMissionRows{
    {1, missionTiers(UnitTicket1, {2, 3, 5, 7, 9})},
    {2, missionTiers(Diamonds, {10, 20, 30, 40, 50})},
    {3, missionTiers(UnitTicket2, {1, 2, 3, 4, 5})},
};

// The tower box: the upper bounds of gold, ticket 1, ticket 2 and ticket 3 (equal bounds: no
// such tier), diamonds up to 100; the amounts by k = (floor + 1) / 5.
std::vector<Row> towerRows() {
    struct Bounds {
        int floor;
        // Cumulative and never falling from left to right. Each tier begins one above the bound
        // before it, so moving one number shifts two tiers.
        std::array<int, 4> upTo;
    };
    // Floor 4 with {55, 96, 96, 96} reads as gold on 1-55, ticket 1 on 56-96, no ticket 2 or 3,
    // and diamonds on 97-100.
    const std::array<Bounds, 10> bounds{{{4, {55, 96, 96, 96}},
                                         {9, {52, 95, 95, 95}},
                                         {14, {48, 88, 95, 95}},
                                         {19, {47, 85, 92, 92}},
                                         {24, {45, 80, 95, 95}},
                                         {29, {40, 70, 87, 95}},
                                         {34, {40, 70, 87, 95}},
                                         {39, {30, 50, 80, 95}},
                                         {44, {25, 40, 75, 95}},
                                         {49, {20, 30, 65, 95}}}};
    std::vector<Row> rows;
    for (const Bounds& b : bounds) {
        // The floors 4, 9 up to 49 give k from 1 to 10 without a remainder. Floor 49 has k = 10,
        // hence 160000 gold, 30 of ticket 1, 19 of ticket 2, 5 of ticket 3 or 150 diamonds.
        const int k = (b.floor + 1) / 5;
        // k - 5 is zero or less up to floor 24. That never reaches a test, because those floors
        // have equal third and fourth bounds and the tier is dropped below. Floor 29 is the first
        // with ticket 3, and pays 6 - 5 = 1.
        const std::array<Tier, 5> all{{{1, b.upTo[0], Gold, 16000 * k},
                                       {b.upTo[0] + 1, b.upTo[1], UnitTicket1, 3 * k},
                                       {b.upTo[1] + 1, b.upTo[2], UnitTicket2, 2 * k - 1},
                                       {b.upTo[2] + 1, b.upTo[3], UnitTicket3, k - 5},
                                       {b.upTo[3] + 1, 100, Diamonds, 15 * k}}};
        Row row{b.floor, {}};
        // Equal bounds leave an empty range: ticket 2 on floor 4 would run from 97 to 96, so it is
        // left out and its ends are not drawn.
        for (const Tier& tier : all)
            if (tier.from <= tier.to) row.tiers.push_back(tier);
        rows.push_back(row);
    }
    return rows;
}

void expectRows(std::span<const BoxRow> table, const std::vector<Row>& rows) {
    // Compares the row counts as well, since the loop below would not notice a row that the table
    // has and the expectation lacks.
    EXPECT_EQ(table.size(), rows.size());
    for (const Row& row : rows) {
        for (const Tier& tier : row.tiers) {
            // Only the two ends are drawn. The tiers of a row join without a gap, so the end of
            // one and the start of the next pin the bound between them from both sides.
            for (const int r : {tier.from, tier.to}) {
                SCOPED_TRACE("row " + std::to_string(row.key) + ", r " + std::to_string(r));
                const std::optional<BoxPrize> prize = boxPrize(table, row.key, r);
                // A missing prize ends this helper only; the caller goes on with its next table.
                ASSERT_TRUE(prize.has_value());
                EXPECT_EQ(prize->kind, tier.kind);
                EXPECT_EQ(prize->amount, tier.amount);
            }
        }
    }
}

TEST(BoxTables, EveryTierBoundBelongsToItsOwnTierAndTheNextTierStartsAboveIt) {
    expectRows(clearBoxTable, kClearRows);
    expectRows(missionBoxTable, kMissionRows);
    expectRows(towerBoxTable, towerRows());
    EXPECT_FALSE(boxPrize(clearBoxTable, 9, 1).has_value()) << "no box for other modes";
    EXPECT_FALSE(boxPrize(missionBoxTable, 0, 50).has_value()) << "no reward for a colour past the gauge";
    // Only each fifth floor, from 4 on, has a row, so floor 5 yields no prize whatever the draw.
    EXPECT_FALSE(boxPrize(towerBoxTable, 5, 50).has_value());
    // Gold and tickets carry an x before the amount, diamonds the bare number.
    EXPECT_EQ(prizeText({Gold, 16000}), "x16000");
    EXPECT_EQ(prizeText({UnitTicket1, 3}), "x3");
    EXPECT_EQ(prizeText({Diamonds, 15}), "15");
}

class BoxesTest : public ResultTest {
protected:
    // The base class has set up the engine and the store by now, so the scripted source goes in
    // last.
    BoxesTest() { freshRandom(); }
    // Ownership passes to installRandom, and the test keeps a plain pointer to script values and
    // count draws. Source and pointer must change together, or the counts would be read from a
    // source no longer in use.
    void freshRandom() {
        auto scripted = std::make_unique<gn::ScriptedRandom>();
        random = scripted.get();
        gn::installRandom(std::move(scripted));
    }
    // The next draw gives r.
    void drawNext(int r) { random->setValues({r - 1}); }

    // The screen run until its box pulses at full size.
    GameResult* untilTheBoxPulses(int mode) {
        // A new source for each screen starts the draw count at zero, so the tests can expect
        // exact totals. It and the mode must be in place before the screen is entered.
        freshRandom();
        setMode(mode);
        GameResult* result = enterAndBuild();
        // The main mode needs 2.6 s more before its box comes up. The 0.1 s delay of the build has
        // already passed in enterAndBuild().
        engine.advanceSeconds(mode == 0 ? 2.6 + 0.7 : 0.7);
        return result;
    }

    // Hands all points to the screen's handler in a single call, one finger per point with ids
    // counted from 0.
    void touchAll(GameResult* result, std::vector<gn::Vec2> points) {
        // A deque keeps its elements in place as it grows at the end. In a vector the pointers
        // collected below would dangle after a reallocation.
        std::deque<gn::Touch> owned;
        std::vector<gn::Touch*> touches;
        for (std::size_t i = 0; i < points.size(); ++i)
            touches.push_back(&owned.emplace_back(static_cast<int>(i), points[i]));
        gn::Event event(gn::Event::Type::Touch);
        result->onTouchesBegan(touches, &event);
    }

    gn::ScriptedRandom* random = nullptr;
};

constexpr gn::Vec2 kBox{807, 346};
// Only the touch point and the box differ in the tower; the prize picture still appears at kBox.
constexpr gn::Vec2 kTowerBox{815, 355};

TEST_F(BoxesTest, TheClearBoxPaysItsTierOnceAndBringsTheQuitButton) {
    struct Case {
        int mode, r;
        const char* key;
        int paid;
        const char* picture;
        const char* label;
    };
    // The draws 50 and 51 in mode 1 stand on either side of a bound and must pay 800 and 1200.
    for (const Case& row : {Case{1, 50, "DB_GOLD", 800, "Result_Itembox31.png", "x800"},
                            Case{1, 51, "DB_GOLD", 1200, "Result_Itembox31.png", "x1200"},
                            Case{7, 100, "DB_GOLD", 8100, "Result_Itembox31.png", "x8100"},
                            Case{4, 97, "DB_Gotcha", 1, "Result_Itembox11.png", "x1"},
                            Case{4, 99, "DB_Gotcha", 1, "Result_Itembox11.png", "x1"},
                            Case{2, 100, "DB_Gotcha1", 1, "Result_Itembox41.png", "x1"},
                            Case{6, 82, "DB_Gotcha1", 1, "Result_Itembox41.png", "x1"}}) {
        SCOPED_TRACE(std::to_string(row.mode) + " r " + std::to_string(row.r));
        // Each case needs a fresh player, or the amounts paid by the case before would still be in
        // the store.
        restart();
        // A balance of 5 shows that the prize is added and does not replace what was there: mode 1
        // with r 50 must leave 805. Key and value are both stored encoded.
        gn::settings().setString(dataByKeyValue(row.key), dataByKeyValue("5"));
        GameResult* result = untilTheBoxPulses(row.mode);
        // Scripted after the build, so that the value is waiting for the box.
        drawNext(row.r);
        // Drops the sounds of the build, so the list checked below holds the opening's alone.
        audio->clearCalls();
        touchAll(result, {kBox, kBox});  // two fingers on the box in one event
        // One draw for two fingers: the first touch has to close the box before the second is
        // looked at.
        EXPECT_EQ(random->draws(), 1u);
        EXPECT_EQ(gn::settings().getString(dataByKeyValue(row.key)),
                  dataByKeyValue(std::to_string(5 + row.paid)))
            << "in the store at once";
        EXPECT_FALSE(result->gb_clearBox);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE14.wav"});
        expectPictures(result->gp_resultLayer.get(), {{row.picture, kBox, 7}});
        // The amount hangs on the screen itself, while the prize picture is a child of the results
        // layer.
        const gn::Label* amount = labelAt(result, {817, 306});
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), row.label);
        EXPECT_EQ(amount->getFontSize(), 25);
        EXPECT_EQ(amount->getLocalZOrder(), 12);

        gn::Sprite* box = result->gp_rewardBox.get();
        // Checked before any time passes: the touch itself sets the scale from which the burst
        // grows to 2.0 while the box fades out.
        EXPECT_FLOAT_EQ(box->getScale(), 1.3f) << "the burst";
        engine.advanceSeconds(0.62);
        EXPECT_FLOAT_EQ(box->getScale(), 2.0f);
        EXPECT_EQ(box->getOpacity(), 0);
        // The quit button has slid in from x = -210. The retry button stays at 1347, off screen,
        // as a cleared map brings only the one.
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
        EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{1347, 85}));

        engine.tap(kBox);
        EXPECT_EQ(random->draws(), 1u) << "an opened box takes no more touches";
        EXPECT_EQ(gn::settings().getString(dataByKeyValue(row.key)),
                  dataByKeyValue(std::to_string(5 + row.paid)));
    }
}

TEST_F(BoxesTest, TheMissionBoxPaysByTheGroupsColourAndBringsBothButtons) {
    struct Case {
        int mission;  // the last of its group of eight
        int r;
        const char* key;
        int paid;
        const char* picture;
        const char* label;
    };
    // Missions 8, 16 and 24 each fill a gauge, one per colour, and so reach all three rows of the
    // mission table. 97 and 98 stand on either side of its last bound.
    for (const Case& row : {Case{8, 97, "DB_Gotcha", 7, "Result_Itembox11.png", "x7"},
                            Case{8, 98, "DB_Gotcha", 9, "Result_Itembox11.png", "x9"},
                            Case{16, 1, "DB_CASH", 10, "Result_Itembox21.png", "10"},
                            Case{24, 100, "DB_Gotcha1", 5, "Result_Itembox41.png", "x5"}}) {
        SCOPED_TRACE(row.mission);
        restart();
        gn::settings().setBool("MISSION", true);
        // The store holds the mission before the one just cleared, so 7 makes this result mission
        // 8.
        save("DB_Mission", row.mission - 1);
        GameResult* result = untilTheBoxPulses(0);
        drawNext(row.r);
        engine.tap({818, 346});
        // Nothing was stored under the key, so the total equals the prize.
        EXPECT_EQ(gn::settings().getString(dataByKeyValue(row.key)),
                  dataByKeyValue(std::to_string(row.paid)));
        EXPECT_FALSE(result->gb_mission);
        expectPictures(result->gp_resultLayer.get(), {{row.picture, kBox, 7}});
        const gn::Label* amount = labelAt(result, {839, 306});
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), row.label);
        EXPECT_EQ(amount->getAnchorPoint(), (gn::Vec2{1, 0.5f}));
        engine.advanceSeconds(0.45);
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
        // Unlike after the clear box, the retry button comes in too, from 1347 to 947.
        EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{947, 85}));
        engine.tap(kBox);
        EXPECT_EQ(random->draws(), 1u);
    }
}

TEST_F(BoxesTest, TheMissionBoxOpensFromItsFirstBeatAndAColourPastTheGaugePaysNothing) {
    gn::settings().setBool("MISSION", true);
    save("DB_Mission", 7);
    setMode(0);
    GameResult* result = enterAndBuild();
    engine.advanceSeconds(2.6 + 0.5);
    ASSERT_FALSE(result->gp_rewardBox->isVisible()) << "it shows 1.8 s after the second step";
    // Forces the lookup to miss: colour 0 has no row, so boxPrize() returns nothing although a
    // number is drawn.
    result->gi_gaugeColour = 0;
    engine.tap(kBox);
    EXPECT_FALSE(result->gb_mission) << "opened before it shows";
    EXPECT_EQ(random->draws(), 1u);
    EXPECT_EQ(load("DB_Gotcha"), 0);
    const gn::Label* amount = labelAt(result, {839, 306});
    ASSERT_NE(amount, nullptr);
    // The label is still created, with an empty text, when there is no prize.
    EXPECT_EQ(amount->getString(), "");
    engine.advanceSeconds(0.45);
    // The button must come even without a prize, since the opening is what brings it in.
    EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
}

TEST_F(BoxesTest, TheTowerBoxPaysTheKindItsTierNamesOncePerScreen) {
    struct Case {
        int floor, r;
        const char* key;
        int paid;
        const char* picture;
        const char* label;
    };
    // Floor 4 is drawn at both of its bounds. Floor 19 has no ticket 3, so 93 falls straight to
    // diamonds, 15 * 4 = 60.
    for (const Case& row : {Case{4, 55, "DB_GOLD", 16000, "Result_Itembox31.png", "x16000"},
                            Case{4, 56, "DB_Gotcha", 3, "Result_Itembox11.png", "x3"},
                            Case{4, 96, "DB_Gotcha", 3, "Result_Itembox11.png", "x3"},
                            Case{4, 97, "DB_CASH", 15, "Result_Itembox21.png", "15"},
                            Case{19, 93, "DB_CASH", 60, "Result_Itembox21.png", "60"},
                            Case{29, 88, "DB_Gotcha2", 1, "Result_Itembox51.png", "x1"},
                            Case{49, 31, "DB_Gotcha1", 19, "Result_Itembox41.png", "x19"}}) {
        SCOPED_TRACE(std::to_string(row.floor) + " r " + std::to_string(row.r));
        restart();
        // Tower modes are 100 plus the floor, so floor 4 is mode 104.
        GameResult* result = untilTheBoxPulses(100 + row.floor);
        drawNext(row.r);
        engine.tap(kTowerBox);
        EXPECT_EQ(gn::settings().getString(dataByKeyValue(row.key)),
                  dataByKeyValue(std::to_string(row.paid)));
        // The tower writes the amount into the label it already has; the other two boxes are
        // checked through a label found by its place.
        EXPECT_EQ(result->gp_rewardLabel->getString(), row.label);
        expectPictures(result->gp_resultLayer.get(), {{row.picture, kBox, 7}});
        engine.advanceSeconds(0.7);
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
        EXPECT_EQ(result->gp_floorBox->getOpacity(), 0);
        engine.tap(kTowerBox);
        EXPECT_EQ(random->draws(), 1u) << "not a second time, also after the burst";
    }
}

TEST_F(BoxesTest, TouchesBesideTheBoxesOrOnResultsWithoutABoxChangeNothing) {
    struct Case {
        int mode;
        gn::Vec2 at;
    };
    // Two touches miss a box that is there. The other two hit the usual spot where none is
    // offered: the main mode without a cleared mission, and floor 5, which has no row.
    for (const Case& row :
         {Case{3, {600, 346}}, Case{104, {700, 200}}, Case{0, kBox}, Case{105, kTowerBox}}) {
        SCOPED_TRACE(row.mode);
        restart();
        GameResult* result = untilTheBoxPulses(row.mode);
        // Forgets what entering and building stored, so that any write left comes from the touch.
        store->clearWrites();
        touchAll(result, {row.at});
        EXPECT_EQ(random->draws(), 0u);
        EXPECT_TRUE(writes().empty());
    }
}

TEST_F(BoxesTest, AClearedMissionThatLeavesItsGroupOpenOffersNoBox) {
    gn::settings().setBool("MISSION", true);
    save("DB_Mission", 11);  // mission 12: four pieces of eight
    GameResult* result = untilTheBoxPulses(0);
    // The screen does listen, so the missing draw below is due to the box and not to a screen that
    // takes no touches.
    ASSERT_TRUE(result->isTouchEnabled());
    EXPECT_EQ(result->gp_rewardBox->getScale(), 0.0f);
    touchAll(result, {kBox});  // on the spot where the box would stand
    EXPECT_EQ(random->draws(), 0u);
    // Opening the box is what clears this flag, so it must still be set.
    EXPECT_TRUE(result->gb_mission);
    EXPECT_EQ(load("DB_Gotcha"), 0);
}

}  // namespace
}  // namespace gravenook::test
