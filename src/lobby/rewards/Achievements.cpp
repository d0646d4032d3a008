// The achievement and daily-mission lists of the achievement popup, their progress and claims,
// and the notice badge on the achievements button; the free-video rows are built here too, by
// the same row builder, as the three lists are made together.
#include "lobby/HelloWorld.h"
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
#include "shell/NodeState.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenRows.h"
#include "shell/TextTable.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace gravenook {
namespace {

constexpr int kRowZ = 4;
// Puts the free rows' amount and state labels in front of the edge picture and the button, which
// join the same row later but at kRowZ.
constexpr int kRowFrontZ = 5;
// Rows have their centres at 60, 180, 300 and so on, so n rows fill a content height of exactly
// 120n. The 60 of kFirstRowCentre is half this pitch, and the two have to change together.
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

// The labels of a row, each in the number font or the language's, with a black outline unless
// it says otherwise.
constexpr LabelRow rowText(Font font, float size, gn::Vec2 position, gn::Vec2 anchor = kCentreAnchor,
                           int z = kRowZ) {
    return {font, size, position, anchor, z, kBlackOutline};
}

// The achievement and daily rows.
constexpr LabelRow kNumberText = rowText(Font::Number, 20, {38, 55});
constexpr LabelRow kGoalText = rowText(Font::Text, 28, {221, 55});
constexpr LabelRow kRewardText = rowText(Font::Number, 15, {490, 91}, kLeftAnchor);
constexpr LabelRow kProgressText = rowText(Font::Number, 15, {483, 20});
constexpr gn::Vec2 kBarPosition{481, 52};
constexpr gn::Vec2 kClaimPosition{481, 36};
constexpr ImageRow kStamp{
    .art = frame("Main_AttendanceCheck.png"), .position = {481, 61}, .z = kRowZ, .hidden = true};
// Shares the number's position, so a row that can be claimed shows its badge over its number.
constexpr ImageRow kBadge{frame("Achv_Notice.png"), kNumberText.position, kRowZ, kCentreAnchor, kBadgeScale};
constexpr gn::Vec2 kRewardIconPosition{430, 91};

// The free-video rows.
constexpr LabelRow kFreeCaptionText = rowText(Font::Text, 30, {125, 84}, kLeftAnchor);
constexpr LabelRow kFreeLineText = rowText(Font::Text, 18, {125, 58}, kTopLeftAnchor);
constexpr LabelRow kFreeAmountText = rowText(Font::Number, 13, {505, 16}, kCentreAnchor, kRowFrontZ);
// Written out instead of built by rowText() because it takes a shadow rather than the black
// outline. Anchor and alignment are both right, so a longer text grows leftwards from x 592.
constexpr LabelRow kFreeStateText{.font = Font::Text,
                                  .size = 18,
                                  .position = {592, 27},
                                  .anchor = kRightAnchor,
                                  .z = kRowFrontZ,
                                  .edge = kShadow,
                                  .align = gn::TextHAlignment::Right};
constexpr ImageRow kFreeEdge{frame("Free_Edge.png"), {-3, -3}, kRowZ, kBottomLeftAnchor};
constexpr gn::Vec2 kFreeIconPosition{5, 57};
constexpr gn::Vec2 kFreeButtonPosition{535, 57};

// The one row builder: a row's background in its list; its labels and pictures are the shell's
// rows on it.
gn::Sprite* addRow(gn::Node* list, const std::string& background, int fromBottom) {
    const gn::Vec2 position{kFirstRowCentre.x,
                            kFirstRowCentre.y + kRowPitch * static_cast<float>(fromBottom)};
    return addImage(list, ImageRow{frame(background), position, kRowZ});
}

// A list's scroll view on `parent`, showing `content`'s `rows` rows; `offset` places the
// content, else the view's own default (the top) holds.
gn::ScrollView* addScrollList(gn::Node* parent, gn::Layer* content, int rows,
                              std::optional<gn::Vec2> offset) {
    const gn::Size size{kListWidth, kRowPitch * static_cast<float>(rows)};
    // Row positions count from the content's bottom left corner, so the anchor has to be that
    // corner too.
    content->setAnchorPoint({0, 0});
    content->setContentSize(size);
    gn::ScrollView* view = gn::ScrollView::create(kListView);
    view->setDirection(gn::ScrollView::Direction::Vertical);
    view->getContainer()->addChild(content, kRowZ);
    // The view's scroll range is the content's own size; if the two differed, rows would fall out
    // of reach or blank space would scroll in.
    view->setContentSize(size);
    if (offset) view->setContentOffset(*offset);
    view->setPosition(kListPosition);
    parent->addChild(view, kRowZ);
    return view;
}

// With 5 rows the content is 600 high and the offset is 444 - 600 = -156, which leaves the top
// edge at 444 in a view of 432. With 3 rows the offset is +84, so a list shorter than the view
// still hangs from the top.
gn::Vec2 topOffset(int rows) {
    return {0, kListTopInset - kRowPitch * static_cast<float>(rows)};
}

// A reward that is not in the table gives an empty image name rather than an error.
std::string rewardIconImage(std::string_view reward) {
    const auto icon = std::ranges::find(kAchvRewardIcons, reward, &AchvRewardIcon::reward);
    return icon == kAchvRewardIcons.end() ? std::string() : std::string(icon->image);
}

// Entries 1 to kAchievements are the achievements and the daily missions follow them, while both
// text blocks count from 1. Mission 1 therefore reads the first "DayAchv" text, or, when wday is
// 2, the text kDailyMissions places later, where a second set of mission texts begins.
int achvTextSlot(int entry, int wday) {
    if (!isDailyEntry(entry)) return textSlot("Achv", 1) + entry - 1;
    const int mission = entry - kAchievements;
    return textSlot("DayAchv", 1) + (wday == 2 ? mission + kDailyMissions : mission) - 1;
}

}  // namespace

