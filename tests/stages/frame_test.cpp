// Both stage screens' frame: made with the background alone, loaded 0.1 s later, built exactly
// once on the third completion, the back key only once built, the key counter, the text tables
// per language, and the open stage and floor each screen reads (and repairs) from the store.
#include "StageTestSupport.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/KeyCodes.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/services/Device.h"
#include "stages/StageTexts.h"
#include "support/TempFolder.h"

#include <fstream>

namespace gravenook::test {
namespace {

using FrameTest = StageTest;

// Drives the texture batch by hand, so the screen must already have requested its three textures
// while none has arrived; enterAndRequest leaves it in that state. Only members that both stage
// screens share are used, hence the template. A failed ASSERT leaves this helper alone, and the
// calling test goes on.
template <typename T>
void expectBuildsOnTheThirdCompletionOnly(gn::testing::EngineHarness& engine, T* screen) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getChildrenCount(), 1u) << "the background alone";
    EXPECT_EQ(screen->textureBatch.requested(), 3);
    EXPECT_EQ(screen->textureBatch.completed(), 0);
    // Completions as the cache would deliver them, before its own arrive.
    screen->textureBatch.complete(nullptr);
    screen->textureBatch.complete(nullptr);
    // Two of three completions must not build. The key label is made by the build, so its null
    // pointer confirms what the batch reports.
    EXPECT_FALSE(screen->textureBatch.built());
    EXPECT_EQ(screen->gp_keyLabel, nullptr);
    screen->textureBatch.complete(nullptr);
    ASSERT_TRUE(screen->textureBatch.built());
    // The child count just after the build is the baseline. A second build would add its nodes
    // again, so an equal count at the end proves there was only one.
    const std::size_t built = screen->getChildrenCount();
    EXPECT_GT(built, 1u);
    // The cache's own three completions find the screen built and add nothing.
    engine.finishTextureLoads();
    engine.finishTextureLoads();
    EXPECT_EQ(screen->getChildrenCount(), built);
}

// The first entry only shows that nothing is requested yet. Each screen then gets a fresh start,
// and a line logged during the build is counted as a second proof, beside the child count, that
// the build ran once.
TEST_F(FrameTest, EachScreenIsBuiltExactlyOnceOnTheThirdCompletion) {
    EXPECT_EQ(enter<StageScene>()->textureBatch.requested(), 0) << "nothing is loaded before 0.1 s";
    restart();
    expectBuildsOnTheThirdCompletionOnly(engine, enterAndRequest<StageScene>());
    EXPECT_EQ(engine.countLogged("DB_GetStage = "), 1) << "one unlock check, so one build";
    restart();
    expectBuildsOnTheThirdCompletionOnly(engine, enterAndRequest<StageScene2>());
    EXPECT_EQ(engine.countLogged("gi_choiceStage = 0, gi_openStage = 1"), 1);
}

// Presses the key at two moments that are too early, in the wait and during loading, and then once
// the screen is built. Only the last press may leave the screen.
TEST_F(FrameTest, TheBackKeyWorksOnlyOnceTheScreenIsBuiltAndLeadsToTheLobby) {
    StageScene* scene = enter<StageScene>();
    engine.pressKey(gn::KeyCode::Back);  // during the 0.1 s wait
    engine.releaseKey(gn::KeyCode::Back);
    // Stops at the first frame that requests textures, so the next press falls inside the loading
    // phase. The limit of 20 frames keeps a screen that never requests anything from hanging the
    // test.
    for (int i = 0; i < 20 && scene->textureBatch.requested() == 0; ++i) engine.stepFrames(1);
    engine.pressKey(gn::KeyCode::Back);  // while loading
    engine.releaseKey(gn::KeyCode::Back);
    EXPECT_FALSE(scene->textureBatch.built());
    // Cleared after the early presses, so the check below sees only later lines: a press
    // remembered from before the build must not take effect afterwards.
    engine.clearLog();
    for (int i = 0; i < 5 && !scene->textureBatch.built(); ++i) engine.finishTextureLoads();
    engine.stepFrames(2);
    // The same object still running shows that neither early press replaced the screen.
    ASSERT_EQ(screen<StageScene>(), scene);
    EXPECT_FALSE(engine.logged("LOADING...."));
    audio->clearCalls();
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    engine.stepFrames(3);
    EXPECT_NE(dynamic_cast<HelloWorld*>(runningLayer()), nullptr);
}

