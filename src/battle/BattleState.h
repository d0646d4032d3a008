// The battle's state, grouped by concern. GameScene inherits every group, so each member is a
// member of the scene under its own name (gi_choiceStage, gp_bossBar ...) and every battle file,
// Enemy and Bullet reads and writes it directly; the groups only say what belongs together.
//
// Node members hold the nodes the battle added to the scene graph or to another node; the graph
// owns them as well, so the battle can find them again for as long as it lives.
#pragma once

#include "data/BattleMode.h"
#include "data/HeroStats.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "shell/TextureBatch.h"

#include <array>
#include <string>
#include <vector>

namespace gn {
class Animation;
class Label;
class LabelAtlas;
class Layer;
class Menu;
class Node;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace gn

namespace gravenook {

inline constexpr int kBattleTextSlots = 200;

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

// The mode, where the run stands, and the battle's texts; set up once, at creation.
struct BattleRunState {
    int gi_choiceStage = 0;     // battleMode, fixed for the battle
    int gi_stage = 0;           // main-mode stage 1..4; elsewhere the background map 1..4
    int gi_subStage = 0;        // wave of a stage (5 the boss wave), time-attack phase, 1 on a floor
    int gi_stage2GameMode = 0;  // the tower floor's mission type 1..4
    bool gb_clear = false;      // the run was won
    bool gb_timeOut = false;    // the clock ran out and that was handled once
    bool gb_gameOver = false;   // the battle's end has run; it runs once
    int gi_Wday = 0;            // 1 or 2 by the parity of the player's day count
    bool gb_event = false;      // the seasonal event runs: monsters drop essences
    bool gb_signIn = false;     // the game services were signed in at set-up
    int gi_fontIndex = 0;       // into fontList for every translated label
    std::array<std::string, kBattleTextSlots> gs_text;
    TextureBatch textureBatch;                // every texture the screen build waits for
    gn::RefPtr<gn::Sprite> gp_loadingScreen;  // until it has faded out at the screen build

    [[nodiscard]] BattleMode battleMode() const { return BattleMode(gi_choiceStage); }
    // A main-mode stage change's bars are refilling: no stage skip is offered or taken.
    bool gb_stageChange = false;
};

// The hero's life and what the hero is doing; the actions themselves come with the combat.
struct HeroActionState {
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
    int gi_itemEffect = 0;      // the battle item whose timed effect started last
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
};

struct TutorialState {
    int gi_tutorial = 0;  // 1 for the tutorial; readers test for 1 only
    int gi_story = 0;     // "DB_Story" at battle start; 0 when the lobby asked for the tutorial
    int gi_tutorialStep = 0;
    bool gb_tutorialLeaving = false;  // its end has begun; it ends once
    // The overlay in build order: each image followed by its labels, then the three closing
    // labels (see the tutorial table in GameSceneTutorial.cpp).
    std::vector<gn::RefPtr<gn::Node>> gp_tutorial;
};

// The clock and the run's counters (the first four in offset form).
struct RunCounters {
    int gi_timeLeft = 0;  // seconds on the battle clock
    int gi_score = storedCounter(0, kScoreOffset);
    int gi_gold = storedCounter(0, kGoldOffset);
    int gi_key = storedCounter(0, kKeyOffset);
    int gi_essence = storedCounter(0, kEssenceOffset);
    int gi_exp = 0;
    int gi_kill = 0;
    int gi_combo = 0;
    int gi_maxCombo = 0;
};

// What the player brings, read from the save store at set-up.
struct BattleLoadout {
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
};

// Record counters read before play, counted during it and saved at the battle's end.
struct RecordCaches {
    std::array<int, 9> gi_profile{};     // "DB_Profile" 1..9
    std::array<int, 18> gi_achvNum{};    // "ACHV_Num" 1..18
    std::array<int, 3> gi_gameCenter{};  // "DB_GameCenter" 11, 21, 31: already reported
    int gi_missionNum = 0;               // main mode: "DB_Mission" + 1
    int gi_timeMissionNum = 0;
};

// The battle's mission, set by loadChallenge at the start of play.
struct MissionState {
    int gi_challengeNum = 0;    // time-attack challenge kind 1..11
    int gi_challenge = 0;       // the target, counted down by some kinds
    int gi_challengeStage = 0;  // the stage a mission is tied to, or a copy of the target
    int gi_challengeCount = 0;  // progress counter or still-valid flag
    bool gb_missionClear = false;
    int gi_killLeft = 0;
    int gi_killMax = 0;
    int gi_killTarget = 0;
    gn::RefPtr<gn::Sprite> gp_missionBanner;
    gn::RefPtr<gn::Label> gp_missionLabel;
};

// The layers, the backgrounds and the field items.
struct StageNodes {
    gn::RefPtr<gn::Node> gp_playLayer;  // holds every shot and monster node; does not scroll
    std::array<gn::RefPtr<gn::Node>, 6> gp_bgLayer;
    std::array<gn::RefPtr<gn::Sprite>, 7> gp_bg;
    std::array<gn::RefPtr<gn::Sprite>, 7> gp_bgBoss;
    gn::RefPtr<gn::Sprite> gp_danger;  // the overlay a boss's skill shows
    gn::RefPtr<gn::Label> gp_dangerLabel;
    std::array<gn::RefPtr<gn::Sprite>, 20> gp_fieldItem;
};

// The hero, the servant, the time-out reaper, the boss's shot and the start animation.
struct ActorNodes {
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

    gn::RefPtr<gn::SkeletonNode> gp_ghost;  // the time-out reaper

    gn::RefPtr<gn::Sprite> gp_unit;  // servant slots 1..9
    gn::RefPtr<gn::Sprite> gp_unitEffect;
    gn::RefPtr<gn::Sprite> gp_unitEffect2;
    gn::RefPtr<gn::Sprite> gp_unitEffect3;
    // Kept: built once, run again at every attack, released with the battle.
    gn::RefPtr<gn::Animation> gp_unitAttackAni;
    gn::RefPtr<gn::Animation> gp_unitAttackAni2;  // slot 3's last attack; slots 8, 9: the effect's reset
    gn::RefPtr<gn::Animation> gp_unitEffectAni;
    gn::RefPtr<gn::SkeletonNode> gp_unitSpine;  // servant slots 10..15
    gn::RefPtr<gn::SkeletonNode> gp_unitSkill;

    gn::RefPtr<gn::Sprite> gp_bossTan;  // the second boss's shot

    gn::RefPtr<gn::SkeletonNode> gp_startSpine;  // the "Start" animation before play
};

// The head-up display, built once by initUiSprite and initFont (GameSceneHud.cpp).
struct HudNodes {
    std::array<gn::RefPtr<gn::Sprite>, 5> gp_spawner;  // carry the waves' repeating spawns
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
    // The touch buttons are plain images whose bounds the touch handling tests.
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
};

}  // namespace gravenook
