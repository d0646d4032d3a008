// The help page: music and effect switches, the language choice, the tutorial and prologue,
// the maker's pages, the attendance board and the coupon entry, and the credits. The switches
// answer the lobby's touches (HelloWorldTouches.cpp), the buttons the menu handler.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

using H = HelloWorld;

constexpr float kCaptionSize = 20;

// The frame of the page, its title, and the plate behind the credits.
constexpr auto kPageFrame = std::to_array<ScreenRow>({
    kPopupLeftHalf,
    kPopupRightHalf,
    popupFrame("Main_Help_Out.png", {279, 565}),
    popupCaption(textSlot("Menu", 8), kCaptionSize, {279, 543}),
});

// Each switch: its "off" face, with its "on" face drawn over it at the same place.
struct Switch {
    ImageRow offFace;
    ImageRow onFace;
    gn::RefPtr<gn::Sprite> HelloWorld::*onMember;
    std::string_view mutedKey;
};
constexpr gn::Vec2 kEffectSwitch{818, 408};
constexpr gn::Vec2 kSoundSwitch{818, 505};
constexpr std::array kSwitches{
    Switch{popupFrame("Help_Effect_In.png", kEffectSwitch), popupFrame("Help_Effect_Out.png", kEffectSwitch),
           &HelloWorld::gp_effOn, kEffectsMutedKey},
    Switch{popupFrame("Help_Sound_In.png", kSoundSwitch), popupFrame("Help_Sound_Out.png", kSoundSwitch),
           &HelloWorld::gp_bgmOn, kMusicMutedKey},
};

constexpr ImageRow kCreditsPlate = popupFrame("Help_Developers.png", {632, 174});

constexpr auto kButtons = std::to_array<ScreenRow>({
    closeButton({895, 574}, kPopupZ, H::tagClose),
    popupButton("Help_Tutorial_Out.png", "Help_Tutorial_In.png", {625, 508}, H::tagTutorial),
    popupButton("Help_Facebook_Out.png", "Help_Facebook_In.png", {433, 506}, H::tagSocialPage),
    popupButton("Main_Prologue_Out.png", "Main_Prologue_In.png", {625, 415}, H::tagPrologue),
    popupButton("Help_Homepage_Out.png", "Help_Homepage_In.png", {433, 415}, H::tagHomePage),
    popupButton("Help_AttendanceCheck_Out.png", "Help_AttendanceCheck_In.png", {292, 210},
                H::tagAttendanceBoard),
});
// The coupon button opens the coupon keyboard instead of going through the menu handler.
constexpr int kCouponOpenKey = 77;
constexpr ButtonRow kCouponButton =
    popupButton("Help_Coupon_Out.png", "Help_Coupon_In.png", {292, 110}, kCouponOpenKey);

constexpr auto kCaptions = std::to_array<ScreenRow>({
    popupCaption(textSlot("Menu", 11), kCaptionSize, {292, 185}),
    popupCaption(textSlot("Menu", 41), kCaptionSize, {292, 85}),
});

// The language selector: the current language's button on top, the other two folded under it
// and disabled until it unfolds them, the first (in language order) above, the second below.
constexpr std::array<std::string_view, 3> kLanguageImages{
    "Help_Language_Korean.png", "Help_Language_English.png", "Help_Language_Japanese.png"};
constexpr gn::Vec2 kLanguageFolded{292, 444};
constexpr std::array<gn::Vec2, 2> kLanguageUnfolded{{{192, 494}, {192, 394}}};
constexpr float kLanguageMoveSeconds = 0.3f;
constexpr int kKorean = 1;
constexpr int kEnglish = 2;

