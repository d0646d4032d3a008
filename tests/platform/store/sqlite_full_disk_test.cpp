// The store on a disk that fills up while the game runs, and is freed again.
//
// Each case runs in a child process, on one of two disks: a small file system of its own (a tmpfs
// mounted in a private mount namespace, where the test may mount one), or the temporary folder with
// a cap on the size any file may grow to (the kernel then refuses the write that would pass it, as
// a full disk does). Filling the first is writing a filler file until no room is left; filling the
// second is lowering the cap to nothing. Freeing undoes either.
#include "platform/store/SqliteSettingsStore.h"
#include "support/KillDuringRounds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace gn {
namespace {

using testing::LogCapture;
using testing::TempFolder;

enum class Disk { SmallFileSystem, FileSizeCap };

constexpr const char* kFiller = "filler";
// A value larger than the room a checkpoint of the log could give back on the full disk.
const std::string kLargeValue(20000, 'm');

std::string storePath(const std::string& folder) {
    return folder + "/" + SqliteSettingsStore::kDefaultFileName;
}

// In the child: makes `folder` the disk of `kind`; empty when it is ready, else why it cannot be.
std::string prepareDisk(Disk kind, const std::string& folder) {
    if (kind == Disk::FileSizeCap) {
        // Passing the cap would otherwise end the process instead of failing the write.
        ::signal(SIGXFSZ, SIG_IGN);
        return {};
    }
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no private mount namespace: ") + std::strerror(errno);
    // Nothing mounted here may reach the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the mounts cannot be made private: ") + std::strerror(errno);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
        return std::string("no tmpfs can be mounted: ") + std::strerror(errno);
    return {};
}

void fillDisk(Disk kind, const std::string& folder) {
    if (kind == Disk::FileSizeCap) {
        rlimit cap{};
        ::getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &cap);
        return;
    }
    const int filler = ::open((folder + "/" + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
}

void freeDisk(Disk kind, const std::string& folder) {
    if (kind == Disk::FileSizeCap) {
        rlimit cap{};
        ::getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = cap.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &cap);
        return;
    }
    ::unlink((folder + "/" + kFiller).c_str());
}

// Runs `body` in a child process on the prepared disk and returns what it reported: empty when
// everything held, else what did not; "skip: why" when the disk could not be made.
std::string inChild(Disk kind, const std::string& folder, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(fds[0]);
        const std::string problem = prepareDisk(kind, folder);
        const std::string report = problem.empty() ? body() : "skip: " + problem;
        if (::write(fds[1], report.data(), report.size()) < 0) ::_exit(3);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child did not finish: " + report;
    return report;
}

// The child's checks, gathered into its report.
class Checks {
public:
    void expect(bool held, const std::string& what) {
        if (!held) failures_ << what << "\n";
    }
    std::string report() const { return failures_.str(); }

private:
    std::ostringstream failures_;
};

int countLines(const LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find(fragment) != std::string::npos;
    return count;
}

constexpr const char* kNotKept = "this run's progress is not being kept";
constexpr const char* kKeptAgain = "takes writes again";

class FullDisk : public ::testing::TestWithParam<Disk> {
protected:
    void runInChild(const std::function<std::string(const std::string& folder)>& body) {
        ASSERT_FALSE(folder_.path().empty());
        const std::string report = inChild(GetParam(), folder_.path(), [&] { return body(folder_.path()); });
        if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
        EXPECT_EQ(report, "");
    }

    // A store that saved hero 1, name "nook" and gone 5, whose disk then filled up, with the
    // first changes since (hero 3, gone removed, a large mode) not flushed yet. Null when no
    // store opens.
    std::unique_ptr<SqliteSettingsStore> filledUpAfterASave(const std::string& folder, Checks& check) {
        auto store = SqliteSettingsStore::open(storePath(folder));
        if (!store) return nullptr;
        store->setInt("hero", 1);
        store->setString("name", "nook");
        store->setInt("gone", 5);
        check.expect(store->flush(), "a flush with room");
        fillDisk(GetParam(), folder);
        store->setInt("hero", 3);
        store->remove("gone");
        store->setString("mode", kLargeValue);
        return store;
    }

    // The store opened again on what the file holds; it must never have been set aside.
    static std::unique_ptr<SqliteSettingsStore> reopened(const std::string& folder, const LogCapture& log,
                                                         Checks& check) {
        auto store = SqliteSettingsStore::open(storePath(folder));
        check.expect(store != nullptr, "a store after reopening");
        check.expect(countLines(log, "moved it aside") == 0, "the file was never set aside:\n" + log.all());
        return store;
    }

