// The battle: one layer that holds every piece of a battle's state as plain members, owns the
// monster and projectile pools, and carries every method of the battle. The other battle files,
// Enemy and Bullet read and write the members directly by name; there are no accessors.
//
// The stat blocks are bases, so their fields (gf_hp, gf_runSpeed, gf_unitAttackTime,
// gf_monHp ...) are members of the scene under the same names the tables fill.
#pragma once

#include "data/HeroStats.h"
#include "data/InfinityFloors.h"
#include "data/MonsterStats.h"
#include "data/ServantStats.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace gn {
class Animation;
class Label;
class LabelAtlas;
class Menu;
class ProgressTimer;
class Scene;
class SkeletonNode;
class Sprite;
class Texture2D;
}  // namespace gn

namespace gravenook {

class Bullet;
class Enemy;

// The battle mode numbers kept in "Lmmwmk23ed" and in gi_choiceStage.
inline constexpr int kMainMode = 0;
// Modes 1 to 8 are used; the battle's rules count everything up to 99 as time attack.
inline constexpr int kTimeAttackModeCeiling = 99;
inline constexpr int kTowerModeBase = kInfinityModeBase;  // floor f is mode 100 + f

inline constexpr int kBattleTextSlots = 200;
inline constexpr int kEnemyPoolSize = 41;
inline constexpr int kBulletPoolSize = 100;

// The four run counters live in memory as the true value minus these offsets, so a memory
// scanner looking for the shown number does not find it. Readers add the offset back.
inline constexpr int kScoreOffset = 73'541;
inline constexpr int kGoldOffset = 51'277;
inline constexpr int kKeyOffset = 9'613;
inline constexpr int kEssenceOffset = 30'089;

[[nodiscard]] constexpr int storedCounter(int trueValue, int offset) {
    return trueValue - offset;
}
[[nodiscard]] constexpr int trueCounter(int stored, int offset) {
    return stored + offset;
}

class GameScene : public gn::Layer, public HeroStatBlock, public ServantStatBlock, public MonsterStatBlock {
public:
    // ---- GameSceneSetup.cpp: creation and the set-up from the store
    // A new scene whose only child is a fresh battle layer.
    static gn::Scene* createScene();
    // The new battle layer, autoreleased; null when the engine's layer initialisation fails.
    static GameScene* create();
    // The observer of kPauseNotification: a host's request to pause a running battle.
    static constexpr const char* kPauseNotification = "GravenookSTOP";
    void receiveMessage(gn::Ref* sender);
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    // The stat tables on this scene's own blocks; the servant first, the hero reads its bonuses.
    void loadServantData(int servantNum, int level);
    void loadValtrixData(int hero, int level);
    void loadMonsterData(int kind, int level);
    void loadMonster02Data(int kind, int level);

    // ---- GameSceneText.cpp: the text table
    void TransiationString();

    // ---- GameSceneLoading.cpp: texture loading, screen build and the start of play
    void loadImages(float elapsed);
    void imageLoaded(gn::Texture2D* texture);
    void startInit();
    void startAction();
    void gameStart();

    // ---- GameSceneHud.cpp: the head-up display
    void initUiSprite();
    void initFont();

    // ---- GameSceneBackground.cpp: backgrounds and their scroll
    void initBg();
    void initBgTimeAttack();
    void initBgInfinity();
    void bgLoop(float dt);

    // ---- GameSceneActors.cpp: the hero, the pools, the servant and the reaper
    void initSprite();
    void initUnit();
    void initGhost();
    void removeSprite(gn::Node* node);

    // ---- GameSceneLoop.cpp: the frame step
    void step(float dt);

    // ---- GameSceneClock.cpp: the battle clock and regeneration
    void timeSum(float dt);
    void gameTime(float dt);
    void abilityRecover(float dt);

    // ---- GameScenePause.cpp: pause, the pause panel's buttons and the stage skip
    void menuCallback(int tag);
    void GamePause();
    void GameResume();

    // ---- GameSceneMission.cpp: the battle's mission
    void loadChallenge();

