// The attendance board: the 28-day cycle as four rows of seven marks and the total of attendance
// days. On a day the title has flagged as new, the board pops up on its own and hands over to
// attendanceIn (rewards/Attendance.cpp), which pays the day; the same build picks today's
// daily-mission set and sends the automatic login of an active account. Otherwise the board
// opens only from the help page, as built, and pays nothing.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/AttendancePrizes.h"
#include "lobby/rewards/OnlineAccount.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr int kBoardZ = 4;
constexpr ImageRow kFrame{frame("Main_Attendance.png"), {570, 307}, kBoardZ, kCentreAnchor, 1.25f};
constexpr LabelRow kTotal = lobbyNumber(17, {262, 80}, kRightAnchor, kBoardZ);  // the total ends here
constexpr ButtonRow kClose = closeButton({1103, 565}, kBoardZ, HelloWorld::tagClose);
constexpr ImageRow kMark{.art = frame("Main_AttendanceCheck.png"), .z = kBoardZ, .hidden = true};
constexpr int kNewDay = 1;

// The pop-in of a new day; attendanceIn runs 0.7 s after it starts.
constexpr float kPopSeconds = 0.2f;
constexpr float kBeforePaySeconds = 0.3f;
constexpr float kAfterPaySeconds = 1.5f;

constexpr auto kCaptions = std::to_array<ScreenRow>({
    lobbyCaption(25, {142, 507}, kBoardZ, textSlot("Menu", 22)),
    lobbyCaption(25, {152, 435}, kBoardZ, textSlot("Menu", 23)),
    lobbyCaption(25, {103, 167}, kBoardZ, textSlot("Menu", 24)),
    lobbyCaption(22, {94, 82}, kBoardZ, textSlot("Menu", 25)),
});

std::string totalText(int days) {
    return safeFormat("%d Day", {days});
}

// The day's daily-mission set follows the parity of the attendance total.
int dailySet(int total) {
    const int set = total % 2 + 1;
    return set < 1 ? 1 : set;
}

}  // namespace

void HelloWorld::initAttendance() {
    gp_attendancePopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_attendancePopup->setPosition({0, 0});
    addChild(gp_attendancePopup.get(), kBoardZ);
    gp_attendancePopup->setVisible(false);
    gn::Node* board = gp_attendancePopup.get();

    (void)addImage(board, kFrame);
    gp_attendanceDay = gn::RefPtr<gn::Label>(addLabel(board, kTotal, {}, gi_fontIndex));
    (void)addButton(board, kClose, [this](int tag) { menuCallback(tag); });
    for (int n = 0; n < kAttendanceDays; ++n) {
        ImageRow mark = kMark;
        mark.position = {attendanceMarkX(n), attendanceMarkY(n)};
        gp_attendanceMark[static_cast<std::size_t>(n)] = gn::RefPtr<gn::Sprite>(addImage(board, mark));
    }
    const int position = attendancePosition(LoadData("DB_Day", 1));
    for (int n = 0; n < position; ++n) gp_attendanceMark[static_cast<std::size_t>(n)]->setVisible(true);

    const int pending = LoadData("DB_Day", 0);
    const int days = LoadData("DB_Day", 2);
    gp_attendanceDay->setString(totalText(days));
    if (pending == kNewDay) {
        gp_attendancePopup->runAction(gn::Sequence::create(
            gn::ScaleTo::create(kPopSeconds, 0.0f), gn::Show::create(),
            gn::ScaleTo::create(kPopSeconds, 1.0f), gn::DelayTime::create(kBeforePaySeconds),
            gn::CallFunc::create([this] { attendanceIn(); }), gn::DelayTime::create(kAfterPaySeconds)));
        // Today's total, as attendanceIn is about to store it.
        gp_attendanceDay->setString(totalText(saturatingAdd(days, 1)));
        gi_Wday = dailySet(saturatingAdd(LoadData("DB_Day", 2), 1));
        if (gn::settings().getBool(kLoginKey)) {
            gn::engineLog("setLoginData");
            setLoginData();
        }
    } else {
        gi_Wday = dailySet(days);
        gn::engineLog("gi_Wday = %d", gi_Wday);
    }

    addRows(board, kCaptions, popupRows(*this));
}

}  // namespace gravenook
