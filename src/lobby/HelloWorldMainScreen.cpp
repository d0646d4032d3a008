// The lobby's main screen: the mission bar at the top, the buttons of the two columns with
// their captions, the Play button, the game-services mini menu, the notice badges, the
// experience-bonus badge and the slide-out shop menu at the bottom. Every button of the lobby's
// own screen is a row of kButtons; addButtons builds one group of rows at its step of the build.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "lobby/MissionBar.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace gravenook {
namespace {

constexpr int kScreenZ = 2;
constexpr int kServicesMenuZ = 3;
constexpr int kPanelZ = 3;
constexpr int kFrontZ = 4;  // the account button, the notices and the left column's captions
constexpr float kCaptionSize = 20;
constexpr float kServicesCaptionSize = 16;
constexpr float kSlideCaptionSize = 22;

enum class Handler { Menu, Login };

// The caption "Menu<number>" of the lobby's text table.
consteval LabelRow menuCaption(int number, gn::Vec2 position, float size = kCaptionSize, int z = kScreenZ) {
    return lobbyCaption(size, position, z, textSlot("Menu", number));
}

// The member that keeps a button's menu, when a handler needs it later.
struct Keep {
    gn::RefPtr<gn::Menu> HelloWorld::*member = nullptr;
    int slide = -1;  // or its entry of gp_slideMenu
};

// A button of the lobby's own screen, of one group, with its optional caption in the same
// parent. The pressed image is the normal one's "_In" twin; an image without "_Out" in its name
// serves both states.
struct LobbyButton {
    HelloWorld::ButtonGroup group;
    ButtonRow button;
    LabelRow caption{};  // none without a slot
    Keep keep{};
    Handler handler = Handler::Menu;
};

// A button of the main screen, alone in its menu at `position`; the locked hero's two start hidden.
consteval ButtonRow mainButton(std::string_view normal, std::string_view pressed, gn::Vec2 position, int tag,
                               int z = kScreenZ, bool hidden = false) {
    ButtonRow row = frameButton(normal, pressed, position, tag, z);
    row.hidden = hidden;
    return row;
}

using G = HelloWorld::ButtonGroup;
using H = HelloWorld;

constexpr std::array kButtons{
    LobbyButton{.group = G::Account,
                .button = mainButton("Help_DataMove_Out.png", "Help_DataMove_In.png", {60, 437},
                                     H::tagAccountOpen, kFrontZ),
                .caption = menuCaption(12, {60, 417}, kCaptionSize, kFrontZ),
                .handler = Handler::Login},
    LobbyButton{.group = G::RightColumn,
                .button = mainButton("Main_News_Out.png", "Main_News_In.png", {1088, 564}, H::tagNews),
                .caption = menuCaption(5, {1088, 540})},
    LobbyButton{.group = G::RightColumn,
                .button = mainButton("Main_Achv_Out.png", "Main_Achv_In.png", {1087, 485}, H::tagAchvPopup),
                .caption = menuCaption(6, {1088, 464})},
    LobbyButton{
        .group = G::RightColumn,
        .button = mainButton("Main_Rank_Out.png", "Main_Rank_In.png", {1088, 406}, H::tagGameServicesMenu)},
    LobbyButton{.group = G::GameServicesMenu,
                .button = mainButton("Main_S_Achv_Out.png", "Main_S_Achv_In.png", {930, 404},
                                     H::tagShowAchievements, kServicesMenuZ),
                .caption = menuCaption(9, {930, 382}, kServicesCaptionSize, kServicesMenuZ)},
    LobbyButton{.group = G::GameServicesMenu,
                .button = mainButton("Main_S_Rank_Out.png", "Main_S_Rank_In.png", {998, 403},
                                     H::tagShowLeaderboards, kServicesMenuZ),
                .caption = menuCaption(10, {998, 382}, kServicesCaptionSize, kServicesMenuZ)},
    LobbyButton{.group = G::Play,
                .button = mainButton("Main_Play_Out.png", "Main_Play_In.png", {875, 247}, H::tagPlay),
                .keep = {&HelloWorld::gp_mainMenu}},
    LobbyButton{.group = G::LeftColumn,
                .button = mainButton("Main_Help_Out.png", "Main_Help_In.png", {52, 51}, H::tagHelp),
                .caption = menuCaption(8, {53, 29})},
    LobbyButton{.group = G::LeftColumn,
                .button = mainButton("Main_Free.png", "Main_Free.png", {52, 141}, H::tagFreePopup),
                .caption = menuCaption(31, {52, 116}, kCaptionSize, kFrontZ)},
    LobbyButton{
        .group = G::LeftColumn,
        .button = mainButton("Main_Giftbox_Out.png", "Main_Giftbox_In.png", {56, 241}, H::tagEventPopup),
        .caption = menuCaption(42, {52, 211}, kCaptionSize, kFrontZ)},
    // In the slide menu's holder; the captions stand 135 points apart.
    LobbyButton{.group = G::SlideMenu,
                .button = mainButton("Main_Upgrade_Out.png", "Main_Upgrade_In.png", {168.25f, 78.5f},
                                     H::tagShopUpgrade),
                .caption = menuCaption(1, {168.25f, 132.5f}, kSlideCaptionSize),
                .keep = {.slide = 0}},
    LobbyButton{
        .group = G::SlideMenu,
        .button = mainButton("Main_Unit_Out.png", "Main_Unit_In.png", {301.25f, 83.5f}, H::tagShopServant),
        .caption = menuCaption(2, {303.25f, 132.5f}, kSlideCaptionSize),
        .keep = {.slide = 1}},
    LobbyButton{
        .group = G::SlideMenu,
        .button = mainButton("Main_Item_Out.png", "Main_Item_In.png", {436.25f, 83.5f}, H::tagShopItem),
        .caption = menuCaption(3, {438.25f, 132.5f}, kSlideCaptionSize),
        .keep = {.slide = 2}},
    LobbyButton{
        .group = G::SlideMenu,
        .button = mainButton("Main_Profile_Out.png", "Main_Profile_In.png", {571.25f, 81.5f}, H::tagRecords),
        .caption = menuCaption(4, {573.25f, 132.5f}, kSlideCaptionSize),
        .keep = {.slide = 3}},
    // On the hero panel; the diamond shop and the unlock show for a locked hero only.
    LobbyButton{.group = G::InfoPanel,
                .button = mainButton("Main_VideoCh_Out.png", "Main_VideoCh_In.png", {1089, 590},
                                     H::tagHeroVideo, kPanelZ)},
    LobbyButton{.group = G::InfoPanel,
                .button = mainButton("Common_Cash_Out.png", "Common_Cash_In.png", {875, 51}, H::tagCashShop,
                                     kPanelZ, true),
                .keep = {&HelloWorld::gp_cashMenu}},
    LobbyButton{.group = G::InfoPanel,
                .button = mainButton("Main_Lock_Out.png", "Main_Lock_In.png", {1019, 51}, H::tagUnlock,
                                     kPanelZ, true),
                .keep = {&HelloWorld::gp_lockMenu}},
};

// Mission bar: the bar, four stars from the left, and the fill of the current group.
constexpr ImageRow kMissionBar{frame("Main_MissionBar.png"), {564, 607}, kScreenZ};
constexpr ImageRow kFirstStar{frame("Main_Star.png"), {107, 587}, kScreenZ};
constexpr float kStarSpacing = 24;
constexpr gn::Vec2 kMissionGaugePosition{95, 628};

// Notice badges bounce in place for ever.
constexpr float kNoticeJumpSeconds = 0.4f;
constexpr float kNoticeJumpHeight = 10;
constexpr float kSideNoticeScale = 1.2f;
// The badges the side buttons' owners show when there is something to take start hidden.
struct NoticeRow {
    gn::RefPtr<gn::Sprite> HelloWorld::*member;
    ImageRow image;
};
constexpr ImageRow notice(gn::Vec2 position, float scale, int z, bool hidden) {
    return {.art = frame("Achv_Notice.png"), .position = position, .z = z, .scale = scale, .hidden = hidden};
}
constexpr std::array kNotices{
    NoticeRow{&HelloWorld::gp_achvNotice, notice({1059, 489}, 1.0f, kScreenZ, false)},
    NoticeRow{&HelloWorld::gp_eventNotice, notice({81, 241}, kSideNoticeScale, kFrontZ, true)},
    NoticeRow{&HelloWorld::gp_freeNotice, notice({81, 151}, kSideNoticeScale, kFrontZ, true)},
};

constexpr ImageRow kExpBonus{
    .art = file("Common_ExpBonus.png"), .position = {1002, 532}, .z = kScreenZ, .hidden = true};
constexpr LabelRow kExpBonusTime{Font::Text, 17, {1002, 496}, kCentreAnchor, kScreenZ, kBlackOutline};

// The game-services menu: its plate, and the sign-in mark with its signed-out face over it.
constexpr gn::Vec2 kSignInMarkPosition{833, 404};
constexpr std::array kServicesMenu{
    ImageRow{frame("Main_Blank.png"), {904, 404}, kServicesMenuZ},
    ImageRow{frame("Main_S_Googleplus_Out.png"), kSignInMarkPosition, kServicesMenuZ},
};
constexpr ImageRow kSignOutMark{frame("Main_S_Googleplus_In.png"), kSignInMarkPosition, kServicesMenuZ};

// The slide menu starts out: its holder's own image (the tab that brings it back) transparent.
constexpr ImageRow kSlideHolder{.art = frame("Main_MenuHide_Out.png"),
                                .position = {501.5f, 14.5f},
                                .z = kScreenZ,
                                .anchor = kBottomLeftAnchor,
                                .opacity = 0};
constexpr ImageRow kMenuBar{frame("Main_Menu_Out.png"), {319.5f, 77.5f}, kScreenZ};

}  // namespace

