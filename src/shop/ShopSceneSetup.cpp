// Making the shop and building it. The shop shows its background at once, asks for its four
// textures 0.1 s later and builds the whole screen in the completion that brings the third of
// them, after the sheets and the text table are in; until then it takes no touch and no key.
#include "data/HeroStats.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"
#include "shop/ShopScene.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

constexpr const char* kScreenName = "ShopScreen";
constexpr float kLoadDelaySeconds = 0.1f;
// Requested in this order; the third completion adds all four sheets (the fourth's texture is
// then loaded at once) and builds.
constexpr std::array<TextureSheet, 4> kShopSheets{{
    {"SHOP_01.png", "SHOP_01.plist"},
    {"SHOP_Unit.png", "SHOP_Unit.plist"},
    {"Common_Check.png", "Common_Check.plist"},
    {"CashShop.png", "CashShop.plist"},
}};
constexpr int kBuildAfter = 3;
constexpr gn::Vec2 kScreenCentre{568, 320};
constexpr float kBackgroundScale = 1.25f;
constexpr int kBackgroundZ = 1;

}  // namespace

ShopScene::ShopScene() = default;

// Here, where every node type the members hold is complete.
ShopScene::~ShopScene() = default;

gn::Scene* ShopScene::createScene() {
    return screenScene<ShopScene>("ShopScene");
}

ShopScene* ShopScene::create() {
    return gn::makeAutoreleased<ShopScene>(&ShopScene::init);
}

void ShopScene::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, gi_choiceValtrix);
}

int ShopScene::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_choiceValtrix);
}

void ShopScene::GameCenterAct(const char* id, int amount) {
    gameCenterAct(gb_signIn, id, amount);
}

void ShopScene::GameCenterScore(const char* id, int value) {
    gameCenterScore(gb_signIn, id, value);
}

void ShopScene::loadServantData(int servantNum, int level) {
    const int abilityLv = LoadData("DB_UnitLife", servantStoreIndex(servantNum));
    loadServantDataShop(*this, servantNum, level, abilityLv);
}

void ShopScene::addAchvNum(int counter, int amount) {
    if (counter < 1 || counter > kAchvCounters) return;
    int& cached = gi_achvNum[static_cast<std::size_t>(counter - 1)];
    cached = saturatingAdd(cached, amount);
    SaveData("ACHV_Num", cached, counter);
}

bool ShopScene::init() {
    if (!gn::Layer::init()) return false;
    gn::analytics().setScreenName(kScreenName);
    gb_signIn = gn::gameServices().isSignedIn();
    gn::Sprite* background = attach(this, fileOrEmpty("Common_Background.png"), kBackgroundZ);
    background->setPosition(kScreenCentre);
    background->setScale(kBackgroundScale);
    scheduleOnce(&ShopScene::loadImages, kLoadDelaySeconds);
    gi_itemPrice = itemPriceTable();
    for (int counter = 1; counter <= kAchvCounters; ++counter)
        gi_achvNum[static_cast<std::size_t>(counter - 1)] = LoadData("ACHV_Num", counter);
    return true;
}

void ShopScene::loadImages(float /*elapsed*/) {
    // A completion that comes after the shop has left is dropped unseen.
    textureBatch.load(
        this, kShopSheets,
        [this] {
            TransiationString();
            initStart();
        },
        kBuildAfter);
}

void ShopScene::initStart() {
    // Purchase reports may arrive from here on, while the shop is the listener.
    gn::purchases().refresh();
    gn::purchases().setListener(this);
    const int daySet = LoadData("DB_Day", 2) % 2 + 1;
    gi_Wday = daySet < 1 ? 1 : daySet;
    gn::engineLog("gi_Wday = %d", gi_Wday);
    // A stored number that names no hero is the first hero, as in the lobby and the battle.
    gi_choiceValtrix = LoadData("DB_Choice", 0);
    if (gi_choiceValtrix < 1 || gi_choiceValtrix > kHeroCount) {
        if (gi_choiceValtrix != 0)
            gn::engineLog("DB_Choice = %d is no hero; hero 1 is shown", gi_choiceValtrix);
        gi_choiceValtrix = 1;
    }

    initFrame();
    initUpgradeTab();
    initServantTab();
    initServantPopups();
    initItemTab();
    initCashShop();
    initWaitLayer();
    initBuyConfirm();
    initDetailButtons();

    // The tab the lobby asked for; anything but 1 to 4 is the first tab.
    gi_shopTab = gn::settings().getInt(kShopTabKey, 0);
    if (gi_shopTab < kUpgradeTab || gi_shopTab > kCashShopTab) gi_shopTab = kUpgradeTab;
    gi_choice_SubMenu = 1;
    gi_SubMenu = 1;
    // The lit marks of the tab that opens (the cash shop's opens the item tab) and of page 1.
    const int openTab = gi_shopTab == kCashShopTab ? kItemTab : gi_shopTab;
    gp_tabTitle[static_cast<std::size_t>(openTab - 1)]->setVisible(true);
    gp_pageDotOn[0]->setVisible(true);
    shopChange(gi_shopTab);
    subMenuChange();
    fontChange();
    menuCallback(tagFirstPage);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    gn::engineLog("ShopScene: the shop is built on tab %d%s", gi_shopTab,
                  isShown(Popup::CashShop) ? " with the cash shop open" : "");
}

}  // namespace gravenook
