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
constexpr int kPanelZ = 3;
constexpr int kFrontZ = 4;  // the account button, the notices and the left column's captions
constexpr float kCaptionSize = 20;
constexpr float kServicesCaptionSize = 16;
constexpr float kSlideCaptionSize = 22;

enum class Handler { Menu, Login };

struct Caption {
    int slot = -1;  // none
    gn::Vec2 position{};
    float size = kCaptionSize;
    int z = kScreenZ;
};

// The caption "Menu<number>" of the lobby's text table.
consteval Caption menuCaption(int number, gn::Vec2 position, float size = kCaptionSize, int z = kScreenZ) {
    return {textSlot("Menu", number), position, size, z};
}

// The member that keeps a button's menu, when a handler needs it later.
struct Keep {
    gn::RefPtr<gn::Menu> HelloWorld::*member = nullptr;
    int slide = -1;  // or its entry of gp_slideMenu
};

// One button, alone in its menu (the menu stands at the position, the button at its origin),
// with its optional caption in the same parent. The pressed image is the normal one's "_In"
// twin; an image without "_Out" in its name serves both states.
struct ButtonRow {
    HelloWorld::ButtonGroup group;
    std::string_view image;
    gn::Vec2 position;
    int tag;
    int z = kScreenZ;
    Caption caption{};
    Keep keep{};
    bool hidden = false;
    Handler handler = Handler::Menu;
};

std::string pressedImage(std::string_view normal) {
    std::string pressed(normal);
    if (const std::size_t out = pressed.rfind("_Out"); out != std::string::npos)
        pressed.replace(out, 4, "_In");
    return pressed;
}

using G = HelloWorld::ButtonGroup;
using H = HelloWorld;

constexpr std::array kButtons{
    ButtonRow{.group = G::Account,
              .image = "Help_DataMove_Out.png",
              .position = {60, 437},
              .tag = H::tagAccountOpen,
              .z = kFrontZ,
              .caption = menuCaption(12, {60, 417}, kCaptionSize, kFrontZ),
              .handler = Handler::Login},
    ButtonRow{.group = G::RightColumn,
              .image = "Main_News_Out.png",
              .position = {1088, 564},
              .tag = H::tagNews,
              .caption = menuCaption(5, {1088, 540})},
    ButtonRow{.group = G::RightColumn,
              .image = "Main_Achv_Out.png",
              .position = {1087, 485},
              .tag = H::tagAchvPopup,
              .caption = menuCaption(6, {1088, 464})},
    ButtonRow{.group = G::RightColumn,
              .image = "Main_Rank_Out.png",
              .position = {1088, 406},
              .tag = H::tagGameServicesMenu},
    ButtonRow{.group = G::GameServicesMenu,
              .image = "Main_S_Achv_Out.png",
              .position = {930, 404},
              .tag = H::tagShowAchievements,
              .z = kServicesMenuZ,
              .caption = menuCaption(9, {930, 382}, kServicesCaptionSize, kServicesMenuZ)},
    ButtonRow{.group = G::GameServicesMenu,
              .image = "Main_S_Rank_Out.png",
              .position = {998, 403},
              .tag = H::tagShowLeaderboards,
              .z = kServicesMenuZ,
              .caption = menuCaption(10, {998, 382}, kServicesCaptionSize, kServicesMenuZ)},
    ButtonRow{.group = G::Play,
              .image = "Main_Play_Out.png",
              .position = {875, 247},
              .tag = H::tagPlay,
              .keep = {&HelloWorld::gp_mainMenu}},
    ButtonRow{.group = G::LeftColumn,
              .image = "Main_Help_Out.png",
              .position = {52, 51},
              .tag = H::tagHelp,
              .caption = menuCaption(8, {53, 29})},
    ButtonRow{.group = G::LeftColumn,
              .image = "Main_Free.png",
              .position = {52, 141},
              .tag = H::tagFreePopup,
              .caption = menuCaption(31, {52, 116}, kCaptionSize, kFrontZ)},
    ButtonRow{.group = G::LeftColumn,
              .image = "Main_Giftbox_Out.png",
              .position = {56, 241},
              .tag = H::tagEventPopup,
              .caption = menuCaption(42, {52, 211}, kCaptionSize, kFrontZ)},
    // In the slide menu's holder; the captions stand 135 points apart.
    ButtonRow{.group = G::SlideMenu,
              .image = "Main_Upgrade_Out.png",
              .position = {168.25f, 78.5f},
              .tag = H::tagShopUpgrade,
              .caption = menuCaption(1, {168.25f, 132.5f}, kSlideCaptionSize),
              .keep = {.slide = 0}},
    ButtonRow{.group = G::SlideMenu,
              .image = "Main_Unit_Out.png",
              .position = {301.25f, 83.5f},
              .tag = H::tagShopServant,
              .caption = menuCaption(2, {303.25f, 132.5f}, kSlideCaptionSize),
              .keep = {.slide = 1}},
    ButtonRow{.group = G::SlideMenu,
              .image = "Main_Item_Out.png",
              .position = {436.25f, 83.5f},
              .tag = H::tagShopItem,
              .caption = menuCaption(3, {438.25f, 132.5f}, kSlideCaptionSize),
              .keep = {.slide = 2}},
    ButtonRow{.group = G::SlideMenu,
              .image = "Main_Profile_Out.png",
              .position = {571.25f, 81.5f},
              .tag = H::tagRecords,
              .caption = menuCaption(4, {573.25f, 132.5f}, kSlideCaptionSize),
              .keep = {.slide = 3}},
    // On the hero panel; the diamond shop and the unlock show for a locked hero only.
    ButtonRow{.group = G::InfoPanel,
              .image = "Main_VideoCh_Out.png",
              .position = {1089, 590},
              .tag = H::tagHeroVideo,
              .z = kPanelZ},
    ButtonRow{.group = G::InfoPanel,
              .image = "Common_Cash_Out.png",
              .position = {875, 51},
              .tag = H::tagCashShop,
              .z = kPanelZ,
              .keep = {&HelloWorld::gp_cashMenu},
              .hidden = true},
    ButtonRow{.group = G::InfoPanel,
              .image = "Main_Lock_Out.png",
              .position = {1019, 51},
              .tag = H::tagUnlock,
              .z = kPanelZ,
              .keep = {&HelloWorld::gp_lockMenu},
              .hidden = true},
};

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
            frameOrEmpty(std::string(row.image)), frameOrEmpty(pressedImage(row.image)), std::move(press));
        button->setTag(tag);
        gn::Menu* menu = gn::Menu::create(button);
        menu->setPosition(row.position);
        menu->setVisible(!row.hidden);
        attach(parent, menu, row.z);
        if (row.keep.member) this->*row.keep.member = gn::RefPtr<gn::Menu>(menu);
        if (row.keep.slide >= 0) gp_slideMenu[row.keep.slide] = gn::RefPtr<gn::Menu>(menu);

        if (row.caption.slot >= 0) {
            gn::Label* caption =
                captionLabel(gs_text[row.caption.slot], fontList[gi_fontIndex], row.caption.size);
            caption->setPosition(row.caption.position);
            attach(parent, caption, row.caption.z);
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
