// Making and entering the lobby. The first lobby after the title builds at once on the sheets
// the title has loaded; every later entry loads the lobby's three textures in the background
// and builds when the last one is in. The build reads the heroes and the servant from the
// store, fills the experience table and runs the screen builder.
#include "lobby/HelloWorld.h"
#include "lobby/rewards/OnlineAccount.h"
#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/ScrollView.h"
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
#include "shell/TitleSheets.h"

#include <array>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kLoadDelaySeconds = 0.1f;
constexpr gn::Vec2 kScreenCentre{568, 320};
constexpr float kBackgroundScale = 1.25f;
constexpr float kParticleScale = 1.5f;
constexpr int kBackgroundZ = 1;
constexpr std::string_view kScreenName = "TitleScreen";

}  // namespace

int HelloWorld::heroUnlockPrice(int heroIndex) {
    return heroIndex >= 0 && heroIndex < kHeroCount ? kHeroUnlockPrice[heroIndex] : 0;
}

HelloWorld::HelloWorld() = default;

// Here, where every node type the members hold is complete.
HelloWorld::~HelloWorld() = default;

gn::Scene* HelloWorld::createScene() {
    return screenScene<HelloWorld>("HelloWorld");
}

HelloWorld* HelloWorld::create() {
    return gn::makeAutoreleased<HelloWorld>(&HelloWorld::init);
}

void HelloWorld::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, gi_choiceValtrix + 1);
}

int HelloWorld::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_choiceValtrix + 1);
}

void HelloWorld::GameCenterAct(const char* id, int amount) {
    gameCenterAct(gb_signIn, id, amount);
}

void HelloWorld::GameCenterScore(const char* id, int value) {
    gameCenterScore(gb_signIn, id, value);
}

void HelloWorld::loadServantData(int servantNum, int level) {
    const int abilityLv = LoadData("DB_UnitLife", servantStoreIndex(servantNum));
    (void)gravenook::loadServantData(*this, servantNum, level, abilityLv);
}

void HelloWorld::loadValtrixData(int hero, int level) {
    HeroUpgradeInputs upgrades;
    upgrades.gf_upgrade = gf_upgrade;
    loadValtrixDataDisplay(*this, hero, level, upgrades, *this);
}

bool HelloWorld::init() {
    if (!gn::Layer::init()) return false;
    gn::Sprite* background = attach(this, fileOrEmpty("Main_Background.png"), kBackgroundZ);
    background->setPosition(kScreenCentre);
    background->setScale(kBackgroundScale);
    if (gn::ParticleSystem* particles = gn::ParticleSystem::create("titleBg.plist")) {
        particles->setPosition(kScreenCentre);
        particles->setScale(kParticleScale);
        addChild(particles, kBackgroundZ);
    }
    TransiationString();

    gn::SettingsStore& plain = gn::settings();
    if (plain.getBool(kLogoStartKey)) {
        scheduleOnce(&HelloWorld::loadImages, kLoadDelaySeconds);
        return true;
    }
    // Only the first lobby after the title may lean on the title's sheets.
    plain.setBool(kLogoStartKey, true);
    flushSettings(plain, "HelloWorld");
    gn::SpriteFrameCache& frames = gn::SpriteFrameCache::shared();
    for (const TextureSheet& sheet : kTitleSheets)
        (void)frames.addSpriteFramesWithFile(std::string(sheet.sheet));
    buildLobby();
    return true;
}

void HelloWorld::loadImages(float /*elapsed*/) {
    // A completion that comes after the lobby has left is dropped unseen.
    textureBatch.load(this, kTitleSheets, [this] {
        buildLobby();
        freeVidioTime(1);
        if (gn::settings().getBool(kLoginKey)) SaveData();
    });
}

void HelloWorld::buildLobby() {
    gi_valtrixCount = kHeroCount;
    // A stored 0 is the first hero; so is any other number that names no hero, as in battle.
    gi_choice = LoadData("DB_Choice", 0);
    if (gi_choice < 1 || gi_choice > kHeroCount) {
        if (gi_choice != 0) gn::engineLog("DB_Choice = %d is no hero; hero 1 is shown", gi_choice);
        gi_choice = 1;
    }
    gi_choiceValtrix = gi_choice - 1;

    int levelSum = 0;
    for (int hero = 1; hero <= gi_valtrixCount; ++hero) {
        const int index = hero - 1;
        gi_valtrixLv[index] = LoadData("DB_Lv", hero);
        gi_valtrixExp[index] = LoadData("DB_Exp", hero);
        gn::engineLog("DB_Lv %d = %d", index, gi_valtrixLv[index]);
        gn::engineLog("DB_Exp %d = %d", index, gi_valtrixExp[index]);
        levelSum = saturatingAdd(levelSum, gi_valtrixLv[index]);  // stored levels are editable
    }
    // The achievements' total-level counter follows the heroes at every build.
    SaveData("ACHV_Num", levelSum, 16);

    gi_unitSlot = LoadData("DB_UnitSlot", 0);
    gi_unitLv = LoadData("DB_UnitLv", gi_unitSlot);
    gi_unitLife = LoadData("DB_UnitLife", gi_unitSlot);
    gi_mission = LoadData("DB_Mission", 0);

    Knight_Exp = kKnightExp;
    for (int level = 1; level < kHeroTopLevel; ++level)
        gn::engineLog("Knight_Exp[%d] = %d", level, Knight_Exp[level]);

    initStart();
    changFont();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    gn::engineLog("HelloWorld: the lobby is built");
}

void HelloWorld::initStart() {
    gb_signIn = false;
    gn::purchases().refresh();
    gn::purchases().setListener(this);
    gn::gameServices().signIn();
    gb_signIn = gn::gameServices().isSignedIn();
    gn::analytics().setScreenName(std::string(kScreenName));

    // The main screen, with the hero display's pieces at their places among its steps.
    initMissionBar();
    initInfoButton();
    addButtons(ButtonGroup::Account);
    initExpBar();
    initExpBonus();
    initHeroArrow();
    addButtons(ButtonGroup::RightColumn);
    initGameServicesMenu();
    initNotices();
    addButtons(ButtonGroup::Play);
    addButtons(ButtonGroup::LeftColumn);
    initSlideMenu();
    initHeroes();
    initInfoPanel();

    // The popups, hidden; later popups draw over earlier ones. The reward panel comes right
    // after the achievement popup so that it draws over it and exists before the lists that
    // play rewards on it are built.
    initEventCard();
    initVideoView();
    initFreePopup();
    initAttendance();
    initHelpPage();
    initCouponPopup();
    initLoginPopup();
    initAchvPopup();
    initRewardPanel();
    initScroll();
    dayMissionReset();
    initModePanel();
    initUnlockPopup();
    initExitPopup();

    startActions();
}

}  // namespace gravenook
