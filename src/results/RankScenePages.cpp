// The records screen's build, once its sheet is in: the back and page buttons, the chosen hero's
// illustration, the ranking page with the five best scores and the profile page with the nine
// counters, the hack counts, and the upgrade and item-box rows. The store is read once, here.
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/RankScene.h"
#include "results/RecordFormats.h"
#include "results/ResultNodes.h"
#include "shell/FrameAnimation.h"
#include "shell/SafeFormat.h"
#include "shell/SettingsKeys.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

constexpr int kZ = 2;  // everything the build adds

constexpr ButtonRow kBackButton =
    button(RankScene::kBackTag, "Common_Back_Out.png", "Common_Back_In.png", {101, 587}, kZ);
constexpr ButtonRow kRankingButton =
    button(RankScene::kRankingTag, "Data_Rank_Out.png", "Data_Rank_In.png", {75, 81}, kZ);
constexpr ButtonRow kProfileButton =
    button(RankScene::kProfileTag, "Data_Profile_Out.png", "Data_Profile_In.png", {210, 71}, kZ);
constexpr LabelRow kRankingButtonCaption{Font::Text, 22, {75, 120}, kCentreAnchor, kZ, kShadow};
constexpr LabelRow kProfileButtonCaption{Font::Text, 22, {210, 120}, kCentreAnchor, kZ, kShadow};
constexpr const char* kIllustration = "Data_ChIllust%02d.png";
constexpr gn::Vec2 kIllustrationPosition{921, 322};

// Both pages: a title over a panel.
constexpr LabelRow kPageTitle{Font::Text, 40, {553, 509}, kCentreAnchor, kZ, kShadow};
constexpr ImageRow kPagePanel = picture(file("Data_ContentBlank.png"), {552, 254}, kZ);

// The ranking: five scores down the panel, the best one raised and moved left onto its crown.
constexpr ImageRow kRankingFrame = picture(frame("Data_ContentRanking.png"), {552, 261}, kZ);
constexpr LabelRow kRankStyle{Font::Number, 35, {425, 347}, kLeftAnchor, kZ, kBlueOutline};
constexpr float kRankStep = 60;
constexpr gn::Vec2 kBestRankPosition{391, 385};

// The profile: nine rows of caption and figure, the first figure a play time.
constexpr float kRowTop = 400;
constexpr float kRowStep = 37.5f;
constexpr LabelRow kProfileCaption{Font::Text, 18, {441, kRowTop}, kRightAnchor, kZ, kShadow};
constexpr LabelRow kProfileFigure{Font::Number, 18, {456, kRowTop}, kLeftAnchor, kZ, kBlueOutline};
constexpr int kPlayTimeRow = 0;
// The scores kept from the leaderboard, shown only when there are any.
constexpr const char* kListHackKey = "lishack";
constexpr LabelRow kHackStyle{Font::Number, 13, {1100, 20}, kCentreAnchor, kZ, kBlackOutline};

// Upgrades 1 to 8 beside captions 13 to 20, one row below their caption; the item boxes take the
// row of the first caption.
constexpr int kUpgradeRows = 8;
constexpr LabelRow kUpgradeCaption{Font::Text, 18, {722, kRowTop}, kRightAnchor, kZ, kShadow};
// The figures stand half a point above the caption rows below them.
constexpr LabelRow kUpgradeFigure{Font::Number, 18, {737, 363}, kLeftAnchor, kZ, kBlueOutline};
constexpr gn::Vec2 kItemBoxFigurePosition{737, 400.5f};
constexpr int kSecondItemBoxSlot = 5;  // DB_ItemSlot 5 is 1 once the second box is bought

// Which page comes first (kRecordsPageKey): the lobby writes 0, which opens the profile.
constexpr int kRankingFirst = 1;

LabelRow rowOf(LabelRow style, int row) {
    style.position.y -= kRowStep * static_cast<float>(row);
    return style;
}

gn::Layer* addPage(gn::Node* parent, const std::string& title, int fontIndex) {
    gn::Layer* page = gn::Layer::create();
    page->setPosition({0, 0});
    parent->addChild(page, kZ);
    (void)addLabel(page, kPageTitle, title, fontIndex);
    (void)addImage(page, kPagePanel);
    return page;
}

}  // namespace

