// Creating a battle: the mode, the tutorial flags, the loadout and the record counters read
// from the store, the servant's and hero's stats, the pause observer and the loading screen;
// and leaving the screen, which takes the observer away again.
// The textures start loading 0.1 s later (GameSceneLoading.cpp), so the loading screen shows
// before anything heavy happens.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "data/EventPeriod.h"
#include "data/HeroStats.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"
#include "platform/services/Random.h"
#include "platform/store/SettingsStore.h"
#include "shell/Palette.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRows.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"

#include <array>
#include <limits>
#include <string_view>

namespace gravenook {
namespace {

constexpr int kStartSeconds = 60;
constexpr int kTutorialStartSeconds = 99;
constexpr float kLoadDelaySeconds = 0.1f;
constexpr int kTutorialPicture = 111;
constexpr int kTutorialFirstRunItem = 1;  // the small energy battery
constexpr int kLastItemId = 10;
constexpr int kSecondItemBoxIndex = 5;

// Analytics and the loading picture of the time-attack modes; the main mode and the tower
// draw their picture at random.
struct ModeRow {
    int mode;
    std::string_view screenName;
    std::string_view eventAction;
    int picture;  // 0: drawn at random
};
constexpr std::array modeRows{
    ModeRow{0, "ScoreGameScreen", "ScoreGame", 0},
    ModeRow{1, "Time1GameScreen", "Time1Game", 1},
    ModeRow{2, "TimeUltimate1GameScreen", "TimeUltimate1", 1},
    ModeRow{3, "Time2GameScreen", "Time2Game", 2},
    ModeRow{4, "TimeUltimate2GameScreen", "TimeUltimate2", 2},
    ModeRow{5, "Time3GameScreen", "Time3Game", 3},
    ModeRow{6, "TimeUltimate3GameScreen", "TimeUltimate3", 3},
    ModeRow{7, "Time4GameScreen", "Time4Game", 4},
    ModeRow{8, "TimeUltimate4GameScreen", "TimeUltimate4", 4},
};
constexpr std::string_view kTowerScreenName = "InfinityGameScreen";
constexpr std::string_view kTowerEventAction = "Infinity";
constexpr std::string_view kAnalyticsCategory = "Play Game";

const ModeRow* modeRow(int mode) {
    for (const ModeRow& row : modeRows) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

int randomPicture() {
    return gn::random().next() % 4 + 1;
}

// The loading screen's pieces, in the picture's own coordinates.
constexpr gn::Vec2 kCaptionPosition{266, 606};
constexpr gn::Vec2 kTitlePosition{485, 557};
constexpr gn::Vec2 kTutorialTitlePosition{497, 500};
constexpr gn::Vec2 kSubtitlePosition{583, 498};
constexpr gn::Vec2 kSpinnerPosition{673, 47};
constexpr float kCaptionSize = 25;
constexpr float kTitleSize = 60;
constexpr float kSubtitleSize = 25;
constexpr float kSpinnerSecondsPerFrame = 0.1f;

// The stored mode as the battle plays it. A number no screen stores, or a text, would start a
// battle of no real mode (an "899F" tower floor, a time-attack HUD on the main mode's rules):
// it is played as the main mode, and written back so the result screen and a retry agree.
BattleMode playedBattleMode(gn::SettingsStore& plain) {
    if (!plain.contains(kBattleModeKey)) return BattleMode(kMainMode);
    constexpr int kNotANumber = std::numeric_limits<int>::min();
    const int stored = plain.getInt(kBattleModeKey, kNotANumber);
    const BattleMode played = BattleMode::played(stored);
    if (stored == kNotANumber || played.number() != stored) {
        gn::engineLog("battle mode %s is none a screen stores; the main mode is played",
                      plain.getString(kBattleModeKey).c_str());
        plain.setInt(kBattleModeKey, played.number());
    }
    return played;
}

}  // namespace

GameScene::GameScene() = default;

GameScene::~GameScene() = default;

gn::Scene* GameScene::createScene() {
    return screenScene<GameScene>("GameScene");
}

GameScene* GameScene::create() {
    return gn::makeAutoreleased<GameScene>(&GameScene::init);
}

void GameScene::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, gi_choiceValtrix);
}

int GameScene::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_choiceValtrix);
}