// Nothing is stored for the first half, which covers the default of 0. For the second, the 27 is
// saved before the tower is entered, and both the label and the number behind it are compared.
TEST_F(FrameTest, TheKeyCounterShowsTheStoredKeysAndZeroWithoutAny) {
    EXPECT_EQ(timeAttack()->gp_keyLabel->getString(), "0");
    EXPECT_EQ(screen<StageScene>()->gp_keyLabel->getPosition(), (gn::Vec2{498, 57}));
    restart();
    save("DB_KEY", 27);
    StageScene2* scene = tower();
    EXPECT_EQ(scene->gp_keyLabel->getString(), "27");
    EXPECT_EQ(scene->gi_keyCount, 27);
}

// Walks every slot, not just the filled ones, so a text that lands in a wrong slot fails as surely
// as a missing one. Slots without a rule below must stay empty.
TEST_F(FrameTest, TheTextTablesFillTheirSlotsFromTheStageSection) {
    StageScene* scene = enter<StageScene>();
    EXPECT_TRUE(engine.logged("Transiation OK"));
    EXPECT_EQ(scene->gi_fontIndex, 2);
    ASSERT_EQ(scene->gs_text.size(), 40u);
    for (int slot = 0; slot < 40; ++slot) {
        std::string expected;
        if (slot <= 6) expected = "Lock " + std::to_string(slot + 1);
        if (slot == 10) expected = "Best time";
        if (slot == 11) expected = "Locked";
        // Slot 21 holds "Map 1" and slot 28 "Map 8". Slot 25, which would be "Map 5", is expected
        // to be empty.
        if (slot >= 21 && slot <= 28 && slot != 25) expected = "Map " + std::to_string(slot - 20);
        if (slot == 30) expected = "Unlocked!";
        if (slot == 31) expected = "Buy keys?";
        EXPECT_EQ(scene->gs_text[static_cast<std::size_t>(slot)], expected) << slot;
    }
    restart();
    StageScene2* towerScreen = enter<StageScene2>();
    ASSERT_EQ(towerScreen->gs_text.size(), 150u);
    for (int slot = 0; slot < 150; ++slot) {
        std::string expected;
        if (slot >= 1 && slot <= 3) expected = "Reward " + std::to_string(slot);
        // The mission texts start at slot 10, so slot 10 is mission 1 and slot 59 is mission 50.
        if (slot >= 10 && slot <= 59) expected = "Floor mission " + std::to_string(slot - 9);
        if (slot == 101) expected = "Buy keys?";
        EXPECT_EQ(towerScreen->gs_text[static_cast<std::size_t>(slot)], expected) << slot;
    }
}

