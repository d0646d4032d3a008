// Entering a battle: what it reads from the store and the plain keys, what it repairs, what it
// tells analytics, its loading screen, and its pause observer.
#include "battle/BattleTestSupport.h"
#include "data/HeroStats.h"
#include "data/ServantStats.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using SetupTest = BattleTest;

// Collects the texts of the direct children that are labels, in child order, so callers can
// compare which text comes first. Other nodes are skipped by the cast, and labels inside a child
// are not found. A label without text still adds an empty string, which the tutorial's loading
// screen relies on.
std::vector<std::string> textsOf(const gn::Node* picture) {
    std::vector<std::string> texts;
    for (const auto& child : picture->getChildren()) {
        if (auto* label = dynamic_cast<gn::Label*>(child.get())) texts.push_back(label->getString());
    }
    return texts;
}

// The mode has to be stored before enter(), because the battle reads it once while it is being set
// up. enter() stops at the loading state, so the values checked here are those from before any
// play.
TEST_F(SetupTest, ReadsTheModeAndStartsInTheLoadingState) {
    setMode(3);
    GameScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->gi_choiceStage, 3);
    EXPECT_EQ(scene->gi_knightState, 1);
    EXPECT_EQ(scene->gi_stage, 1);
    EXPECT_EQ(scene->gi_subStage, 0);
    EXPECT_EQ(scene->gi_timeLeft, 60);
    // Nothing of play has begun: no input, no repeating timer, music stopped.
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->isKeyboardEnabled());
    EXPECT_FALSE(playing(scene));
    // Stopping the music has to be the very first audio call of the entry, not merely one of them.
    EXPECT_EQ(audio->calls().front().kind, gn::AudioCall::Kind::StopMusic);
    // The counters held with an offset read as true zero; untouched state is zero.
    EXPECT_EQ(trueCounter(scene->gi_score, kScoreOffset), 0);
    // Each of these counters has its own offset, so the member must be paired with the matching
    // constant to get the real amount.
    EXPECT_EQ(trueCounter(scene->gi_gold, kGoldOffset), 0);
    EXPECT_EQ(trueCounter(scene->gi_key, kKeyOffset), 0);
    EXPECT_EQ(trueCounter(scene->gi_essence, kEssenceOffset), 0);
    EXPECT_EQ(scene->gi_kill, 0);
    EXPECT_EQ(scene->gi_combo, 0);
    EXPECT_FALSE(scene->gb_clear);
    // The gauge pointer is still empty at this stage; code that runs during loading must not
    // dereference it.
    EXPECT_FALSE(scene->gp_hpGauge);
    // The log text is matched with exactly this spelling.
    EXPECT_TRUE(engine.logged("Transiation OK"));
}

// The playable modes are 0 to 8 and 101 to 150, and the rows sit on both sides of each limit. A
// stored text is converted when it holds a number, so "3" plays mode 3, while "tower" is refused
// like a number out of range.
TEST_F(SetupTest, AStoredModeNoScreenWritesIsPlayedAsTheMainModeWithOneLogLine) {
    struct Case {
        const char* label;
        // Holds either a number or a text, so one table covers both kinds of stored value.
        gn::SettingsValue stored;
        int played;
        bool refused;
    };
    const Case cases[] = {
        {"0", 0, 0, false},
        {"1", 1, 1, false},
        {"8", 8, 8, false},
        {"101", 101, 101, false},
        {"150", 150, 150, false},
        {"9", 9, 0, true},
        {"99", 99, 0, true},
        {"-1", -1, 0, true},
        {"100", 100, 0, true},
        {"151", 151, 0, true},
        {"999", 999, 0, true},
        {"a text", std::string("tower"), 0, true},
        {"a number's text", std::string("3"), 3, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        // Exactly one log line is expected for a refused mode, so lines from the row before must
        // not be left to be counted again.
        restart();
        gn::settings().write("Lmmwmk23ed", row.stored);
        GameScene* scene = enter();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->gi_choiceStage, row.played);
        EXPECT_EQ(engine.countLogged("the main mode is played"), row.refused ? 1 : 0);
        if (row.refused) {
            // The refused mode is also replaced in the store. The fallback of -7 tells a stored 0
            // from a key that is missing.
            EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed", -7), 0)
                << "the result screen reads the mode played";
        }
    }
}

struct ModeCase {
    int mode;
    const char* screen;  // empty: nothing is sent
    const char* action;
    // For modes 101 to 150 this is the mode less 100, so mode 120 sends 20; the other rows send 1.
    long long value;
    int picture;  // with a first random draw of 6, a drawn picture is 3
};

class ModeTableTest : public BattleTest, public ::testing::WithParamInterface<ModeCase> {};