void HelloWorld::addButtons(ButtonGroup group) {
    for (const LobbyButton& row : kButtons) {
        if (row.group != group) continue;
        gn::Node* parent = this;
        if (group == ButtonGroup::GameServicesMenu) parent = gp_gameServicesLayer.get();
        if (group == ButtonGroup::SlideMenu) parent = gp_menuSlide.get();
        if (group == ButtonGroup::InfoPanel) parent = gp_infoLayer.get();

        ButtonPress press;
        if (row.handler == Handler::Login) {
            press = [this](int tag) { loginCallback(tag); };
        } else {
            press = [this](int tag) { menuCallback(tag); };
        }
        gn::Menu* menu = addButton(parent, row.button, press);
        if (row.keep.member) this->*row.keep.member = gn::RefPtr<gn::Menu>(menu);
        if (row.keep.slide >= 0) gp_slideMenu[row.keep.slide] = gn::RefPtr<gn::Menu>(menu);
        if (row.caption.slot >= 0) (void)addLabel(parent, row.caption, popupRows(*this));
    }
}

void HelloWorld::initMissionBar() {
    (void)addImage(this, kMissionBar);
    const MissionBar bar = missionBar(gi_mission);
    for (int i = 0; i < kMissionStars; ++i) {
        ImageRow star = kFirstStar;
        star.position.x += kStarSpacing * static_cast<float>(i);
        star.hidden = i >= bar.stars;
        addImage(this, star)->setName("missionStar");
    }
    if (gn::ProgressTimer* gauge = gn::ProgressTimer::create(frameOrEmpty("Main_MissionGauge.png"))) {
        gauge->setName("missionGauge");
        gauge->setType(gn::ProgressTimer::Type::Bar);
        gauge->setMidpoint({0, 0.5f});
        gauge->setBarChangeRate({1, 0});
        gauge->setAnchorPoint({0, 0.5f});
        gauge->setPosition(kMissionGaugePosition);
        gauge->setPercentage(bar.percent);
        addChild(gauge, kScreenZ);
    }
}

