// The lobby's main screen read back from the built nodes: every button's images, place, depth
// and the tag a press hands to its handler, the captions beside them; the mission bar by missions cleared;
// the badges; the game-services mini menu; and the slide menu's two states.
#include "LobbyTestSupport.h"
#include "lobby/MissionBar.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ProgressTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using MainScreenTest = LobbyTest;

// Where a button's menu hangs in the scene. expectedParent turns each value into the node of the
// current lobby, as the tables outlive any one scene.
enum class Parent { Lobby, ServicesMenu, Slide, InfoPanel };

// One button as the tables describe it. The tag does double duty: button() finds the item by it,
// and the handler's log line must name it after a press.
struct ButtonCase {
    int tag;
    const char* normal;
    const char* selected;
    gn::Vec2 world;  // where a player sees it, the slide menu out and the info panel open
    int z;
    Parent parent;
};

// The slide menu's position when it is out. Its anchor is (0, 0), so a child's world place is this
// plus its local place: the upgrade button lies at (501.5 + 168.25, 14.5 + 78.5) = (669.75, 93).
constexpr gn::Vec2 kHolder{501.5f, 14.5f};

const std::vector<ButtonCase>& buttonCases() {
    // A function-local static is built at the first call and lives to the end of the run, so the
    // returned reference stays valid. Tag 307 has the same image for both states.
    static const std::vector<ButtonCase> cases{
        {712, "Help_DataMove_Out.png", "Help_DataMove_In.png", {60, 437}, 4, Parent::Lobby},
        {301, "Main_News_Out.png", "Main_News_In.png", {1088, 564}, 2, Parent::Lobby},
        {303, "Main_Achv_Out.png", "Main_Achv_In.png", {1087, 485}, 2, Parent::Lobby},
        {302, "Main_Rank_Out.png", "Main_Rank_In.png", {1088, 406}, 2, Parent::Lobby},
        {305, "Main_S_Achv_Out.png", "Main_S_Achv_In.png", {930, 404}, 3, Parent::ServicesMenu},
        {306, "Main_S_Rank_Out.png", "Main_S_Rank_In.png", {998, 403}, 3, Parent::ServicesMenu},
        {777, "Main_Play_Out.png", "Main_Play_In.png", {875, 247}, 2, Parent::Lobby},
        {304, "Main_Help_Out.png", "Main_Help_In.png", {52, 51}, 2, Parent::Lobby},
        {307, "Main_Free.png", "Main_Free.png", {52, 141}, 2, Parent::Lobby},
        {401, "Main_Giftbox_Out.png", "Main_Giftbox_In.png", {56, 241}, 2, Parent::Lobby},
        {11, "Main_Upgrade_Out.png", "Main_Upgrade_In.png", kHolder + gn::Vec2{168.25f, 78.5f}, 2,
         Parent::Slide},
        {12, "Main_Unit_Out.png", "Main_Unit_In.png", kHolder + gn::Vec2{301.25f, 83.5f}, 2, Parent::Slide},
        {13, "Main_Item_Out.png", "Main_Item_In.png", kHolder + gn::Vec2{436.25f, 83.5f}, 2, Parent::Slide},
        {4, "Main_Profile_Out.png", "Main_Profile_In.png", kHolder + gn::Vec2{571.25f, 81.5f}, 2,
         Parent::Slide},
        {102, "Main_VideoCh_Out.png", "Main_VideoCh_In.png", {1089, 590}, 3, Parent::InfoPanel},
        {101, "Common_Cash_Out.png", "Common_Cash_In.png", {875, 51}, 3, Parent::InfoPanel},
        {100, "Main_Lock_Out.png", "Main_Lock_In.png", {1019, 51}, 3, Parent::InfoPanel},
    };
    return cases;
}

// One caption beside a button. It is found by its text, and the button's tag is there to look up
// the parent the two must share.
struct CaptionCase {
    const char* text;
    int buttonTag;  // lies in the same parent as this button
    gn::Vec2 world;
    float size;
};

const std::vector<CaptionCase>& captionCases() {
    // Captions of the slide menu are given relative to kHolder, like its buttons, so they move
    // along if the holder's place changes.
    static const std::vector<CaptionCase> cases{
        {"Menu12", 712, {60, 417}, 20},
        {"Menu5", 301, {1088, 540}, 20},
        {"Menu6", 303, {1088, 464}, 20},
        {"Menu9", 305, {930, 382}, 16},
        {"Menu10", 306, {998, 382}, 16},
        {"Menu8", 304, {53, 29}, 20},
        {"Menu31", 307, {52, 116}, 20},
        {"Menu42", 401, {52, 211}, 20},
        {"Menu1", 11, kHolder + gn::Vec2{168.25f, 132.5f}, 22},
        {"Menu2", 12, kHolder + gn::Vec2{303.25f, 132.5f}, 22},
        {"Menu3", 13, kHolder + gn::Vec2{438.25f, 132.5f}, 22},
        {"Menu4", 4, kHolder + gn::Vec2{573.25f, 132.5f}, 22},
    };
    return cases;
}

