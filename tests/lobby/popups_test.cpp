// The mode panel, the two confirmations and the hero video viewer as the build lays them out:
// built hidden over the lobby, each child where a player finds it, each button with its tag.
#include "LobbyTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// One expected button. The position is in world coordinates, so it is where a player taps,
// whatever offsets the button's parents have.
struct ButtonCase {
    int tag;
    const char* normal;
    const char* selected;
    gn::Vec2 at;
};

// Static helpers that search below a popup by tag or by text, so the tests do not depend on how
// deep a button or caption is nested.
class PopupsTest : public LobbyTest {
protected:
    static void expectButtons(gn::Node* popup, const std::vector<ButtonCase>& cases) {
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE("tag " + std::to_string(c.tag));
            gn::MenuItemSprite* item = LobbyTest::buttonBelow(popup, c.tag);
            // A failed ASSERT leaves this helper but not the calling test, so the remaining
            // buttons are skipped while the test's later checks still run.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(LobbyTest::imageOf(item->getNormalImage()), c.normal);
            EXPECT_EQ(LobbyTest::imageOf(item->getSelectedImage()), c.selected);
            EXPECT_EQ(gn::testing::EngineHarness::worldPositionOf(item), c.at);
        }
    }

    static void expectCaption(gn::Node* popup, const std::string& text, gn::Vec2 at, float size) {
        const gn::Label* caption = LobbyTest::labelBelow(popup, text);
        ASSERT_NE(caption, nullptr) << text;
        // Unlike the buttons, captions are compared by their position within their parent.
        EXPECT_EQ(caption->getPosition(), at) << text;
        EXPECT_FLOAT_EQ(caption->getFontSize(), size) << text;
        EXPECT_TRUE(caption->isShadowEnabled()) << text;
    }
};

TEST_F(PopupsTest, TheModePanelHoldsItsBackdropThreeModesCloseAndCaptions) {
    HelloWorld* scene = enterFromTitle();
    gn::Layer* panel = scene->gp_modePanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getParent(), scene);
    // One below the video view, which is at 5, so the view covers the panel when both are shown.
    EXPECT_EQ(panel->getLocalZOrder(), 4);
    const gn::Node* backdrop = panel->getChildren().front().get();
    EXPECT_EQ(imageOf(backdrop), "Background_Black.png");
    EXPECT_EQ(backdrop->getAnchorPoint(), gn::Vec2(0, 0));
    EXPECT_EQ(backdrop->getOpacity(), 180);
    // With its anchor at the lower left corner, the image grows up and to the right from its
    // position, so a tenfold scale spreads it over the screen.
    EXPECT_FLOAT_EQ(backdrop->getScale(), 10);
    // The tags are literal numbers, so the layout and the dispatch table are held to the same
    // values from two sides. The third mode button sits at height 304, where the other two are at
    // 332.
    expectButtons(panel, {{781, "Stage_Veskermode_Out.png", "Stage_Veskermode_In.png", {223, 332}},
                          {782, "Stage_Timeattack_Out.png", "Stage_Timeattack_In.png", {569, 332}},
                          {783, "Stage_Crackofdevildom_Out.png", "Stage_Crackofdevildom_In.png", {916, 304}},
                          {444, "CashShop_Close_Out.png", "CashShop_Close_In.png", {977, 460}}});
    expectCaption(panel, "Stage1", {220, 212}, 23);
    expectCaption(panel, "Stage2", {566, 212}, 23);
    expectCaption(panel, "Stage3", {912, 212}, 23);
}

// Both questions share the box and the button positions and differ in tags, caption and font size.
// Changing the common layout therefore affects both.
TEST_F(PopupsTest, TheTwoQuestionsAskWithTheirTextsAndAnswerWithTheirTags) {
    HelloWorld* scene = enterFromTitle();
    for (gn::Layer* popup : {scene->gp_unlockPopup.get(), scene->gp_exitPopup.get()}) {
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(imageOf(popup->getChildren().front().get()), "Common_CheckBackground.png");
        EXPECT_EQ(popup->getChildren().front()->getPosition(), gn::Vec2(568, 319));
    }
    expectButtons(scene->gp_unlockPopup.get(),
                  {{200, "Common_CheckYes_Out.png", "Common_CheckYes_In.png", {403, 236}},
                   {201, "Common_CheckNo_Out.png", "Common_CheckNo_In.png", {775, 236}}});
    expectCaption(scene->gp_unlockPopup.get(), "BuyTitle", {568, 388}, 45);
    expectButtons(scene->gp_exitPopup.get(),
                  {{999, "Common_CheckYes_Out.png", "Common_CheckYes_In.png", {403, 236}},
                   {998, "Common_CheckNo_Out.png", "Common_CheckNo_In.png", {775, 236}}});
    expectCaption(scene->gp_exitPopup.get(), "Menu38", {568, 388}, 50);
    // The exit question's "yes", tapped, ends the game.
    scene->gp_exitPopup->setVisible(true);
    // The yes button of the unlock question lies at the same spot, but that popup is hidden, so
    // the tap has to reach the exit question.
    engine.tap({403, 236});
    EXPECT_TRUE(gn::Director::shared().isEnded());
}

// The view is built hidden and without loading a page; a page is loaded only when a press asks for
// one.
TEST_F(PopupsTest, TheVideoViewLiesOverThePopupsWithItsCloseButton) {
    HelloWorld* scene = enterFromTitle();
    gn::WebView* view = scene->gp_webView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->getContentSize(), gn::Size(850, 550));
    EXPECT_EQ(view->getPosition(), gn::Vec2(568, 320));
    EXPECT_EQ(view->getLocalZOrder(), 5);
    EXPECT_EQ(view->loadCount(), 0);
    // The same tag 444 as the mode panel's close button, so both reach one handler, which closes
    // whatever is open.
    gn::MenuItemSprite* close = buttonBelow(view, 444);
    ASSERT_NE(close, nullptr);
    // This is the place of the button's parent within the view. The view is 850 wide, so 865 puts
    // it 15 beyond the right edge, near the top.
    EXPECT_EQ(close->getParent()->getPosition(), gn::Vec2(865, 540));
    EXPECT_EQ(close->getParent()->getLocalZOrder(), 5);
    // Shown, its close button answers a player's tap.
    scene->gp_webView->setVisible(true);
    // The tap needs screen coordinates, so the position is computed from the button instead of
    // taken from the local numbers above.
    engine.tap(gn::testing::EngineHarness::worldPositionOf(close));
    EXPECT_FALSE(view->isVisible());
}

}  // namespace
}  // namespace gravenook::test