    // ---- GameSceneWaves.cpp: waves and spawns
    void startBoss();
    void startMonster();
    void monster(int kind, int level, float x, float y, float scale);

    // ---- GameSceneCombat.cpp: the hero's reload and the servant's attacks
    void valtrix_Reload();
    void UnitAttack(float dt);

    // ---- GameSceneInput.cpp: touches, keys and leaving the screen
    void onExit() override;
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;

    // ---- the tags of the HUD's buttons, built in GameSceneHud.cpp, dispatched on by menuCallback
    static constexpr int kPauseTag = 1;
    static constexpr int kResumeTag = 2;
    static constexpr int kQuitTag = 3;
    static constexpr int kRetryTag = 5;
    static constexpr int kStageSkipTag = 777;
    // What skipping main-mode stage 1, 2 or 3 costs in gold; the offer shows the first price.
    static constexpr std::array<int, 4> kStageSkipPrice{0, 400, 1200, 2000};

    GameScene();

    // ---- mode and run state
    int gi_choiceStage = 0;     // battleMode, fixed for the battle
    int gi_stage = 0;           // main-mode stage 1..4; elsewhere the background map 1..4
    int gi_subStage = 0;        // wave of a stage (5 the boss wave), time-attack phase, 1 on a floor
    int gi_stage2GameMode = 0;  // the tower floor's mission type 1..4
    bool gb_clear = false;      // the run was won
    bool gb_timeOut = false;    // the clock ran out and that was handled once
    int gi_Wday = 0;            // 1 or 2 by the parity of the player's day count
    bool gb_event = false;      // the seasonal event runs: monsters drop essences
    bool gb_signIn = false;     // the game services were signed in at set-up
    int gi_fontIndex = 0;       // into fontList for every translated label
    std::array<std::string, kBattleTextSlots> gs_text;
    int gi_imageCount = 0;  // texture loads completed
    int gi_imageMax = 0;    // texture loads expected
    gn::RefPtr<gn::Sprite> gp_loadingScreen;

    // ---- hero life and action state
    // The values of gi_knightState (knightState).
    static constexpr int kKnightAlive = 1;
    static constexpr int kKnightDead = 3;
    static constexpr int kKnightDeadRevivePending = 4;
    int gi_knightState = 0;
    bool gb_stop = false;  // stunned
    bool gb_skill = false;
    bool gb_attack = false;
    bool gb_reload = false;
    bool gb_booster = false;
    bool gb_knock = false;
    bool gb_barrier = false;
    int gi_ammo = 0;
    float gf_fireBonus = 0.0f;  // fire-interval cut of the accelerator items
    float gf_burnTime = 0.0f;
    float gf_burnDamage = 0.0f;
    gn::Vec2 gt_aim;
    int gi_lockOnFrame = 0;
    float gf_scrollSpeed = 0.0f;  // points per frame; 0 while stunned
    float gf_boosterAdd = 0.0f;
    float gf_itemSpeedAdd = 0.0f;
    float gf_slow = 0.0f;
    float gf_bossSkillDamage = 0.0f;
    float gf_bossSkillRange = 0.0f;

    // ---- tutorial
    int gi_tutorial = 0;  // 1 for the tutorial; readers test for 1 only
    int gi_story = 0;     // "DB_Story" at battle start; 0 when the lobby asked for the tutorial
    int gi_tutorialStep = 0;
    // The overlay in build order: each image followed by its labels, then the three closing
    // labels (see the tutorial table in GameSceneLoading.cpp).
    std::vector<gn::RefPtr<gn::Node>> gp_tutorial;

    // ---- clock
    int gi_timeLeft = 0;

    // ---- run counters (the first four in offset form)
    int gi_score = storedCounter(0, kScoreOffset);
    int gi_gold = storedCounter(0, kGoldOffset);
    int gi_key = storedCounter(0, kKeyOffset);
    int gi_essence = storedCounter(0, kEssenceOffset);
    int gi_exp = 0;
    int gi_kill = 0;
    int gi_combo = 0;
    int gi_maxCombo = 0;

