// The free-video rewards: three rows, each showing a video and leaving a code in the free-reward
// mailbox, which is paid one second later; a paid row rests for its cooldown, whose end is kept
// in plain settings as a second of the month, and the third row's rest is also the battles'
// experience bonus. Two one-second timers show the cooldowns and the bonus time.
#include "grants/OutsideAddresses.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyClock.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/FreeVideoRows.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Sharing.h"
#include "platform/services/VideoAds.h"
#include "platform/store/SettingsStore.h"
#include "shell/NodeState.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kPayDelaySeconds = 1.0f;
constexpr float kTimerSeconds = 1.0f;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kLobbyMusic = "BGM001.ogg";

const FreeRow& freeRow(int row) {
    return kFreeRowTable[static_cast<std::size_t>(row - 1)];
}

// "mm:ss", the minutes not wrapped at an hour.
std::string minutesAndSeconds(int minutes, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

// "mm:ss" from a minute on, the bare seconds below it.
std::string bonusTimeText(int left) {
    const int minutes = left / kSecondsPerMinute;
    if (minutes >= 1) return minutesAndSeconds(minutes, left - minutes * kSecondsPerMinute);
    return std::to_string(left % kSecondsPerMinute);
}

void leaveCode(int row, int code) {
    gn::SettingsStore& plain = gn::settings();
    plain.setInt(kFreeRewardMailboxKey, code);
    flushSettings(plain, "HelloWorld");
    gn::analytics().sendEvent(std::string(kFreeEventCategory), std::string(freeRow(row).action),
                              std::to_string(code), 1);
}

}  // namespace

void HelloWorld::freeStampCallback(int row) {
    playClick();
    gn::engineLog("freeStampCallback = %d", row);
    if (row < 1 || row > kFreeVideoRows) return;
    const FreeRow& spec = freeRow(row);
    const bool ready = gi_time_second[static_cast<std::size_t>(row - 1)] <= 0;
    gn::VideoAds& videos = gn::videoAds();
    if (spec.video == FreeVideo::Placement) {
        // The placement is shown during the rest too; only a ready row leaves its code.
        videos.showPlacement(std::string(kPlacementName));
        if (ready) leaveCode(row, spec.code);
    } else if (ready && videos.canShowVideo()) {
        videos.showVideo();
        leaveCode(row, spec.code);
    }
    // Whatever was shown, the mailbox is paid a second later: a code left earlier is paid too.
    runAction(gn::Sequence::create(gn::DelayTime::create(kPayDelaySeconds),
                                   gn::CallFunc::create([this, row] { freeStampEnd(row); })));
}

void HelloWorld::freeStampEnd(int row) {
    if (row < 1 || row > kFreeVideoRows) return;
    // The code is taken, paid and its row's rest started in one batch of the store: a kill
    // keeps the code for the next press, or all of what it pays with the rest it starts.
    grants().inOneBatch([this, row] {
        gn::SettingsStore& plain = gn::settings();
        // Taken and cleared in one step: a code the platform leaves meanwhile waits for the next
        // press, never lost and never paid twice.
        const int code = plain.takeInt(kFreeRewardMailboxKey);
        switch (freeCodeKind(code)) {
            case FreeCodeKind::Diamonds:
                runRewardChain({RewardGrant{"DB_CASH", code}});
                break;
            case FreeCodeKind::Souls:
                if (freeRow(row).video == FreeVideo::Placement) {
                    // The placement's own souls are shown on their own and reported to nobody.
                    showSingleReward(gp_rewardSoul.get(), code);
                    grants().addSouls(code, SoulCounting::CountersUnreported);
                } else {
                    runRewardChain({RewardGrant{"DB_SOUL", code}});
                }
                break;
            case FreeCodeKind::StorePage1:
                openPage(WebPage::PromotedApp1);
                break;
            case FreeCodeKind::StorePage2:
                openPage(WebPage::PromotedApp2);
                break;
            case FreeCodeKind::Share:
                gn::sharing().share({gs_text[textSlot("FaceBook", 1)],
                                     gs_text[textSlot("FaceBook", 2)],
                                     gs_text[textSlot("FaceBook", 3)],
                                     {},
                                     {}});
                break;
            case FreeCodeKind::CooldownOnly:
            case FreeCodeKind::Nothing:
                break;
        }

        if (code == kShareCode && plain.getInt(kShareAllowanceKey) <= kShareBonusLimit) {
            // The share's diamonds are paid a second later, and they start the row's rest.
            plain.setInt(kFreeRewardMailboxKey, kShareBonusCode);
            flushSettings(plain, "HelloWorld");
            runAction(gn::Sequence::create(gn::DelayTime::create(kPayDelaySeconds),
                                           gn::CallFunc::create([this, row] { freeStampEnd(row); })));
            return;
        }
        if (!startsCooldown(code)) return;

        const gn::LocalTime now = gn::device().localTime();
        const int cooldown = freeRow(row).cooldownSeconds;
        plain.setInt(kCooldownYearKey, now.year);
        plain.setInt(kCooldownMonthKey, now.month);
        plain.setInt(kCooldownEndKeys[static_cast<std::size_t>(row - 1)], secondOfMonth(now) + cooldown);
        flushSettings(plain, "HelloWorld");
        gi_time_second[static_cast<std::size_t>(row - 1)] = cooldown;
        setShown(gp_freeNotice.get(), false);
        unschedule(&HelloWorld::freeVidioTime);
        schedule(&HelloWorld::freeVidioTime, kTimerSeconds);
        if (row == kBonusRow) {
            plain.setBool(kVideoExpBonusKey, true);
            setShown(gp_expBonus.get(), true);
            schedule(&HelloWorld::freeVidioTimeEXP, kTimerSeconds);
        }
    });
}