void HelloWorld::initExpBonus() {
    gp_expBonus = gn::RefPtr<gn::Sprite>(addImage(this, kExpBonus));
    gp_expBonusTime = gn::RefPtr<gn::Label>(addLabel(this, kExpBonusTime, {}, gi_fontIndex));
}

void HelloWorld::initGameServicesMenu() {
    gp_gameServicesLayer = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_gameServicesLayer->setVisible(false);
    addChild(gp_gameServicesLayer.get(), kServicesMenuZ);
    gn::Node* menu = gp_gameServicesLayer.get();
    addImages(menu, kServicesMenu);
    gp_signOutMark = gn::RefPtr<gn::Sprite>(addImage(menu, kSignOutMark));
    gp_signOutMark->setVisible(!gb_signIn);
    addButtons(ButtonGroup::GameServicesMenu);
}

void HelloWorld::initNotices() {
    for (const NoticeRow& row : kNotices) {
        gn::Sprite* notice = addImage(this, row.image);
        notice->runAction(
            gn::RepeatForever::create(gn::JumpBy::create(kNoticeJumpSeconds, {0, 0}, kNoticeJumpHeight, 1)));
        this->*row.member = gn::RefPtr<gn::Sprite>(notice);
    }
}

void HelloWorld::initSlideMenu() {
    gp_menuSlide = gn::RefPtr<gn::Sprite>(addImage(this, kSlideHolder));
    gp_menuBar = gn::RefPtr<gn::Sprite>(addImage(gp_menuSlide.get(), kMenuBar));
    addButtons(ButtonGroup::SlideMenu);
}

}  // namespace gravenook
