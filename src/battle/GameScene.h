// The battle: one layer that holds every piece of a battle's state as plain members, owns the
// monster and projectile pools, and carries every method of the battle. The other battle files,
// Enemy and Bullet read and write the members directly by name; there are no accessors.
//
// The state is grouped by concern in BattleState.h; the stat blocks are bases too, so their
// fields (gf_hp, gf_runSpeed, gf_unitAttackTime, gf_monHp ...) are members of the scene under
// the same names the tables fill. The method groups below name the file that implements them.
#pragma once

#include "battle/BattleState.h"
#include "data/HeroStats.h"
#include "data/MonsterStats.h"
#include "data/ServantStats.h"
#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace gn {
class Node;
class Scene;
class Texture2D;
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
    void imageLoaded(gn::Texture2D* texture);
    void startInit();
    void startAction();
    void gameStart();

    // ---- GameSceneHud.cpp: the head-up display
    void initUiSprite();
    void initFont();
    // The countdown's panel: the main mode's HUD has it, and so do the timed tower floors once
    // their mission is known.
    void buildTimerPanel();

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
    // What skipping main-mode stage 1, 2 or 3 costs in gold; the offer shows the first price.
    static constexpr std::array<int, 4> kStageSkipPrice{0, 400, 1200, 2000};

    // ---- GameSceneMission.cpp: the battle's mission
    void loadChallenge();

    // ---- GameSceneWaves.cpp: waves
    void startBoss();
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

    // ---- GameSceneCombat.cpp: the hero's reload and the servant's attacks
    void valtrix_Reload();
    void UnitAttack(float dt);

    // ---- GameSceneTutorial.cpp: the tutorial's overlay
    void buildTutorialOverlay();

    // ---- GameSceneInput.cpp: touches and keys
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;

    GameScene();

    // ---- the pools (filled once by initSprite, never resized). These lists hold the only
    // references to the entries; take a free one with firstFree (PoolHandle.h) and keep a
    // PoolHandle, never a pointer, past the frame.
    std::vector<gn::RefPtr<Bullet>> gv_bullets;
    std::vector<gn::RefPtr<Enemy>> gv_enemies;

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
    // GameSceneLoading.cpp: the servant's walk between two heights, then its first attack.
    void startUnitPatrol(gn::Node* unit, float topY, float bottomY, bool attackBeforeTimer);
    // GameSceneHud.cpp: the stage-skip offer, when the player can afford it.
    void buildStageSkipOffer();
    // enemies/GameSceneSpawners.cpp: one spawn; false when no entry is free.
    bool trySpawn(const PendingBossSpawn& spawn);
    void spawnOrWait(const PendingBossSpawn& spawn);
};

}  // namespace gravenook
