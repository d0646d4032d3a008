// The achievement and daily-mission lists of the achievement popup, their progress and claims,
// and the notice badge on the achievements button; the free-video rows are built here too, by
// the same row builder, as the three lists are made together.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/AchievementTable.h"
#include "lobby/rewards/FreeVideoRows.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/GameServiceIds.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace gravenook {
namespace {

constexpr int kRowZ = 4;
constexpr int kRowFrontZ = 5;
constexpr float kRowPitch = 120;
constexpr gn::Vec2 kFirstRowCentre{300, 60};
constexpr float kListWidth = 600;
constexpr gn::Size kListView{610, 432};
constexpr gn::Vec2 kListPosition{269, 76};
// The content's top 12 points above the view's top, so the first row shows whole.
constexpr float kListTopInset = 444;

constexpr float kBadgeScale = 1.2f;
constexpr float kBadgeJumpSeconds = 0.4f;
constexpr float kBadgeJumpHeight = 10;
constexpr float kRewardIconScale = 0.8f;
constexpr float kGlowSeconds = 1.5f;
constexpr float kDailyStampDelaySeconds = 2.0f;

constexpr int kClaimsProfile = 4;       // "DB_Profile" 4: claims, lifetime
constexpr int kClaimsBoardLimit = 996;  // higher counts are not believed
constexpr gn::Color4B kBlack{0, 0, 0, 255};

enum class RowFont { Text, Number };
enum class RowStyle { Outline, Shadow };

// One label of a row: where, how big, in which font and style.
struct RowText {
    gn::Vec2 position;
    float size;
    RowFont font = RowFont::Text;
    gn::Vec2 anchor{0.5f, 0.5f};
    int z = kRowZ;
    RowStyle style = RowStyle::Outline;
};

// The achievement and daily rows.
constexpr RowText kNumberText{{38, 55}, 20, RowFont::Number};
constexpr RowText kGoalText{{221, 55}, 28};
constexpr RowText kRewardText{{490, 91}, 15, RowFont::Number, {0, 0.5f}};
constexpr RowText kProgressText{{483, 20}, 15, RowFont::Number};
constexpr gn::Vec2 kBarPosition{481, 52};
constexpr gn::Vec2 kClaimPosition{481, 36};
constexpr gn::Vec2 kStampPosition{481, 61};
constexpr gn::Vec2 kRewardIconPosition{430, 91};

// The free-video rows.
constexpr RowText kFreeCaptionText{{125, 84}, 30, RowFont::Text, {0, 0.5f}};
constexpr RowText kFreeLineText{{125, 58}, 18, RowFont::Text, {0, 1}};
constexpr RowText kFreeAmountText{{505, 16}, 13, RowFont::Number, {0.5f, 0.5f}, kRowFrontZ};
constexpr RowText kFreeStateText{{592, 27}, 18, RowFont::Text, {1, 0.5f}, kRowFrontZ, RowStyle::Shadow};
constexpr gn::Vec2 kFreeEdgePosition{-3, -3};
constexpr gn::Vec2 kFreeIconPosition{5, 57};
constexpr gn::Vec2 kFreeButtonPosition{535, 57};

// The one row builder: a row's background in its list, and its labels and pictures.
gn::Sprite* addRow(gn::Node* list, const std::string& background, int fromBottom) {
    gn::Sprite* row = attach(list, frameOrEmpty(background), kRowZ);
    row->setPosition({kFirstRowCentre.x, kFirstRowCentre.y + kRowPitch * static_cast<float>(fromBottom)});
    return row;
}

gn::Label* addRowText(const HelloWorld& lobby, gn::Node* row, const RowText& spec, const std::string& text) {
    const std::string_view font =
        spec.font == RowFont::Number ? fontList[kNumberFontIndex] : fontList[lobby.gi_fontIndex];
    gn::Label* label = spec.style == RowStyle::Shadow ? captionLabel(text, font, spec.size)
                                                      : plainLabel(text, font, spec.size);
    if (spec.style == RowStyle::Outline) label->enableOutline(kBlack, 1);
    if (spec.anchor.x == 1) label->setAlignment(gn::TextHAlignment::Right);
    label->setAnchorPoint(spec.anchor);
    label->setPosition(spec.position);
    row->addChild(label, spec.z);
    return label;
}

gn::Sprite* addRowImage(gn::Node* row, gn::Sprite* image, gn::Vec2 position, int z = kRowZ) {
    image->setPosition(position);
    row->addChild(image, z);
    return image;
}

// A list's scroll view on `parent`, showing `content`'s `rows` rows; `offset` places the
// content, else the view's own default (the top) holds.
gn::ScrollView* addScrollList(gn::Node* parent, gn::Layer* content, int rows,
                              std::optional<gn::Vec2> offset) {
    const gn::Size size{kListWidth, kRowPitch * static_cast<float>(rows)};
    content->setAnchorPoint({0, 0});
    content->setContentSize(size);
    gn::ScrollView* view = gn::ScrollView::create(kListView);
    view->setDirection(gn::ScrollView::Direction::Vertical);
    view->getContainer()->addChild(content, kRowZ);
    view->setContentSize(size);
    if (offset) view->setContentOffset(*offset);
    view->setPosition(kListPosition);
    parent->addChild(view, kRowZ);
    return view;
}

gn::Vec2 topOffset(int rows) {
    return {0, kListTopInset - kRowPitch * static_cast<float>(rows)};
}

std::string rewardIconImage(std::string_view reward) {
    const auto icon = std::ranges::find(kAchvRewardIcons, reward, &AchvRewardIcon::reward);
    return icon == kAchvRewardIcons.end() ? std::string() : std::string(icon->image);
}

int achvTextSlot(int entry, int wday) {
    if (!isDailyEntry(entry)) return textSlot("Achv", 1) + entry - 1;
    const int mission = entry - kAchievements;
    return textSlot("DayAchv", 1) + (wday == 2 ? mission + kDailyMissions : mission) - 1;
}

void setShown(gn::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void HelloWorld::initScroll() {
    const auto buildAchvRow = [this](gn::Node* list, int fromBottom, int entry, int shownNumber) {
        const std::size_t i = static_cast<std::size_t>(entry - 1);
        gn::Sprite* row = addRow(list, "Achv_Blank.png", fromBottom);
        addRowText(*this, row, kNumberText, std::to_string(shownNumber));
        gp_achvGoal[i] = addRowText(*this, row, kGoalText, {});
        gp_achvReward[i] = addRowText(*this, row, kRewardText, {});
        gp_achvProgress[i] = addRowText(*this, row, kProgressText, {});
        gn::ProgressTimer* bar = gn::ProgressTimer::create(frameOrEmpty("Achv_GuageB.png"));
        bar->setType(gn::ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(0);
        bar->setPosition(kBarPosition);
        row->addChild(bar, kRowZ);
        gp_achvBar[i] = bar;
        gn::Menu* claim = buttonMenu(
            frameOrEmpty("Achv_Complete_Out.png"), frameOrEmpty("Achv_Complete_In.png"), kAchvTagBase + entry,
            [this](int tag) { achvCallback(tag); }, kClaimPosition);
        claim->setVisible(false);
        row->addChild(claim, kRowZ);
        gp_achvClaim[i] = claim;
        // The refresh at the end of the build lights it again when something can be claimed.
        setShown(gp_achvNotice.get(), false);
        if (isDailyEntry(entry)) {
            gn::Sprite* stamp = addRowImage(row, frameOrEmpty("Main_AttendanceCheck.png"), kStampPosition);
            stamp->setVisible(false);
            gp_dayMissionStamp[static_cast<std::size_t>(shownNumber - 1)] = stamp;
        }
        gn::Sprite* badge = addRowImage(row, frameOrEmpty("Achv_Notice.png"), kNumberText.position);
        badge->setScale(kBadgeScale);
        badge->runAction(
            gn::RepeatForever::create(gn::JumpBy::create(kBadgeJumpSeconds, {0, 0}, kBadgeJumpHeight, 1)));
        gp_achvRowNotice[i] = badge;
        gn::Sprite* icon =
            addRowImage(row, frameOrEmpty(rewardIconImage(achvEntry(entry).reward)), kRewardIconPosition);
        icon->setScale(kRewardIconScale);
    };

    gn::Layer* achvList = gn::Layer::create();
    gp_achvList = achvList;
    for (int r = 0; r < kAchievements; ++r) buildAchvRow(achvList, r, kAchievements - r, kAchievements - r);
    gp_achvScroll = addScrollList(gp_achvPage.get(), achvList, kAchievements, topOffset(kAchievements));

    gn::Layer* dailyList = gn::Layer::create();
    gp_dayMissionList = dailyList;
    for (int r = 0; r < kDailyMissions; ++r) {
        const int mission = kDailyMissions - r;
        buildAchvRow(dailyList, r, kAchievements + mission, mission);
    }
    gp_dayMissionScroll =
        addScrollList(gp_dayMissionPage.get(), dailyList, kDailyMissions, topOffset(kDailyMissions));

    ACHVChange();

    gn::Layer* freeList = gn::Layer::create();
    gp_freeList = freeList;
    for (int r = 0; r < kFreeRows; ++r) {
        const int freeRow = kFreeRows - r;
        const std::size_t i = static_cast<std::size_t>(freeRow - 1);
        const FreeRow& spec = kFreeRowTable[i];
        const bool usable = spec.video != FreeVideo::None;
        gn::Sprite* row = addRow(freeList, "Free_Blank.png", r);
        gp_freeCaption[i] =
            addRowText(*this, row, kFreeCaptionText, usable ? gs_text[textSlot("Menu", 36)] : "");
        gp_freeText[i] = addRowText(*this, row, kFreeLineText, usable ? gs_text[textSlot("Menu", 37)] : "");
        gp_freeAmount[i] = addRowText(*this, row, kFreeAmountText, std::string(spec.amount));
        gp_freeState[i] =
            addRowText(*this, row, kFreeStateText,
                       spec.stateText > 0 ? gs_text[textSlot("Menu", 33) + spec.stateText - 33] : "");
        if (spec.edge) {
            gn::Sprite* edge = addRowImage(row, frameOrEmpty("Free_Edge.png"), kFreeEdgePosition);
            edge->setAnchorPoint({0, 0});
        }
        gn::Sprite* icon = addRowImage(row, usable ? frameOrEmpty("Main_Video.png") : fileOrEmpty("null.png"),
                                       kFreeIconPosition);
        icon->setAnchorPoint({0, 0.5f});
        const std::string button(spec.button);
        gn::Menu* menu = buttonMenu(
            frameOrEmpty(button), frameOrEmpty(button), freeRow, [this](int tag) { freeStampCallback(tag); },
            kFreeButtonPosition);
        menu->setVisible(usable);
        row->addChild(menu, kRowZ);
        gp_freeButton[i] = menu;
    }
    gp_freeScroll = addScrollList(gp_freePopup.get(), freeList, kFreeRows, std::nullopt);
}

void HelloWorld::ACHVChange() {
    bool claimable = false;
    for (int entry = 1; entry <= kAchvEntries; ++entry) {
        const std::size_t i = static_cast<std::size_t>(entry - 1);
        gi_achvLv[i] = LoadData("ACHV_Lv", entry);
        gi_achvNum[i] = LoadData("ACHV_Num", entry);
        const AchvFigures figures = achvFigures(entry, gi_achvLv[i], gi_achvNum[i], gi_Wday, gi_languageCode);
        const int goal = boundedInt(figures.goal);
        if (gp_achvGoal[i])
            gp_achvGoal[i]->setString(safeFormat(gs_text[achvTextSlot(entry, gi_Wday)], {goal}));
        if (gp_achvReward[i])
            gp_achvReward[i]->setString(std::to_string(achvRewardAmount(entry, gi_achvLv[i])));
        if (gp_achvProgress[i])
            gp_achvProgress[i]->setString(safeFormat("%d / %d", {boundedInt(figures.progress), goal}));

        double ratio = achvRatio(figures);
        const bool reached = ratio >= 1.0;
        if (reached) ratio = 1.0;
        if (!isDailyEntry(entry) || !reached) {
            setShown(gp_achvClaim[i].get(), reached);
            setShown(gp_achvRowNotice[i].get(), reached);
            claimable = claimable || reached;
        } else if (gi_achvLv[i] <= 0) {
            // A claimed mission at its goal keeps its button and badge as they are.
            setShown(gp_achvClaim[i].get(), true);
            setShown(gp_achvRowNotice[i].get(), true);
            claimable = true;
        }
        if (gp_achvBar[i]) gp_achvBar[i]->setPercentage(static_cast<float>(std::max(ratio, 0.0) * 100.0));
    }
    setShown(gp_achvNotice.get(), claimable);
}

void HelloWorld::achvCallback(int tag) {
    const int entry = tag - kAchvTagBase;
    if (entry < 1 || entry > kAchvEntries) return;
    const std::size_t i = static_cast<std::size_t>(entry - 1);
    const AchvEntry& row = achvEntry(entry);

    const int amount = achvRewardAmount(entry, gi_achvLv[i]);
    runRewardChain({RewardGrant{row.reward, amount}});
    const int souls = row.reward == "DB_SOUL" ? amount : 0;

    if (isDailyEntry(entry)) {
        const int mission = entry - kAchievements;
        if (entry != kDailyClaimsEntry)
            SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kDailyClaimsEntry), 1),
                     kDailyClaimsEntry);
        runAction(gn::Sequence::create(
            gn::DelayTime::create(kDailyStampDelaySeconds),
            gn::CallFunc::create([this, mission] { eventStampCallback(kDailyStampBase + mission); })));
    }
    if (!row.keepsCounter) gi_achvNum[i] = 0;
    gi_achvLv[i] = saturatingAdd(gi_achvLv[i], 1);
    SaveData("ACHV_Lv", gi_achvLv[i], entry);
    SaveData("ACHV_Num", gi_achvNum[i], entry);

    if (gp_rewardLight) {
        gp_rewardLight->setScale(1);
        gp_rewardLight->runAction(gn::Sequence::create(
            gn::Show::create(), gn::DelayTime::create(kGlowSeconds), gn::Hide::create()));
    }

    gi_profile4 = saturatingAdd(LoadData("DB_Profile", kClaimsProfile), 1);
    SaveData("DB_Profile", gi_profile4, kClaimsProfile);
    if (gb_signIn) {
        GameCenterAct(gameServiceIds::achvClaims, 1);
        if (gi_profile4 <= kClaimsBoardLimit) GameCenterScore(gameServiceIds::boardAchvClaims, gi_profile4);
    }
    if (souls > 0) addSouls(souls, SoulCounting::ClaimCountersOnly);

    ACHVChange();
    gn::audio().playEffect("IE14.wav", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace gravenook
