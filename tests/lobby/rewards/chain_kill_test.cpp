// Every reward chain of the lobby killed while it is paid: a child process on a real store puts
// the chain back unpaid, presses it, and is killed a moment into the press. After each kill the
// store holds either nothing paid and nothing spent, or all of it, never a part; and a lobby
// started again on that store pays nothing twice.
#include "lobby/LobbyClock.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/rewards/AchievementTable.h"
#include "lobby/rewards/Coupons.h"
#include "lobby/rewards/EventEntries.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SettingsKeys.h"
#include "support/KillDuringRounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

struct StoreKey {
    std::string_view name;
    int index;
};

struct ChainCase {
    const char* name;
    std::vector<StoreKey> watched;                  // the save-store values it spends and pays
    std::vector<std::string_view> plain;            // the plain settings it spends and starts
    std::function<void(gn::SettingsStore&)> reset;  // unspent, nothing paid
    std::function<void(HelloWorld&)> press;
};

void save(gn::SettingsStore& store, std::string_view name, int value, int index = 0) {
    SaveStore(store).save(name, value, index, 1);
}
void zero(gn::SettingsStore& store, const std::vector<StoreKey>& keys) {
    for (const StoreKey& key : keys) save(store, key.name, 0, key.index);
}

// The souls' counters and the purse, which several chains move.
const std::vector<StoreKey> kSoulKeys{{"DB_GOLD", 0}, {"ACHV_Num", 10}, {"DB_Profile", 9}};

