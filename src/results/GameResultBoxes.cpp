// Opening the reward boxes: a touch that begins on a closed box bursts it, draws its prize from
// the box's table (RewardBoxes.h), pays it into the store at once, shows the prize with its
// amount and lets the player leave. Each box opens once per screen, whatever the touches.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/ResultEffects.h"
#include "results/ResultNodes.h"
#include "results/RewardBoxes.h"
#include "shell/RewardDraw.h"
#include "shell/SaveStore.h"

#include <optional>
#include <string>

namespace gravenook {
namespace {

constexpr const char* kOpenSound = "IE14.wav";
constexpr float kBurstStartScale = 1.3f;
constexpr float kBurstScale = 2.0f;
constexpr float kBurstSeconds = 0.6f;

constexpr gn::Vec2 kPrizePosition{807, 346};
constexpr int kPrizeZ = 7;
constexpr LabelRow kClearBoxAmountStyle{Font::Number, 25, {817, 306}, kCentreAnchor, 12, kBlackOutline};
constexpr LabelRow kMissionBoxAmountStyle{Font::Number, 25, {839, 306}, kRightAnchor, 12, kBlackOutline};

bool hits(const gn::Sprite* box, gn::Vec2 location) {
    // The box's rectangle at its current place and scale; at scale 0 it has no size.
    return box && box->getBoundingBox().containsPoint(location);
}

// The box stops pulsing, jumps a little larger, then grows on while it fades away for good.
void burst(gn::Sprite* box) {
    (void)gn::audio().playEffect(kOpenSound, false, 1.0f, 0.0f, 1.0f);
    box->stopActionByTag(kBoxPulseTag);
    box->setScale(kBurstStartScale);
    box->runAction(gn::Spawn::create(gn::ScaleTo::create(kBurstSeconds, kBurstScale),
                                     gn::FadeOut::create(kBurstSeconds)));
}

}  // namespace

void GameResult::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) {
    gn::Layer::onTouchesBegan(touches, event);
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 location = touch->getLocation();
        if (gb_clearBox && !battleMode().isMain() && hits(gp_rewardBox.get(), location)) openClearBox();
        if (gb_mission && battleMode().isMain() && hits(gp_rewardBox.get(), location)) openMissionBox();
        if (battleMode().isTower() && !gb_floorBoxOpened && gp_floorBox && gp_floorBox->isVisible() &&
            hits(gp_floorBox.get(), location))
            openTowerBox();
    }
}

// Pays the prize into the store in one batch with the hand-over's opened mark, and shows its
// picture; nothing for a box without a prize, nor for the box of a hand-over opened already (a
// result shown again after a restart).
std::optional<BoxPrize> GameResult::payBoxPrize(std::span<const BoxRow> table, int key) {
    if (battleOutcome.boxOpened) {
        gn::engineLog("GameResult: the box of this battle was opened already");
        return std::nullopt;
    }
    const std::optional<BoxPrize> prize = boxPrize(table, key, rewardDraw());
    writeInOneBatch(gn::settings(), "GameResult", [&] {
        if (prize) {
            const FloorRewardStoreKey store = floorRewardStoreKey(prize->kind);
            const std::string name(store.name);
            SaveData(name, saturatingAdd(LoadData(name, store.index), prize->amount), store.index);
        }
        battleOutcome.boxOpened = true;
        battleOutcome.write(gn::settings(), {OutcomeValue::BoxOpened});
    });
    if (!prize) return prize;
    (void)addImage(gp_resultLayer.get(), picture(frame(prizePicture(prize->kind)), kPrizePosition, kPrizeZ));
    return prize;
}

void GameResult::openClearBox() {
    gb_clearBox = false;
    burst(gp_rewardBox.get());
    const std::optional<BoxPrize> prize = payBoxPrize(clearBoxTable, gi_choiceStage);
    (void)addLabel(this, kClearBoxAmountStyle, prize ? prizeText(*prize) : std::string(), gi_fontIndex);
    slideInButtons(false);
}

void GameResult::openMissionBox() {
    gb_mission = false;
    burst(gp_rewardBox.get());
    // The colour of the completed group chooses the reward; a colour out of the gauge's range
    // pays nothing, and the player may still leave.
    const std::optional<BoxPrize> prize = payBoxPrize(missionBoxTable, gi_gaugeColour);
    (void)addLabel(this, kMissionBoxAmountStyle, prize ? prizeText(*prize) : std::string(), gi_fontIndex);
    slideInButtons(true);
}

void GameResult::openTowerBox() {
    gb_floorBoxOpened = true;
    burst(gp_floorBox.get());
    if (gp_rewardLabel) gp_rewardLabel->setString({});
    const std::optional<BoxPrize> prize = payBoxPrize(towerBoxTable, battleMode().towerFloor());
    if (gp_rewardLabel && prize) gp_rewardLabel->setString(prizeText(*prize));
    slideInButtons(false);
}

}  // namespace gravenook