// Maps a table entry to the live node. A new Parent value needs a case here too.
gn::Node* expectedParent(const HelloWorld* scene, Parent parent) {
    switch (parent) {
        case Parent::Lobby:
            // The cast drops const so that the scene can be returned as the same plain node
            // pointer as the other cases. Nothing is changed through it.
            return const_cast<HelloWorld*>(scene);
        case Parent::ServicesMenu:
            return scene->gp_gameServicesLayer.get();
        case Parent::Slide:
            return scene->gp_menuSlide.get();
        case Parent::InfoPanel:
            return scene->gp_infoLayer.get();
    }
    // Reached only by a value outside the enum; null then fails the comparison with a real parent.
    return nullptr;
}

TEST_F(MainScreenTest, EveryButtonHasItsImagesPlaceDepthCaptionAndTag) {
    for (const ButtonCase& c : buttonCases()) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        // A fresh lobby for each press, as a press may lead to another screen. Where a player
        // finds them all: the mini menu shown, the buttons of a locked hero too, and the hero
        // panel open for its own buttons only (open, it lies over the right column).
        HelloWorld* scene = enterFromTitle();
        ASSERT_NE(scene, nullptr);
        // The mini menu and the locked hero's two buttons are hidden in a new lobby, so they are
        // shown here for the tap to reach them.
        scene->gp_gameServicesLayer->setVisible(true);
        scene->gp_cashMenu->setVisible(true);
        scene->gp_lockMenu->setVisible(true);
        // At x 650 the panel is out of the way of the right column. At 0 its own buttons stand at
        // the world places in the table.
        scene->gp_infoLayer->setPosition(c.parent == Parent::InfoPanel ? gn::Vec2{0, 0} : gn::Vec2{650, 0});
        gn::MenuItemSprite* item = button(c.tag);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(imageOf(item->getNormalImage()), c.normal);
        EXPECT_EQ(imageOf(item->getSelectedImage()), c.selected);
        // The item's parent is its menu, and depth and place in the tree are checked on that menu,
        // since it is the menu that is added to the layer.
        gn::Node* menu = item->getParent();
        EXPECT_EQ(menu->getChildrenCount(), 1u) << "each button in a menu of its own";
        EXPECT_EQ(menu->getLocalZOrder(), c.z);
        EXPECT_EQ(menu->getParent(), expectedParent(scene, c.parent));
        // The world position takes in every parent's offset, so it tests the button's own place
        // and its parents' places together. The 0.01 allows for float rounding in those sums.
        const gn::Vec2 at = gn::testing::EngineHarness::worldPositionOf(item);
        EXPECT_NEAR(at.x, c.world.x, 0.01);
        EXPECT_NEAR(at.y, c.world.y, 0.01);
        // A player's press reaches the handler with the button's tag; the records button leaves
        // the lobby (menu_test.cpp).
        if (c.tag == HelloWorld::tagRecords) continue;
        // Cleared just before the tap, so that a count of 1 means this press was reported once.
        engine.clearLog();
        engine.tap(c.world);
        // This press is judged by the popup it opens, and the loop goes on without looking for the
        // handler's log line.
        if (c.tag == HelloWorld::tagAccountOpen) {
            EXPECT_TRUE(scene->gp_loginPopup->isVisible()) << "the account popup opens";
            continue;
        }
        EXPECT_EQ(engine.countLogged("menuCallback = " + std::to_string(c.tag)), 1);
    }
}