// Settings 1 to 3 win over the device: 2 on a Korean device still gives the English title.
// Settings 0 and 7 fall back to the device language, where Other means English. Without a file the
// title is empty and the font index is 0.
TEST_F(FrameTest, TheLanguageSettingOrTheDevicePicksTheFileAndTheFont) {
    struct Case {
        int setting;
        gn::DeviceLanguage device;
        const char* openTitle;  // "" where no file is found
        int fontIndex;
    };
    const Case cases[] = {
        {1, gn::DeviceLanguage::Other, "최고 기록", 2}, {2, gn::DeviceLanguage::Korean, "Best time", 2},
        {3, gn::DeviceLanguage::Korean, "", 0},  // the fixtures hold no Japanese file
        {0, gn::DeviceLanguage::Other, "Best time", 2}, {7, gn::DeviceLanguage::Korean, "최고 기록", 2},
        {0, gn::DeviceLanguage::Japanese, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        restart();
        // Setting and device language must be in place before the screen is entered, because its
        // texts are already checked as soon as enter returns.
        gn::settings().setInt("Language", c.setting);
        device->setLanguage(c.device);
        StageScene* scene = enter<StageScene>();
        EXPECT_EQ(scene->gs_text[stages::kOpenTitleSlot], c.openTitle);
        EXPECT_EQ(scene->gi_fontIndex, c.fontIndex);
    }
}

TEST_F(FrameTest, AFileWithoutTheStageSectionLeavesEveryTextEmptyAndTheScreenBuilds) {
    gn::testing::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // screen reads it. Its text belongs to another section and must not turn up in any slot.
    std::ofstream(folder.file("translationGN_en.json")) << R"({"TITLE": {"BuyTitle": "elsewhere"}})";
    engine.setFixtureFolder(folder.path());
    StageScene* scene = timeAttack();
    for (const std::string& text : scene->gs_text) EXPECT_EQ(text, "");
    ASSERT_TRUE(scene->textureBatch.built());
    EXPECT_EQ(scene->gp_titleLabel->getString(), "");
    restart();
    engine.setFixtureFolder(folder.path());
    StageScene2* towerScreen = tower();
    for (const std::string& text : towerScreen->gs_text) EXPECT_EQ(text, "");
    EXPECT_TRUE(towerScreen->textureBatch.built());
}

TEST_F(FrameTest, TheTimeAttackScreenReadsTheOpenStageAndRepairsAMissingOne) {
    struct Case {
        int stored;  // -1: never stored
        int earned;
        int openStage;
        int storedAfter;
    };
    // The open stage is the larger of the stored and earned ones, and at least 1. Only a missing
    // or zero entry is rewritten, to 1: stored 0 with 3 earned opens stage 3 but stores 1, while
    // stored 2 with 5 earned keeps its 2.
    const Case cases[] = {{-1, 0, 1, 1}, {0, 3, 3, 1}, {2, 5, 5, 2}, {6, 3, 6, 6}, {8, 9, 9, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        if (c.stored >= 0) save("DB_Stage", c.stored);
        save("DB_GetStage", c.earned);
        StageScene* scene = enterAndRequest<StageScene>();
        // Completing the batch by hand builds the screen without stepping a frame here, so the
        // values are read before the unlocks have played through.
        scene->textureBatch.complete(nullptr);
        scene->textureBatch.complete(nullptr);
        scene->textureBatch.complete(nullptr);
        EXPECT_EQ(scene->gi_openStage, c.openStage);
        EXPECT_EQ(scene->gi_choiceStage, 0) << "the strip opens on the first map";
        // The unlock's first step may have stored one more already.
        const int stored = load("DB_Stage");
        EXPECT_TRUE(stored == c.storedAfter || stored == c.storedAfter + 1) << stored;
    }
}

TEST_F(FrameTest, TheTowerOpensOnTheOpenFloorAndPastTheLastOnTheLast) {
    struct Case {
        int stored;  // -1: never stored
        int openFloor;
        int choice;
        int storedAfter;
    };
    // The choice is an index from 0, so floor 12 gives 11. A stored 51 means all fifty floors are
    // cleared, and the choice stays on 49. A stored 300 is read as 51 but is not rewritten.
    const Case cases[] = {{-1, 1, 0, 1},    {0, 1, 0, 1},     {12, 12, 11, 12},
                          {50, 50, 49, 50}, {51, 51, 49, 51}, {300, 51, 49, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        if (c.stored >= 0) save("DB_Stage2", c.stored);
        StageScene2* scene = tower();
        EXPECT_EQ(scene->gi_openStage, c.openFloor);
        EXPECT_EQ(scene->gi_choiceStage, c.choice);
        EXPECT_EQ(load("DB_Stage2"), c.storedAfter);
        EXPECT_TRUE(engine.logged("gi_choiceStage = " + std::to_string(c.choice) +
                                  ", gi_openStage = " + std::to_string(c.openFloor)));
    }
}

}  // namespace
}  // namespace gravenook::test
