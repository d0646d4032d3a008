// The result screen: the scene a finished battle hands its outcome to. It credits what the
// battle earned, shows the score or the time, pays the mission and floor rewards, counts the
// gold in, levels the hero up, offers a reward box and lets the player quit or retry.
//
// One layer holds the screen's whole state as plain members, declared once below; the result
// files read and write them by name. The stat blocks are bases, so their fields (gf_attack,
// gf_maxHp, abilityUN_exp ...) are members under the names the tables fill.
#pragma once

#include "data/BattleMode.h"
#include "data/BattleOutcome.h"
#include "data/HeroExperience.h"
#include "data/HeroStats.h"
#include "data/ServantStats.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/engine/KeyCodes.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Layer.h"
#include "results/ResultTextSlots.h"
#include "results/RewardBoxes.h"
#include "shell/TextureBatch.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gn {
class Label;
class Layer;
class Menu;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace gn

namespace gravenook {

class GameResult : public gn::Layer, public HeroStatBlock, public ServantStatBlock {
public:
    // ---- GameResultSetup.cpp: creation, the set-up's credits and copies, the texture loads
    // A new scene whose only child is a fresh result layer.
    static gn::Scene* createScene();
    // The new result layer, autoreleased, its set-up run; null when the engine's layer
    // initialisation fails, and then nothing is credited.
    static GameResult* create();
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void GameCenterAct(const char* id, int amount);
    void GameCenterScore(const char* id, int value);
    // The stat tables on this screen's own blocks; the servant first, the hero reads its bonuses.
    void loadServantData(int servantNum, int level);
    void loadValtrixData(int hero, int level);
    void loadImages(float dt);
    // Knight_Exp at a stored level, which is clamped into the table first.
    [[nodiscard]] int knightExpAt(int level) const;

    // ---- GameResultPayout.cpp: everything the battle earned, stored in one batch at the set-up
    void payRun();
    // The grade of `score` among the stored five best: 1 plus the scores above it.
    [[nodiscard]] int gradeOf(int score);

    // ---- GameResultText.cpp: the text table
    void TransiationString();

    // ---- GameResultBuild.cpp: the build's frame, the main mode's layout and the hero panel
    void initSprite();

    // ---- GameResultMission.cpp: the mission gauge, the cleared mission and its payout
    void loadChallenge();
    // The mission banner at the top of the screen, with its coin in the modes that pay gold;
    // the main-mode build and the time-attack sequence both make it before loadChallenge.
    void buildMissionBanner();

    // ---- GameResultTimeTower.cpp: the time-attack and tower builds
    void initTimeAttack();
    void initTower();

    // ---- GameResultScore.cpp: the main mode's score, its leaderboards, ranking and grade
    void startResult();
    void ScoreSum();

    // ---- GameResultGold.cpp: the main mode's gold count-up and payout
    void startGoldGet();
    void getGold(float dt);

    // ---- GameResultSequence.cpp: the second step of every result, by mode
    void startResult2();

    // ---- GameResultLevelUp.cpp: the experience loop and its level-ups
    void KnightExpSum();
    void KnightLvUp();

    // ---- GameResultBoxes.cpp: opening the reward boxes by touch
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;

    // ---- GameResultLeaving.cpp: the quit and retry buttons, the back key, leaving the screen
    void menuCallback(int tag);
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    void onExit() override;

    // The cached counters by their stored number: achievement counter k is ACHV_Num k (1 to 18),
    // profile counter k is DB_Profile k (1 to 9).
    [[nodiscard]] int& achievementCounter(int k) { return gi_achvNum[static_cast<std::size_t>(k - 1)]; }
    [[nodiscard]] int& profileCounter(int k) { return gi_profile[static_cast<std::size_t>(k - 1)]; }

    // The buttons' tags, and where they rest once they have slid in.
    static constexpr int kQuitTag = 1;
    static constexpr int kRetryTag = 2;
    static constexpr gn::Vec2 kQuitRestingPosition{190, 85};
    static constexpr gn::Vec2 kRetryRestingPosition{947, 85};
    // The mission gauge counts the missions in groups of eight; a full group offers the box.
    static constexpr int kGaugePieces = 8;
    static constexpr int kRankedScores = 5;

    GameResult();

    // ---- mode, language and loading
    int gi_choiceStage = 0;  // battleMode, read from "Lmmwmk23ed"
    [[nodiscard]] BattleMode battleMode() const { return BattleMode(gi_choiceStage); }
    int gi_fontIndex = 0;  // into fontList for the translated labels
    std::array<std::string, kResultTextSlots> gs_text;
    bool gb_signIn = false;     // the game services were signed in when the screen was made
    int gi_Wday = 0;            // 1 on the days the gold daily mission counts, else 2
    TextureBatch textureBatch;  // the two textures the build waits for