// Builds the three lists on gp_achvPage, gp_dayMissionPage and gp_freePopup, which have to exist
// by then. The rows are made with empty texts and empty bars; ACHVChange() fills them, and it
// finds them through the arrays set here.
void HelloWorld::initScroll() {
    // `entry` runs through both lists and picks the array places and the button tag; `shownNumber`
    // is what the player reads and starts at 1 in each list. Mixing them up would let a mission
    // overwrite the nodes of an achievement.
    const auto buildAchvRow = [this](gn::Node* list, int fromBottom, int entry, int shownNumber) {
        const std::size_t i = static_cast<std::size_t>(entry - 1);
        gn::Sprite* row = addRow(list, "Achv_Blank.png", fromBottom);
        (void)addLabel(row, kNumberText, std::to_string(shownNumber), gi_fontIndex);
        gp_achvGoal[i] = addLabel(row, kGoalText, {}, gi_fontIndex);
        gp_achvReward[i] = addLabel(row, kRewardText, {}, gi_fontIndex);
        gp_achvProgress[i] = addLabel(row, kProgressText, {}, gi_fontIndex);
        gn::ProgressTimer* bar = gn::ProgressTimer::create(frameOrEmpty("Achv_GuageB.png"));
        bar->setType(gn::ProgressTimer::Type::Bar);
        // Midpoint x 0 with a change rate in x only makes the bar fill from its left edge to the
        // right at full height.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(0);
        bar->setPosition(kBarPosition);
        row->addChild(bar, kRowZ);
        gp_achvBar[i] = bar;
        // achvCallback() gets the entry back by subtracting kAchvTagBase, so the two have to
        // agree. The button starts hidden until a refresh finds the goal reached.
        const ButtonRow claim{.tag = kAchvTagBase + entry,
                              .normal = frame("Achv_Complete_Out.png"),
                              .pressed = frame("Achv_Complete_In.png"),
                              .position = kClaimPosition,
                              .z = kRowZ,
                              .hidden = true};
        gp_achvClaim[i] = addButton(row, claim, [this](int tag) { achvCallback(tag); });
        // The refresh at the end of the build lights it again when something can be claimed.
        setShown(gp_achvNotice.get(), false);
        if (isDailyEntry(entry)) {
            // Stamps exist for missions only, so this array is indexed by mission number and not
            // by entry.
            gp_dayMissionStamp[static_cast<std::size_t>(shownNumber - 1)] = addImage(row, kStamp);
        }
        gn::Sprite* badge = addImage(row, kBadge);
        // A jump by {0, 0} lands where it began, so the badge hops in place for ever without
        // drifting.
        badge->runAction(
            gn::RepeatForever::create(gn::JumpBy::create(kBadgeJumpSeconds, {0, 0}, kBadgeJumpHeight, 1)));
        gp_achvRowNotice[i] = badge;
        const std::string icon = rewardIconImage(achvEntry(entry).reward);
        (void)addImage(row,
                       ImageRow{frame(icon), kRewardIconPosition, kRowZ, kCentreAnchor, kRewardIconScale});
    };

    gn::Layer* achvList = gn::Layer::create();
    gp_achvList = achvList;
    // Rows are stacked from the bottom, so the last entry is built first and entry 1 ends up on
    // top. The mission and free-video lists count down in the same way.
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

    // Has to follow both lists, as it fills the rows of either one. The free rows take nothing
    // from it and can come later.
    ACHVChange();

    gn::Layer* freeList = gn::Layer::create();
    gp_freeList = freeList;
    for (int r = 0; r < kFreeRows; ++r) {
        const int freeRow = kFreeRows - r;
        const std::size_t i = static_cast<std::size_t>(freeRow - 1);
        const FreeRow& spec = kFreeRowTable[i];
        // A row without a video stays in the list as a blank one: caption and text are empty and
        // its button is hidden, but it keeps its place, so the other rows do not move.
        const bool usable = spec.video != FreeVideo::None;
        gn::Sprite* row = addRow(freeList, "Free_Blank.png", r);
        gp_freeCaption[i] =
            addLabel(row, kFreeCaptionText, usable ? gs_text[textSlot("Menu", 36)] : "", gi_fontIndex);
        gp_freeText[i] =
            addLabel(row, kFreeLineText, usable ? gs_text[textSlot("Menu", 37)] : "", gi_fontIndex);
        gp_freeAmount[i] = addLabel(row, kFreeAmountText, std::string(spec.amount), gi_fontIndex);
        // stateText is a "Menu" text number from 33 up, or 0 for no text: 35 reads the text two
        // places after number 33.
        gp_freeState[i] = addLabel(
            row, kFreeStateText,
            spec.stateText > 0 ? gs_text[textSlot("Menu", 33) + spec.stateText - 33] : "", gi_fontIndex);
        if (spec.edge) (void)addImage(row, kFreeEdge);
        // A row without a video holds an invisible image where the video's icon would be.
        const Art icon = usable ? frame("Main_Video.png") : file("null.png");
        (void)addImage(row, ImageRow{icon, kFreeIconPosition, kRowZ, kLeftAnchor});
        // The tag is the row number counted from 1 at the top, not the build order `r`.
        const ButtonRow button{.tag = freeRow,
                               .normal = frame(spec.button),
                               .pressed = frame(spec.button),
                               .position = kFreeButtonPosition,
                               .z = kRowZ,
                               .hidden = !usable};
        gp_freeButton[i] = addButton(row, button, [this](int tag) { freeStampCallback(tag); });
    }
    gp_freeScroll = addScrollList(gp_freePopup.get(), freeList, kFreeRows, std::nullopt);
}

