// The screens built on the build's stand-in art (app/StandInArt.h), as a development run shows
// them: where a screen lays texts or buttons out on an image, they lie inside its stand-in, and
// where it tests a touch against an image, a touch inside the stand-in's size is taken. Missing
// stand-ins would be small placeholder boxes that every one of these checks finds wanting.
#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/RankScene.h"
#include "shell/SaveStore.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace gravenook {
namespace {

const std::string kStandInAssets = std::string(GRAVENOOK_BINARY_DIR) + "/assets";
constexpr gn::Rect kSurface{0, 0, 1136, 640};
constexpr float kRounding = 0.5f;

// A node's rectangle on the surface: its content box through its own and its parents' places and
// scales.
gn::Rect worldRect(const gn::Node* node) {
    const gn::Size size = node->getContentSize();
    const gn::Vec2 a = node->convertToWorldSpace({0, 0});
    const gn::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string describe(const gn::Rect& rect) {
    std::ostringstream text;
    text << "(" << rect.minX() << ", " << rect.minY() << ") to (" << rect.maxX() << ", " << rect.maxY()
         << ")";
    return text.str();
}

::testing::AssertionResult liesIn(const gn::Node* inner, const gn::Rect& outer) {
    if (!inner) return ::testing::AssertionFailure() << "no such node";
    const gn::Rect rect = worldRect(inner);
    if (rect.minX() >= outer.minX() - kRounding && rect.maxX() <= outer.maxX() + kRounding &&
        rect.minY() >= outer.minY() - kRounding && rect.maxY() <= outer.maxY() + kRounding)
        return ::testing::AssertionSuccess();
    const auto* label = dynamic_cast<const gn::Label*>(inner);
    return ::testing::AssertionFailure() << (label ? "\"" + label->getString() + "\"" : inner->getName())
                                         << " spans " << describe(rect) << ", outside " << describe(outer);
}

::testing::AssertionResult liesIn(const gn::Node* inner, const gn::Node* outer) {
    if (!outer) return ::testing::AssertionFailure() << "no outer node";
    return liesIn(inner, worldRect(outer));
}

// The image of `parent` made from `image` (its file or frame name).
const gn::Node* imageOf(const gn::Node* parent, const std::string& image) {
    for (const auto& child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const gn::Sprite*>(child.get());
        if (sprite && sprite->getResourceName() == image) return sprite;
    }
    return nullptr;
}

// The labels of `parent`, and the one of them at `position`.
std::vector<const gn::Label*> labelsOf(const gn::Node* parent) {
    std::vector<const gn::Label*> labels;
    for (const auto& child : parent->getChildren()) {
        if (const auto* label = dynamic_cast<const gn::Label*>(child.get())) labels.push_back(label);
    }
    return labels;
}
const gn::Label* labelAt(const gn::Node* parent, gn::Vec2 position) {
    for (const gn::Label* label : labelsOf(parent)) {
        if (label->getPosition() == position) return label;
    }
    return nullptr;
}

// A button's own image: the only item of its menu.
const gn::Node* itemOf(const gn::Menu* menu) {
    return menu && !menu->getChildren().empty() ? menu->getChildren().front().get() : nullptr;
}

class StandInLayoutTest : public ::testing::Test, protected gn::testing::RecordingServices {
protected:
    // English stand-in texts, and hero 1 at level 1 past the tutorial.
    StandInLayoutTest() : engine(kStandInAssets) {
        engine.usePlaceholderImages();
        install(kAudio | kAnalytics | kGameServices | kPurchases | kDevice | kRandom);
        gn::settings().setInt("Language", 2);
        gn::settings().setInt("DB_Story", 2);
        save("DB_Choice", 1);
        save("DB_Lv", 1, 1);
    }

    static void save(const std::string& name, int value, int index = 0) {
        SaveStore().save(name, value, index, 1);
    }

    // The screen's layer once the scene switch has made it, its textures are in and `seconds`
    // more have run.
    template <typename Screen>
    Screen* built(gn::Scene* scene, double seconds) {
        engine.runScene(scene);
        engine.advanceSeconds(0.2);
        for (int i = 0; i < 5; ++i) engine.finishTextureLoads();
        engine.advanceSeconds(seconds);
        gn::Scene* running = engine.scene();
        if (!running || running->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(running->getChildren().front().get());
    }

    gn::testing::EngineHarness engine;
};

TEST_F(StandInLayoutTest, TheTutorialsTextsLieInTheirPanelsOnTheScreenAndItsVeilsCoverIt) {
    gn::settings().setInt("DB_Story", 1);
    gn::settings().setInt("Lmmwmk23ed", 0);
    GameScene* battle = built<GameScene>(GameScene::createScene(), 1.6);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->gi_tutorialStep, 1);
    for (const char* name : {"Tutorial_Text01.png", "Tutorial_Text02.png", "Tutorial_Text03.png",
                             "Tutorial_Text04.png", "Tutorial_Text05.png", "Tutorial_Text06.png"}) {
        SCOPED_TRACE(name);
        const gn::Node* panel = engine.findByName(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(liesIn(panel, kSurface));
        const std::vector<const gn::Label*> texts = labelsOf(panel);
        EXPECT_FALSE(texts.empty());
        for (const gn::Label* text : texts) EXPECT_TRUE(liesIn(text, panel));
    }
    for (const char* name : {"Tutorial_Background01.png", "Tutorial_Background05.png"}) {
        const gn::Rect veil = worldRect(engine.findByName(name));
        EXPECT_TRUE(veil.minX() <= 0 && veil.minY() <= 0 && veil.maxX() >= kSurface.maxX() &&
                    veil.maxY() >= kSurface.maxY())
            << name << " spans " << describe(veil);
    }
}

TEST_F(StandInLayoutTest, TheEventCardsButtonsLieOnTheCardAndTheCardOnTheScreen) {
    // Every entry's button shows: the final one once the other entries but the pack are done.
    for (int flag : {0, 2, 3, 4, 5}) save("DB_Event2", 1, flag);
    save("DB_Event", 8);
    gn::settings().setBool("LogoStart", true);
    HelloWorld* lobby = built<HelloWorld>(HelloWorld::createScene(), 0.5);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->gp_eventPopup);
    const gn::Node* card = imageOf(lobby->gp_eventPopup.get(), "Main_GiftPopup.png");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(liesIn(card, kSurface));
    for (std::size_t entry = 0; entry < lobby->gp_eventButton.size(); ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry + 1));
        EXPECT_TRUE(liesIn(itemOf(lobby->gp_eventButton[entry].get()), card));
    }
}