    // ---- nodes (children of the screen or of gp_resultLayer; null until built)
    gn::RefPtr<gn::Layer> gp_resultLayer;  // hidden until the result sequence shows it
    gn::RefPtr<gn::Sprite> gp_floorSoul;   // the tower's prize pictures, hidden until paid
    gn::RefPtr<gn::Sprite> gp_floorDiamond;
    std::array<gn::RefPtr<gn::Sprite>, 3> gp_floorTicket;
    gn::RefPtr<gn::Sprite> gp_floorBox;  // the tower's random box
    gn::RefPtr<gn::Sprite> gp_missionLight;
    gn::RefPtr<gn::Label> gp_scoreLabel;    // main: the score; time attack: the time; tower: empty
    gn::RefPtr<gn::Label> gp_goldLabel;     // gold owned
    gn::RefPtr<gn::Label> gp_getGoldLabel;  // gold gained (main mode)
    gn::RefPtr<gn::Label> gp_rewardLabel;   // the floor reward or the mission gold
    gn::RefPtr<gn::Label> gp_levelLabel;
    gn::RefPtr<gn::Label> gp_expLabel;
    std::array<gn::RefPtr<gn::Label>, 4> gp_statLabel;  // attack, health, fire rate, run speed
    int gi_goldCount = 0;                               // ticks left in the gold count-up
    gn::RefPtr<gn::Sprite> gp_missionBanner;
    gn::RefPtr<gn::Sprite> gp_completeStamp;
    gn::RefPtr<gn::Sprite> gp_rewardBox;  // the mission box (main) or the clear box (time attack)
    gn::RefPtr<gn::Sprite> gp_levelUp;
    gn::RefPtr<gn::ProgressTimer> gp_expGauge;
    gn::RefPtr<gn::Menu> gp_quitMenu;
    gn::RefPtr<gn::Menu> gp_retryMenu;
    gn::RefPtr<gn::Sprite> gp_missionPanel;
    std::array<gn::RefPtr<gn::Sprite>, 8> gp_missionGauge;

    // ---- the run and the hero
    // The battle's hand-over, read once at the set-up; what the screen stores back into it
    // (the mission and the keys cleared, the mission gold, the result shown) is kept here too.
    BattleOutcome battleOutcome;
    int gi_choiceValtrix = 0;        // the hero, 0-based
    int gi_getExp = 0;               // experience gained
    bool gb_mission = false;         // the battle's mission was cleared; cleared when its box opens
    bool gb_clearBox = false;        // the time-attack clear box is still closed
    bool gb_floorBoxOpened = false;  // the tower box was opened on this screen
    int gi_gaugeCount = 0;           // pieces on the mission gauge, 1 to 8; 0 past its range
    int gi_gaugeColour = 0;          // the pieces' colour 1 to 3; 0 past the gauge's range
    bool gb_levelUp = false;         // a level-up was shown since the gauge was last filled
    // The hero table's inputs: upgrades 1 to 7 (only 1 and 2 are loaded), the item-box word,
    // upgrade 8.
    std::array<float, kUpgradeSlotsInArray> gf_upgrade{};
    float gf_itemBoxBuy = 0.0f;
    float gf_upgrade8 = 0.0f;
    std::array<int, kKnightExpEntries> Knight_Exp{};  // filled in the main mode only; all 0 elsewhere
    int gi_valtrixLv = 0;                             // DB_Lv of the hero
    int gi_valtrixExp = 0;                            // DB_Exp of the hero
    bool gb_experienceStored = false;                 // the level-ups have all been shown
    int gi_unitSlot = 0;                              // unitSlot, 0 for none
    int gi_unitLv = 0;
    int gi_totalGold = 0;  // cache of DB_GOLD
    int gi_choice = 0;     // the hero 1 to 6; the hero number of this screen's store calls
    int gi_key = 0;        // DB_KEY after the battle's keys were added
    int gi_score = 0;      // main: the score; time attack: the clear time in milliseconds
    int gi_getGold = 0;    // gold gained, with the mission gold once it is paid
    std::array<int, 6> gi_rank{};
    int gi_grade = 0;             // main: the score's grade among the five best before it joined them
    bool gb_newBestTime = false;  // time attack: the clear time is the stage's new best
    int gi_missionNum = 0;        // DB_Mission + 1: the main-mode mission the battle played
    int gi_timeMission = 0;       // DB_TimeMission of the time-attack stage played
    // The record caches, saved only when the screen is left: profile counter k is entry k - 1,
    // achievement counter k entry k - 1.
    std::array<int, 9> gi_profile{};
    std::array<int, 18> gi_achvNum{};

protected:
    ~GameResult() override;
    bool init();

private:
    // GameResultPayout.cpp
    void payMainRun();
    void payTimeAttackRun();
    void payTowerRun();
    // GameResultSetup.cpp
    void readRun();
    void setUpMainMode();
    void setUpTimeAttack();
    void creditEssences(int index);
    // GameResultBuild.cpp
    void buildScoreBoard();
    void buildMainMode();
    void buildHeroPanel();
    void buildButtons();
    // The four stat figures of the hero panel, the fire rate with `firePlaces` decimals.
    void showHeroStats(int firePlaces);
    // GameResultMission.cpp
    void buildMissionGauge();
    void payClearedMission();
    // The banner leaves upwards while the "complete" stamp lands on it.
    void stampMissionBanner();
    // GameResultTimeTower.cpp
    void payFloorReward();
    // GameResultGold.cpp: gold the player earned for good, counted toward the lifetime total.
    void creditLifetimeGold(int gold);
    // GameResultSequence.cpp
    void startExperience();
    void revealClearedMission();
    void showPurse();
    void keepBestTime();
    void payTimeMission();
    // GameResultLevelUp.cpp
    // One level's bookkeeping when the experience reaches it; false when no level is due.
    bool gainLevel();
    // The gauge has shown the run's experience whole (the payout stored it at the set-up).
    void storeExperience();
    // The rest of the level-ups counted at once, for a player who leaves while they are still
    // being shown.
    void settleExperience();
    [[nodiscard]] bool missionBoxWaiting() const;
    // GameResultBoxes.cpp
    std::optional<BoxPrize> payBoxPrize(std::span<const BoxRow> table, int key);
    void openClearBox();
    void openMissionBox();
    void openTowerBox();
    // GameResultLeaving.cpp
    // Stores the cached achievement and profile counters together, with one flush.
    void saveCounters();
    void slideInButtons(bool withRetry);
};

}  // namespace gravenook
