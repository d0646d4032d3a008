// Making the time-attack screen: its frame's kind, the open stage read from the store (stages
// earned in the main mode count as open from the start), the detail panel's time and lock
// labels, and play on the stage the chosen page and variant name.
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenRows.h"
#include "shell/ScreenScene.h"
#include "stages/StageRules.h"
#include "stages/StageScene.h"
#include "stages/StageTexts.h"

namespace gravenook {
namespace {

using namespace stages;

constexpr StageFrameKind kTimeAttackFrame{
    "StageScene",           "Stage_Background.png", "StageTitle.png",       "StageTitle.plist",
    timeAttackTextSections, kTimeAttackTextSlots,   kTimeAttackBuyTitleSlot};

constexpr int kPanelZ = 4;
constexpr LabelRow kBestTime{Font::Number, 35, {230, 111}, kCentreAnchor, kPanelZ, kBlueOutline};
constexpr LabelRow kLockText{.font = Font::Text,
                             .size = 20,
                             .position = {30, 111},
                             .anchor = kLeftAnchor,
                             .z = kPanelZ,
                             .hidden = true};

}  // namespace

StageScene::StageScene() : StageSelect(kTimeAttackFrame) {}

StageScene::~StageScene() = default;

gn::Scene* StageScene::createScene() {
    return screenScene<StageScene>(kTimeAttackFrame.screen);
}

StageScene* StageScene::create() {
    return gn::makeAutoreleased<StageScene>(&StageScene::init);
}

void StageScene::initData() {
    const TimeAttackOpening opening = timeAttackOpening(LoadData("DB_Stage", 0), LoadData("DB_GetStage", 0));
    if (opening.repairStored) SaveData("DB_Stage", kFirstOpenStage, 0);
    gi_openStage = opening.openStage;
}

void StageScene::initScreenFont() {
    gp_bestTimeLabel = gn::RefPtr<gn::Label>(addLabel(this, kBestTime, "", gi_fontIndex));
    gp_lockLabel = gn::RefPtr<gn::Label>(addLabel(this, kLockText, "", gi_fontIndex));
}

void StageScene::afterBuild() {
    stageChange(gi_choiceStage);
}

bool StageScene::showsNormalCards() const {
    return gp_modeN && gp_modeN->isVisible();
}

int StageScene::chosenStage() const {
    const StageCard* card = stageCardOf(
        gi_choiceStage, showsNormalCards() ? TimeAttackVariant::Normal : TimeAttackVariant::Ultimate);
    return card ? card->stage : 0;
}

void StageScene::play() {
    const StageCard* card = stageCard(chosenStage());
    if (!card) return;
    gi_keyCount = LoadData("DB_KEY", 0);
    // The store decides, not the strip: a stage drawn open while its unlock step is still to
    // come is not entered yet.
    if (mayEnterStage(*card, gi_keyCount, LoadData("DB_Stage", 0))) {
        enterBattle(card->keyPrice, card->mode(), card->stage);
        return;
    }
    refuseEntry(gp_stageCard[static_cast<std::size_t>(card->stage - 1)].get());
}

}  // namespace gravenook
