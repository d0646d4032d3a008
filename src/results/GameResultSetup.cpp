// Making the result screen: the battle's hand-over read once (data/BattleOutcome.h), the
// credits made at once (keys, essences, the mission flag cleared), the hero's and servant's
// stat copies, the experience table, the first pictures and labels, and 0.1 s later the two
// texture loads whose completion starts the build (GameResultBuild.cpp).
#include "data/HeroStats.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/ResultNodes.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"
#include "shell/StopwatchText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gravenook {
namespace {

constexpr const char* kScreen = "GameResult";
constexpr const char* kAnalyticsScreenName = "ResultScreen";
constexpr const char* kMusic = "BGM004.ogg";
constexpr const char* kSheet = "ResultSheet.plist";
constexpr float kLoadDelaySeconds = 0.1f;

constexpr int kFallbackHero = 1;
constexpr int kAchievementCounters = 18;
constexpr int kProfileCounters = 9;
constexpr int kBestGoldProfileCounter = 8;  // the most gold gained in one battle
// The essences of the main mode and of time attack are kept apart.
constexpr int kMainEssenceIndex = 0;
constexpr int kTimeAttackEssenceIndex = 1;

// The two textures the build waits for, each with its sheet.
constexpr std::array kLoadedTextures{
    TextureSheet{"Result.png", "Result.plist"},
    TextureSheet{"SHOP_Unit.png", "SHOP_Unit.plist"},
};

constexpr ImageRow kBackground = picture(file("Result_Background.png"), {568, 320}, 0);
constexpr std::array kMainModePictures{
    picture(frame("Result_GameResult.png"), {568, 450}, 0),
    picture(frame("Result_Bar1.png"), {568, 216}, 0),
    picture(frame("Result_Money1.png"), {942, 600}, 7),
    picture(frame("Result_Money2.png"), {942, 539}, 7),
};
constexpr ImageRow kKeyIcon = picture(file("Result_Key.png"), {639, 539}, 10);
constexpr ImageRow kMainEssenceIcon = picture(file("Result_Essence01.png"), {639, 599}, 10);
constexpr ImageRow kTimeAttackEssenceIcon = picture(file("Result_Essence02.png"), {639, 599}, 10);
constexpr ImageRow kTowerPanel = picture(file("Result_DataBlank2.png"), {568, 340}, 0);

constexpr LabelRow kMainScoreStyle{Font::Number, 45, {568, 212}, kCentreAnchor, 0, kBlackOutline};
// The time-attack time and the tower's empty score stand in the left panel until shown.
constexpr LabelRow kPanelScoreStyle{Font::Number, 45, {285, 229}, kCentreAnchor, 11, kBlueOutline};
constexpr LabelRow kGoldStyle{Font::Number, 30, {1070, 600}, kRightAnchor, 10, kBlackOutline};
constexpr LabelRow kGetGoldStyle{Font::Number, 27, {1070, 537}, kRightAnchor, 10, kBlackOutline};
constexpr gn::Vec2 kKeyCountPosition{637, 536};
constexpr gn::Vec2 kEssenceCountPosition{637, 596};
constexpr int kCountZ = 10;

// The ultimate stages' time leaderboards, and the fastest time each still takes as real: a
// time at or below its bound is not sent.
struct TimeBoard {
    int mode;
    const char* board;
    int lowerBoundMs;
};
constexpr std::array kTimeBoards{
    TimeBoard{2, gameServiceIds::boardTimeStage2, 1'000},
    TimeBoard{4, gameServiceIds::boardTimeStage4, 3'000},
    TimeBoard{6, gameServiceIds::boardTimeStage6, 20'000},
    TimeBoard{8, gameServiceIds::boardTimeStage8, 20'000},
};

}  // namespace

GameResult::GameResult() = default;

GameResult::~GameResult() = default;

gn::Scene* GameResult::createScene() {
    return screenScene<GameResult>(kScreen);
}

GameResult* GameResult::create() {
    return gn::makeAutoreleased<GameResult>(&GameResult::init);
}

void GameResult::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, gi_choice);
}

int GameResult::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_choice);
}

void GameResult::GameCenterAct(const char* id, int amount) {
    gameCenterAct(gb_signIn, id, amount);
}

void GameResult::GameCenterScore(const char* id, int value) {
    gameCenterScore(gb_signIn, id, value);
}

void GameResult::loadServantData(int servantNum, int level) {
    const int abilityLv = LoadData("DB_UnitLife", servantStoreIndex(servantNum));
    (void)gravenook::loadServantData(*this, servantNum, level, abilityLv);
}

void GameResult::loadValtrixData(int hero, int level) {
    HeroUpgradeInputs upgrades;
    upgrades.gf_upgrade = gf_upgrade;
    upgrades.gf_upgrade8 = gf_upgrade8;
    upgrades.gf_itemBoxBuy = gf_itemBoxBuy;
    loadValtrixDataDisplay(*this, hero, level, upgrades, *this);
    // The display copy of the table leaves the maxima alone, which would show a health of 0 on
    // the hero panel; the panel shows the full health the hero starts a battle with.
    gf_maxHp = gf_hp;
}

int GameResult::knightExpAt(int level) const {
    return Knight_Exp[static_cast<std::size_t>(tableLevel(level))];
}

