// Coupons run as a player would: the help page, the coupon popup, a code typed on its keys and
// confirmed. An offline code pays once and answers "Menu27" on the second confirmation; a run
// against the local backend types a mapped online code and is paid.
#include "lobby/CouponKeys.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/LocalBackend.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr int kFirstKeyFrame = 40;
constexpr int kFramesPerKey = 3;

// The help page opened, the coupon popup from it, `code` typed on the keys and confirmed; the
// confirm comes at the returned frame.
int typeAndConfirm(const std::string& code, std::string& script) {
    script +=
        "30 tap 52 51     # the help page\n"
        "35 tap 292 110   # the coupon button\n";
    int frame = kFirstKeyFrame;
    for (const char c : code) {
        for (const CouponKey& key : kCouponKeys) {
            if (key.character != c) continue;
            const gn::Vec2 at = couponKeyPosition(key);
            script += std::to_string(frame) + " tap " + std::to_string(static_cast<int>(at.x)) + " " +
                      std::to_string(static_cast<int>(at.y)) + "\n";
            frame += kFramesPerKey;
        }
    }
    script += std::to_string(frame) + " tap 862 495   # confirm\n";
    return frame;
}

class HeadlessCouponTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, const std::string& script) {
        return gn::testing::runHeadless(folder_,
                                        {.data = folder_.file("data"),
                                         .frames = frames,
                                         .args = {"--set", "timeServiceBase=none", "--scene", "lobby"},
                                         .script = script});
    }
    int load(const std::string& name, int index = 0) const {
        auto store = gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                                   gn::SqliteSettingsStore::kDefaultFileName);
        return store ? SaveStore(*store).load(name, index, 0) : -1;
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessCouponTest, AnOfflineCodeTypedOnTheKeysPaysOnceAndThenAnswersMenu27) {
    std::string script;
    const int confirmed = typeAndConfirm("STANDINCODEA", script);
    script += std::to_string(confirmed + 150) + " tap 862 495   # confirm again\n";
    const gn::testing::ProgramRun first = run(confirmed + 400, script);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(load("DB_CASH"), 20);
    EXPECT_EQ(load("DB_Gotcha"), 5);
    EXPECT_EQ(load("DB_CP", 1), 1);

    // The next run on the same save: the code is spent.
    std::string again;
    const int confirmedAgain = typeAndConfirm("STANDINCODEA", again);
    const gn::testing::ProgramRun second = run(confirmedAgain + 300, again);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(load("DB_CASH"), 20);
    EXPECT_EQ(load("DB_Gotcha"), 5);
}

class HeadlessOnlineCouponTest : public gn::testing::LocalBackendTest {
protected:
    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessOnlineCouponTest, AMappedOnlineCodeTypedOnTheKeysIsPaid) {
    const std::string id = backend.makeCoupon("coupon2");
    ASSERT_FALSE(id.empty());
    const std::string maps = folder_.file("maps");
    std::filesystem::create_directories(maps);
    std::ofstream(maps + "/translationGN_cpon2.json") << R"({"COUPON": {"XYZ789": ")" << id << R"("}})";

    std::string script;
    typeAndConfirm("XYZ789", script);
    const std::string data = folder_.file("data") + "/";
    std::filesystem::create_directories(data);
    // Each headless frame waits for the replies of the requests sent before it: the run needs
    // only the frames of its taps and of the two replies.
    std::vector<std::string> args{"--scene", "lobby"};
    const std::vector<std::string> settings = backend.programSettings();
    args.insert(args.end(), settings.begin(), settings.end());
    const gn::testing::ProgramRun paid =
        gn::testing::runHeadless(folder_, {.data = data,
                                           .frames = 600,
                                           .args = args,
                                           .script = script,
                                           .assets = {maps, gn::testing::kStandInAssets}});
    ASSERT_EQ(paid.exitCode, 0) << paid.output;
    EXPECT_NE(paid.output.find("ObjectId = " + id), std::string::npos) << paid.output;
    auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_EQ(save.load("DB_CASH", 0, 0), 10);
    EXPECT_EQ(save.load("DB_GOLD", 0, 0), 50000);
    EXPECT_EQ(save.load("DB_Gotcha", 1, 0), 3);
    EXPECT_EQ(save.load("DB_KEY", 0, 0), 30);
}

}  // namespace
}  // namespace gravenook