// Reloads each entry's level and counter from the store, then redraws its row and the badge on the
// achievements button. The store is the source here: a value changed only in gi_achvLv or
// gi_achvNum is lost at the next call, so save before calling.
void HelloWorld::ACHVChange() {
    bool claimable = false;
    for (int entry = 1; entry <= kAchvEntries; ++entry) {
        const std::size_t i = static_cast<std::size_t>(entry - 1);
        gi_achvLv[i] = LoadData("ACHV_Lv", entry);
        gi_achvNum[i] = LoadData("ACHV_Num", entry);
        const AchvFigures figures = achvFigures(entry, gi_achvLv[i], gi_achvNum[i], gi_Wday, gi_languageCode);
        // The bounded value is for the texts only; the ratio below is taken from the unbounded
        // figures.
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
        // An achievement, or a mission still short of its goal, shows button and badge exactly
        // when the goal is reached. A mission at its goal depends on its level as well: 0 means
        // not yet claimed, above 0 means claimed, and then it no longer counts towards
        // `claimable`.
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
        // The bar takes 0 to 100: a ratio of 0.75 gives 75, one of 1.4 was cut to 1 above and
        // gives 100, and a negative one gives 0.
        if (gp_achvBar[i]) gp_achvBar[i]->setPercentage(static_cast<float>(std::max(ratio, 0.0) * 100.0));
    }
    // Set once after the loop, so a single entry waiting in either list is enough to light it.
    setShown(gp_achvNotice.get(), claimable);
}

