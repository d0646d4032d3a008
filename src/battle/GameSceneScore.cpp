// What a run earns: score with the combo bonus, gold (sometimes doubled), experience, kills and
// the combo. Each gain also moves the missions that watch it, the day's daily missions (written
// to the store at once, a kill's counters in one batch) and the lifetime counters (kept in
// memory until the battle's end).
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "data/Challenge.h"
#include "data/Missions.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Random.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr int kMaxComboBonus = 99;  // per cent
constexpr int kScoreMissionUnit = 10'000;

// The main mode's mission kinds by what they count (a mission number is kind + 24 × tier).
constexpr std::array kScoreMissionKinds{2, 18};
constexpr std::array kGoldMissionKinds{3, 17};
constexpr std::array kKillMissionKinds{8, 19};
constexpr std::array kComboMissionKinds{1, 9, 16};

// Daily missions: "ACHV_Num" index, counted only on its day and while its "ACHV_Lv" is 0 or less.
constexpr int kKillsDaily = 20;      // day 1
constexpr int kBestComboDaily = 21;  // day 1 (on day 2 the same index counts boss kills)
constexpr int kKillDay = 1;
constexpr int kGameCenterKillStep = 10;  // kills per step of the kill-count achievement

// What a boss kill counts, by kind of boss.
struct BossKill {
    int what;
    int dailyIndex;  // counted on day 2
    std::size_t achvEntry;
    std::size_t gameCenterEntry;
    const char* achievement;
};
constexpr int kBossDay = 2;
constexpr std::size_t kBossKillsProfileEntry = 5;  // "DB_Profile" 6, every boss
constexpr std::array kBossKills{
    BossKill{GameScene::kKillBoss, 21, 1, 1, gameServiceIds::achvBossKills},
    BossKill{GameScene::kKillFinalBoss, 23, 2, 2, gameServiceIds::achvFinalBossKills},
};

// The main mode's mission kind, or 0 when the battle has none.
int mainMissionKind(int missionNum) {
    if (missionNum < 1 || missionNum > kMissionNumberCount) return 0;
    return (missionNum - 1) % kMissionKindCount + 1;
}

template <std::size_t N>
bool watches(const std::array<int, N>& kinds, int missionNum) {
    const int kind = mainMissionKind(missionNum);
    return kind != 0 && std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The daily missions a monster's kill moves on the day that counts kills: one more kill, and the
// combo when it beats the day's best. Written in one batch with one flush, so a kill of the
// process leaves both or neither; nothing is written when neither moves.
void countDailyKill(GameScene& scene) {
    if (scene.gi_Wday != kKillDay) return;
    const bool countsKills = scene.LoadData("ACHV_Lv", kKillsDaily) <= 0;
    const bool beatsBestCombo = scene.LoadData("ACHV_Lv", kBestComboDaily) <= 0 &&
                                scene.gi_combo > scene.LoadData("ACHV_Num", kBestComboDaily);
    if (!countsKills && !beatsBestCombo) return;
    writeInOneBatch(gn::settings(), "GameScene", [&] {
        if (countsKills)
            scene.SaveData("ACHV_Num", saturatingAdd(scene.LoadData("ACHV_Num", kKillsDaily), 1),
                           kKillsDaily);
        if (beatsBestCombo) scene.SaveData("ACHV_Num", scene.gi_combo, kBestComboDaily);
    });
}

}  // namespace

void GameScene::GameCenterAct(const char* id, int amount) {
    gameCenterAct(gb_signIn, id, amount);
}

void GameScene::GameCenterScore(const char* id, int value) {
    gameCenterScore(gb_signIn, id, value);
}

void GameScene::gameScore(int points) {
    if (!battleMode().isMain()) return;
    const int bonusPercent = std::min(gi_combo, kMaxComboBonus);
    gi_score += points + points * bonusPercent / 100;
    const int score = trueCounter(gi_score, kScoreOffset);
    if (gp_scoreLabel) gp_scoreLabel->setString(std::to_string(score));

    if (gb_missionClear || !watches(kScoreMissionKinds, gi_missionNum)) return;
    const int goal = gi_challenge * kScoreMissionUnit;
    if (gp_missionLabel)
        gp_missionLabel->setString("MISSION\n" + std::to_string(score) + "\n/" + std::to_string(goal));
    if (score >= goal) missionClear();
}

