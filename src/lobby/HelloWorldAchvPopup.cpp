// The achievement and daily-mission popup: its frame, its two pages and their tabs, and the
// daily missions started over on a new day.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/AchievementTable.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <cstddef>

namespace gravenook {
namespace {

using H = HelloWorld;

constexpr float kCaptionSize = 20;
constexpr float kClockSize = 23;
constexpr int kFrontZ = 5;
constexpr int kNewDayIndex = 0;  // "DB_Day" index 0: set by the title on a new day
constexpr gn::Vec2 kLeftTab{569, 549};
constexpr gn::Vec2 kRightTab{755, 549};

// The frame, shared in look with the free-video popup, the clock, the tabs' captions and the
// close button.
constexpr auto kFrame = std::to_array<ScreenRow>({
    kPopupLeftHalf,
    kPopupRightHalf,
    kPopupTopBar,
    kPopupBottomBar,
    popupFrame("Main_Achv_Out.png", {279, 565}),
    popupCaption(textSlot("Menu", 6), kCaptionSize, {279, 543}),
});
// The day's clock: its text is set as the day runs.
constexpr LabelRow kClock = lobbyCaption(kClockSize, {398, 549}, kFrontZ);
constexpr auto kTabCaptions = std::to_array<ScreenRow>({
    popupCaption(textSlot("DayAchvName", 1), kCaptionSize, kLeftTab, kFrontZ),
    popupCaption(textSlot("DayAchvName", 2), kCaptionSize, kRightTab, kFrontZ),
    closeButton({895, 574}, kPopupZ, H::tagClose),
});
// On each page the tab of the page on show is a plain picture, the other one a button.
constexpr auto kDayMissionTabs = std::to_array<ScreenRow>({
    popupFrame("Achv_Mission_Out.png", kLeftTab),
    popupButton("Achv_Mission_In.png", "Achv_Mission_Out.png", kRightTab, H::tagAchvPage),
});
constexpr auto kAchvTabs = std::to_array<ScreenRow>({
    popupFrame("Achv_Mission_Out.png", kRightTab),
    popupButton("Achv_Mission_In.png", "Achv_Mission_Out.png", kLeftTab, H::tagDayMissionPage),
});
constexpr auto kClockFrame = std::to_array<ScreenRow>({popupFrame("Main_MissionTime.png", {398, 555})});

gn::Layer* addPage(HelloWorld& lobby, gn::Layer* popup, std::span<const ScreenRow> tabs, bool shown) {
    gn::Layer* page = gn::Layer::create();
    page->setPosition({0, 0});
    page->setVisible(shown);
    popup->addChild(page, kPopupZ);
    addPopupChildren(lobby, page, tabs);
    return page;
}

}  // namespace

void HelloWorld::initAchvPopup() {
    gn::Layer* popup = buildPopup(*this, kFrame);
    gp_achvPopup = popup;

    gp_missionTime = addLabel(popup, kClock, "00 : 00", gi_fontIndex);
    addPopupChildren(*this, popup, kTabCaptions);

    gp_dayMissionPage = addPage(*this, popup, kDayMissionTabs, true);
    gp_achvPage = addPage(*this, popup, kAchvTabs, false);
    addPopupChildren(*this, popup, kClockFrame);
}

void HelloWorld::dayMissionReset() {
    if (LoadData("DB_Day", kNewDayIndex) == 1) {
        for (int entry = kFirstDailyEntry; entry <= kAchvEntries; ++entry) {
            SaveData("ACHV_Lv", 0, entry);
            SaveData("ACHV_Num", 0, entry);
        }
        for (const auto& stamp : gp_dayMissionStamp)
            if (stamp) stamp->setVisible(false);
        // The lists were built from yesterday's counters: they show today's from the start.
        ACHVChange();
        return;
    }
    for (std::size_t mission = 0; mission < gp_dayMissionStamp.size(); ++mission) {
        const int entry = kFirstDailyEntry + static_cast<int>(mission);
        if (gp_dayMissionStamp[mission] && LoadData("ACHV_Lv", entry) > 0)
            gp_dayMissionStamp[mission]->setVisible(true);
    }
}

}  // namespace gravenook