TEST_F(MainScreenTest, TheCaptionsStandByTheirButtonsInTheLanguagesFont) {
    enterFromTitle();
    for (const CaptionCase& c : captionCases()) {
        SCOPED_TRACE(c.text);
        const gn::Label* caption = labelWithText(c.text);
        ASSERT_NE(caption, nullptr);
        // Two steps up from the button: item to menu, menu to the layer that holds it. The caption
        // is the menu's neighbour and not its child.
        EXPECT_EQ(caption->getParent(), button(c.buttonTag)->getParent()->getParent());
        const gn::Vec2 at = gn::testing::EngineHarness::worldPositionOf(caption);
        EXPECT_NEAR(at.x, c.world.x, 0.01);
        EXPECT_NEAR(at.y, c.world.y, 0.01);
        EXPECT_FLOAT_EQ(caption->getFontSize(), c.size);
        EXPECT_EQ(caption->getFontFile(), "fonts/SeoulNamsanEB.otf");
        EXPECT_TRUE(caption->isShadowEnabled());
        // The shadow falls 2 points to the right and 2 down, as y grows upwards.
        EXPECT_EQ(caption->getShadowOffset(), gn::Vec2(2, -2));
        EXPECT_EQ(caption->getShadowBlurRadius(), 1);
    }
}

TEST_F(MainScreenTest, TheMainMenuSlideMenusAndLockedHeroButtonsAreKept) {
    HelloWorld* scene = enterFromTitle();
    // The scene keeps the menus and not the items inside them, so each is compared with the parent
    // of the tagged button.
    EXPECT_EQ(scene->gp_mainMenu.get(), button(777)->getParent());
    // The order is that of gp_slideMenu, which the upgrade, unit, item and profile buttons fill
    // from index 0. Tag 4 comes last although its number is the lowest.
    const int slideTags[] = {11, 12, 13, 4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scene->gp_slideMenu[k].get(), button(slideTags[k])->getParent());
    EXPECT_EQ(scene->gp_cashMenu.get(), button(101)->getParent());
    EXPECT_EQ(scene->gp_lockMenu.get(), button(100)->getParent());
    // The first hero shown here is unlocked, so neither button for a locked hero is on view.
    EXPECT_FALSE(scene->gp_cashMenu->isVisible());
    EXPECT_FALSE(scene->gp_lockMenu->isVisible());
}

// A star stands for 24 missions, and the gauge gains 4.17 for each mission in the group under way.
// From 120 on, and below 0, both stars and gauge are empty.
TEST_F(MainScreenTest, TheMissionBarShowsAStarPerWholeGroupAndFillsWithTheCurrentOne) {
    struct Case {
        int missions, stars;
        float percent;
    };
    // 47 missions are one group of 24 and 23 more: one star and 23 * 4.17 = 95.91. At 48 the gauge
    // falls back to 0 as the second star appears. 119 gives the fullest bar: four stars and 95.91.
    for (const Case& c : {Case{0, 0, 0.0f}, Case{1, 0, 4.17f}, Case{23, 0, 95.91f}, Case{24, 1, 0.0f},
                          Case{47, 1, 95.91f}, Case{48, 2, 0.0f}, Case{72, 3, 0.0f}, Case{96, 4, 0.0f},
                          Case{119, 4, 95.91f}, Case{120, 0, 0.0f}, Case{500, 0, 0.0f}, Case{-3, 0, 0.0f}}) {
        SCOPED_TRACE("missions " + std::to_string(c.missions));
        save("DB_Mission", c.missions);
        enterFromTitle();
        const std::vector<gn::Node*> stars = allNamed("missionStar");
        // Four star nodes exist in each case, lit or not, so the loop may index them and test
        // visibility alone.
        ASSERT_EQ(stars.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(stars[i]->isVisible(), i < c.stars) << "star " << i;
            // Star i stands at 107 + 24 * i, so the list must come in order from left to right:
            // 107, 131, 155, 179.
            EXPECT_EQ(stars[i]->getPosition(), gn::Vec2(107.0f + 24.0f * static_cast<float>(i), 587));
            EXPECT_EQ(imageOf(stars[i]), "Main_Star.png");
        }
        auto* gauge = dynamic_cast<gn::ProgressTimer*>(engine.findByName("missionGauge"));
        ASSERT_NE(gauge, nullptr);
        EXPECT_NEAR(gauge->getPercentage(), c.percent, 0.001);
    }
    // Looked up again because the pointer in the loop is out of scope. The lobby of the last case
    // is still on screen, and the bar's layout does not depend on the missions.
    const auto* gauge = dynamic_cast<gn::ProgressTimer*>(engine.findByName("missionGauge"));
    EXPECT_EQ(gauge->getPosition(), gn::Vec2(95, 628));
    EXPECT_EQ(gauge->getAnchorPoint(), gn::Vec2(0, 0.5f));
    // The fixed end is the left one, so the bar fills to the right.
    EXPECT_EQ(gauge->getMidpoint(), gn::Vec2(0, 0.5f));
    EXPECT_EQ(gauge->getBarChangeRate(), gn::Vec2(1, 0));
    EXPECT_EQ(imageOf(gauge->getSprite()), "Main_MissionGauge.png");
}

