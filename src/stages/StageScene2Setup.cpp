// Making the tower screen: its frame's kind, the open floor read from the store (repaired to 1,
// and read as every floor cleared past the last), the preview's reward label, and play, which
// enters only the open floor for its group's price.
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenRows.h"
#include "shell/ScreenScene.h"
#include "stages/StageRules.h"
#include "stages/StageScene2.h"
#include "stages/StageTexts.h"

namespace gravenook {
namespace {

using namespace stages;

constexpr StageFrameKind kTowerFrame{"StageScene2",       "Stage_Background2.png", "StageTitle2.png",
                                     "StageTitle2.plist", towerTextSections,       kTowerTextSlots,
                                     kTowerBuyTitleSlot};

constexpr LabelRow kRewardAmount{Font::Text, 35, {180, 102}, kLeftAnchor, 4};

}  // namespace

StageScene2::StageScene2() : StageSelect(kTowerFrame) {}

StageScene2::~StageScene2() = default;

gn::Scene* StageScene2::createScene() {
    return screenScene<StageScene2>(kTowerFrame.screen);
}

StageScene2* StageScene2::create() {
    return gn::makeAutoreleased<StageScene2>(&StageScene2::init);
}

void StageScene2::initData() {
    const TowerOpening opening = towerOpening(LoadData("DB_Stage2", 0));
    if (opening.repairStored) SaveData("DB_Stage2", kFirstOpenStage, 0);
    gi_openStage = opening.openFloor;
    gi_choiceStage = opening.choiceIndex;
    gn::engineLog("gi_choiceStage = %d, gi_openStage = %d", gi_choiceStage, gi_openStage);
}

void StageScene2::initScreenFont() {
    gp_floorRewardLabel = gn::RefPtr<gn::Label>(addLabel(this, kRewardAmount, "", gi_fontIndex));
}

void StageScene2::afterBuild() {
    stageZoomOut();
    stageZoomIn(gi_choiceStage);
    stageChange(gi_choiceStage);
}

void StageScene2::play() {
    gn::engineLog("gi_choiceStage = %d, gi_openStage = %d", gi_choiceStage, gi_openStage);
    gi_keyCount = LoadData("DB_KEY", 0);
    // Only the open floor is entered: a cleared or a locked floor, or any floor once every floor
    // is cleared, is refused.
    if (const std::optional<int> price = towerEntryPrice(gi_choiceStage, gi_openStage, gi_keyCount)) {
        const int floor = gi_choiceStage + 1;
        enterBattle(*price, BattleMode::ofTowerFloor(floor), gi_choiceStage + kInfinityModeBase);
        return;
    }
    const bool hasBar = gi_choiceStage >= 0 && gi_choiceStage < kInfinityFloorCount;
    refuseEntry(hasBar ? gp_floorBar[static_cast<std::size_t>(gi_choiceStage)].get() : nullptr);
}

}  // namespace gravenook