// The random value is queued and the mode stored before enter(), since both are used during the
// entry. Afterwards the one screen name, the one event and the loading picture must all agree with
// the same row.
TEST_P(ModeTableTest, SendsTheScreenNameAndShowsTheModesLoadingPicture) {
    const ModeCase& row = GetParam();
    random->setValues({6});
    setMode(row.mode);
    GameScene* scene = enter();
    if (row.screen[0] == '\0') {
        EXPECT_TRUE(analytics->screenNames().empty());
        EXPECT_TRUE(analytics->events().empty());
    } else {
        EXPECT_EQ(analytics->screenNames(), std::vector<std::string>{row.screen});
        ASSERT_EQ(analytics->events().size(), 1u);
        // The third field of the event stays empty; the mode is told by the action and the value.
        EXPECT_EQ(analytics->events()[0],
                  (gn::RecordingAnalytics::Event{"Play Game", row.action, "", row.value}));
    }
    ASSERT_TRUE(scene->gp_loadingScreen);
    const std::string picture = "Loading0" + std::to_string(row.picture) + ".png";
    EXPECT_EQ(scene->gp_loadingScreen->getResourceName(), picture);
    const std::string pair = "Loding" + std::to_string(row.picture);
    // The common title comes first, then the two captions that belong to the picture shown:
    // picture 3 has Loding3_1 and Loding3_2. The order matters, as the whole list is compared.
    EXPECT_EQ(textsOf(scene->gp_loadingScreen.get()),
              (std::vector<std::string>{"Loding1", pair + "_1", pair + "_2"}));
}

// Mode 77 lies in the gap between 8 and 101, so it must give the same name, action and value as
// mode 0: analytics is told the mode played, not the one stored.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTableTest,
                         ::testing::Values(ModeCase{0, "ScoreGameScreen", "ScoreGame", 1, 3},
                                           ModeCase{1, "Time1GameScreen", "Time1Game", 1, 1},
                                           ModeCase{3, "Time2GameScreen", "Time2Game", 1, 2},
                                           ModeCase{4, "TimeUltimate2GameScreen", "TimeUltimate2", 1, 2},
                                           ModeCase{8, "TimeUltimate4GameScreen", "TimeUltimate4", 1, 4},
                                           ModeCase{101, "InfinityGameScreen", "Infinity", 1, 3},
                                           ModeCase{120, "InfinityGameScreen", "Infinity", 20, 3},
                                           ModeCase{150, "InfinityGameScreen", "Infinity", 50, 3},
                                           ModeCase{77, "ScoreGameScreen", "ScoreGame", 1, 3}));

TEST_F(SetupTest, TheMainModesPictureIsTheRandomDrawsTwoLowBitsPlusOne) {
    // Draws 4 and 7 show that higher bits are ignored: 4 gives picture 1 just as 0 does, and 7
    // gives picture 4 just as 3 does. The result therefore stays within the four pictures.
    for (int draw : {0, 1, 2, 3, 4, 7}) {
        random->setValues({draw});
        GameScene* scene = enter();
        EXPECT_EQ(scene->gp_loadingScreen->getResourceName(),
                  "Loading0" + std::to_string(draw % 4 + 1) + ".png");
    }
}

// One combination of the two stored flags and what the entry must make of it. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct TutorialCase {
    const char* name;
    int choiceStory;
    int story;
    bool tutorial;
    int choiceStoryAfter;
    int itemSlot1;  // the stored item is 4
    int storyMember;
};

class TutorialFlagsTest : public BattleTest, public ::testing::WithParamInterface<TutorialCase> {};

// Either flag can start the tutorial: a choiceStory of 1 whatever the story value is, or a story
// of exactly 1. Only the second, the first run, puts item 1 in the first slot and keeps 1 in
// gi_story; a replay keeps the stored item and sets gi_story to 0.
TEST_P(TutorialFlagsTest, TellsTheTutorialFromANormalBattle) {
    const TutorialCase& row = GetParam();
    gn::settings().setInt("DB_choiceStory", row.choiceStory);
    gn::settings().setInt("DB_Story", row.story);
    // Item 4 differs from the 1 that a first run puts in, so the two outcomes can be told apart.
    save("DB_ItemSlot", 4, 1);
    GameScene* scene = enter();
    EXPECT_EQ(scene->gi_tutorial == 1, row.tutorial);
    EXPECT_EQ(scene->gi_story, row.storyMember);
    // The replay request is used up by the entry: it is back at 0 afterwards, so it does not turn
    // the next battle into a tutorial too.
    EXPECT_EQ(gn::settings().getInt("DB_choiceStory"), row.choiceStoryAfter);
    EXPECT_EQ(gn::settings().getInt("DB_Story"), row.story);  // the set-up never writes it
    EXPECT_EQ(scene->gi_itemSlot[0], row.itemSlot1);
    EXPECT_EQ(scene->gi_timeLeft, row.tutorial ? 99 : 60);
    if (row.tutorial) {
        // The tutorial's own loading screen: picture 111, no caption, the white title.
        EXPECT_EQ(scene->gp_loadingScreen->getResourceName(), "Loading111.png");
        // The screen keeps its three labels; the first and the last are merely empty.
        EXPECT_EQ(textsOf(scene->gp_loadingScreen.get()), (std::vector<std::string>{"", "Tutorial1", ""}));
    }
}