TEST_F(MainScreenTest, TheBadgesStartAsTheirOwnersNeedAndBounceForEver) {
    HelloWorld* scene = enterFromTitle();
    // Each badge has its own scale and depth but shares one image and one kind of jump, so a table
    // covers the three.
    struct Case {
        const gn::Sprite* badge;
        gn::Vec2 position;
        float scale;
        int z;
        bool visible;
    };
    // A new save has nothing to claim, the event's gift to take and every free video ready.
    for (const Case& c : {Case{scene->gp_achvNotice.get(), {1059, 489}, 1.0f, 2, false},
                          Case{scene->gp_eventNotice.get(), {81, 241}, 1.2f, 4, true},
                          Case{scene->gp_freeNotice.get(), {81, 151}, 1.2f, 4, true}}) {
        ASSERT_NE(c.badge, nullptr);
        EXPECT_EQ(imageOf(c.badge), "Achv_Notice.png");
        // A jump in place leaves x alone, so x is compared exactly while y gets a margin.
        EXPECT_EQ(c.badge->getPositionX(), c.position.x);
        EXPECT_NEAR(c.badge->getPositionY(), c.position.y, 2.0) << "one frame into its first jump";
        EXPECT_FLOAT_EQ(c.badge->getScale(), c.scale);
        EXPECT_EQ(c.badge->getLocalZOrder(), c.z);
        EXPECT_EQ(c.badge->isVisible(), c.visible);
        // A single running action is the endless jump. A second would mean it had been started
        // twice.
        EXPECT_EQ(c.badge->getNumberOfRunningActions(), 1u);
    }
    // A jump in place, 10 points high, once every 0.4 s, for ever.
    for (int jump = 0; jump < 3; ++jump) {
        // The start values lie far outside the screen, so the first frame replaces both.
        float lowest = 1e9f, highest = -1e9f;
        // 24 frames at 60 a second make 0.4 s, one whole jump. The window therefore meets both the
        // lowest and the highest point, wherever in the jump it begins.
        for (int frame = 0; frame < 24; ++frame) {
            // Stepped frame by frame because one longer step would show only where the badge ends
            // up. The badge watched is the hidden one, so the jump runs while it is out of sight
            // too.
            engine.stepFrames(1);
            lowest = std::min(lowest, scene->gp_achvNotice->getPositionY());
            highest = std::max(highest, scene->gp_achvNotice->getPositionY());
        }
        EXPECT_NEAR(lowest, 489, 0.5) << "jump " << jump;
        EXPECT_NEAR(highest, 499, 0.5) << "jump " << jump;
    }

    EXPECT_EQ(imageOf(scene->gp_expBonus.get()), "Common_ExpBonus.png");
    EXPECT_EQ(scene->gp_expBonus->getPosition(), gn::Vec2(1002, 532));
    // With no bonus running, the mark is hidden and its time label is empty, though both are
    // already built and in place.
    EXPECT_FALSE(scene->gp_expBonus->isVisible());
    EXPECT_EQ(scene->gp_expBonusTime->getString(), "");
    EXPECT_EQ(scene->gp_expBonusTime->getPosition(), gn::Vec2(1002, 496));
    EXPECT_FLOAT_EQ(scene->gp_expBonusTime->getFontSize(), 17);
    EXPECT_EQ(scene->gp_expBonusTime->getOutlineWidth(), 1);
}

TEST_F(MainScreenTest, TheMiniMenuIsBuiltHiddenWithTheMarkFromTheSignIn) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        // The answer is set before the lobby is entered, as the mark takes its state from it while
        // the menu is built.
        gameServices->setSignedInAnswer(signedIn);
        HelloWorld* scene = enterFromTitle();
        gn::Layer* menu = scene->gp_gameServicesLayer.get();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(menu->getLocalZOrder(), 3);
        EXPECT_EQ(menu->getPosition(), gn::Vec2(0, 0));
        ASSERT_EQ(scene->gp_signOutMark->getParent(), menu);
        EXPECT_EQ(imageOf(scene->gp_signOutMark.get()), "Main_S_Googleplus_In.png");
        EXPECT_EQ(scene->gp_signOutMark->getPosition(), gn::Vec2(833, 404));
        // The mark shows when the player is signed out and is hidden when signed in.
        EXPECT_EQ(scene->gp_signOutMark->isVisible(), !signedIn);
        const auto& children = menu->getChildren();
        // At least three, because only the first ones matter here: the backing, the sign-in button
        // and the mark, in the order they are drawn. The menu's other children may follow.
        ASSERT_GE(children.size(), 3u);
        EXPECT_EQ(imageOf(children[0].get()), "Main_Blank.png");
        EXPECT_EQ(children[0]->getPosition(), gn::Vec2(904, 404));
        EXPECT_EQ(imageOf(children[1].get()), "Main_S_Googleplus_Out.png");
        EXPECT_EQ(children[2].get(), scene->gp_signOutMark.get()) << "the mark lies over the button";
    }
}

