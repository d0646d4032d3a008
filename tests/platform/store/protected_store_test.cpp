/*
 * Exercises the file-backed secret store against real files in a temporary folder. Most checks
 * write through one store and read through another opened on the same path, so the value has to
 * come from the file and not from memory. Other tests put something unsuitable at that path first
 * and check whether open() repairs it, starts empty or returns null. Captured log text is searched
 * as well, since a problem must be reported without showing a secret.
 */
#include "platform/store/ProtectedStore.h"
#include "support/NamedPipe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace gn {
namespace {

using testing::LogCapture;
using testing::NamedPipe;
using testing::permissionsOf;
using testing::TempFolder;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileProtectedStore, SecretsRoundTripOwnerOnlyAndNeverLogged) {
    // The explicit length keeps the bytes after the embedded zero, where a plain C string would
    // end. The 13 also counts the literal's closing zero, so the value itself ends in a zero byte.
    const std::string password("pa ss\n\xff\0word", 13);  // any bytes a player can type, and more
    TempFolder folder;
    const std::string path = folder.file(FileProtectedStore::kDefaultFileName);
    LogCapture log;
    const mode_t previousMask = ::umask(0);  // the file is owner-only whatever the umask allows
    {
        auto store = FileProtectedStore::open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->get("Ps"), "");
        ASSERT_TRUE(store->put("Ps", password));
        ASSERT_TRUE(store->put("SessionToken", "r:token"));
        ASSERT_TRUE(store->put("SessionToken", "r:newer"));
        EXPECT_EQ(store->get("Ps"), password);
    }
    ::umask(previousMask);
    EXPECT_EQ(permissionsOf(path), 0600u);
    EXPECT_EQ(fileText(path).find("pa ss"), std::string::npos);

    auto reopened = FileProtectedStore::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->get("Ps"), password);
    EXPECT_EQ(reopened->get("SessionToken"), "r:newer");
    ASSERT_TRUE(reopened->remove("Ps"));
    // Removing a key that was never stored counts as success.
    ASSERT_TRUE(reopened->remove("never stored"));
    // Closed first, so the two opens below can only see what the removal left in the file.
    reopened.reset();
    EXPECT_EQ(FileProtectedStore::open(path)->get("Ps"), "");
    EXPECT_EQ(FileProtectedStore::open(path)->get("SessionToken"), "r:newer");

    EXPECT_EQ(log.all().find("pa ss"), std::string::npos);
    // The search is case sensitive: it finds the value "r:token" but not the key name
    // SessionToken.
    EXPECT_EQ(log.all().find("token"), std::string::npos);
}

TEST(FileProtectedStore, LooserFileIsSetBackToOwnerOnly) {
    TempFolder folder;
    const std::string path = folder.file(FileProtectedStore::kDefaultFileName);
    ASSERT_TRUE(FileProtectedStore::open(path)->put("Ps", "secret"));
    // Opens the file to group and others, as a copy or a restore might; the next open has to
    // tighten it.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    LogCapture log;
    auto store = FileProtectedStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(permissionsOf(path), 0600u);
    EXPECT_EQ(store->get("Ps"), "secret");
    // Exactly one line: the change of permissions is reported, once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.all().find("secret"), std::string::npos);
}

TEST(FileProtectedStore, DamagedFileReadsEmptyAndIsReplacedByTheNextPut) {
    TempFolder folder;
    const std::string path = folder.file(FileProtectedStore::kDefaultFileName);
    std::ofstream(path) << "gravenook-protected 1\nzz not hex\n";
    // Set to owner-only so that the one log line expected below is about the damage and not about
    // loose permissions.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    LogCapture log;
    auto store = FileProtectedStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get("Ps"), "");
    EXPECT_EQ(log.lines().size(), 1u);
    // A damaged file must not block the store for good: this put has to replace it with one that a
    // new store can read.
    ASSERT_TRUE(store->put("Ps", "fresh"));
    EXPECT_EQ(FileProtectedStore::open(path)->get("Ps"), "fresh");
}

TEST(FileProtectedStore, RefusesToFollowALinkInPlaceOfItsFile) {
    TempFolder folder;
    const std::string elsewhere = folder.file("elsewhere");
    std::ofstream(elsewhere) << "someone else's file";
    const std::string path = folder.file(FileProtectedStore::kDefaultFileName);
    ASSERT_EQ(::symlink(elsewhere.c_str(), path.c_str()), 0);
    LogCapture log;
    EXPECT_EQ(FileProtectedStore::open(path), nullptr);
    // The link's target must be unchanged, so the refusal has to come before anything is written
    // through the link.
    EXPECT_EQ(fileText(elsewhere), "someone else's file");
    EXPECT_NE(log.all().find("is a symbolic link"), std::string::npos) << log.all();
}

TEST(FileProtectedStore, ANamedPipeInPlaceOfItsFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    NamedPipe pipe(folder.file(FileProtectedStore::kDefaultFileName));
    ASSERT_TRUE(pipe.made());
    LogCapture log;
    std::unique_ptr<FileProtectedStore> store;
    // Opening a pipe for reading normally blocks until a writer appears, and none does here. The
    // time limit turns such a hang into a failed check, and the store is handed out through the
    // captured pointer.
    EXPECT_TRUE(pipe.returnsWithin(std::chrono::seconds(5), [&] {
        store = FileProtectedStore::open(pipe.path());
    })) << "the open waited for a writer on the pipe";
    EXPECT_EQ(store, nullptr);
    EXPECT_NE(log.all().find("is a named pipe"), std::string::npos) << log.all();
}

TEST(FileProtectedStore, FailedWriteReportsFalseAndKeepsThePreviousValue) {
    TempFolder folder;
    LogCapture log;
    // The parent folders do not exist, so opening finds no file and succeeds, while the put has
    // nowhere to write.
    auto store = FileProtectedStore::open(folder.file("missing/folder/protected.dat"));
    ASSERT_NE(store, nullptr);  // no file yet is an empty store
    EXPECT_FALSE(store->put("Ps", "secret"));
    // The refused value must not linger in memory either, or the run would read back a secret that
    // was not saved.
    EXPECT_EQ(store->get("Ps"), "");
    EXPECT_EQ(log.all().find("secret"), std::string::npos);
}

TEST(ProtectedStoreAccessor, MemoryStoreUntilOneIsInstalled) {
    // Installing returns the store that was there before. It is kept and put back at the end, so
    // other tests in this process find the accessor as it was.
    auto previous = installProtectedStore(std::make_unique<MemoryProtectedStore>());
    ASSERT_TRUE(protectedStore().put("Ps", "x"));
    EXPECT_EQ(protectedStore().get("Ps"), "x");
    ASSERT_TRUE(protectedStore().remove("Ps"));
    EXPECT_EQ(protectedStore().get("Ps"), "");
    installProtectedStore(std::move(previous));
}

}  // namespace
}  // namespace gn
