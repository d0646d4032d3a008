// The records screen: its sheet loaded 0.1 s in, the ranking and profile pages with their
// figures where the layout puts them, the page that comes first, the hack counts, the chosen
// hero's illustration and upgrades, and the way back to the lobby.
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "results/RankScene.h"
#include "results/ResultTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// Opens the records screen on seeded saves and checks what its two pages show and where. The
// ranking and profile pages are both built as layers and only their visibility changes, so a test
// can read the labels of either. The saves and the "Profile" setting must be in place before
// enterRecords(), since the screen takes its figures and its first page from them. The last test
// then works the screen by taps and keys until the lobby runs.
class RankSceneTest : public ResultTest {
protected:
    // Passes the 0.1 s after which the sheet starts to load, then finishes texture loads until the
    // ranking layer exists. The five rounds are a limit, so that a screen that never builds fails
    // the test instead of hanging it.
    RankScene* enterRecords() {
        engine.runScene(RankScene::createScene());
        engine.advanceSeconds(0.1);
        for (int i = 0; i < 5 && !records()->gp_rankLayer; ++i) engine.finishTextureLoads();
        return records();
    }
    // The screen is the first child of the running scene. The result is null with no scene, an
    // empty one, or one whose first child is of another type, such as the lobby.
    RankScene* records() const {
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<RankScene*>(scene->getChildren().front().get());
    }
    // Labels are found by position, so a misplaced label fails as missing. The assertion leaves
    // only this helper, and the caller goes on to its next label.
    static void expectLabel(const gn::Node* parent, gn::Vec2 at, const std::string& text, gn::Vec2 anchor,
                            float size) {
        const gn::Label* label = labelAt(parent, at);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getAnchorPoint(), anchor) << text;
        EXPECT_EQ(label->getFontSize(), size) << text;
    }
};

// A label anchored left grows to the right from its x, one anchored right grows to the left.
// Captions end at 441 and figures start at 456, so the gap stays 15 whatever their length.
constexpr gn::Vec2 kLeft{0, 0.5f};
constexpr gn::Vec2 kRight{1, 0.5f};

TEST_F(RankSceneTest, TheRankingPageShowsTheFiveBestScoresWithTheirThousandsMarked) {
    const int ranks[] = {123'456'789, 1'234'567, 1000, 999, 0};
    for (int k = 1; k <= 5; ++k) save("DB_Rank", ranks[k - 1], k);
    // 1 opens the ranking page first, 0 the profile page.
    gn::settings().setInt("Profile", 1);
    RankScene* scene = enterRecords();
    ASSERT_NE(scene->gp_rankLayer, nullptr);
    EXPECT_TRUE(scene->gp_rankLayer->isVisible());
    EXPECT_FALSE(scene->gp_profileLayer->isVisible());
    const gn::Layer* page = scene->gp_rankLayer.get();
    expectLabel(page, {391, 385}, "123,456,789", kLeft, 35);
    // The best score stands apart, further left and higher; the other four go down in steps of 60.
    expectLabel(page, {425, 287}, "1,234,567", kLeft, 35);
    expectLabel(page, {425, 227}, "1,000", kLeft, 35);
    expectLabel(page, {425, 167}, "999", kLeft, 35);
    expectLabel(page, {425, 107}, "0", kLeft, 35);
    expectLabel(page, {553, 509}, "Ranking", {0.5f, 0.5f}, 40);
    expectPictures(page,
                   {{"Data_ContentBlank.png", {552, 254}, 2}, {"Data_ContentRanking.png", {552, 261}, 2}});
    expectPictures(scene, {{"Data_Background.png", {568, 320}, 1, 1.25f}});
}