void HelloWorld::freeVidioTime(float /*elapsed*/) {
    static constexpr const char* kLogLines[] = {"freeVidioTime1 = %d", "freeVidioTime2 = %d",
                                                "freeVidioTime3 = %d"};
    // Never held at 0: a ready row goes on counting below it.
    for (std::size_t slot = 0; slot < gi_time_second.size(); ++slot) {
        gi_time_second[slot] = saturatingAdd(gi_time_second[slot], -1);
        gn::engineLog(kLogLines[slot], gi_time_second[slot]);
    }
    const std::string& caption = gs_text[textSlot("Menu", 36)];
    for (std::size_t slot = 0; slot < gi_time_second.size(); ++slot) {
        const int left = gi_time_second[slot];
        gn::Label* label = gp_freeCaption[slot].get();
        if (left > 0) {
            if (label)
                label->setString(caption + " - " +
                                 minutesAndSeconds(left / kSecondsPerMinute, left % kSecondsPerMinute));
        } else {
            if (label) label->setString(caption);
            setShown(gp_freeNotice.get(), true);
        }
    }
}

void HelloWorld::freeVidioTimeEXP(float /*elapsed*/) {
    const int left = gi_time_second[kBonusRow - 1];
    if (left > 0) {
        if (gp_expBonusTime) gp_expBonusTime->setString(bonusTimeText(left));
        return;
    }
    unschedule(&HelloWorld::freeVidioTimeEXP);
    gn::SettingsStore& plain = gn::settings();
    plain.setBool(kVideoExpBonusKey, false);
    flushSettings(plain, "HelloWorld");
    if (gp_expBonusTime) gp_expBonusTime->setString({});
    setShown(gp_freeNotice.get(), true);
}

bool HelloWorld::readFreeCooldowns() {
    gn::SettingsStore& plain = gn::settings();
    const gn::LocalTime now = gn::device().localTime();
    const bool outdated =
        cooldownsOutdated(plain.getInt(kCooldownYearKey), plain.getInt(kCooldownMonthKey), now);
    for (std::size_t slot = 0; slot < gi_time_second.size(); ++slot)
        gi_time_second[slot] = outdated ? 0 : secondsUntil(plain.getInt(kCooldownEndKeys[slot]), now);
    return outdated;
}

void HelloWorld::restoreFreeCooldowns() {
    gn::SettingsStore& plain = gn::settings();
    const gn::LocalTime now = gn::device().localTime();
    (void)readFreeCooldowns();
    gn::engineLog("gi_time_second[2] = %d", gi_time_second[2]);
    if (gp_expBonusTime) gp_expBonusTime->setString(bonusTimeText(gi_time_second[kBonusRow - 1]));

    for (std::size_t slot = 0; slot + 1 < gi_time_second.size(); ++slot) {
        if (gi_time_second[slot] > 0) continue;
        gi_time_second[slot] = 0;
        setShown(gp_freeNotice.get(), true);
    }
    int& bonusLeft = gi_time_second[kBonusRow - 1];
    if (bonusLeft > 0) {
        plain.setBool(kVideoExpBonusKey, true);
        setShown(gp_expBonus.get(), true);
        schedule(&HelloWorld::freeVidioTimeEXP, kTimerSeconds);
    } else {
        bonusLeft = 0;
        plain.setBool(kVideoExpBonusKey, false);
        if (gp_expBonusTime) gp_expBonusTime->setString({});
        setShown(gp_freeNotice.get(), true);
    }

    // An end further ahead than a whole rest (the clock was set back) is brought back to one
    // rest from now; the seconds left keep their larger value until the popup next opens.
    for (std::size_t slot = 0; slot < gi_time_second.size(); ++slot) {
        const std::optional<int> end =
            clampedRestEnd(gi_time_second[slot], kFreeRowTable[slot].cooldownSeconds, now);
        if (!end) continue;
        plain.setInt(kCooldownYearKey, now.year);
        plain.setInt(kCooldownMonthKey, now.month);
        plain.setInt(kCooldownEndKeys[slot], *end);
    }
}

void HelloWorld::freeVidioEnd() {
    gn::engineLog("freeVidioEnd freeVidioEnd freeVidioEnd freeVidioEnd freeVidioEnd");
    // Called on the platform's thread: the music and the mailbox are the engine thread's.
    gn::bridge::runOnEngineThread([] {
        gn::audio().playBackgroundMusic(kLobbyMusic, true);
        // Flushed at once, so a kill right after the video keeps its souls for the next press.
        if (!gn::bridge::storeInt(kFreeRewardMailboxKey, kWatchedPlacementCode))
            gn::engineLog("freeVidioEnd: the free reward could not be flushed");
    });
}

}  // namespace gravenook

extern "C" void Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(void* /*environment*/,
                                                                                    void* /*caller*/,
                                                                                    bool /*watched*/) {
    // The service reports rewarded videos only, so every report pays, whatever its flag.
    gn::engineLog("VideoAdFinished1");
    gravenook::HelloWorld::freeVidioEnd();
}