std::vector<StoreKey> with(std::vector<StoreKey> keys, const std::vector<StoreKey>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

std::vector<ChainCase> chainCases() {
    const OfflineCoupon& coupon = kOfflineCoupons[19];  // the second hero, 30 diamonds, 80 keys
    const int couponFlag = coupon.flagIndex;
    const std::string code(coupon.code);
    const std::vector<StoreKey> couponKeys{
        {"DB_CP", couponFlag}, {"DB_Lv", 2}, {"ACHV_Num", 16}, {"DB_CASH", 0}, {"DB_KEY", 0}};
    const std::vector<StoreKey> dayKeys{{"DB_Day", 0}, {"DB_Day", 1}, {"DB_Day", 2}, {"DB_CASH", 0}};
    const std::vector<StoreKey> giftKeys =
        with({{"DB_Event2", 0}, {"DB_KEY", 0}, {"DB_Gotcha", 1}}, kSoulKeys);
    const std::vector<StoreKey> exchangeKeys{{"DB_Event2", 3}, {"DB_EventItem2", 1}, {"DB_CASH", 0}};
    const std::vector<StoreKey> videoKeys{{"DB_CASH", 0}};
    const std::vector<StoreKey> claimKeys = with({{"ACHV_Lv", 10}, {"DB_Profile", 4}}, kSoulKeys);
    const std::vector<StoreKey> dailyKeys =
        with({{"ACHV_Lv", 19}, {"ACHV_Num", 19}, {"ACHV_Num", 24}, {"DB_Profile", 4}}, kSoulKeys);
    const std::string_view videoRest = kCooldownEndKeys[0];

    return {
        {"offline coupon",
         couponKeys,
         {},
         [=](gn::SettingsStore& s) { zero(s, couponKeys); },
         [code](HelloWorld& lobby) {
             lobby.gs_input = code;
             lobby.getCuponData();
         }},
        {"attendance day",
         dayKeys,
         {},
         [=](gn::SettingsStore& s) {
             zero(s, dayKeys);
             save(s, "DB_Day", 1, 0);
             save(s, "DB_Day", 6, 1);
             save(s, "DB_Day", 9, 2);
         },
         [](HelloWorld& lobby) { lobby.attendanceIn(); }},
        {"stamp gift",
         giftKeys,
         {},
         [=](gn::SettingsStore& s) { zero(s, giftKeys); },
         [](HelloWorld& lobby) { lobby.eventCallback(1); }},
        {"stamp exchange",
         exchangeKeys,
         {},
         [=](gn::SettingsStore& s) {
             zero(s, exchangeKeys);
             save(s, "DB_EventItem2", kExchangeCost, 1);
         },
         [](HelloWorld& lobby) { lobby.eventCallback(4); }},
        {"free video",
         videoKeys,
         {kFreeRewardMailboxKey, videoRest},
         [=](gn::SettingsStore& s) {
             zero(s, videoKeys);
             s.setInt(kFreeRewardMailboxKey, 30);
             s.setInt(videoRest, 0);
         },
         [](HelloWorld& lobby) { lobby.freeStampEnd(1); }},
        {"achievement claim",
         claimKeys,
         {},
         [=](gn::SettingsStore& s) {
             zero(s, claimKeys);
             save(s, "ACHV_Num", 50'000, 10);
         },
         [](HelloWorld& lobby) {
             lobby.ACHVChange();  // the claim reads the row's tier from the screen
             lobby.achvCallback(kAchvTagBase + 10);
         }},
        {"daily-mission claim",
         dailyKeys,
         {},
         [=](gn::SettingsStore& s) {
             zero(s, dailyKeys);
             save(s, "ACHV_Num", 5000, 19);
         },
         [](HelloWorld& lobby) {
             lobby.ACHVChange();
             lobby.achvCallback(kAchvTagBase + 19);
         }},
    };
}

// What the case watches, as a store holds it.
std::vector<int> snapshot(gn::SettingsStore& store, const ChainCase& c) {
    std::vector<int> values;
    for (const StoreKey& key : c.watched) values.push_back(SaveStore(store).load(key.name, key.index, 1));
    for (const std::string_view key : c.plain) values.push_back(store.getInt(key));
    return values;
}

class ChainKillTest : public LobbyTest {
protected:
    // In the child: its own store, opened in the first round; round 1 puts the chain back
    // unpaid, round 2 presses it.
    void runRound(const std::string& path, const ChainCase& c, HelloWorld& lobby, int round) {
        if (!childStore_) {
            auto opened = gn::SqliteSettingsStore::open(path);
            if (!opened) ::_exit(2);
            childStore_ = opened.get();
            gn::installSettings(std::move(opened));
        }
        if (round == 1) {
            if (!childStore_->writeBatch([&] { c.reset(*childStore_); })) ::_exit(3);
        } else {
            c.press(lobby);
        }
    }

    gn::SettingsStore* childStore_ = nullptr;
};

TEST_F(ChainKillTest, AKillDuringAnyChainLeavesItUnpaidOrWholeAndARestartPaysNothingTwice) {
    constexpr int kKillsPerChain = 16;
    constexpr std::chrono::microseconds kDelayStep{25};
    for (const ChainCase& c : chainCases()) {
        SCOPED_TRACE(c.name);
        // The two states a kill may leave, worked out on the memory store.
        HelloWorld* lobby = enterFromTitle();
        c.reset(gn::settings());
        const std::vector<int> unpaid = snapshot(gn::settings(), c);
        c.press(*lobby);
        const std::vector<int> whole = snapshot(gn::settings(), c);
        ASSERT_NE(unpaid, whole) << "the press pays something";

        int nothing = 0;
        int all = 0;
        for (int kill = 0; kill < kKillsPerChain; ++kill) {
            SCOPED_TRACE(kill);
            lobby = enterFromTitle();
            gn::testing::TempFolder folder;
            const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
            ASSERT_TRUE(gn::testing::killDuringRound(2, kDelayStep * kill, [&](int round) {
                runRound(path, c, *lobby, round);
            })) << "the child stopped on its own";

            auto reopened = gn::SqliteSettingsStore::open(path);
            ASSERT_NE(reopened, nullptr);
            const std::vector<int> found = snapshot(*reopened, c);
            ASSERT_TRUE(found == unpaid || found == whole) << "a part of the chain";
            (found == whole ? all : nothing) += 1;

            // The game started again on what the kill left pays nothing twice.
            gn::installSettings(std::move(reopened));
            gn::settings().setInt("Language", 2);
            (void)enterFromTitle();
            engine.advanceSeconds(8);
            // (The lobby's start may clear a flag of its own, such as the event card's outside the
            // event; no reward rises.)
            const std::vector<int> restarted = snapshot(gn::settings(), c);
            bool noneRose = true;
            for (std::size_t i = 0; i < found.size(); ++i) noneRose = noneRose && restarted[i] <= found[i];
            EXPECT_TRUE(noneRose || (found == unpaid && restarted == whole))
                << "the restart paid again: " << testing::PrintToString(found) << " then "
                << testing::PrintToString(restarted);
            gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
            presetPlayer();
        }
        std::printf("%s: %d kills, %d left it unpaid, %d whole\n", c.name, kKillsPerChain, nothing, all);
    }
}

// Leaving the lobby while a chain is still on show keeps it whole, and nothing more is paid.
TEST_F(ChainKillTest, LeavingTheLobbyDuringAnyChainKeepsItWhole) {
    for (const ChainCase& c : chainCases()) {
        SCOPED_TRACE(c.name);
        HelloWorld* lobby = enterFromTitle();
        c.reset(gn::settings());
        c.press(*lobby);
        const std::vector<int> whole = snapshot(gn::settings(), c);
        engine.advanceSeconds(0.2);  // the first step is on show
        engine.runScene(gn::Scene::create());
        engine.advanceSeconds(8);
        EXPECT_EQ(snapshot(gn::settings(), c), whole);
    }
}

}  // namespace
}  // namespace gravenook::test