void GameScene::loadServantData(int servantNum, int level) {
    const int abilityLv = LoadData("DB_UnitLife", servantStoreIndex(servantNum));
    gn::engineLog("abilityLv = %d", abilityLv);
    gn::engineLog("servantNum = %d", servantNum);
    (void)gravenook::loadServantData(*this, servantNum, level, abilityLv);
}

void GameScene::loadValtrixData(int hero, int level) {
    HeroUpgradeInputs upgrades;
    upgrades.gf_upgrade = gf_upgrade;
    upgrades.gf_upgrade8 = gf_upgrade8;
    upgrades.gf_itemBoxBuy = gf_itemBoxBuy;
    loadValtrixDataBattle(*this, hero, level, upgrades, *this);
}

void GameScene::loadMonsterData(int kind, int level) {
    gravenook::loadMonsterData(*this, kind, level);
}

void GameScene::loadMonster02Data(int kind, int level) {
    gravenook::loadMonster02Data(*this, kind, level);
}

void GameScene::onExit() {
    gn::NotificationCenter::shared().removeObserver(this, kPauseNotification);
    // The kept animations (null where the servant or the set-up made none).
    for (gn::RefPtr<gn::Animation> ActorNodes::*kept :
         {&ActorNodes::gp_unitAttackAni, &ActorNodes::gp_unitAttackAni2, &ActorNodes::gp_unitEffectAni,
          &ActorNodes::gp_getMpAni, &ActorNodes::gp_jumpAni}) {
        (this->*kept).reset();
    }
    setKeyboardEnabled(false);
    gn::Director::shared().purgeCachedData();
    gn::Layer::onExit();
}

bool GameScene::init() {
    if (!gn::Layer::init()) return false;
    gn::Director::shared().purgeCachedData();
    TransiationString();
    gn::NotificationCenter::shared().addObserver(
        this, [this](gn::Ref* sender) { receiveMessage(sender); }, kPauseNotification);
    gn::audio().stopBackgroundMusic();

    gn::SettingsStore& plain = gn::settings();
    gi_timeLeft = kStartSeconds;
    gi_choiceStage = playedBattleMode(plain).number();
    gb_signIn = gn::gameServices().isSignedIn();

    const gn::LocalTime now = gn::device().localTime();
    gn::engineLog("month->%d", now.month);
    gn::engineLog("date->%d", now.day);
    gn::engineLog("hour->%d", now.hour);
    gi_Wday = LoadData("DB_Day", 2) % 2 + 1;
    gn::engineLog("gi_Wday = %d", gi_Wday);
    gb_event = inEventPeriod(now);
    if (gb_event) gn::engineLog("EVENT");

    gi_knightState = kKnightAlive;
    gi_stage = 1;

    // A tutorial asked for in the lobby is played once: the next battle is a normal one.
    gi_tutorial = plain.getInt(kStoryModeKey);
    if (gi_tutorial == 1) {
        plain.setInt(kStoryModeKey, 0);
    } else {
        gi_story = plain.getInt(kStoryKey);
        gi_tutorial = gi_story;
    }

    buildLoadingScreen();

    // A damaged hero kind would request no hero texture and leave the loading waiting for
    // ever, so it is read as the first hero.
    gi_choiceValtrix = LoadData("DB_Choice", 0);
    if (gi_choiceValtrix < 1 || gi_choiceValtrix > kHeroCount) {
        gn::engineLog("DB_Choice = %d is no hero; hero 1 plays", gi_choiceValtrix);
        gi_choiceValtrix = 1;
    }
    gi_valtrixLv = LoadData("DB_Lv", gi_choiceValtrix);
    for (int i = 0; i < static_cast<int>(gi_upgrade.size()); ++i)
        gi_upgrade[i] = LoadData("DB_Upgrade", i + 1);
    for (int i = 0; i < static_cast<int>(gi_itemSlot.size()); ++i) {
        gi_itemSlot[i] = LoadData("DB_ItemSlot", i + 1);
        // An id outside the items would name no texture and no icon: an empty slot.
        if (gi_itemSlot[i] < 0 || gi_itemSlot[i] > kLastItemId) gi_itemSlot[i] = 0;
    }
    if (gi_tutorial == 1) {
        gi_timeLeft = kTutorialStartSeconds;
        if (gi_tutorial == gi_story) gi_itemSlot[0] = kTutorialFirstRunItem;
    }

    gi_unitSlot = LoadData("DB_UnitSlot", 0);
    gn::engineLog("DB_UnitSlot = %d", gi_unitSlot);
    if (gi_unitSlot != kNoServantSlot && !isServantSlot(gi_unitSlot)) {
        gi_unitSlot = 0;
        SaveData("DB_UnitSlot", 0, 0);
    }
    gi_unitLv = LoadData("DB_UnitLv", gi_unitSlot);
    gi_missionNum = battleMode().isMain() ? saturatingAdd(LoadData("DB_Mission", 0), 1) : 0;
    for (int i = 0; i < static_cast<int>(gi_profile.size()); ++i)
        gi_profile[i] = LoadData("DB_Profile", i + 1);
    for (int i = 0; i < static_cast<int>(gi_achvNum.size()); ++i) gi_achvNum[i] = LoadData("ACHV_Num", i + 1);

    gi_valtrixNum = gi_choiceValtrix;
    for (int i = 0; i < kUpgradeSlotsInArray; ++i) gf_upgrade[i] = static_cast<float>(gi_upgrade[i]);
    gf_upgrade8 = static_cast<float>(gi_upgrade[7]);
    gf_itemBoxBuy = static_cast<float>(LoadData("DB_ItemSlot", kSecondItemBoxIndex));
    loadServantData(servantNumForSlot(gi_unitSlot), gi_unitLv);
    loadValtrixData(gi_valtrixNum, gi_valtrixLv);

    scheduleOnce(&GameScene::loadImages, kLoadDelaySeconds);
    return true;
}