// Story 0 and story 2 both give a normal battle, so the test for a first run must be for 1 and not
// for "below 2".
INSTANTIATE_TEST_SUITE_P(Flags, TutorialFlagsTest,
                         ::testing::Values(TutorialCase{"ReplayFromLobby", 1, 2, true, 0, 4, 0},
                                           TutorialCase{"ReplayBeforeStoryRead", 1, 1, true, 0, 4, 0},
                                           TutorialCase{"FirstRun", 0, 1, true, 0, 1, 1},
                                           TutorialCase{"Normal", 0, 2, false, 0, 4, 2},
                                           TutorialCase{"NewGame", 0, 0, false, 0, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each stored value is distinct where a mix-up is possible, so reading the wrong index shows up.
// save() takes the value first and the indexes after it: level 12 belongs to hero 3.
TEST_F(SetupTest, ReadsTheLoadoutAndFillsTheServantBeforeTheHero) {
    save("DB_Choice", 3);
    save("DB_Lv", 12, 3);
    for (int i = 1; i <= 8; ++i) save("DB_Upgrade", i * 2, i, 3);
    save("DB_Upgrade", 5, 1, 1);  // another hero's upgrade must not be read
    save("DB_ItemSlot", 7, 1);
    save("DB_ItemSlot", 2, 2);
    // Index 5 is not one of the two item slots; it arrives in gf_itemBoxBuy as 1.0.
    save("DB_ItemSlot", 1, 5);
    save("DB_UnitSlot", 4);
    save("DB_UnitLv", 9, 4);
    // The ability level is stored by servant, not by slot, so slot 4 is first turned into servant
    // 11 and then into that servant's store index.
    save("DB_UnitLife", 3, servantStoreIndex(servantNumForSlot(4)));
    // The stored number counts from 0 and the battle's from 1, hence 7 below.
    save("DB_Mission", 6);
    for (int i = 1; i <= 9; ++i) save("DB_Profile", 100 + i, i);
    for (int i = 1; i <= 18; ++i) save("ACHV_Num", 200 + i, i);

    GameScene* scene = enter();
    EXPECT_EQ(scene->gi_choiceValtrix, 3);
    EXPECT_EQ(scene->gi_valtrixNum, 3);
    EXPECT_EQ(scene->gi_valtrixLv, 12);
    EXPECT_EQ(scene->gi_upgrade, (std::array<int, 8>{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(scene->gf_upgrade8, 16.0f);
    EXPECT_EQ(scene->gi_itemSlot, (std::array<int, 2>{7, 2}));
    EXPECT_EQ(scene->gf_itemBoxBuy, 1.0f);
    EXPECT_EQ(scene->gi_unitSlot, 4);
    EXPECT_EQ(scene->gi_unitLv, 9);
    EXPECT_EQ(scene->gi_missionNum, 7);
    // Store indexes start at 1 and the arrays at 0, so checking the last element also catches a
    // shift by one.
    EXPECT_EQ(scene->gi_profile[8], 109);
    EXPECT_EQ(scene->gi_achvNum[17], 218);
    EXPECT_TRUE(engine.logged("servantNum = 11"));
    EXPECT_TRUE(engine.logged("abilityLv = 3"));

    // The expected stats come from the same loaders, fed by hand with the stored values. The
    // servant block must be filled first because the hero's loader takes it as an input. With
    // equal inputs the floats match exactly, so no tolerance is needed.
    ServantStatBlock servant;
    ASSERT_TRUE(loadServantData(servant, 11, 9, 3));
    HeroUpgradeInputs upgrades;
    upgrades.gf_upgrade = {2, 4, 6, 8, 10, 12, 14};
    upgrades.gf_upgrade8 = 16;
    upgrades.gf_itemBoxBuy = 1;
    HeroStatBlock hero;
    loadValtrixDataBattle(hero, 3, 12, upgrades, servant);
    EXPECT_EQ(scene->gf_unitAttack, servant.gf_unitAttack);
    EXPECT_EQ(scene->gf_unitAttackTime, servant.gf_unitAttackTime);
    EXPECT_EQ(scene->gf_maxHp, hero.gf_maxHp);
    EXPECT_EQ(scene->gf_attack, hero.gf_attack);
    EXPECT_EQ(scene->gf_runSpeed, hero.gf_runSpeed);
    EXPECT_EQ(scene->gf_magazine, hero.gf_magazine);
    EXPECT_EQ(scene->gf_itemBox, hero.gf_itemBox);
}

// Outside the main mode the number is 0 whatever is stored. In the main mode it is the stored
// value plus one, so a stored 0 gives mission 1 and cannot be confused with having none.
TEST_F(SetupTest, OnlyTheMainModeHasAMissionNumber) {
    save("DB_Mission", 6);
    setMode(5);
    EXPECT_EQ(enter()->gi_missionNum, 0);
    save("DB_Mission", 0);
    setMode(0);
    EXPECT_EQ(enter()->gi_missionNum, 1);
}

TEST_F(SetupTest, RepairsDamagedLoadoutValues) {
    struct Case {
        int storedSlot, slot, savedBack, servantNum;
    };
    // Slots 0 to 15 are valid. 16 and -1 become 0 both in the battle and in the store, while 15 is
    // kept and leads to servant 43.
    for (const Case& row : {Case{16, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{15, 15, 15, 43}, Case{0, 0, 0, 0}}) {
        save("DB_UnitSlot", row.storedSlot);
        engine.clearLog();
        GameScene* scene = enter();
        EXPECT_EQ(scene->gi_unitSlot, row.slot) << row.storedSlot;
        EXPECT_EQ(load("DB_UnitSlot"), row.savedBack) << row.storedSlot;
        EXPECT_TRUE(engine.logged("servantNum = " + std::to_string(row.servantNum))) << row.storedSlot;
    }

    // A hero kind outside 1..6 plays as hero 1; an item id outside 0..10 is an empty slot.
    save("DB_UnitSlot", 0);
    for (int kind : {0, 7, -3}) {
        save("DB_Choice", kind);
        save("DB_ItemSlot", 11, 1);
        save("DB_ItemSlot", -2, 2);
        GameScene* scene = enter();
        EXPECT_EQ(scene->gi_choiceValtrix, 1) << kind;
        EXPECT_EQ(scene->gi_valtrixNum, 1) << kind;
        // Health above zero shows that the stats of a real hero were loaded after the repair.
        EXPECT_GT(scene->gf_maxHp, 0.0f) << kind;
        EXPECT_EQ(scene->gi_itemSlot, (std::array<int, 2>{0, 0})) << kind;
    }
}

// Both end dates belong to the event. The rows for May 2015 and May 2017 make sure that the year
// is checked for the May days as well, not just for March and April.
TEST_F(SetupTest, TheEventRunsFromTheFirstOfMarchToTheSecondOfMay2016) {
    struct Case {
        gn::LocalTime date;
        bool event;
    };
    for (const Case& row : {Case{{2016, 3, 1, 0, 0, 0}, true}, Case{{2016, 4, 30, 23, 0, 0}, true},
                            Case{{2016, 5, 1, 9, 0, 0}, true}, Case{{2016, 5, 2, 9, 0, 0}, true},
                            Case{{2016, 5, 3, 0, 0, 0}, false}, Case{{2016, 2, 29, 23, 0, 0}, false},
                            Case{{2017, 3, 15, 0, 0, 0}, false}, Case{{2015, 4, 1, 0, 0, 0}, false},
                            Case{{2017, 5, 1, 9, 0, 0}, false}, Case{{2015, 5, 2, 9, 0, 0}, false}}) {
        device->setLocalTime(row.date);
        // Without this an EVENT line from an earlier row would still be found on a date outside
        // the event.
        engine.clearLog();
        GameScene* scene = enter();
        EXPECT_EQ(scene->gb_event, row.event)
            << row.date.year << "-" << row.date.month << "-" << row.date.day;
        EXPECT_EQ(engine.logged("EVENT"), row.event);
        EXPECT_TRUE(engine.logged("month->" + std::to_string(row.date.month)));
        EXPECT_TRUE(engine.logged("date->" + std::to_string(row.date.day)));
    }
}

// An even count gives day 1 and an odd one day 2, so 0 and 12 give 1 and 7 gives 2. The battle
// uses this to choose which daily missions a kill counts for.
TEST_F(SetupTest, TheDayKindFollowsTheParityOfTheDayCount) {
    for (auto [count, wday] : {std::pair{0, 1}, std::pair{7, 2}, std::pair{12, 1}}) {
        save("DB_Day", count, 2);
        EXPECT_EQ(enter()->gi_Wday, wday) << count;
    }
}

// The answer is asked for again at each entry, so a sign-out between two battles is seen by the
// second.
TEST_F(SetupTest, RemembersTheSignedInAnswerAtSetUp) {
    gameServices->setSignedInAnswer(true);
    EXPECT_TRUE(enter()->gb_signIn);
    gameServices->setSignedInAnswer(false);
    EXPECT_FALSE(enter()->gb_signIn);
}

}  // namespace
}  // namespace gravenook::test