// Pays the reward of one entry, moves its level on and redraws the lists. The button's tag carries
// the entry, and a tag outside the table is ignored before it can index the arrays.
void HelloWorld::achvCallback(int tag) {
    const int entry = tag - kAchvTagBase;
    if (entry < 1 || entry > kAchvEntries) return;
    const std::size_t i = static_cast<std::size_t>(entry - 1);
    const AchvEntry& row = achvEntry(entry);

    // Taken before the level goes up, so the player gets the amount the row was showing.
    const int amount = achvRewardAmount(entry, gi_achvLv[i]);
    const int souls = row.reward == "DB_SOUL" ? amount : 0;
    const bool daily = isDailyEntry(entry);
    // The claim and every counter it raises are stored in one batch with its reward.
    runRewardChain({RewardGrant{row.reward, amount}}, [&] {
        // Each claimed mission counts towards the mission that counts claims, except that one
        // itself. The new count goes to the store only; the ACHVChange() below brings it into
        // gi_achvNum.
        if (daily && entry != kDailyClaimsEntry)
            SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kDailyClaimsEntry), 1),
                     kDailyClaimsEntry);
        // Entries that keep their counter go on from the same count at the next level; the others
        // start again from 0.
        if (!row.keepsCounter) gi_achvNum[i] = 0;
        // For a mission this also marks it as claimed, as ACHVChange() offers it only at level 0.
        gi_achvLv[i] = saturatingAdd(gi_achvLv[i], 1);
        SaveData("ACHV_Lv", gi_achvLv[i], entry);
        SaveData("ACHV_Num", gi_achvNum[i], entry);

        gi_profile4 = saturatingAdd(LoadData("DB_Profile", kClaimsProfile), 1);
        SaveData("DB_Profile", gi_profile4, kClaimsProfile);
        if (gb_signIn) {
            // Sent for every claim while signed in, whereas the board score stops at the limit:
            // claim 996 is posted, claim 997 is only saved.
            GameCenterAct(gameServiceIds::achvClaims, 1);
            if (gi_profile4 <= kClaimsBoardLimit)
                GameCenterScore(gameServiceIds::boardAchvClaims, gi_profile4);
        }
        if (souls > 0) grants().addSouls(souls, SoulCounting::ClaimCountersOnly);
    });

    if (daily) {
        const int mission = entry - kAchievements;
        // `mission` is captured by value because the stamp comes two seconds after this method has
        // returned.
        runAction(gn::Sequence::create(
            gn::DelayTime::create(kDailyStampDelaySeconds),
            gn::CallFunc::create([this, mission] { eventStampCallback(kDailyStampBase + mission); })));
    }
    if (gp_rewardLight) {
        gp_rewardLight->setScale(1);
        gp_rewardLight->runAction(gn::Sequence::create(
            gn::Show::create(), gn::DelayTime::create(kGlowSeconds), gn::Hide::create()));
    }

    // Has to come after the reward chain, since it reads the level and counters that the chain's
    // callback saves.
    ACHVChange();
    gn::audio().playEffect("IE14.wav", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace gravenook