void RankScene::initStart() {
    gi_choice = LoadData("DB_Choice", 0);
    buildButtons();
    const std::string illustration = numbered(kIllustration, gi_choice);
    gp_illust = addImage(this, picture(file(illustration), kIllustrationPosition, kZ));
    buildRankingPage();
    buildProfilePage();
    buildUpgradeRows();

    gp_profileLayer->setVisible(false);
    const bool rankingFirst = gn::settings().getInt(kRecordsPageKey) == kRankingFirst;
    gp_rankLayer->setVisible(rankingFirst);
    gp_profileLayer->setVisible(!rankingFirst);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void RankScene::buildButtons() {
    const auto pressed = [this](int tag) { menuCallback(tag); };
    (void)addButton(this, kBackButton, pressed);
    (void)addButton(this, kRankingButton, pressed);
    (void)addLabel(this, kRankingButtonCaption, gs_text[kRankingTitleTextSlot], gi_fontIndex);
    (void)addButton(this, kProfileButton, pressed);
    (void)addLabel(this, kProfileButtonCaption, gs_text[kProfileTitleTextSlot], gi_fontIndex);
}

void RankScene::buildRankingPage() {
    gp_rankLayer = addPage(this, gs_text[kRankingTitleTextSlot], gi_fontIndex);
    gp_rankLayer->setName("rankingPage");
    (void)addImage(gp_rankLayer.get(), kRankingFrame);
    for (std::size_t i = 0; i < gp_rankLabel.size(); ++i) {
        LabelRow style = kRankStyle;
        style.position.y -= kRankStep * static_cast<float>(i);
        const int score = LoadData("DB_Rank", static_cast<int>(i) + 1);
        gp_rankLabel[i] = addLabel(gp_rankLayer.get(), style, groupedDigits(score), gi_fontIndex);
    }
    if (gp_rankLabel[0]) gp_rankLabel[0]->setPosition(kBestRankPosition);
}

void RankScene::buildProfilePage() {
    gp_profileLayer = addPage(this, gs_text[kProfileTitleTextSlot], gi_fontIndex);
    gp_profileLayer->setName("profilePage");
    gn::Node* page = gp_profileLayer.get();
    for (int row = 0; row < static_cast<int>(gp_profileLabel.size()); ++row) {
        (void)addLabel(page, rowOf(kProfileCaption, row),
                       gs_text[static_cast<std::size_t>(kProfileCaptionTextSlot + row)], gi_fontIndex);
        gp_profileLabel[static_cast<std::size_t>(row)] = addLabel(
            page, rowOf(kProfileFigure, row), std::to_string(LoadData("DB_Profile", row + 1)), gi_fontIndex);
    }

    gn::SettingsStore& plain = gn::settings();
    const int listHack = plain.getInt(kListHackKey);
    const int scoreHack = plain.getInt(kScoreHackKey);
    if (listHack > 0 || scoreHack > 0)
        (void)addLabel(page, kHackStyle, safeFormat("%d/%d", {listHack, scoreHack}), gi_fontIndex);

    if (gn::Label* playTime = gp_profileLabel[kPlayTimeRow].get())
        playTime->setString(playTimeText(LoadData("DB_Profile", kPlayTimeRow + 1)));
}

void RankScene::buildUpgradeRows() {
    gn::Node* page = gp_profileLayer.get();
    for (int row = 0; row < static_cast<int>(gp_upgradeLabel.size()); ++row) {
        (void)addLabel(page, rowOf(kUpgradeCaption, row),
                       gs_text[static_cast<std::size_t>(kItemBoxCaptionTextSlot + row)], gi_fontIndex);
        std::string figure;
        if (row < kUpgradeRows) {
            figure = std::to_string(LoadData("DB_Upgrade", row + 1));
        } else {
            const int secondBox = LoadData("DB_ItemSlot", kSecondItemBoxSlot);
            gn::engineLog("DB_Lock = %d", secondBox);
            figure = std::to_string(static_cast<long long>(secondBox) + 1);
        }
        gp_upgradeLabel[static_cast<std::size_t>(row)] =
            addLabel(page, rowOf(kUpgradeFigure, row), figure, gi_fontIndex);
    }
    if (gn::Label* itemBoxes = gp_upgradeLabel[kUpgradeRows].get())
        itemBoxes->setPosition(kItemBoxFigurePosition);
}

}  // namespace gravenook
