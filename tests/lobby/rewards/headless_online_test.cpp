// The program run as players would against the local backend: the first types an e-mail and a
// password into the account popup and signs up, later returns to the lobby from the records
// screen (which saves the progress online again); a second, on a fresh data folder, logs in and
// ends with the first one's progress in its store.
#include "lobby/rewards/OnlineRecord.h"
#include "platform/json/Json.h"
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

constexpr const char* kProgram = GRAVENOOK_BINARY_DIR "/gravenook";
constexpr const char* kStandInAssets = GRAVENOOK_BINARY_DIR "/assets";
constexpr const char* kSavedLine = "1111111111111111111111111111111111";
constexpr const char* kPassword = "e2e pass 1";
// Headless frames are not paced: a run lasts long enough in frames for the backend's replies.
constexpr const char* kLongRun = "60000";

class HeadlessOnlineTest : public gn::testing::LocalBackendTest {
protected:
    std::string dataFolder(const std::string& name) {
        const std::string data = folder_.file(name) + "/";
        std::filesystem::create_directories(data);
        return data;
    }

    static std::unique_ptr<gn::SqliteSettingsStore> open(const std::string& data) {
        return gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
    }

    gn::testing::ProgramRun run(const std::string& data, const std::string& scene,
                                const std::string& script) {
        const std::string input = folder_.file(scene + "-input.txt");
        std::ofstream(input) << script;
        return gn::testing::runProgram(
            kProgram,
            {"--headless", "--frames", kLongRun, "--assets", kStandInAssets, "--data", data, "--input", input,
             "--set", "timeServiceBase=none", "--set", "backendBase=" + backend.base, "--set",
             "backendApplicationId=" + backend.applicationId, "--set",
             "backendRestApiKey=" + backend.restApiKey, "--scene", scene},
            folder_.file("output.txt"));
    }

    // The account popup opened, the two boxes typed into, then the button at `button` pressed.
    static std::string accountScript(const std::string& email, const char* button) {
        return "30 tap 60 437      # the account button\n"
               "35 tap 512 346     # the e-mail box\n"
               "36 type " +
               email +
               "\n"
               "40 tap 512 275     # the password box\n"
               "41 type " +
               kPassword +
               "\n"
               "45 tap " +
               button + "\n";
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessOnlineTest, ASignUpOnOneDeviceIsRestoredByALoginOnAnother) {
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    const std::string first = dataFolder("first");
    {
        auto store = open(first);
        ASSERT_NE(store, nullptr);
        const SaveStore save(*store);
        save.save("DB_Lv", 4, 1, 0);
        save.save("DB_Lv", 2, 3, 0);
        save.save("DB_Upgrade", 6, 2, 3);
        ASSERT_TRUE(store->flush());
    }
    const gn::testing::ProgramRun signUp = run(first, "lobby", accountScript(email, "768 309   # sign up"));
    ASSERT_EQ(signUp.exitCode, 0) << signUp.output;
    EXPECT_NE(signUp.output.find(kSavedLine), std::string::npos) << signUp.output;
    EXPECT_EQ(signUp.output.find(kPassword), std::string::npos) << "the password reaches no log";

    // Progress made elsewhere goes online when the player returns to the lobby.
    {
        auto store = open(first);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->getBool("Login"));
        SaveStore(*store).save("DB_CASH", 99, 0, 0);
        ASSERT_TRUE(store->flush());
    }
    const gn::testing::ProgramRun back = run(first, "records", "30 key back\n");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find(kSavedLine), std::string::npos) << back.output;

    const std::string second = dataFolder("second");
    const gn::testing::ProgramRun login = run(second, "lobby", accountScript(email, "889 309   # log in"));
    ASSERT_EQ(login.exitCode, 0) << login.output;
    EXPECT_NE(login.output.find("END"), std::string::npos) << login.output;
    EXPECT_EQ(login.output.find(kPassword), std::string::npos);

    auto firstStore = open(first);
    auto secondStore = open(second);
    ASSERT_NE(firstStore, nullptr);
    ASSERT_NE(secondStore, nullptr);
    EXPECT_TRUE(secondStore->getBool("Login"));
    EXPECT_EQ(SaveStore(*secondStore).load("DB_CASH", 0, 0), 99);
    EXPECT_EQ(buildOnlineRecord(SaveStore(*secondStore), *secondStore),
              buildOnlineRecord(SaveStore(*firstStore), *firstStore));
}

}  // namespace
}  // namespace gravenook