    // ---- loadout
    int gi_choiceValtrix = 0;  // valtrixType 1..6; also the hero number of the upgrade keys
    int gi_valtrixNum = 0;
    int gi_valtrixLv = 0;
    std::array<int, 8> gi_upgrade{};
    std::array<float, kUpgradeSlotsInArray> gf_upgrade{};
    float gf_upgrade8 = 0.0f;
    float gf_itemBoxBuy = 0.0f;
    std::array<int, 2> gi_itemSlot{};  // battleItem ids, 0 for an empty slot
    int gi_unitSlot = 0;               // unitSlot 1..15, 0 for none
    int gi_unitLv = 0;

    // ---- record caches
    std::array<int, 9> gi_profile{};
    std::array<int, 18> gi_achvNum{};
    std::array<int, 3> gi_gameCenter{};
    int gi_missionNum = 0;
    int gi_timeMissionNum = 0;

    // ---- mission and challenge state
    int gi_challengeNum = 0;
    int gi_challenge = 0;
    int gi_challengeStage = 0;
    int gi_challengeCount = 0;
    bool gb_missionClear = false;
    int gi_killLeft = 0;
    int gi_killMax = 0;
    int gi_killTarget = 0;
    gn::RefPtr<gn::Sprite> gp_missionBanner;
    gn::RefPtr<gn::Label> gp_missionLabel;

    // ---- pools (filled once by initSprite, never resized)
    std::vector<gn::RefPtr<Bullet>> gv_bullets;
    std::vector<gn::RefPtr<Enemy>> gv_enemies;

    // ---- layers and backgrounds
    gn::RefPtr<gn::Node> gp_playLayer;
    std::array<gn::RefPtr<gn::Node>, 6> gp_bgLayer;
    std::array<gn::RefPtr<gn::Sprite>, 7> gp_bg;
    std::array<gn::RefPtr<gn::Sprite>, 7> gp_bgBoss;
    gn::RefPtr<gn::Sprite> gp_danger;
    gn::RefPtr<gn::Label> gp_dangerLabel;
    std::array<gn::RefPtr<gn::Sprite>, 20> gp_fieldItem;

    // ---- hero
    gn::RefPtr<gn::Node> gp_valtrixLayer;
    gn::RefPtr<gn::SkeletonNode> gp_valtrix;
    gn::RefPtr<gn::Sprite> gp_weapon;
    gn::RefPtr<gn::Sprite> gp_dust;
    gn::RefPtr<gn::Sprite> gp_blood;
    gn::RefPtr<gn::Sprite> gp_burn;
    gn::RefPtr<gn::Sprite> gp_itemEffect;
    gn::RefPtr<gn::Sprite> gp_itemSkill;
    gn::RefPtr<gn::SkeletonNode> gp_skill;
    gn::RefPtr<gn::SkeletonNode> gp_booster;
    gn::RefPtr<gn::SkeletonNode> gp_itemBooster;
    gn::RefPtr<gn::Sprite> gp_jump;
    gn::RefPtr<gn::Animation> gp_jumpAni;
    gn::RefPtr<gn::Sprite> gp_getMp;
    gn::RefPtr<gn::Sprite> gp_plusMp;
    gn::RefPtr<gn::Sprite> gp_plusHp;
    gn::RefPtr<gn::Sprite> gp_plusTime;
    gn::RefPtr<gn::Animation> gp_getMpAni;

    // ---- reaper
    gn::RefPtr<gn::SkeletonNode> gp_ghost;

    // ---- servant
    gn::RefPtr<gn::Sprite> gp_unit;
    gn::RefPtr<gn::Sprite> gp_unitEffect;
    gn::RefPtr<gn::Sprite> gp_unitEffect2;
    gn::RefPtr<gn::Sprite> gp_unitEffect3;
    gn::RefPtr<gn::Animation> gp_unitMoveAni;
    gn::RefPtr<gn::Animation> gp_unitAttackAni;
    gn::RefPtr<gn::Animation> gp_unitEffectAni;
    gn::RefPtr<gn::SkeletonNode> gp_unitSpine;
    gn::RefPtr<gn::SkeletonNode> gp_unitSkill;