TEST_F(MainScreenTest, TheSlideMenuStartsOutAndATouchOnItsHolderSlidesItAwayAndBack) {
    HelloWorld* scene = enterFromTitle();
    gn::Sprite* holder = scene->gp_menuSlide.get();
    gn::Sprite* bar = scene->gp_menuBar.get();
    EXPECT_EQ(imageOf(holder), "Main_MenuHide_Out.png");
    EXPECT_EQ(holder->getAnchorPoint(), gn::Vec2(0, 0));
    EXPECT_EQ(holder->getPosition(), gn::Vec2(501.5f, 14.5f));
    // While the menu is out, the holder's own image is invisible and its child, the bar, is drawn.
    // Away, it is the other way round. The bar's 255 under a parent at 0 shows that the opacities
    // are set separately.
    EXPECT_EQ(holder->getOpacity(), 0);
    EXPECT_EQ(imageOf(bar), "Main_Menu_Out.png");
    EXPECT_EQ(bar->getParent(), holder);
    EXPECT_EQ(bar->getPosition(), gn::Vec2(319.5f, 77.5f));
    EXPECT_EQ(bar->getOpacity(), 255);

    // The holder's anchor is its lower left corner, so 10 points up and right of its position is a
    // point on the image.
    const gn::Vec2 onHolder = holder->getPosition() + gn::Vec2{10, 10};
    engine.tap(onHolder);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    // 0.45 s is late in the slide but before its end: the holder is past 900 on its way from 501.5
    // to 1043.5, and the images have not yet changed over.
    engine.advanceSeconds(0.45);
    EXPECT_GT(holder->getPositionX(), 900);
    EXPECT_EQ(holder->getOpacity(), 0) << "opaque only once it has arrived";
    EXPECT_EQ(bar->getOpacity(), 255);
    engine.advanceSeconds(0.15);
    EXPECT_EQ(holder->getPosition(), gn::Vec2(1043.5f, 14.5f));
    EXPECT_EQ(holder->getOpacity(), 255) << "its own image is now the tab that brings it back";
    EXPECT_EQ(bar->getOpacity(), 0);

    // The tap point is worked out again from the holder's present place, since the earlier point
    // no longer lies on it.
    engine.tap(holder->getPosition() + gn::Vec2{10, 10});
    EXPECT_EQ(effectCount("IE02.wav"), 2);
    // On the way back the images change at the touch itself, not on arrival as they do on the way
    // out, so the bar is in view while it slides in.
    EXPECT_EQ(holder->getOpacity(), 0);
    EXPECT_EQ(bar->getOpacity(), 255);
    engine.advanceSeconds(0.6);
    EXPECT_EQ(holder->getPosition(), gn::Vec2(501.5f, 14.5f));
}

TEST_F(MainScreenTest, ATouchWhileTheMenuSlidesAwayStartsTheSlideAgainFromWhereItIs) {
    HelloWorld* scene = enterFromTitle();
    gn::Sprite* holder = scene->gp_menuSlide.get();
    // The touch starts the slide out, and 0.05 s later the holder has moved but is still near its
    // start.
    engine.tap(holder->getPosition() + gn::Vec2{5, 5});
    engine.advanceSeconds(0.05);
    const float midway = holder->getPositionX();
    ASSERT_GT(midway, 501.5f);
    // Aimed at where the holder is now. The touch neither turns the slide round nor is ignored:
    // the goal stays 1043.5, but the time starts afresh.
    engine.tap(holder->getPosition() + gn::Vec2{5, 5});
    engine.advanceSeconds(0.45);
    EXPECT_LT(holder->getPositionX(), 1043.5f) << "the slide started again, so it has not arrived yet";
    EXPECT_EQ(holder->getOpacity(), 0);
    // 0.65 s after the second touch the restarted slide is over, and the change to the tab image
    // has happened as after an undisturbed one.
    engine.advanceSeconds(0.2);
    EXPECT_EQ(holder->getPosition(), gn::Vec2(1043.5f, 14.5f));
    EXPECT_EQ(holder->getOpacity(), 255);
}

}  // namespace
}  // namespace gravenook::test