bool GameResult::init() {
    if (!gn::Layer::init()) return false;
    gn::analytics().setScreenName(kAnalyticsScreenName);
    gn::SettingsStore& plain = gn::settings();
    gi_choiceStage = plain.getInt(kBattleModeKey);
    gn::engineLog("gi_choiceStage = %d", gi_choiceStage);
    const ModeFamily mode = battleMode().family();
    gb_signIn = gn::gameServices().isSignedIn();
    TransiationString();
    gn::audio().playBackgroundMusic(kMusic, false);
    (void)addImage(this, kBackground);

    battleOutcome = BattleOutcome::read(plain);
    readRun();

    // The payout at the end of the set-up clears the flag with everything else it stores.
    gb_mission = battleOutcome.missionCleared;
    if (gb_mission) gn::engineLog("true");

    (void)gn::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    switch (mode) {
        case ModeFamily::Main:
            setUpMainMode();
            break;
        case ModeFamily::TimeAttack:
            setUpTimeAttack();
            break;
        case ModeFamily::Tower:
            (void)addImage(this, kTowerPanel);
            gp_scoreLabel = addLabel(this, kPanelScoreStyle, {}, gi_fontIndex);
            if (gp_scoreLabel) gp_scoreLabel->setVisible(false);
            break;
    }

    gp_goldLabel = addLabel(this, kGoldStyle, std::to_string(gi_totalGold), gi_fontIndex);
    if (mode == ModeFamily::Main) {
        gp_getGoldLabel = addLabel(this, kGetGoldStyle, std::to_string(gi_getGold), gi_fontIndex);
    } else if (gp_goldLabel) {
        gp_goldLabel->setVisible(false);
    }

    // A tower result credits no essences.
    if (mode != ModeFamily::Tower)
        creditEssences(mode == ModeFamily::Main ? kMainEssenceIndex : kTimeAttackEssenceIndex);

    int& bestGold = gi_profile[kBestGoldProfileCounter - 1];
    bestGold = std::max(bestGold, gi_getGold);

    payRun();
    scheduleOnce(&GameResult::loadImages, kLoadDelaySeconds);
    return true;
}

void GameResult::readRun() {
    gi_getGold = battleOutcome.gold;
    gi_totalGold = LoadData("DB_GOLD", 0);
    // A damaged hero number would name no hero and no skeleton; the battle plays hero 1 then.
    gi_choice = LoadData("DB_Choice", 0);
    if (gi_choice < 1 || gi_choice > kHeroCount) {
        gn::engineLog("DB_Choice = %d is no hero; hero 1 is shown", gi_choice);
        gi_choice = kFallbackHero;
    }
    gi_choiceValtrix = gi_choice - 1;
    gi_valtrixLv = LoadData("DB_Lv", gi_choice);
    gi_valtrixExp = LoadData("DB_Exp", gi_choice);
    gi_getExp = battleOutcome.experience;
    gi_unitSlot = LoadData("DB_UnitSlot", 0);
    gi_unitLv = LoadData("DB_UnitLv", gi_unitSlot);
    gi_missionNum = saturatingAdd(LoadData("DB_Mission", 0), 1);
    for (int k = 1; k <= kAchievementCounters; ++k) gi_achvNum[k - 1] = LoadData("ACHV_Num", k);
    for (int k = 1; k <= kProfileCounters; ++k) gi_profile[k - 1] = LoadData("DB_Profile", k);

    // Only the first two upgrades and the eighth change what this screen shows.
    gf_upgrade[0] = static_cast<float>(LoadData("DB_Upgrade", 1));
    gf_upgrade[1] = static_cast<float>(LoadData("DB_Upgrade", 2));
    gf_upgrade8 = static_cast<float>(LoadData("DB_Upgrade", 8));
    loadServantData(servantNumForSlot(gi_unitSlot), gi_unitLv);
    loadValtrixData(gi_choiceValtrix + 1, gi_valtrixLv);
}

// The main mode shows the run's score and the keys picked up (the payout credits them).
void GameResult::setUpMainMode() {
    addImages(this, kMainModePictures);
    Knight_Exp = kKnightExp;
    for (int level = 1; level < kHeroTopLevel; ++level)
        gn::engineLog("Knight_Exp[%d] = %d", level, Knight_Exp[static_cast<std::size_t>(level)]);
    gp_scoreLabel = addLabel(this, kMainScoreStyle, std::to_string(battleOutcome.runScore), gi_fontIndex);
    (void)addImage(this, kKeyIcon);
    const int getKey = battleOutcome.keys;
    (void)addBlueCount(this, kKeyCountPosition, getKey, kCountZ);
    gi_key = saturatingAdd(LoadData("DB_KEY", 0), getKey);
    (void)addImage(this, kMainEssenceIcon);
}

// Time attack shows the clear time, hidden until the sequence, and reports the ultimate stages'
// times.
void GameResult::setUpTimeAttack() {
    gb_clearBox = true;
    gi_score = battleOutcome.score;
    if (gb_signIn) {
        for (const TimeBoard& row : kTimeBoards) {
            if (row.mode == gi_choiceStage && gi_score > row.lowerBoundMs)
                GameCenterScore(row.board, gi_score);
        }
    }
    gp_scoreLabel = addLabel(this, kPanelScoreStyle, stopwatchText(gi_score), gi_fontIndex);
    if (gp_scoreLabel) gp_scoreLabel->setVisible(false);
    (void)addImage(this, kTimeAttackEssenceIcon);
}

void GameResult::creditEssences(int index) {
    const int getEvent = battleOutcome.essences;
    (void)addBlueCount(this, kEssenceCountPosition, getEvent, kCountZ);
    (void)index;  // the payout stores them under the mode's index
}

void GameResult::loadImages(float /*dt*/) {
    textureBatch.load(this, kLoadedTextures, [this] { initSprite(); });
}

}  // namespace gravenook
