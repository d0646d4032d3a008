// The help page: its start state from "Bgm", "Eff", "Language" and the device's language, its
// buttons and captions where a player finds them, the credits per text language, and the
// language selector folded, unfolded and pressed again during its move.
#include "LobbyTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using HelpPageTest = LobbyTest;
using H = HelloWorld;

// Where all three language menus lie while the selector is folded. Unfolded, the two others stand
// 100 to the left and 50 above or below: (192, 494) and (192, 394).
constexpr gn::Vec2 kFolded{292, 444};

TEST_F(HelpPageTest, TheSwitchesShowTheirOnFaceExactlyWhileTheSoundIsNotMuted) {
    // A stored true means muted, so the on face is expected for false. The first two pairs differ
    // in their values, which would reveal the two switches being mixed up.
    for (const auto& [music, effects] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
        SCOPED_TRACE(std::to_string(music) + std::to_string(effects));
        // Written before the lobby is entered, because the faces are checked as the page is built,
        // without any press.
        gn::settings().setBool("Bgm", music);
        gn::settings().setBool("Eff", effects);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gp_bgmOn->isVisible(), !music);
        EXPECT_EQ(scene->gp_effOn->isVisible(), !effects);
        EXPECT_EQ(imageOf(scene->gp_bgmOn.get()), "Help_Sound_Out.png");
        EXPECT_EQ(imageOf(scene->gp_effOn.get()), "Help_Effect_Out.png");
        EXPECT_EQ(scene->gp_bgmOn->getPosition(), gn::Vec2(818, 505));
        EXPECT_EQ(scene->gp_effOn->getPosition(), gn::Vec2(818, 408));
        // The page is built hidden, yet its nodes can be read without opening it.
        EXPECT_FALSE(scene->gp_helpPopup->isVisible());
    }
}

// A stored language of 1 to 3 wins over the device; 0 follows the device, and a device language
// other than Korean or Japanese gives English. So setting 1 on a Japanese device is Korean, and
// setting 0 on the same device is Japanese.
TEST_F(HelpPageTest, TheCurrentLanguageLiesOnTopAndTheOthersWaitBelowDisabled) {
    struct Case {
        int setting;
        gn::DeviceLanguage device;
        int current;              // 1 Korean, 2 English, 3 Japanese
        const char* firstCredit;  // the credits of the loaded text set
    };
    for (const Case& c :
         {Case{0, gn::DeviceLanguage::Japanese, 3, "開発"},
          Case{0, gn::DeviceLanguage::Other, 2, "Development"},
          Case{0, gn::DeviceLanguage::Korean, 1, "개발"}, Case{1, gn::DeviceLanguage::Japanese, 1, "개발"},
          Case{3, gn::DeviceLanguage::Other, 3, "開発"},
          Case{2, gn::DeviceLanguage::Korean, 2, "Development"}}) {
        SCOPED_TRACE(std::to_string(c.setting) + " on device " + std::to_string(static_cast<int>(c.device)));
        // Replaces the fixture's preset of English. Both this and the device's language must be in
        // place before the lobby is built.
        gn::settings().setInt("Language", c.setting);
        device->setLanguage(c.device);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gi_language, c.current);
        const auto& children = scene->gp_helpPopup->getChildren();
        // The node's index among the page's children. A lower index is drawn earlier, and so lies
        // underneath.
        const auto drawn = [&](const gn::Node* node) {
            return std::find_if(children.begin(), children.end(),
                                [node](const auto& child) { return child.get() == node; }) -
                   children.begin();
        };
        for (int language = 1; language <= 3; ++language) {
            // Languages count from 1 and the array from 0, so Korean is at 0, English at 1 and
            // Japanese at 2.
            gn::Menu* menu = scene->gp_languageMenu[language - 1].get();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->getPosition(), kFolded);
            const bool current = language == c.current;
            EXPECT_EQ(menu->isEnabled(), current);
            // The current language's button carries the plain selector tag, because a press on it
            // folds or unfolds. The others add their language number: with English current, Korean
            // has the selector tag plus 1 and Japanese plus 3.
            EXPECT_EQ(menu->getChildren().front()->getTag(),
                      current ? H::tagLanguageSelect : H::tagLanguageSelect + language);
            if (!current) {
                EXPECT_LT(drawn(menu), drawn(scene->gp_languageMenu[c.current - 1].get()))
                    << "under the current one";
            }
        }
        // Found by node name, since their texts change with the language. The first one is enough
        // to tell which text set was loaded.
        const std::vector<gn::Node*> credits = allNamed("credit");
        ASSERT_EQ(credits.size(), 4u);
        EXPECT_EQ(gn::testing::EngineHarness::textOf(credits.front()), c.firstCredit);
    }
}