// The bar carries the four buttons and their captions; the holder's own image is what a touch
// slides the menu with, where it lies while the menu is out and as the tab at the right edge
// once it is away.
TEST_F(StandInLayoutTest, TheSlideMenusBarHoldsItsButtonsAndItsTabSlidesItAwayAndBack) {
    gn::settings().setBool("LogoStart", true);
    HelloWorld* lobby = built<HelloWorld>(HelloWorld::createScene(), 0.5);
    ASSERT_NE(lobby, nullptr);
    const gn::Node* bar = lobby->gp_menuBar.get();
    ASSERT_NE(bar, nullptr);
    for (const auto& menu : lobby->gp_slideMenu) EXPECT_TRUE(liesIn(itemOf(menu.get()), bar));
    const std::vector<const gn::Label*> captions = labelsOf(lobby->gp_menuSlide.get());
    EXPECT_EQ(captions.size(), lobby->gp_slideMenu.size());
    for (const gn::Label* caption : captions) EXPECT_TRUE(liesIn(caption, bar));

    // Near the tab's top, well inside the bar's height.
    engine.tap({548, 140});
    engine.advanceSeconds(0.6);
    const gn::Node* holder = lobby->gp_menuSlide.get();
    EXPECT_EQ(holder->getOpacity(), 255) << "the menu is away";
    const gn::Rect tab = worldRect(holder);
    EXPECT_TRUE(liesIn(holder, {0, 0, kSurface.maxX() + 1, kSurface.maxY()}));
    EXPECT_GE(tab.maxX(), kSurface.maxX()) << "the tab reaches the right edge: " << describe(tab);

    engine.tap({1090, 140});
    engine.advanceSeconds(0.6);
    EXPECT_EQ(holder->getOpacity(), 0) << "the menu is out again";
    EXPECT_EQ(holder->getPosition(), (gn::Vec2{501.5f, 14.5f}));
}

