// The coupon popup as the player uses it: opened from the help page, every key at its place
// typing its character, the backspace, the bound of the text, and the line after an answer.
#include "lobby/LobbyTestSupport.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace gravenook::test {
namespace {

using H = HelloWorld;

// One key as the tests expect it: the tag its button carries, the text a press appends, and the
// position of the menu that holds the button, in points.
struct KeyCase {
    int tag;
    // Only a pointer is kept, so the characters must outlive the list: string literals do, and so
    // does the static table in keyboardCases.
    const char* typed;  // empty for the backspace
    gn::Vec2 position;
};

// Written out from the keyboard's layout: four rows 78 points apart, the symbols at the ends.
std::vector<KeyCase> keyboardCases() {
    // Tags 1 to 36 come from the four rows, 37 is the backspace and 38 to 44 are the symbols, so
    // the list holds 44 cases, each tag once.
    std::vector<KeyCase> cases;
    const std::string rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Each row's first tag follows the last one of the row before: 10, 10, 9 and 7 keys give 1-10,
    // 11-20, 21-29 and 30-36.
    const int firstTag[] = {1, 11, 21, 30};
    // The x of the place before a row's first key. The loop adds 78 for each key, so "1" stands at
    // 143 + 78 = 221 and "0" at 143 + 780 = 923.
    const float baseX[] = {143, 143, 182, 221};
    const float y[] = {415, 333, 251, 169};
    // Static, because the returned cases point into it after the function has ended. It starts
    // zeroed and only the first character of an entry is written, so the second stays as the
    // terminator. Another call writes the same characters again.
    static std::array<char[2], 44> texts{};
    for (int row = 0; row < 4; ++row) {
        for (std::size_t k = 0; k < rows[row].size(); ++k) {
            const int tag = firstTag[row] + static_cast<int>(k);
            texts[tag - 1][0] = rows[row][k];
            cases.push_back({tag, texts[tag - 1], {baseX[row] + 78.0f * static_cast<float>(k + 1), y[row]}});
        }
    }
    // The backspace takes the eighth place of the bottom row: 221 + 8 * 78 = 845, right after "M"
    // at 767.
    cases.push_back({37, "", {845, 169}});
    cases.push_back({38, "@", {144, 415}});
    cases.push_back({39, "-", {1000, 415}});
    cases.push_back({40, ".", {144, 333}});
    cases.push_back({41, "_", {1000, 333}});
    cases.push_back({42, "~", {182, 251}});
    cases.push_back({43, "+", {961, 251}});
    cases.push_back({44, "!", {221, 168}});
    return cases;
}

// Starts from a lobby built as from the title, reaches the popup through the help page as a player
// does, and then reads the typed text from gs_input and what is shown from gp_couponLabel.
class CouponPopupTest : public RecordingLobbyTest {
protected:
    // The coupon button, tag 77, lies on the help page, so that page is opened first. The sounds
    // of these presses stay recorded: a test that compares sounds clears them after this call.
    HelloWorld* openPopup() {
        HelloWorld* scene = freshLobby();
        scene->menuCallback(H::tagHelp);
        buttonBelow(scene->gp_helpPopup.get(), 77)->activate();
        return scene;
    }
    // Searches below the coupon popup only, so that a button with the same tag elsewhere in the
    // scene cannot be found first. A failed ASSERT leaves this helper but not the calling test.
    void press(HelloWorld* scene, int tag) {
        gn::MenuItemSprite* key = buttonBelow(scene->gp_couponPopup.get(), tag);
        ASSERT_NE(key, nullptr) << "key " << tag;
        key->activate();
    }
};

TEST_F(CouponPopupTest, ThePopupIsBuiltHiddenOverTheHelpPageAndOpensEmptyFromItsButton) {
    HelloWorld* scene = freshLobby();
    ASSERT_TRUE(scene->gp_couponPopup);
    EXPECT_FALSE(scene->gp_couponPopup->isVisible());
    EXPECT_EQ(scene->gp_couponPopup->getLocalZOrder(), 4);
    // The node's place in the scene's list of children, counted from 0. The popups are compared by
    // it because among siblings of equal z-order the later child is drawn on top.
    const auto added = [scene](const gn::Node* popup) {
        const auto& children = scene->getChildren();
        return std::find_if(children.begin(), children.end(),
                            [popup](const auto& child) { return child.get() == popup; }) -
               children.begin();
    };
    EXPECT_GT(added(scene->gp_couponPopup.get()), added(scene->gp_helpPopup.get()))
        << "drawn over the help page";
    EXPECT_LT(added(scene->gp_couponPopup.get()), added(scene->gp_loginPopup.get()));

    // The line, the bar and the panel: in the order the popup draws them.
    const auto& children = scene->gp_couponPopup->getChildren();
    // The children are read by index from here on, so a shorter list has to stop the test first.
    ASSERT_GE(children.size(), 8u);
    EXPECT_EQ(imageOf(children[0].get()), "Background_Black.png");
    EXPECT_EQ(children[0]->getScale(), 10);
    EXPECT_EQ(children[0]->getOpacity(), 180);
    EXPECT_EQ(imageOf(children[1].get()), "Stage_background_popup.png");
    EXPECT_EQ(children[1]->getPosition(), gn::Vec2(568, 300));
    EXPECT_EQ(children[1]->getScaleX(), 1);
    EXPECT_EQ(children[1]->getScaleY(), 1.25f);
    EXPECT_EQ(imageOf(children[2].get()), "Coupon_Bar.png");
    EXPECT_EQ(children[3].get(), scene->gp_couponLabel.get());
    EXPECT_EQ(scene->gp_couponLabel->getPosition(), gn::Vec2(569, 495));
    EXPECT_EQ(scene->gp_couponLabel->getOutlineWidth(), 1);
    EXPECT_FALSE(scene->gp_couponLabel->isVisible());
    EXPECT_EQ(buttonBelow(scene->gp_couponPopup.get(), H::tagCouponOk)->getParent()->getPosition(),
              gn::Vec2(862, 495));
    EXPECT_EQ(buttonBelow(scene->gp_couponPopup.get(), H::tagClose)->getParent()->getPosition(),
              gn::Vec2(965, 498));
    ASSERT_NE(labelWithText("OK"), nullptr);
    EXPECT_EQ(labelWithText("OK")->getPosition(), gn::Vec2(862, 495));

    // Text left from earlier typing, put in directly, to show that opening the popup empties it.
    scene->gs_input = "typed before";
    scene->menuCallback(H::tagHelp);
    // Cleared after the help page has opened, so that the sound found below belongs to the coupon
    // button alone.
    audio->clearCalls();
    buttonBelow(scene->gp_helpPopup.get(), 77)->activate();
    EXPECT_TRUE(scene->gp_couponPopup->isVisible());
    EXPECT_TRUE(scene->gp_helpPopup->isVisible()) << "the help page stays under it";
    EXPECT_EQ(scene->gs_input, "");
    EXPECT_TRUE(scene->gp_couponLabel->isVisible());
    EXPECT_EQ(scene->gp_couponLabel->getString(), "");
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
}

TEST_F(CouponPopupTest, EveryKeySitsAtItsPlaceAndTypesItsCharacter) {
    HelloWorld* scene = openPopup();
    for (const KeyCase& key : keyboardCases()) {
        SCOPED_TRACE("key " + std::to_string(key.tag));
        gn::MenuItemSprite* button = buttonBelow(scene->gp_couponPopup.get(), key.tag);
        ASSERT_NE(button, nullptr);
        char image[32];
        // Two digits with a leading zero: key 1 has Keyboard_01.png and key 44 has
        // Keyboard_44.png.
        std::snprintf(image, sizeof image, "Keyboard_%02d.png", key.tag);
        EXPECT_EQ(imageOf(button->getNormalImage()), image);
        EXPECT_EQ(imageOf(button->getSelectedImage()), image);
        // The button sits in a menu of its own and the menu carries the position, so the parent is
        // asked and not the button.
        EXPECT_EQ(button->getParent()->getPosition(), key.position);
        EXPECT_EQ(button->getParent()->getChildren().size(), 1u) << "each key alone in its menu";

        // Each key starts from the same two characters, whatever the key before it did. The "1"
        // key then gives "AB1", while the backspace gives "A".
        scene->gs_input = "AB";
        audio->clearCalls();
        button->activate();
        EXPECT_EQ(scene->gs_input, key.tag == 37 ? std::string("A") : "AB" + std::string(key.typed));
        EXPECT_EQ(scene->gp_couponLabel->getString(), scene->gs_input);
        EXPECT_TRUE(scene->gp_couponLabel->isVisible());
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    }
}

TEST_F(CouponPopupTest, BackspaceOnEmptyTextAnOtherTagAndTheBoundOfTheText) {
    HelloWorld* scene = openPopup();
    // With nothing to remove, the backspace has to leave the text empty and the line still
    // showing.
    press(scene, 37);
    EXPECT_EQ(scene->gs_input, "");
    EXPECT_TRUE(scene->gp_couponLabel->isVisible());

    for (int i = 0; i < 40; ++i) press(scene, 11);
    EXPECT_EQ(scene->gp_couponLabel->getString(), std::string(40, 'Q')) << "the line shows it all";

    // Only the first 59 of these 70 presses fit after the 40 letters; the last 11 meet the bound
    // of 99 and change nothing.
    for (int i = 0; i < 70; ++i) press(scene, 1);
    const std::string full = std::string(40, 'Q') + std::string(59, '1');
    EXPECT_EQ(scene->gs_input, full) << "99 characters, and a key at the bound leaves the text";
    press(scene, 44);
    EXPECT_EQ(scene->gs_input, full);
    // One character removed makes room for exactly one more: 98 remain, and the "!" refused before
    // is now taken as the 99th.
    press(scene, 37);
    EXPECT_EQ(scene->gs_input, full.substr(0, 98));
    press(scene, 44);
    EXPECT_EQ(scene->gs_input, full.substr(0, 98) + "!");

    // The keys end at tag 44 and no button can send 45, so the handler is called directly.
    scene->CuponCallback(45);
    EXPECT_EQ(scene->gs_input, "") << "a tag of no key empties the text";
    EXPECT_TRUE(scene->gp_couponLabel->isVisible());
}

TEST_F(CouponPopupTest, AfterAnAnswerTheLineHidesAndTheNextKeyShowsOnlyItsCharacter) {
    HelloWorld* scene = openPopup();
    press(scene, 11);
    audio->clearCalls();
    buttonBelow(scene->gp_couponPopup.get(), H::tagCouponOk)->activate();
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    // The typed text is emptied as soon as OK is pressed, while the line goes on to show the
    // answer. The two differ until the next key.
    EXPECT_EQ(scene->gs_input, "");
    // The English texts of the test are their own keys, so the answer reads as the name of its
    // key.
    EXPECT_EQ(scene->gp_couponLabel->getString(), "Menu28") << "one character matches nothing";
    // Long enough for the answer to have been hidden again.
    engine.advanceSeconds(1.7);
    EXPECT_FALSE(scene->gp_couponLabel->isVisible());
    EXPECT_TRUE(scene->gp_couponPopup->isVisible()) << "the popup stays open";

    press(scene, 12);
    EXPECT_TRUE(scene->gp_couponLabel->isVisible());
    // Not "QW": the text sent with OK is gone, and the answer is replaced rather than continued.
    EXPECT_EQ(scene->gp_couponLabel->getString(), "W");

    // Closed with every popup, then opened again: empty.
    buttonBelow(scene->gp_couponPopup.get(), H::tagClose)->activate();
    EXPECT_FALSE(scene->gp_couponPopup->isVisible());
    // The help page is asked for again before its coupon button is pressed, the same way in as the
    // first time.
    scene->menuCallback(H::tagHelp);
    buttonBelow(scene->gp_helpPopup.get(), 77)->activate();
    // "W" had been typed before the popup closed, so an empty text here shows that nothing is
    // carried over to the next opening.
    EXPECT_EQ(scene->gs_input, "");
    EXPECT_EQ(scene->gp_couponLabel->getString(), "");
}

}  // namespace
}  // namespace gravenook::test
