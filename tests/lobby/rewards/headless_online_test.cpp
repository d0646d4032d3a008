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
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook {
namespace {

constexpr const char* kSavedLine = "1111111111111111111111111111111111";
constexpr const char* kPassword = "e2e pass 1";
// A headless frame waits for the replies of the requests sent before it, so a run needs only
// the frames its screens take: the taps, a reply a frame, and the lobby built anew.
constexpr int kRunFrames = 400;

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

    gn::testing::ProgramRun run(const std::string& data, const std::string& scene, const std::string& script,
                                std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--scene", scene};
        const std::vector<std::string> settings = backend.programSettings();
        args.insert(args.end(), settings.begin(), settings.end());
        args.insert(args.end(), more.begin(), more.end());
        return gn::testing::runHeadless(folder_,
                                        {.data = data, .frames = kRunFrames, .args = args, .script = script});
    }

    // Every row of a data folder's settings file, one "key type value" line each, by key.
    static std::string settingsRows(const std::string& data, std::string_view leaveOut) {
        sqlite3* db = nullptr;
        std::string rows;
        const std::string path = data + gn::SqliteSettingsStore::kDefaultFileName;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            (void)sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM settings ORDER BY key", -1,
                                     &select, nullptr);
            while (select && sqlite3_step(select) == SQLITE_ROW) {
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                if (key == leaveOut) continue;
                rows += key + " " + std::to_string(sqlite3_column_int(select, 1)) + " " +
                        reinterpret_cast<const char*>(sqlite3_column_text(select, 2)) + "\n";
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return rows;
    }
    static std::string fileText(const std::string& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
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

// Each frame waits for the replies of the requests sent before it, so the network's speed does
// not move a completion from one frame to another: the same login on the same data runs alike.
TEST_F(HeadlessOnlineTest, TheSameLoginOnTheSameDataRunsTheSameFramesTwice) {
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    const std::string first = dataFolder("first");
    const gn::testing::ProgramRun signUp = run(first, "lobby", accountScript(email, "768 309   # sign up"));
    ASSERT_EQ(signUp.exitCode, 0) << signUp.output;
    ASSERT_NE(signUp.output.find(kSavedLine), std::string::npos) << signUp.output;

    std::vector<std::string> logs;
    std::vector<std::string> settings;
    for (const char* name : {"login-a", "login-b"}) {
        const std::string data = dataFolder(name);
        const std::string log = folder_.file(std::string(name) + ".log");
        // A screenshot late in the run, so a reply that came a frame later would show in it too.
        const gn::testing::ProgramRun login =
            run(data, "lobby", accountScript(email, "889 309   # log in"), {"--seed", "7", "--log", log});
        ASSERT_EQ(login.exitCode, 0) << login.output;
        ASSERT_NE(login.output.find("END"), std::string::npos) << "restored: " << login.output;
        logs.push_back(fileText(log));
        // The session token is the backend's new one at every login; everything else is the run's.
        settings.push_back(settingsRows(data, "Session"));
    }
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_FALSE(settings[0].empty());
    EXPECT_EQ(settings[0], settings[1]);
}

}  // namespace
}  // namespace gravenook
