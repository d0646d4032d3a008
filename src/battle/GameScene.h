// The battle: one layer that holds every piece of a battle's state as plain members, owns the
// monster and projectile pools, and carries every method of the battle. The other battle files,
// Enemy and Bullet read and write the members directly by name; there are no accessors.
//
// The state is grouped by concern in BattleState.h; the stat blocks are bases too, so their
// fields (gf_hp, gf_runSpeed, gf_unitAttackTime, gf_monHp ...) are members of the scene under
// the same names the tables fill. The method groups below name the file that implements them.
#pragma once

#include "battle/BattleState.h"
#include "battle/hero/HeroCombat.h"
#include "battle/hero/HitBoxCache.h"
#include "data/HeroStats.h"
#include "data/MonsterStats.h"
#include "data/ServantStats.h"
#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gn {
class Node;
class Scene;
class SkeletonNode;
class Sprite;
}  // namespace gn

namespace gravenook {

class Bullet;
class Enemy;

inline constexpr int kEnemyPoolSize = 41;
inline constexpr int kBulletPoolSize = 100;

class GameScene : public gn::Layer,
                  public HeroStatBlock,
                  public ServantStatBlock,
                  public MonsterStatBlock,
                  public BattleRunState,
                  public HeroActionState,
                  public TutorialState,
                  public RunCounters,
                  public BattleLoadout,
                  public RecordCaches,
                  public MissionState,
                  public StageNodes,
                  public ActorNodes,
                  public HudNodes {
public:
    // ---- GameSceneSetup.cpp: creation, the set-up from the store, leaving the screen
    // A new scene whose only child is a fresh battle layer.
    static gn::Scene* createScene();
    // The new battle layer, autoreleased; null when the engine's layer initialisation fails.
    static GameScene* create();
    // Removes the pause observer and purges the engine's cached data.
    void onExit() override;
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
    void startInit();
    void startAction();
    void gameStart();

    // ---- GameSceneHud.cpp: the head-up display
    void initUiSprite();
    void initFont();
    // The countdown's panel: the main mode's HUD has it, and so do the timed tower floors once
    // their mission is known.
    void buildTimerPanel();
    // The hero's four status icons (gp_status) line up from the left in the order they appear:
    // a shown icon goes behind the icons already shown.
    enum StatusIcon : std::size_t { kSlowIcon = 0, kBurnIcon = 1, kStunIcon = 2, kHoldIcon = 3 };
    void showStatusIcon(std::size_t icon);
    void hideStatusIcon(std::size_t icon);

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

    // ---- GameSceneLoop.cpp: the frame step. One fixed step per frame, in this order: every
    // shot in flight, every monster on the field, the field items the hero picks up (with
    // their effects), and the skill and booster buttons lit by the hero's mana.
    void step(float dt);

    // ---- GameSceneClock.cpp: the battle clock, the time-out reaper and regeneration
    // The one-second tick: play time in every mode; the main mode's countdown with its red
    // warning and the reaper; the tower's time limits.
    void timeSum(float dt);
    // Seconds added to the battle clock (the sandglasses).
    void timeSumPlus(int seconds);
    // Time attack's stopwatch, 16 ms a frame step whatever the frame's length.
    void gameTime(float dt);
    void abilityRecover(float dt);
    // One step of the reaper's strike cycle: kGhost* below.
    void ghostAttack(int phase);
    static constexpr int kGhostWalk = 0;
    static constexpr int kGhostSwing = 1;
    static constexpr int kGhostStrike = 77;

    // ---- GameSceneScore.cpp: what a run earns: score with the combo bonus, gold, experience,
    // kills and combo, with their missions, daily missions and lifetime counters
    void gameScore(int points);
    void gameGold(int gold);
    void gameExp(int exp);
    // `what` is kKill* below; any other value counts nothing.
    void enemyKill(int what);
    void enemyCombo();
    static constexpr int kKillMonster = 1;
    static constexpr int kKillBoss = 100;       // the stage boss of sub-stages 1 to 4
    static constexpr int kKillFinalBoss = 101;  // the boss of a stage's boss wave
    void GameCenterAct(const char* id, int amount);
    void GameCenterScore(const char* id, int value);

    // ---- GameScenePause.cpp: the HUD's buttons, pause and resume, the pause observer
    void menuCallback(int tag);
    void GamePause();
    void GameResume();
    // The observer of kPauseNotification, registered at set-up: a host's request to pause a
    // running battle.
    static constexpr const char* kPauseNotification = "GravenookSTOP";
    void receiveMessage(gn::Ref* sender);
    // The tags of the HUD's buttons, built in GameSceneHud.cpp.
    static constexpr int kPauseTag = 1;
    static constexpr int kResumeTag = 2;
    static constexpr int kQuitTag = 3;
    static constexpr int kRetryTag = 5;
    static constexpr int kStageSkipTag = 777;
    // What skipping main-mode stage 1, 2 or 3 costs in gold: the price shown, the gold the
    // offer needs and the gold taken are one value.
    static constexpr std::array<int, 4> kStageSkipPrice{0, 400, 1200, 2000};
    // The pause menu's quit (also the tutorial's end, which a fallen hero reaches too): back to
    // the screen the battle was chosen from, with no result.
    void quitBattle();

    // ---- GameSceneHandOver.cpp: what the battle hands on (data/BattleOutcome.h)
    // Writes the run so far into the hand-over the result screen and the lobby read, whole or
    // not at all: writeHandOver's values in one batch of the store.
    void midSave();
    // The run's values, each flushed on its own; only midSave calls it outside a benchmark.
    void writeHandOver();
    // The pieces the other ends hand over: a won time-attack battle's clear time and its
    // cleared mission, the essences of every end but the main mode's, and no result waiting
    // after a quit.
    void handOverClearTime(int milliseconds);
    void handOverClearedMission();
    void handOverEssences();
    void withdrawResult();

    // ---- GameSceneMission.cpp: the battle's mission
    void loadChallenge();
    // The mission label's progress, "MISSION done/target".
    void showMissionProgress(int done, int target);
    // The verdict reached: gb_missionClear set, the label reads "MISSION CLEAR!" in its colour.
    void missionClear();
    // The mission lost: the label reads "MISSION FAIL..." in red; gb_missionClear stays clear.
    void missionFail();

    // ---- GameSceneProgress.cpp: the main mode's road through sub-stages and stages
    // The next sub-stage (the boss wave after the fourth, the next stage after it); elsewhere
    // only sets the phase or floor to 1.
    void startBoss();
    // A beaten sub-stage boss: the next sub-stage, the hand-over, its wave.
    void stageNext();
    // The next stage (also the stage skip): the field cleared, the next background and the bars
    // refilled, whose end offers the new stage's skip and starts its first sub-stage 2 s later.
    void stageNext_init();
    // Frees the background sheet of the stage just left.
    void stageNext_remove();
    // The refill's end: the new stage's skip offer, when it is affordable, and its first wave.
    void stageNext_refilled();
    // Shows the stage-skip button for `price` gold, blinking, for 4.5 s after a 1 s delay.
    void offerStageSkip(int price);
    // The skip of main-mode stage 1, 2 or 3 is offered: stage + 1 was reached before and the
    // stored gold covers the price.
    [[nodiscard]] bool stageSkipAffordable(int stage);

    // ---- GameSceneWaves.cpp: waves
    void startMonster();

    // ---- enemies/GameSceneSpawners.cpp: monsters from the pool
    // Launch the first free pool entry as `kind` at `level` (stats of the main-mode and
    // time-attack table; monster02: of the tower table) standing at (x, y) with the spawn
    // scale. With the pool full an ordinary spawn is lost; a boss waits in gv_pendingBosses
    // and is tried again once a frame, with its own kind, level, place, scale and table.
    void monster(int kind, int level, float x, float y, float scale);
    void monster02(int kind, int level, float x, float y, float scale);
    // Re-arms the main mode's stage boss (the entry flagged gb_boss) for the next sub-stage.
    void boss(int kind, int level, float scale);
    // The per-frame retry of the waiting boss spawns; scheduled only while one waits.
    void retryPendingBosses(float dt);

    // ---- GameSceneBossBar.cpp: the boss health bar (and the tower's kill-quota bar)
    // Shows `value` of `max` on the bar of the current sub-stage with a trail over the stretch
    // lost since the last call; on a kill-quota floor the call that first finds the quota met
    // wins the floor. A `max` of 0 or less shows nothing and changes nothing.
    void bossHP_Decrease(float max, float value);

    // ---- enemies/GameSceneBossSkills.cpp: the parts of the boss skills that reach beyond the boss
    // Stage 1: the skill mode of every active boss ends `seconds` from now.
    void bossSkill(float seconds);
    void bossSkillEnd();
    // Stage 2: the thrown projectile (one tracked at a time), the shock wave that punishes
    // firing, and the eight bombers of the dash back.
    void boss02Attack(gn::Vec2 origin, float damage);
    void bossTanCol(float dt);
    void boss02Skill();
    void boss02SkillAttackStart();
    void boss02SkillAttack(float dt);
    void boss02SkillAttackEnd();
    void boss02Dash();
    // Stage 4: the health drain over an area, a tick every 0.1 s for `seconds`.
    void boss04AbilityStart(float seconds, float damage, float range);
    void boss04Ability(float dt);
    void boss04AbilityEnd();

    // ---- hero/: the hero's side of the fight
    // hero/GameSceneGun.cpp: aiming and firing. AttackIn starts the fire (a shot at once, then
    // tanShot every gf_fireTime - gf_fireBonus and a lock-on reticle every 0.1 s), AttackOut
    // stops it; the magazine empties into an automatic reload 1.4 s long, which ReloadIn
    // (manual, at once) cancels.
    void AttackIn();
    void AttackOut();
    void tanShot(float dt);
    void LockOn(float dt);
    void weaponRotation(gn::Vec2 target);
    void autoMode(float dt);
    void ReloadIn();
    void valtrix_Reload_Delay();
    void valtrix_Reload();
    // hero/GameSceneHeroStates.cpp: the hero's look and the scroll speed, the jump, the two
    // knock-backs, the stun and the burn, and the hit box the monsters test.
    void valtrixState();
    void valtrixStateRun(float dt);
    void valtrixStateAttack();
    void JumpIn();
    void valtrixJumpStage();
    void valtrixKnock();
    void valtrixKnock2(float damage);
    void valtrixKnock2Demege(float damage);
    void valtrixKnockEnd();
    void knight_Stop(float seconds);
    void knight_StopEnd();
    void knight_fire(float seconds, float damage);
    void knight_fireEnd(float dt);
    [[nodiscard]] gn::Rect valtrixRect() const;
    // hero/GameSceneVitals.cpp: every change of health (amount > 0 is damage, < 0 a heal) and
    // of mana (> 0 spent, < 0 gained); the hero's fall, its revives and the slowed game over.
    void knightHP_Damage(float amount);
    void knightMP_Damage(float amount);
    // hero/GameSceneHitFeedback.cpp: short-lived effects that remove themselves. `kind` is a
    // kHit* value; `amount` the damage already cut toward zero.
    void hitEffect(float x, float y, int kind, bool critical, int amount);
    void hitFont(float x, float y, bool critical, int amount);
    void createEffect(float x, float y);
    void soulPoint(float x, float y, int look, float rise, float delay);
    // hero/GameSceneFieldItems.cpp: a dropped item in the first free of the 20 slots, flying
    // off to the left; itemInEnd frees a slot (end of the flight, or after a pick-up).
    void itemIn(float x, float y, int id);
    void itemInEnd(int slot);

    // hero/GameSceneItems.cpp: the battle items. itemSkill uses one (its opening, then
    // itemSkill02 starts its timed effect, ticked by itemSkillInfo, ended by itemSkillEnd);
    // items 8 and 33 are the revives. spendItemSlot empties an item slot, icon and store.
    void itemSkill(int id);
    void itemSkill02(int id);
    void itemSkillInfo(float dt);
    void itemSkillEnd(int id);
    void spendItemSlot(int slot);
    // The length of an item's timed effect with the hero's upgrade 6.
    [[nodiscard]] float itemSeconds(int id) const;

    // hero/GameSceneSkills.cpp: the booster (BoosterIn, its end) and the hero's skill
    // (SkillIn, its ticks over the hero's area, hero 5's repeated sound, its end).
    void BoosterIn();
    void valtrix_BoosterEnd();
    void SkillIn();
    void valtrixSkillDamage();
    void SkillSound();
    void valtrixSkillEnd();
    // hero/GameSceneMissionCounters.cpp: what each hero action does to the mission's counters
    // and line; showMissionCount writes "MISSION n".
    void heroMission(HeroAction action);
    void showMissionCount(int count);

    // hero/GameSceneServant.cpp: the servant's start as play begins (a walking servant's patrol,
    // its attack timer), its attack cycle (UnitAttack, one row of steps per slot), its hit step
    // (shots or the skill skeleton), its area hits (UnitDamage for the sprite servants,
    // UnitDamage2 for the skeletons; the anchor places the area of slots 7, 9 and 12) and the end
    // phases that bring it back to its idle motion.
    void startServant();
    void UnitAttack(float dt);
    void UnitAttackAni();
    void UnitDamage(gn::Sprite* anchor);
    void UnitDamage2(gn::SkeletonNode* anchor);
    void UnitAttackEnd(gn::Sprite* sprite);
    void UnitAttackEnd2();
    void UnitSound(int slot);
    // The servant's body: its sprite for slots 1 to 9, its skeleton for 10 to 15.
    [[nodiscard]] gn::Node* servantNode() const;
    void fireServantShots();
    void servantAreaHit(gn::Node* anchor);

    // ---- GameSceneEnds.cpp: the ends of a battle
    // The one way out of a battle that ends: the hand-over and the counters written, the next
    // screen by mode and outcome. Once per battle, whatever calls it; nothing in the tutorial.
    void gameOver();
    // Time attack won at the boss's fall: the stopwatch stopped, its time handed over, the
    // mission judged.
    void timeModeStop();
    // A tower floor won: the field cleared, slow motion, gameOver 0.3 s (game time) later.
    // Once per battle.
    void infinityModeStop();

    // ---- GameSceneTutorial.cpp: the tutorial's overlay
    void buildTutorialOverlay();
    // Hides the page of step - 1 and shows the page of `step` (2 to 5).
    void showTutorialPage(int step);
    // Step 1's finger down (the battle runs, the second caption shows) or up (paused again).
    void tutorialFinger(bool down);
    // The next step: its page shown over the last one's.
    void tutorialStepTo(int step);
    // The tutorial's end, once: a replay fades its page and quits 2 s later; the first-time
    // tutorial shows its closing picture and captions and quits 8.3 s later, its story done.
    // A hero who falls in the tutorial ends it the same way.
    void endTutorial();

    // ---- GameSceneInput.cpp: touches and keys
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    // Auto fire has no flag of its own: it is on while its button is dimmed.
    [[nodiscard]] bool autoFireOn() const;
    // A touch strictly right of x 150 and above y 150 aims there and fires.
    void aimAt(gn::Vec2 at);
    // One touch of the tutorial: only the controls of the step answer.
    void tutorialTouch(gn::Vec2 at);

    GameScene();

    // ---- the pools (filled once by initSprite, never resized). These lists hold the only
    // references to the entries; take a free one with firstFree (PoolHandle.h) and keep a
    // PoolHandle, never a pointer, past the frame.
    std::vector<gn::RefPtr<Bullet>> gv_bullets;
    std::vector<gn::RefPtr<Enemy>> gv_enemies;
    // The monsters' boxes over the shots' step of the frame (battle/hero/HitBoxCache.h).
    HitBoxCache gv_hitBoxes;

    // A boss spawn that found the pool full, waiting for an entry to free.
    struct PendingBossSpawn {
        int kind = 0;
        int level = 0;
        gn::Vec2 position;
        float scale = 0.0f;
        void (GameScene::*fillStats)(int kind, int level) = nullptr;  // the spawner's table
    };
    std::vector<PendingBossSpawn> gv_pendingBosses;

protected:
    ~GameScene() override;
    bool init();

private:
    // GameSceneSetup.cpp: the loading picture and its three texts.
    void buildLoadingScreen();
    // GameSceneHud.cpp: the stage-skip offer, when the player can afford it.
    void buildStageSkipOffer();
    // hero/GameSceneVitals.cpp: the hero's fall at no health; true when the servant's revive
    // is coming, which leaves the bar and the combo as they were.
    bool heroFalls();
    // hero/GameSceneItems.cpp: the revive's part of items 8 and 33: the hero back on its feet,
    // the battle running, the field cleared.
    void reviveHero(int id);
    // The lost end of a time-attack or tower battle: the game-over picture fades in over the
    // dimmed battle.
    void showGameOverPicture();
    // GameSceneTutorial.cpp: the overlay's image of that name, or null.
    [[nodiscard]] gn::Node* tutorialNode(std::string_view name) const;
    // GameSceneClock.cpp: both countdown labels and the red warning at 10 s; the reaper's
    // coming and going.
    void showCountdown();
    void reaperEnters();
    void reaperLeaves();
    // enemies/GameSceneSpawners.cpp: one spawn; false when no entry is free.
    bool trySpawn(const PendingBossSpawn& spawn);
    void spawnOrWait(const PendingBossSpawn& spawn);
};

}  // namespace gravenook
