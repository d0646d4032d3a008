// The lobby's main screen: the mission bar at the top, the buttons of the two columns with
// their captions, the Play button, the game-services mini menu, the notice badges, the
// experience-bonus badge and the slide-out shop menu at the bottom. Every button of the lobby's
// own screen is a row of kButtons; addButtons builds one group of rows at its step of the build.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyTexts.h"
#include "lobby/MissionBar.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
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
constexpr int kFrontZ = 4;  // the account button, the notices and the left column's captions
constexpr float kCaptionSize = 20;
constexpr float kServicesCaptionSize = 16;
constexpr float kSlideCaptionSize = 22;

enum class Handler { Menu, Login };

// One button, each alone in its menu (the menu stands at the position, the button at its
// origin), with its optional caption in the same parent.
struct ButtonRow {
    HelloWorld::ButtonGroup group;
    std::string_view normal;
    std::string_view selected;
    gn::Vec2 position;
    int tag;
    Handler handler = Handler::Menu;
    int z = kScreenZ;
    bool hidden = false;
    int captionSlot = -1;  // none
    float captionSize = kCaptionSize;
    gn::Vec2 captionPosition{};
    int captionZ = kScreenZ;
    gn::RefPtr<gn::Menu> HelloWorld::*keep = nullptr;  // the member that keeps the menu
    int slide = -1;                                    // or its entry of gp_slideMenu
};

using G = HelloWorld::ButtonGroup;
using H = HelloWorld;

// clang-format off
constexpr std::array kButtons{
    ButtonRow{.group = G::Account, .normal = "Help_DataMove_Out.png", .selected = "Help_DataMove_In.png",
              .position = {60, 437}, .tag = H::tagAccountOpen, .handler = Handler::Login, .z = kFrontZ,
              .captionSlot = textSlot("Menu", 12), .captionPosition = {60, 417}, .captionZ = kFrontZ},
    ButtonRow{.group = G::RightColumn, .normal = "Main_News_Out.png", .selected = "Main_News_In.png",
              .position = {1088, 564}, .tag = H::tagNews,
              .captionSlot = textSlot("Menu", 5), .captionPosition = {1088, 540}},
    ButtonRow{.group = G::RightColumn, .normal = "Main_Achv_Out.png", .selected = "Main_Achv_In.png",
              .position = {1087, 485}, .tag = H::tagAchvPopup,
              .captionSlot = textSlot("Menu", 6), .captionPosition = {1088, 464}},
    ButtonRow{.group = G::RightColumn, .normal = "Main_Rank_Out.png", .selected = "Main_Rank_In.png",
              .position = {1088, 406}, .tag = H::tagGameServicesMenu},
    ButtonRow{.group = G::GameServicesMenu, .normal = "Main_S_Achv_Out.png", .selected = "Main_S_Achv_In.png",
              .position = {930, 404}, .tag = H::tagShowAchievements, .z = kServicesMenuZ,
              .captionSlot = textSlot("Menu", 9), .captionSize = kServicesCaptionSize,
              .captionPosition = {930, 382}, .captionZ = kServicesMenuZ},
    ButtonRow{.group = G::GameServicesMenu, .normal = "Main_S_Rank_Out.png", .selected = "Main_S_Rank_In.png",
              .position = {998, 403}, .tag = H::tagShowLeaderboards, .z = kServicesMenuZ,
              .captionSlot = textSlot("Menu", 10), .captionSize = kServicesCaptionSize,
              .captionPosition = {998, 382}, .captionZ = kServicesMenuZ},
    ButtonRow{.group = G::Play, .normal = "Main_Play_Out.png", .selected = "Main_Play_In.png",
              .position = {875, 247}, .tag = H::tagPlay, .keep = &HelloWorld::gp_mainMenu},
    ButtonRow{.group = G::LeftColumn, .normal = "Main_Help_Out.png", .selected = "Main_Help_In.png",
              .position = {52, 51}, .tag = H::tagHelp,
              .captionSlot = textSlot("Menu", 8), .captionPosition = {53, 29}},
    ButtonRow{.group = G::LeftColumn, .normal = "Main_Free.png", .selected = "Main_Free.png",
              .position = {52, 141}, .tag = H::tagFreePopup,
              .captionSlot = textSlot("Menu", 31), .captionPosition = {52, 116}, .captionZ = kFrontZ},
    ButtonRow{.group = G::LeftColumn, .normal = "Main_Giftbox_Out.png", .selected = "Main_Giftbox_In.png",
              .position = {56, 241}, .tag = H::tagEventPopup,
              .captionSlot = textSlot("Menu", 42), .captionPosition = {52, 211}, .captionZ = kFrontZ},
    // The slide menu's buttons and captions lie in its holder, 135 points apart.
    ButtonRow{.group = G::SlideMenu, .normal = "Main_Upgrade_Out.png", .selected = "Main_Upgrade_In.png",
              .position = {168.25f, 78.5f}, .tag = H::tagShopUpgrade,
              .captionSlot = textSlot("Menu", 1), .captionSize = kSlideCaptionSize,
              .captionPosition = {168.25f, 132.5f}, .slide = 0},
    ButtonRow{.group = G::SlideMenu, .normal = "Main_Unit_Out.png", .selected = "Main_Unit_In.png",
              .position = {301.25f, 83.5f}, .tag = H::tagShopServant,
              .captionSlot = textSlot("Menu", 2), .captionSize = kSlideCaptionSize,
              .captionPosition = {303.25f, 132.5f}, .slide = 1},
    ButtonRow{.group = G::SlideMenu, .normal = "Main_Item_Out.png", .selected = "Main_Item_In.png",
              .position = {436.25f, 83.5f}, .tag = H::tagShopItem,
              .captionSlot = textSlot("Menu", 3), .captionSize = kSlideCaptionSize,
              .captionPosition = {438.25f, 132.5f}, .slide = 2},
    ButtonRow{.group = G::SlideMenu, .normal = "Main_Profile_Out.png", .selected = "Main_Profile_In.png",
              .position = {571.25f, 81.5f}, .tag = H::tagRecords,
              .captionSlot = textSlot("Menu", 4), .captionSize = kSlideCaptionSize,
              .captionPosition = {573.25f, 132.5f}, .slide = 3},
    // The hero panel's buttons; the diamond shop and the unlock show for a locked hero only.
    ButtonRow{.group = G::InfoPanel, .normal = "Main_VideoCh_Out.png", .selected = "Main_VideoCh_In.png",
              .position = {1089, 590}, .tag = H::tagHeroVideo, .z = 3},
    ButtonRow{.group = G::InfoPanel, .normal = "Common_Cash_Out.png", .selected = "Common_Cash_In.png",
              .position = {875, 51}, .tag = H::tagCashShop, .z = 3, .hidden = true,
              .keep = &HelloWorld::gp_cashMenu},
    ButtonRow{.group = G::InfoPanel, .normal = "Main_Lock_Out.png", .selected = "Main_Lock_In.png",
              .position = {1019, 51}, .tag = H::tagUnlock, .z = 3, .hidden = true,
              .keep = &HelloWorld::gp_lockMenu},
};
// clang-format on