TEST_F(HelpPageTest, ThePagesButtonsAndCaptionsStandWhereAPlayerFindsThem) {
    struct Case {
        int tag;
        const char* normal;
        gn::Vec2 at;
    };
    HelloWorld* scene = enterFromTitle();
    for (const Case& c :
         {Case{444, "CashShop_Close_Out.png", {895, 574}}, Case{500, "Help_Tutorial_Out.png", {625, 508}},
          Case{700, "Help_Facebook_Out.png", {433, 506}}, Case{600, "Main_Prologue_Out.png", {625, 415}},
          Case{701, "Help_Homepage_Out.png", {433, 415}},
          Case{310, "Help_AttendanceCheck_Out.png", {292, 210}},
          Case{77, "Help_Coupon_Out.png", {292, 110}}}) {
        SCOPED_TRACE(c.tag);
        // The search stays below the help page, so a button with the same tag on another popup
        // cannot answer for it.
        gn::MenuItemSprite* item = buttonBelow(scene->gp_helpPopup.get(), c.tag);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(imageOf(item->getNormalImage()), c.normal);
        // Each position is that of the menu around the button, not of the button itself.
        EXPECT_EQ(item->getParent()->getPosition(), c.at);
    }
    // The lobby runs in English here, so a caption can be found by its key. The last two stand 25
    // below the buttons at (292, 210) and (292, 110), which gives 185 and 85.
    for (const auto& [text, at] :
         {std::pair{"Menu8", gn::Vec2{279, 543}}, std::pair{"Menu11", gn::Vec2{292, 185}},
          std::pair{"Menu41", gn::Vec2{292, 85}}}) {
        const gn::Label* caption = labelBelow(scene->gp_helpPopup.get(), text);
        ASSERT_NE(caption, nullptr) << text;
        EXPECT_EQ(caption->getPosition(), at);
    }
}

TEST_F(HelpPageTest, TheSelectorUnfoldsFoldsAndTurnsRoundWhenPressedDuringItsMove) {
    HelloWorld* scene = enterFromTitle();  // English: Korean above, Japanese below
    // The menus are indexed by language and not by place, so these two stay the same whichever
    // language is current.
    gn::Menu* korean = scene->gp_languageMenu[0].get();
    gn::Menu* japanese = scene->gp_languageMenu[2].get();
    audio->clearCalls();

    scene->menuCallback(H::tagLanguageSelect);
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    // The buttons take presses from the moment the selector is pressed, before their move has
    // ended.
    EXPECT_TRUE(korean->isEnabled());
    EXPECT_TRUE(japanese->isEnabled());
    // Long enough for the move to finish, so the exact end positions can be compared.
    engine.advanceSeconds(0.35);
    EXPECT_EQ(korean->getPosition(), gn::Vec2(192, 494));
    EXPECT_EQ(japanese->getPosition(), gn::Vec2(192, 394));

    scene->menuCallback(H::tagLanguageSelect);
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"IE01.wav", "IE02.wav"}));
    // Folding disables them at once as well, while they are still on their way back.
    EXPECT_FALSE(korean->isEnabled());
    EXPECT_FALSE(japanese->isEnabled());
    engine.advanceSeconds(0.35);
    EXPECT_EQ(korean->getPosition(), kFolded);
    EXPECT_EQ(japanese->getPosition(), kFolded);

    // Pressed again while it opens: it folds back from where the buttons are.
    audio->clearCalls();
    scene->menuCallback(H::tagLanguageSelect);
    // Less than the move needs, so the second press comes while the buttons are between the two
    // places.
    engine.advanceSeconds(0.1);
    scene->menuCallback(H::tagLanguageSelect);
    // The second press counts as folding although the selector was not fully open: it plays the
    // folding sound, and the buttons are disabled again.
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"IE01.wav", "IE02.wav"}));
    EXPECT_FALSE(korean->isEnabled());
    engine.advanceSeconds(0.35);
    // An opening move still running beside the folding one would leave the buttons off this place.
    EXPECT_EQ(korean->getPosition(), kFolded);
    EXPECT_EQ(japanese->getPosition(), kFolded);
}

// With Japanese current, the English menu is one of the two that move, so its position shows the
// selector's state. With English current it is the button on top.
TEST_F(HelpPageTest, ForJapaneseTheEnglishButtonTellsWhetherTheSelectorIsFolded) {
    gn::settings().setInt("Language", 3);
    HelloWorld* scene = enterFromTitle();  // Korean above, English below
    // The tap further down goes through the screen like a player's, so the page has to be showing;
    // calling the handlers directly does not need that.
    scene->menuCallback(H::tagHelp);
    scene->menuCallback(H::tagLanguageSelect);
    engine.advanceSeconds(0.35);
    EXPECT_EQ(scene->gp_languageMenu[0]->getPosition(), gn::Vec2(192, 494));
    // The place below belongs to no fixed language: English takes it here, and Japanese does when
    // English is current.
    EXPECT_EQ(scene->gp_languageMenu[1]->getPosition(), gn::Vec2(192, 394));
    // A player's tap on the unfolded English button switches the language.
    engine.tap({192, 394});
    // The stored number goes from 3 to 2, which shows that the tap reached the English button at
    // its unfolded place and that the choice was saved.
    EXPECT_EQ(gn::settings().getInt("Language"), 2);
}

}  // namespace
}  // namespace gravenook::test