    TempFolder folder_;
};

// Progress made while the disk is full is played with, said once to be unkept, and saved whole by
// the first flush after room was made.
TEST_P(FullDisk, ChangesMadeWhileFullStayInMemoryAndTheFirstFlushWithRoomKeepsThemAll) {
    runInChild([this](const std::string& folder) {
        Checks check;
        LogCapture log;
        auto store = filledUpAfterASave(folder, check);
        if (!store) return std::string("no store");
        check.expect(!store->flush(), "the flush on a full disk reports that nothing was kept");
        check.expect(store->isHoldingChanges(), "the store holds the changes");
        check.expect(!store->writeBatch([&] {
            store->setInt("diamonds", 40);
            store->setInt("hero", 4);
        }),
                     "a batch on a full disk reports that nothing was kept");
        check.expect(!store->flush(), "a second flush on the full disk");
        check.expect(store->getInt("hero") == 4 && store->getInt("diamonds") == 40,
                     "the run reads its changes back");
        check.expect(!store->contains("gone") && store->getString("name") == "nook",
                     "a removal made while full holds, and what was saved before reads through");
        check.expect(countLines(log, kNotKept) == 1, "one line says the progress is not kept:\n" + log.all());
        check.expect(
            log.all().find("full") != std::string::npos || log.all().find("I/O") != std::string::npos,
            "the line says why:\n" + log.all());

        freeDisk(GetParam(), folder);
        store->setInt("after", 7);
        check.expect(store->flush(), "the first flush once room was made");
        check.expect(!store->isHoldingChanges(), "the store is back on its file");
        check.expect(countLines(log, kKeptAgain) == 1, "one line says progress is kept again:\n" + log.all());
        store->setInt("later", 8);
        check.expect(store->flush(), "flushes go on as before");
        store.reset();

        if (auto file = reopened(folder, log, check)) {
            check.expect(file->getInt("hero") == 4 && file->getInt("diamonds") == 40 &&
                             file->getString("mode") == kLargeValue && file->getInt("after") == 7 &&
                             file->getInt("later") == 8 && !file->contains("gone") &&
                             file->getString("name") == "nook",
                         "the file holds the whole state of the run");
        }
        return check.report();
    });
}

TEST_P(FullDisk, ARunThatEndsWhileFullLeavesTheLastSaveWhole) {
    runInChild([this](const std::string& folder) {
        Checks check;
        LogCapture log;
        auto store = filledUpAfterASave(folder, check);
        if (!store) return std::string("no store");
        store.reset();  // the clean shutdown tries once more
        check.expect(countLines(log, "could not be written") == 1,
                     "the shutdown says what was lost:\n" + log.all());
        freeDisk(GetParam(), folder);

        if (auto file = reopened(folder, log, check)) {
            check.expect(file->getInt("hero") == 1 && file->getInt("gone") == 5 && !file->contains("mode"),
                         "the file holds its last save");
        }
        return check.report();
    });
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk, ::testing::Values(Disk::SmallFileSystem, Disk::FileSizeCap),
                         [](const ::testing::TestParamInfo<Disk>& disk) {
                             return disk.param == Disk::SmallFileSystem ? "SmallFileSystem" : "FileSizeCap";
                         });

// Killed in any round (the file capped from round 3, freed at round 6, when one commit writes
// what rounds 3 to 6 changed), the file holds the last round saved before it or that round itself,
// whole: never an unkept round, never a part of one. The cap stands for the full disk here, as a
// file system private to the child would vanish with it.
TEST(FullDiskKill, AKillInAnyRoundLeavesTheLastSavedRoundWhole) {
    constexpr int kFullFrom = 3;
    constexpr int kFreedAt = 6;
    const auto saves = [](int round) { return round < kFullFrom || round >= kFreedAt; };
    for (const int killAt : {2, 3, 4, 6, 7}) {
        for (const int delay : {0, 300, 3000}) {
            SCOPED_TRACE("killed " + std::to_string(delay) + " us into round " + std::to_string(killAt));
            TempFolder folder;
            const std::string path = storePath(folder.path());
            std::unique_ptr<SqliteSettingsStore> store;  // the child's
            ASSERT_TRUE(
                gn::testing::killDuringRound(killAt, std::chrono::microseconds(delay), [&](int round) {
                    if (round == 1) {
                        ::signal(SIGXFSZ, SIG_IGN);
                        store = SqliteSettingsStore::open(path);
                        if (!store) ::_exit(2);
                    }
                    if (round == kFullFrom) fillDisk(Disk::FileSizeCap, folder.path());
                    if (round == kFreedAt) freeDisk(Disk::FileSizeCap, folder.path());
                    store->setInt("first", round);
                    store->setString("pad", std::string(1500, static_cast<char>('a' + round)));
                    store->setInt("last", round);
                    if (round == kFullFrom + 1) store->setInt("held", round);  // only ever held in memory
                    (void)store->flush();
                }));

            auto reopened = SqliteSettingsStore::open(path);
            ASSERT_NE(reopened, nullptr);
            int lastSaved = 0;
            for (int round = 1; round < killAt; ++round) {
                if (saves(round)) lastSaved = round;
            }
            const int saved = reopened->getInt("first");
            EXPECT_TRUE(saved == lastSaved || (saved == killAt && saves(killAt))) << "round " << saved;
            EXPECT_EQ(reopened->getInt("last"), saved);
            // The commit that follows the freeing carries what was held, in the same commit.
            EXPECT_EQ(reopened->getInt("held"), saved >= kFreedAt ? kFullFrom + 1 : 0);
            if (saved > 0) {
                EXPECT_EQ(reopened->getString("pad"), std::string(1500, static_cast<char>('a' + saved)));
            }
        }
    }
}

}  // namespace
}  // namespace gn