void GameScene::gameGold(int gold) {
    const int draw = gn::random().next() % 100 + 1;
    if (static_cast<float>(draw) <= gf_soulDouble) {
        gi_gold += 2 * gold;
        gn::Sprite* doubled = frameOrEmpty("Play_SoulX2.png");
        doubled->setPosition({424, 65});
        doubled->setScale(0);
        addChild(doubled, depth::kHud);
        doubled->runAction(gn::Sequence::create(
            gn::ScaleTo::create(0.1f, 0.6f), gn::DelayTime::create(0.3f), gn::ScaleTo::create(0.05f, 0.0f),
            gn::CallFunc::create([this, doubled] { removeSprite(doubled); })));
    } else {
        gi_gold += gold;
    }
    const int total = trueCounter(gi_gold, kGoldOffset);
    if (gp_soulLabel) gp_soulLabel->setString(std::to_string(total));
    if (gp_soulIcon) gp_soulIcon->runAction(popUp(kIconPopUpPeak));

    if (gb_missionClear || !watches(kGoldMissionKinds, gi_missionNum)) return;
    showMissionProgress(total, gi_challenge);
    if (total >= gi_challenge) missionClear();
}

void GameScene::gameExp(int exp) {
    gi_exp += exp;
}

void GameScene::enemyKill(int what) {
    if (what == kKillMonster) {
        gi_achvNum[0] = saturatingAdd(gi_achvNum[0], 1);
        gi_profile[4] = saturatingAdd(gi_profile[4], 1);

        // The kill missions see the kills before this one.
        if (!gb_missionClear && battleMode().isTimeAttack()) {
            if (timeChallengeKind(gi_challengeNum) == TimeChallengeKind::FewKills) {
                showMissionProgress(gi_kill, gi_challenge);
                if (gi_kill > gi_challenge) missionFail();
            } else if (timeChallengeKind(gi_challengeNum) == TimeChallengeKind::ManyKills) {
                showMissionProgress(gi_kill, gi_challenge);
                if (gi_kill >= gi_challenge) missionClear();
            }
        }
        if (!gb_missionClear && watches(kKillMissionKinds, gi_missionNum)) {
            showMissionProgress(gi_kill, gi_challenge);
            if (gi_kill >= gi_challenge) missionClear();
        }

        gi_kill += 1;
        if (gp_killLabel) gp_killLabel->setString(std::to_string(gi_kill));
        enemyCombo();
        countDailyKill(*this);

        gi_gameCenter[0] = saturatingAdd(gi_gameCenter[0], 1);
        if (gi_gameCenter[0] % kGameCenterKillStep == 0) GameCenterAct(gameServiceIds::achvKills, 1);
        return;
    }

    const auto row = std::find_if(kBossKills.begin(), kBossKills.end(),
                                  [what](const BossKill& kill) { return kill.what == what; });
    if (row == kBossKills.end()) return;
    if (gi_Wday == kBossDay && LoadData("ACHV_Lv", row->dailyIndex) <= 0)
        SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", row->dailyIndex), 1), row->dailyIndex);
    gi_achvNum[row->achvEntry] = saturatingAdd(gi_achvNum[row->achvEntry], 1);
    gi_profile[kBossKillsProfileEntry] = saturatingAdd(gi_profile[kBossKillsProfileEntry], 1);
    gi_gameCenter[row->gameCenterEntry] = saturatingAdd(gi_gameCenter[row->gameCenterEntry], 1);
    GameCenterAct(row->achievement, 1);
}

void GameScene::enemyCombo() {
    gi_combo += 1;
    gi_achvNum[3] = std::max(gi_achvNum[3], gi_combo);
    gi_profile[6] = std::max(gi_profile[6], gi_combo);
    gi_maxCombo = std::max(gi_maxCombo, gi_combo);

    if (gp_comboNumber) gp_comboNumber->setString(std::to_string(gi_combo));
    // The bonus the kill's own score had: it was added before the kill was counted.
    if (gp_comboBonus) gp_comboBonus->setString(std::to_string(std::min(gi_combo, kMaxComboBonus + 1) - 1));
    if (gp_combo) {
        constexpr float kStep = 0.1f;
        constexpr float kJolt = 0.01f;
        gp_combo->runAction(gn::Sequence::create(std::vector<gn::FiniteTimeAction*>{
            gn::ScaleTo::create(kStep, 1.0f), gn::DelayTime::create(kStep),
            gn::MoveTo::create(kJolt, {1044, 438}), gn::DelayTime::create(kStep),
            gn::MoveTo::create(kJolt, {1024, 448}), gn::DelayTime::create(kStep),
            gn::MoveTo::create(kJolt, {1024, 438}), gn::DelayTime::create(kStep),
            gn::ScaleTo::create(kStep, 0.0f), gn::DelayTime::create(kStep)}));
    }

    if (gb_missionClear) return;
    if (battleMode().isTimeAttack() && timeChallengeKind(gi_challengeNum) == TimeChallengeKind::Combo) {
        showMissionProgress(gi_combo, gi_challenge);
        if (gi_combo >= gi_challenge) missionClear();
    }
    if (!gb_missionClear && watches(kComboMissionKinds, gi_missionNum)) {
        showMissionProgress(gi_combo, gi_challenge);
        if (gi_combo >= gi_challenge) missionClear();
    }
}

}  // namespace gravenook