// Mission bar: the bar, four stars from the left, and the fill of the current group.
constexpr gn::Vec2 kMissionBarPosition{564, 607};
constexpr gn::Vec2 kFirstStarPosition{107, 587};
constexpr float kStarSpacing = 24;
constexpr gn::Vec2 kMissionGaugePosition{95, 628};

// Notice badges bounce in place for ever.
constexpr float kNoticeJumpSeconds = 0.4f;
constexpr float kNoticeJumpHeight = 10;
constexpr float kSideNoticeScale = 1.2f;
struct NoticeRow {
    gn::RefPtr<gn::Sprite> HelloWorld::*member;
    gn::Vec2 position;
    float scale;
    int z;
    bool hidden;  // the Parts that own each badge show it when there is something to take
};
constexpr std::array kNotices{
    NoticeRow{&HelloWorld::gp_achvNotice, {1059, 489}, 1.0f, kScreenZ, false},
    NoticeRow{&HelloWorld::gp_eventNotice, {81, 241}, kSideNoticeScale, kFrontZ, true},
    NoticeRow{&HelloWorld::gp_freeNotice, {81, 151}, kSideNoticeScale, kFrontZ, true},
};

constexpr gn::Vec2 kExpBonusPosition{1002, 532};
constexpr gn::Vec2 kExpBonusTimePosition{1002, 496};
constexpr float kExpBonusTimeSize = 17;

constexpr gn::Vec2 kServicesPlatePosition{904, 404};
constexpr gn::Vec2 kSignInMarkPosition{833, 404};

constexpr gn::Vec2 kSlideHolderOut{501.5f, 14.5f};
constexpr gn::Vec2 kMenuBarPosition{319.5f, 77.5f};

}  // namespace