void GameScene::buildLoadingScreen() {
    (void)gn::SpriteFrameCache::shared().addSpriteFramesWithFile("LoadingSheet.plist");
    const std::string font(fontFile(Font::Text, gi_fontIndex));
    gn::Label* caption = makeBattleLabel(gs_text[0], font, kCaptionSize);
    caption->enableOutline(palette::kBlack, 2);
    gn::Label* title = makeBattleLabel({}, font, kTitleSize);
    title->setTextColor(palette::kRed);
    title->enableShadow(palette::kWhite, {2, -2}, 1);  // a white glow
    title->setPosition(kTitlePosition);
    gn::Label* subtitle = makeBattleLabel({}, font, kSubtitleSize);
    subtitle->enableOutline(palette::kMagenta, 1);
    caption->setPosition(kCaptionPosition);
    subtitle->setPosition(kSubtitlePosition);

    const BattleMode mode = battleMode();
    const ModeRow* row = modeRow(gi_choiceStage);
    if (row) {
        gn::analytics().setScreenName(std::string(row->screenName));
        gn::analytics().sendEvent(std::string(kAnalyticsCategory), std::string(row->eventAction), "", 1);
    } else if (mode.isTowerFloor()) {
        gn::analytics().setScreenName(std::string(kTowerScreenName));
        gn::analytics().sendEvent(std::string(kAnalyticsCategory), std::string(kTowerEventAction), "",
                                  mode.towerFloor());
    }

    int picture = row && row->picture > 0 ? row->picture : randomPicture();
    if (mode.isMain() && gi_tutorial == 1) {
        picture = kTutorialPicture;
        caption->setString({});
        title->setTextColor(palette::kWhite);
        title->setString(gs_text[20]);
        title->setPosition(kTutorialTitlePosition);
    } else if (picture >= 1 && picture <= 4) {
        title->setString(gs_text[2 * picture - 1]);
        subtitle->setString(gs_text[2 * picture]);
    }

    gp_loadingScreen = gn::Sprite::create(numbered("Loading%02d.png", picture));
    if (!gp_loadingScreen) return;
    gp_loadingScreen->setName("loadingScreen");
    gp_loadingScreen->setPosition(gn::DesignSurface::kDesignCentre);
    addChild(gp_loadingScreen.get(), depth::kLoadingScreen);
    gp_loadingScreen->addChild(caption, depth::kLoadingTexts);
    gp_loadingScreen->addChild(title, depth::kLoadingTexts);
    gp_loadingScreen->addChild(subtitle, depth::kLoadingTexts);
    if (gn::Sprite* spinner = gn::Sprite::createWithSpriteFrameName("Loading_Loading_01.png")) {
        spinner->setPosition(kSpinnerPosition);
        gp_loadingScreen->addChild(spinner, 0);
        if (gn::Action* spin = loopingFrames("Loading_Loading_%02d.png", 1, 6, kSpinnerSecondsPerFrame)) {
            spinner->runAction(spin);
        }
    }
}

}  // namespace gravenook