struct ResultLayout {
    const char* what;
    int mode;
    // Each label at its place lies in the image under it.
    std::vector<std::pair<gn::Vec2, const char*>> labelsOnImages;
};

TEST_F(StandInLayoutTest, TheResultScreensFiguresLieOnThePlatesAndBarsUnderThem) {
    const std::vector<ResultLayout> layouts{
        {"main mode",
         0,
         {{{870, 220}, "Result_Sbar.png"},
          {{106, 446}, "Result_Exp.png"},
          {{79, 415}, "Result_Exp.png"},
          {{126, 364}, "Result_Exp.png"},
          {{126, 296}, "Result_Exp.png"},
          {{122, 298}, "Result_Exp.png"}}},
        {"time attack", 4, {{{870, 220}, "Result_Sbar.png"}, {{35, 603}, "Result_StageBar.png"}}},
        {"tower", 105, {{{87, 603}, "Result_Floor.png"}}},
    };
    for (const ResultLayout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        engine.reset();
        engine.usePlaceholderImages();
        gn::settings().setInt("Language", 2);
        save("DB_Choice", 1);
        save("DB_Lv", 1, 1);
        save("DB_Mission", 11);  // mission 12: four pieces on the gauge
        save("DB_Stage2", 6);
        gn::settings().setInt("Lmmwmk23ed", layout.mode);
        GameResult* result = built<GameResult>(GameResult::createScene(), 0.2);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->gp_resultLayer);
        const gn::Node* layer = result->gp_resultLayer.get();
        for (const auto& [position, image] : layout.labelsOnImages) {
            SCOPED_TRACE(image);
            EXPECT_TRUE(liesIn(labelAt(layer, position), imageOf(layer, image)));
        }
        if (layout.mode == 0) {
            const gn::Node* panel = imageOf(layer, "Result_DataBlank.png");
            for (const char* board : {"Result_Exp.png", "Result_Mission.png", "Result_Sbar.png"})
                EXPECT_TRUE(liesIn(imageOf(layer, board), panel)) << board;
            ASSERT_EQ(result->gi_gaugeCount, 4);
            for (int k = 0; k < result->gi_gaugeCount; ++k)
                EXPECT_TRUE(liesIn(result->gp_missionGauge[static_cast<std::size_t>(k)].get(),
                                   result->gp_missionPanel.get()));
            // The purse's figures stand on their plates, on the scene under the results.
            EXPECT_TRUE(liesIn(result->gp_goldLabel.get(), imageOf(result, "Result_Money1.png")));
            EXPECT_TRUE(liesIn(result->gp_getGoldLabel.get(), imageOf(result, "Result_Money2.png")));
        }
        if (layout.mode == 4) {
            EXPECT_TRUE(liesIn(result->gp_scoreLabel.get(), imageOf(layer, "Result_Bar2.png")));
            // The clear box is opened by a touch on it, here near its right edge.
            ASSERT_TRUE(result->gb_clearBox);
            engine.tap({807 + 50, 346});
            EXPECT_FALSE(result->gb_clearBox) << "the clear box is still closed";
        }
    }
}

TEST_F(StandInLayoutTest, TheRecordsRowsLieOnTheirPanelAndTheScoresOnTheRankingsFrame) {
    RankScene* records = built<RankScene>(RankScene::createScene(), 0.2);
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(records->gp_profileLayer && records->gp_rankLayer);
    const gn::Node* profile = records->gp_profileLayer.get();
    const gn::Node* panel = imageOf(profile, "Data_ContentBlank.png");
    ASSERT_NE(panel, nullptr);
    constexpr float kTitleHeight = 509;  // the page's title stands above the panel
    for (const gn::Label* row : labelsOf(profile)) {
        if (row->getPosition().y < kTitleHeight) {
            EXPECT_TRUE(liesIn(row, panel));
        }
    }
    const gn::Node* ranking = records->gp_rankLayer.get();
    const gn::Node* frame = imageOf(ranking, "Data_ContentRanking.png");
    EXPECT_TRUE(liesIn(frame, imageOf(ranking, "Data_ContentBlank.png")));
    for (const auto& score : records->gp_rankLabel) EXPECT_TRUE(liesIn(score.get(), frame));
}

}  // namespace
}  // namespace gravenook