    // ---- boss
    gn::RefPtr<gn::Sprite> gp_bossTan;

    // ---- HUD
    std::array<gn::RefPtr<gn::Sprite>, 5> gp_spawner;
    gn::RefPtr<gn::Sprite> gp_bossBar;
    std::array<gn::RefPtr<gn::ProgressTimer>, 5> gp_bossGauge;
    std::array<gn::RefPtr<gn::Sprite>, 3> gp_bossX;
    gn::RefPtr<gn::Sprite> gp_bossBarLight;
    gn::RefPtr<gn::Sprite> gp_ammoLow;
    gn::RefPtr<gn::LabelAtlas> gp_ammoNumber;
    gn::RefPtr<gn::LabelAtlas> gp_ammoNumberRed;
    gn::RefPtr<gn::Sprite> gp_soulIcon;
    gn::RefPtr<gn::LabelAtlas> gp_soulLabel;
    gn::RefPtr<gn::Sprite> gp_keyIcon;
    gn::RefPtr<gn::LabelAtlas> gp_keyLabel;
    gn::RefPtr<gn::Sprite> gp_killIcon;
    gn::RefPtr<gn::LabelAtlas> gp_killLabel;
    gn::RefPtr<gn::Sprite> gp_combo;
    gn::RefPtr<gn::LabelAtlas> gp_comboNumber;
    gn::RefPtr<gn::LabelAtlas> gp_comboBonus;
    gn::RefPtr<gn::ProgressTimer> gp_hpGauge;
    gn::RefPtr<gn::ProgressTimer> gp_mpGauge;
    gn::RefPtr<gn::Menu> gp_stageSkip;
    gn::RefPtr<gn::Label> gp_stageSkipPrice;
    std::array<gn::RefPtr<gn::Sprite>, 4> gp_status;
    gn::RefPtr<gn::Sprite> gp_reloadButton;
    gn::RefPtr<gn::Sprite> gp_reloadAni;
    gn::RefPtr<gn::Sprite> gp_autoButton;
    gn::RefPtr<gn::Sprite> gp_autoOn;
    gn::RefPtr<gn::Sprite> gp_jumpButton;
    gn::RefPtr<gn::Sprite> gp_skillButton;
    gn::RefPtr<gn::Sprite> gp_skillSlot;
    gn::RefPtr<gn::Sprite> gp_boosterButton;
    gn::RefPtr<gn::Sprite> gp_boosterSlot;
    std::array<gn::RefPtr<gn::Sprite>, 2> gp_itemIcon;
    gn::RefPtr<gn::Layer> gp_pauseLayer;
    gn::RefPtr<gn::Sprite> gp_blackBg;
    gn::RefPtr<gn::Sprite> gp_pauseBg;
    std::array<gn::RefPtr<gn::Sprite>, 10> gp_lockOn;
    gn::RefPtr<gn::Label> gp_scoreLabel;
    gn::RefPtr<gn::Label> gp_bestLabel;
    gn::RefPtr<gn::Label> gp_timeLabel;
    gn::RefPtr<gn::Label> gp_timeLabelRed;
    gn::RefPtr<gn::Label> gp_waveLabel;
    gn::RefPtr<gn::LabelAtlas> gp_essenceLabel;

    // ---- start animation
    gn::RefPtr<gn::SkeletonNode> gp_startSpine;

protected:
    ~GameScene() override;
    bool init();

private:
    // GameSceneSetup.cpp: the loading picture and its three texts.
    void buildLoadingScreen();
    // GameSceneLoading.cpp: the servant's walk between two heights, then its first attack.
    void startUnitPatrol(gn::Node* unit, float topY, float bottomY, bool attackBeforeTimer);
    void buildTutorialOverlay();
    // GameSceneHud.cpp: the stage-skip offer, when the player can afford it.
    void buildStageSkipOffer();
};

}  // namespace gravenook
