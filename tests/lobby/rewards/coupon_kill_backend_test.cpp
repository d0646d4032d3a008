// An online coupon killed while it is redeemed against the local backend (scripts/backend.sh): a
// child process on a real store confirms a mapped code and is killed a moment later, anywhere
// on the look-up, the use and the payment. Its reward is never left in part; and the game
// started again on what the kill left redeems the code at most once more, so nothing is paid
// twice.
#include "lobby/rewards/OnlineBackendTestSupport.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Label.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/KillDuringRounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

constexpr const char* kCode = "NOOK45";  // a six-character code: the class "coupon2"

class CouponKillTest : public OnlineBackendTest {
protected:
    // The reward of "coupon2": diamonds, souls, third tickets and keys.
    static std::vector<int> purse() {
        return {load("DB_CASH"), load("DB_GOLD"), load("DB_Gotcha", 1), load("DB_KEY")};
    }

    void pointAtBackend() const {
        gn::settings().setString("backendBase", backend.base);
        gn::settings().setString("backendApplicationId", backend.applicationId);
        gn::settings().setString("backendRestApiKey", backend.restApiKey);
    }

    // In the child: round 1 opens its own store pointed at the backend, with a transport of its
    // own (the parent's worker thread is not in the child); round 2 confirms the code and runs
    // the game's frames until it is paid.
    void runRound(const std::string& path, HelloWorld& lobby, int round) {
        if (round == 1) {
            auto opened = gn::SqliteSettingsStore::open(path);
            if (!opened) ::_exit(2);
            (void)gn::installSettings(std::move(opened)).release();  // the fixture's `store`, left as is
            presetPlayer();
            pointAtBackend();
            // The inherited transport's worker does not exist here: it is left, never joined.
            (void)gn::HttpClient::shared().replaceTransport(std::make_unique<gn::CurlTransport>()).release();
            return;
        }
        lobby.gs_input = kCode;
        lobby.menuCallback(HelloWorld::tagCouponOk);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (load("DB_KEY") == 0 && std::chrono::steady_clock::now() < deadline) {
            engine.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(CouponKillTest, AKillWhileAnOnlineCouponIsRedeemedNeverLeavesItsRewardInPart) {
    constexpr int kKills = 12;
    constexpr std::chrono::milliseconds kDelayStep{4};
    const std::vector<int> unpaid{0, 0, 0, 0};
    const std::vector<int> whole{10, 50000, 3, 30};
    int paidBeforeTheKill = 0, paidAfterTheRestart = 0, spentUnpaid = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        const std::string id = backend.makeCoupon("coupon2");
        ASSERT_FALSE(id.empty()) << "scripts/backend.sh coupon coupon2";
        writeTextFile("translationGN_cpon2.json",
                      std::string(R"({"COUPON": {")") + kCode + R"(": ")" + id + R"("}})");
        newDevice();
        HelloWorld* lobby = freshLobby();
        gn::testing::TempFolder folder;
        const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_TRUE(gn::testing::killDuringRound(2, kDelayStep * kill, [&](int round) {
            runRound(path, *lobby, round);
        })) << "the child stopped on its own";

        auto reopened = gn::SqliteSettingsStore::open(path);
        ASSERT_NE(reopened, nullptr);
        auto recording = gn::installSettings(std::move(reopened));  // kept: the fixture's `store`
        const std::vector<int> found = purse();
        ASSERT_TRUE(found == unpaid || found == whole) << "a part of the reward";

        // The game again on what the kill left, the same code confirmed once more.
        presetPlayer();
        pointAtBackend();
        lobby = freshLobby();
        lobby->gs_input = kCode;
        lobby->menuCallback(HelloWorld::tagCouponOk);
        (void)waitUntil([&] { return purse() == whole || lobby->gp_couponLabel->getString() == "Menu27"; });
        engine.advanceSeconds(6);
        const std::vector<int> restarted = purse();
        if (found == whole) {
            EXPECT_EQ(restarted, whole) << "paid twice";
            ++paidBeforeTheKill;
        } else if (restarted == whole) {
            ++paidAfterTheRestart;
        } else {
            // The backend had taken the use when the kill came, before its reply was paid.
            EXPECT_EQ(restarted, unpaid);
            ++spentUnpaid;
        }
    }
    std::printf(
        "online coupon: %d kills, %d paid before the kill, %d unused and paid after the restart, "
        "%d used on the backend before its reply was paid\n",
        kKills, paidBeforeTheKill, paidAfterTheRestart, spentUnpaid);
}

}  // namespace
}  // namespace gravenook::test