TEST_F(RankSceneTest, TheProfilePageComesFirstWithItsCountersPlayTimeAndUpgrades) {
    save("DB_Choice", 2);
    const int profile[] = {3600, 12, 30, 4, 5000, 60, 77, 8000, 90'000};
    for (int k = 1; k <= 9; ++k) save("DB_Profile", profile[k - 1], k);
    // Hero 2's upgrades are 11 to 18, all different, so a figure in the wrong row shows up.
    for (int k = 1; k <= 8; ++k) save("DB_Upgrade", 10 + k, k, 2);
    save("DB_Upgrade", 99, 1, 1);  // another hero's
    save("DB_ItemSlot", 1, 5);
    gn::settings().setInt("Profile", 0);
    RankScene* scene = enterRecords();
    EXPECT_FALSE(scene->gp_rankLayer->isVisible());
    EXPECT_TRUE(scene->gp_profileLayer->isVisible());
    EXPECT_EQ(scene->gi_choice, 2);
    const gn::Layer* page = scene->gp_profileLayer.get();
    expectLabel(page, {553, 509}, "Profile", {0.5f, 0.5f}, 40);
    for (int j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        const float y = 400 - 37.5f * static_cast<float>(j);
        // Only the first counter is formatted, 3600 seconds as one hour. The others are plain
        // numbers: 90'000 reads "90000", without the ranking page's commas.
        expectLabel(page, {456, y}, j == 0 ? "01 : 00 : 00" : std::to_string(profile[j]), kLeft, 18);
        // The fifth row has a caption label with no text, so it must still be found at its place.
        expectLabel(page, {441, y}, j == 4 ? "" : "Caption " + std::to_string(3 + j), kRight, 18);
    }
    expectLabel(page, {737, 400.5f}, "2", kLeft, 18);  // the item boxes, beside "Etc12"
    EXPECT_TRUE(engine.logged("DB_Lock = 1"));
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // The figures sit half a point above their captions: for k = 1 at 363 against 362.5. Both
        // columns then go down by 37.5.
        expectLabel(page, {737, 363 - 37.5f * static_cast<float>(k - 1)}, std::to_string(10 + k), kLeft, 18);
        expectLabel(page, {722, 400 - 37.5f * static_cast<float>(k)}, "Caption " + std::to_string(12 + k),
                    kRight, 18);
    }
    expectLabel(page, {722, 400}, "Caption 12", kRight, 18);
    expectPictures(scene, {{"Data_ChIllust02.png", {921, 322}, 2}});
    EXPECT_EQ(labelAt(page, {1100, 20}), nullptr) << "no hack counts while there are none";
}

TEST_F(RankSceneTest, TheHackCountsAndAnUncorrectedHeroZero) {
    gn::settings().setInt("scohack", 3);
    save("DB_Choice", 0);
    // Hero 1's upgrade is there to be missed: if hero 0 were corrected to 1, the last check would
    // find 7 instead of 0.
    save("DB_Upgrade", 7, 1, 1);
    RankScene* scene = enterRecords();
    expectLabel(scene->gp_profileLayer.get(), {1100, 20}, "0/3", {0.5f, 0.5f}, 13);
    expectPictures(scene, {{"Data_ChIllust00.png", {921, 322}, 2}});
    expectLabel(scene->gp_profileLayer.get(), {737, 363}, "0", kLeft, 18);
}

TEST_F(RankSceneTest, ThePageButtonsSwitchThePagesAndBothWaysBackReachTheLobby) {
    RankScene* scene = enterRecords();
    audio->clearCalls();
    engine.tap({75, 81});
    EXPECT_TRUE(scene->gp_rankLayer->isVisible());
    EXPECT_FALSE(scene->gp_profileLayer->isVisible());
    engine.tap({75, 81});
    EXPECT_TRUE(scene->gp_rankLayer->isVisible()) << "the page shown stays";
    engine.tap({210, 71});
    EXPECT_FALSE(scene->gp_rankLayer->isVisible());
    EXPECT_TRUE(scene->gp_profileLayer->isVisible());
    // Three taps give three sounds, so the button of the page already shown still clicks.
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"IE01.wav", "IE01.wav", "IE01.wav"}));

    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        restart();
        // Set to false first, so that finding it true later proves the way back wrote it.
        gn::settings().setBool("Start", false);
        enterRecords();
        audio->clearCalls();
        if (byKey) {
            // The key acts on its release. The frames between let a reaction to the press show
            // itself before the check.
            engine.pressKey(gn::KeyCode::Back);
            engine.stepFrames(2);
            EXPECT_FALSE(gn::settings().getBool("Start")) << "a press does nothing";
            engine.releaseKey(gn::KeyCode::Back);
        } else {
            engine.touchDown({101, 587});
            engine.stepFrames(1);
            engine.touchUp({101, 587});
        }
        EXPECT_TRUE(gn::settings().getBool("Start"));
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
        engine.stepFrames(2);
        // Asked of the director, because records() only finds a records screen and this must be
        // the lobby.
        gn::Scene* running = gn::Director::shared().getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_EQ(running->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<const HelloWorld*>(running->getChildren().front().get()), nullptr);
    }
}

}  // namespace
}  // namespace gravenook::test
