// What the battle hands on to the result screen and the lobby (data/BattleOutcome.h): the run so
// far at every sub-stage change and at the main mode's end (the mid-battle save), the clear time
// and the cleared mission of a won time-attack battle, the essences of the other ends, and the
// waiting result that a quit withdraws.
#include "battle/GameScene.h"
#include "data/BattleOutcome.h"
#include "data/StageProgress.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <optional>

namespace gravenook {
namespace {

constexpr const char* kScreen = "GameScene";

// `value` plus `percent` of it, in single precision, cut toward zero.
int withBonus(int value, float percent) {
    const auto base = static_cast<float>(value);
    return static_cast<int>(base + base * percent / 100);
}

}  // namespace

void GameScene::midSave() {
    // One batch: a hand-over cut short by the app being killed would mix this run's values with
    // the last one's, and the lobby would show that mix as a result.
    writeInOneBatch(gn::settings(), kScreen, [this] { writeHandOver(); });
}

void GameScene::writeHandOver() {
    gn::SettingsStore& plain = gn::settings();
    const int score = trueCounter(gi_score, kScoreOffset);
    const std::optional<int> code = timeAttackStageOpenedBy(gi_stage, gi_subStage);

    BattleOutcome run;
    run.resultWaiting = true;
    run.runScore = score;
    run.combo = gi_maxCombo;
    run.score = withBonus(score, gf_scoreBonus);
    run.gold = withBonus(trueCounter(gi_gold, kGoldOffset), gf_goldBonus);
    run.keys = trueCounter(gi_key, kKeyOffset);
    run.essences = trueCounter(gi_essence, kEssenceOffset);
    run.experience =
        withBonus(gi_exp, gf_expBonus + (plain.getBool(kVideoExpBonusKey) ? kVideoExpBonusPercent : 0));
    run.stageReached = code.value_or(0);
    // A finished run has reached every stage.
    run.shareStage = code.value_or(kLastTimeAttackMode);
    run.shareSubStage = gi_subStage;
    run.missionCleared = true;

    using enum OutcomeValue;
    // A new hand-over is unpaid, its box closed.
    OutcomeValues values{ResultWaiting, RunScore,   Combo,      Score,         Gold, Keys,
                         Essences,      Experience, ShareStage, ShareSubStage, Paid, BoxOpened};
    if (code) values = values.with(StageReached);
    // The mission is handed over cleared or not at all: only the result screen clears it.
    if (gb_missionClear) values = values.with(MissionCleared);
    run.write(plain, values);
}

void GameScene::handOverClearTime(int milliseconds) {
    BattleOutcome won;
    won.score = milliseconds;
    won.write(gn::settings(), {OutcomeValue::Score});
}

void GameScene::handOverClearedMission() {
    BattleOutcome cleared;
    cleared.missionCleared = true;
    cleared.write(gn::settings(), {OutcomeValue::MissionCleared});
}

void GameScene::handOverEssences() {
    // The end of a time-attack or tower battle: its essences, and a hand-over the result screen
    // has not paid yet, its box still closed.
    BattleOutcome picked;
    picked.essences = trueCounter(gi_essence, kEssenceOffset);
    picked.write(gn::settings(), {OutcomeValue::Essences, OutcomeValue::Paid, OutcomeValue::BoxOpened});
}

void GameScene::withdrawResult() {
    const BattleOutcome none;
    none.write(gn::settings(), {OutcomeValue::ResultWaiting});
}

}  // namespace gravenook