void HelloWorld::addButtons(ButtonGroup group) {
    for (const ButtonRow& row : kButtons) {
        if (row.group != group) continue;
        gn::Node* parent = this;
        if (group == ButtonGroup::GameServicesMenu) parent = gp_gameServicesLayer.get();
        if (group == ButtonGroup::SlideMenu) parent = gp_menuSlide.get();
        if (group == ButtonGroup::InfoPanel) parent = gp_infoLayer.get();

        const int tag = row.tag;
        gn::MenuItem::Callback press;
        if (row.handler == Handler::Login) {
            press = [this, tag](gn::Ref*) { loginCallback(tag); };
        } else {
            press = [this, tag](gn::Ref*) { menuCallback(tag); };
        }
        gn::MenuItemSprite* button = gn::MenuItemSprite::create(
            frameOrEmpty(std::string(row.normal)), frameOrEmpty(std::string(row.selected)), std::move(press));
        button->setTag(tag);
        gn::Menu* menu = gn::Menu::create(button);
        menu->setPosition(row.position);
        menu->setVisible(!row.hidden);
        attach(parent, menu, row.z);
        if (row.keep) this->*row.keep = gn::RefPtr<gn::Menu>(menu);
        if (row.slide >= 0) gp_slideMenu[row.slide] = gn::RefPtr<gn::Menu>(menu);

        if (row.captionSlot >= 0) {
            gn::Label* caption =
                captionLabel(gs_text[row.captionSlot], fontList[gi_fontIndex], row.captionSize);
            caption->setPosition(row.captionPosition);
            attach(parent, caption, row.captionZ);
        }
    }
}

void HelloWorld::initMissionBar() {
    attach(this, frameOrEmpty("Main_MissionBar.png"), kScreenZ)->setPosition(kMissionBarPosition);
    const MissionBar bar = missionBar(gi_mission);
    for (int i = 0; i < kMissionStars; ++i) {
        gn::Sprite* star = attach(this, frameOrEmpty("Main_Star.png"), kScreenZ);
        star->setName("missionStar");
        star->setPosition(kFirstStarPosition + gn::Vec2{kStarSpacing * static_cast<float>(i), 0});
        star->setVisible(i < bar.stars);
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
    gp_expBonus = gn::RefPtr<gn::Sprite>(attach(this, fileOrEmpty("Common_ExpBonus.png"), kScreenZ));
    gp_expBonus->setPosition(kExpBonusPosition);
    gp_expBonus->setVisible(false);
    gn::Label* countdown = plainLabel({}, fontList[gi_fontIndex], kExpBonusTimeSize);
    countdown->enableOutline({0, 0, 0, 255}, 1);
    countdown->setPosition(kExpBonusTimePosition);
    gp_expBonusTime = gn::RefPtr<gn::Label>(attach(this, countdown, kScreenZ));
}

void HelloWorld::initGameServicesMenu() {
    gp_gameServicesLayer = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_gameServicesLayer->setVisible(false);
    addChild(gp_gameServicesLayer.get(), kServicesMenuZ);
    gn::Node* menu = gp_gameServicesLayer.get();
    attach(menu, frameOrEmpty("Main_Blank.png"), kServicesMenuZ)->setPosition(kServicesPlatePosition);
    attach(menu, frameOrEmpty("Main_S_Googleplus_Out.png"), kServicesMenuZ)->setPosition(kSignInMarkPosition);
    gp_signOutMark =
        gn::RefPtr<gn::Sprite>(attach(menu, frameOrEmpty("Main_S_Googleplus_In.png"), kServicesMenuZ));
    gp_signOutMark->setPosition(kSignInMarkPosition);
    gp_signOutMark->setVisible(!gb_signIn);
    addButtons(ButtonGroup::GameServicesMenu);
}

void HelloWorld::initNotices() {
    for (const NoticeRow& row : kNotices) {
        gn::Sprite* notice = attach(this, frameOrEmpty("Achv_Notice.png"), row.z);
        notice->setPosition(row.position);
        notice->setScale(row.scale);
        notice->setVisible(!row.hidden);
        notice->runAction(
            gn::RepeatForever::create(gn::JumpBy::create(kNoticeJumpSeconds, {0, 0}, kNoticeJumpHeight, 1)));
        this->*row.member = gn::RefPtr<gn::Sprite>(notice);
    }
}

void HelloWorld::initSlideMenu() {
    // The menu starts out: its holder's own image (the tab that brings it back) transparent.
    gp_menuSlide = gn::RefPtr<gn::Sprite>(attach(this, frameOrEmpty("Main_MenuHide_Out.png"), kScreenZ));
    gp_menuSlide->setAnchorPoint({0, 0});
    gp_menuSlide->setPosition(kSlideHolderOut);
    gp_menuSlide->setOpacity(0);
    gp_menuBar =
        gn::RefPtr<gn::Sprite>(attach(gp_menuSlide.get(), frameOrEmpty("Main_Menu_Out.png"), kScreenZ));
    gp_menuBar->setPosition(kMenuBarPosition);
    addButtons(ButtonGroup::SlideMenu);
}

}  // namespace gravenook
