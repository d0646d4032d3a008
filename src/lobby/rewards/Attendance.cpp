// A new day's attendance: the day's mark pops onto the board, one diamond and the day's prize
// arrive on the reward panel, and the cycle moves on (after day 28 it starts again, while the
// total of attendance days keeps counting).
#include "lobby/HelloWorld.h"
#include "lobby/rewards/AttendancePrizes.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

namespace gravenook {
namespace {

constexpr float kMarkPopScale = 1.5f;
constexpr float kMarkGrowSeconds = 0.1f;
constexpr float kMarkSettleSeconds = 0.15f;

}  // namespace

void HelloWorld::attendanceIn() {
    const int day = attendancePosition(LoadData("DB_Day", 1)) + 1;
    gn::audio().playEffect("IE10.wav");
    if (gn::Sprite* mark = gp_attendanceMark[static_cast<std::size_t>(day - 1)].get())
        mark->runAction(gn::Sequence::create(gn::ScaleTo::create(kMarkGrowSeconds, kMarkPopScale),
                                             gn::Show::create(),
                                             gn::ScaleTo::create(kMarkSettleSeconds, 1.0f)));
    // The day moves on in one batch with its diamond and prize.
    const int position = day < kAttendanceDays ? day : 0;
    runRewardChain({kAttendanceDailyDiamond, kAttendancePrizes[static_cast<std::size_t>(day - 1)]}, [&] {
        gn::engineLog("attendance1 = %d", position);
        SaveData("DB_Day", 0, 0);
        SaveData("DB_Day", position, 1);
        SaveData("DB_Day", saturatingAdd(LoadData("DB_Day", 2), 1), 2);
    });
}

}  // namespace gravenook
