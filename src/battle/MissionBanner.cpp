/*
 * Builds the mission plate once, then fills it from one of three mission forms and runs its slide
 * over the battle screen. The labels and the coin are children of the plate, so moving the plate
 * carries them all. Building comes first, because the setters and the slide work on the nodes it
 * stored and do nothing on a banner without them. Each form writes its strings before it starts
 * the slide.
 */
#include "battle/MissionBanner.h"

#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "data/Challenge.h"
#include "data/InfinityFloors.h"
#include "data/Missions.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenRows.h"

#include <string_view>

namespace gravenook {
namespace {

constexpr std::string_view kPlateImage = "Result_MissionBlank.png";
constexpr std::string_view kCoinImage = "Common_S.png";
// The reward's right end is fixed at x 860, so a longer number grows leftwards, away from the coin
// at 875.
constexpr gn::Vec2 kCoinPosition{875, 127};

// One label of the plate, with the name it is found by; the text label is centred, the numbers
// hang off their left or right end so they stay put whatever their length.
struct BannerLabel {
    const char* name;
    LabelRow row;
};
constexpr int kLabelZ = depth::kBannerLabels;
constexpr BannerLabel kTextLabel{MissionBanner::kTextName,
                                 {Font::Text, 30, {485, 61}, kCentreAnchor, kLabelZ, kBlackOutline}};
constexpr BannerLabel kTitleLabel{MissionBanner::kTitleName,
                                  {Font::Number, 25, {50, 115}, kLeftAnchor, kLabelZ, kBlackOutline}};
constexpr BannerLabel kRewardLabel{MissionBanner::kRewardName,
                                   {Font::Number, 20, {860, 128}, kRightAnchor, kLabelZ, kBlackOutline}};
// Same point, anchor and size as the reward label, so the two overprint each other unless the
// reward text is empty.
constexpr BannerLabel kZeroLabel{MissionBanner::kZeroName,
                                 {Font::Number, 20, {860, 128}, kRightAnchor, kLabelZ, kBlackOutline}};
constexpr const char* kZeroText = "0";

// Where each family of mission texts starts in the battle's text table.
constexpr MissionTextSlots kTextSlots{kBattleMissionTextSlot, kTimeMissionTextSlot, kFloorMissionTextSlot};

std::string render(const MissionText& text, std::span<const std::string> texts) {
    return text.renderFrom(texts, kTextSlots, kBattleBannerTextLimitBytes);
}

// Tries the loaded sprite frames first, then an image file of the same name. Null when neither
// gives a sprite, so callers have to check.
gn::Sprite* frameOrFile(std::string_view image) {
    const std::string name(image);
    if (gn::Sprite* sprite = gn::Sprite::createWithSpriteFrameName(name)) return sprite;
    return gn::Sprite::create(name);
}

gn::Label* makeLabel(gn::Node* plate, const BannerLabel& label, int fontIndex, const std::string& text) {
    gn::Label* node = addLabel(plate, label.row, text, fontIndex);
    if (node) node->setName(label.name);
    return node;
}

}  // namespace

MissionBanner MissionBanner::build(gn::Node* parent, int fontIndex, bool showsCoin) {
    MissionBanner banner;
    gn::Sprite* plate = frameOrFile(kPlateImage);
    // An empty sprite stands in for missing art, since the labels need a parent and the slide
    // needs a node to move.
    if (!plate) plate = gn::Sprite::create();
    plate->setName("missionBanner");
    plate->setPosition(kMissionBannerSlide.start);
    attach(parent, plate, depth::kPanels);
    banner.plate_ = plate;

    // The coin is optional twice over: the caller may not want it, and missing art just skips it.
    // The banner keeps no pointer to it, so it can only be found by name.
    if (showsCoin) {
        if (gn::Sprite* coin = frameOrFile(kCoinImage)) {
            coin->setName(kCoinName);
            coin->setPosition(kCoinPosition);
            attach(plate, coin, depth::kBannerCoin);
        }
    }
    banner.text_ = makeLabel(plate, kTextLabel, fontIndex, "");
    banner.title_ = makeLabel(plate, kTitleLabel, fontIndex, "");
    banner.reward_ = makeLabel(plate, kRewardLabel, fontIndex, "");
    return banner;
}

void MissionBanner::setText(const std::string& text) {
    if (text_) text_->setString(text);
}

void MissionBanner::setTitle(const std::string& title) {
    if (title_) title_->setString(title);
}

void MissionBanner::setReward(const std::string& reward) {
    if (reward_) reward_->setString(reward);
}

// Each call adds another label rather than changing an existing one, so call it once per plate.
void MissionBanner::addZeroLabel() {
    if (plate_) (void)makeLabel(plate_.get(), kZeroLabel, kNumberFontIndex, kZeroText);
}

void MissionBanner::slideIn() {
    if (!plate_) return;
    const MissionBannerSlide& slide = kMissionBannerSlide;
    // The steps run strictly one after another. Both moves go to fixed points, not by offsets, so
    // the plate ends at the parked point wherever it started.
    plate_->runAction(gn::Sequence::create(
        gn::DelayTime::create(slide.waitSeconds), gn::MoveTo::create(slide.moveInSeconds, slide.shown),
        gn::DelayTime::create(slide.holdSeconds), gn::MoveTo::create(slide.moveOutSeconds, slide.parked)));
}

// Without the slide the plate stays at the start position that build gave it, although its labels
// are filled.
void MissionBanner::showMainMission(int missionNumber, std::span<const std::string> texts) {
    const MainMissionBanner form = mainMissionBanner(missionNumber);
    setText(render(form.text, texts));
    setTitle(render(form.title, texts));
    setReward(form.rewardText);
    if (form.showsZeroLabel) addZeroLabel();
    if (form.slidesIn) slideIn();
}

void MissionBanner::showTimeChallenge(const TimeChallenge& challenge, int timeMissionNumber,
                                      std::span<const std::string> texts) {
    setText(render(challenge.text, texts));
    // The title comes from the mission number alone; the drawn challenge supplies only the text
    // and the reward.
    setTitle(timeAttackBattleTitle(timeMissionNumber));
    setReward(challenge.rewardText);
    slideIn();
}

// The title is used as given, while the text goes through the text table. The reward label isn't
// touched, so it stays empty as built.
void MissionBanner::showFloor(const FloorMissionSetup& floor, std::span<const std::string> texts) {
    setText(render(floor.text, texts));
    setTitle(floor.title);
    slideIn();
}

}  // namespace gravenook