// The credits name the project's roles, never people: three roles on the upper line and the
// art and sound line below; the Japanese edition adds its translation.
struct Credits {
    int languageCode;
    std::array<std::string_view, 4> lines;
};
constexpr std::array kCredits{
    Credits{2, {"개발", "기획", "프로그래밍", "그래픽 · 음악"}},
    Credits{3, {"開発", "企画", "プログラミング", "グラフィック · 音楽 · 翻訳"}},
};
constexpr Credits kLatinCredits{0, {"Development", "Design", "Programming", "Art · Music"}};
constexpr std::array<gn::Vec2, 4> kCreditPositions{{{453, 113}, {630, 113}, {810, 113}, {630, 75}}};

const Credits& creditsFor(int languageCode) {
    for (const Credits& credits : kCredits) {
        if (credits.languageCode == languageCode) return credits;
    }
    return kLatinCredits;
}

}  // namespace

void HelloWorld::initHelpPage() {
    gp_helpPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kPageFrame));
    gn::Layer* page = gp_helpPopup.get();
    gn::SettingsStore& plain = gn::settings();

    // A face shown means that sound plays.
    for (const Switch& row : kSwitches) {
        (void)addImage(page, row.offFace);
        gn::Sprite* on = addImage(page, row.onFace);
        on->setVisible(!plain.getBool(row.mutedKey));
        this->*row.onMember = gn::RefPtr<gn::Sprite>(on);
    }
    (void)addImage(page, kCreditsPlate);

    gi_language = currentLanguage().setting;
    const auto press = [this](int tag) { menuCallback(tag); };
    const auto addLanguage = [&](int language) {
        const bool current = language == gi_language;
        const Art image = file(kLanguageImages[static_cast<std::size_t>(language - 1)]);
        const ButtonRow button{.tag = current ? tagLanguageSelect : tagLanguageSelect + language,
                               .normal = image,
                               .pressed = image,
                               .position = kLanguageFolded,
                               .z = kPopupZ};
        gn::Menu* menu = addButton(page, button, press);
        menu->setEnabled(current);
        gp_languageMenu[static_cast<std::size_t>(language - 1)] = gn::RefPtr<gn::Menu>(menu);
    };
    for (int language = 1; language <= static_cast<int>(gp_languageMenu.size()); ++language) {
        if (language != gi_language) addLanguage(language);
    }
    addLanguage(gi_language);

    addPopupChildren(*this, page, kButtons);
    (void)addButton(page, kCouponButton, [this](int key) { CuponCallback(key); });
    addPopupChildren(*this, page, kCaptions);

    const Credits& credits = creditsFor(gi_languageCode);
    for (std::size_t line = 0; line < credits.lines.size(); ++line) {
        const LabelRow row = lobbyCaption(kCaptionSize, kCreditPositions[line], kPopupZ);
        addLabel(page, row, std::string(credits.lines[line]), gi_fontIndex)->setName("credit");
    }
}

void HelloWorld::toggleLanguageSelector() {
    // The two other languages, in language order.
    std::array<gn::Menu*, 2> others{};
    std::size_t count = 0;
    for (int language = 1; language <= static_cast<int>(gp_languageMenu.size()); ++language) {
        if (language != gi_language && count < others.size())
            others[count++] = gp_languageMenu[static_cast<std::size_t>(language - 1)].get();
    }
    gn::Menu* current = gp_languageMenu[static_cast<std::size_t>(gi_language - 1)].get();
    if (!current || !others[0] || !others[1]) return;

    // Folded is exactly one of the others at the current button's place: English is looked at,
    // or Korean when English is the current language.
    const gn::Menu* probe =
        gp_languageMenu[static_cast<std::size_t>(gi_language == kEnglish ? kKorean - 1 : kEnglish - 1)].get();
    const bool folded = probe->getPosition() == current->getPosition();
    if (folded) {
        playClick();
    } else {
        playClose();
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        others[i]->setEnabled(folded);
        // A press during a move turns the buttons round from where they are.
        others[i]->stopAllActions();
        others[i]->runAction(gn::EaseSineOut::create(
            gn::MoveTo::create(kLanguageMoveSeconds, folded ? kLanguageUnfolded[i] : kLanguageFolded)));
    }
}

}  // namespace gravenook
