// A save on storage the player may read but not write: the store loads it, says once that the
// run's changes will not be kept, and never takes the readable file for a damaged one.
#include "platform/store/SqliteSettingsStore.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gn {
namespace {

using testing::LogCapture;
using testing::TempFolder;

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class ReadOnlySave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        // The unprivileged reader must get through the temporary folder to the save's.
        std::filesystem::permissions(temp_.path(), std::filesystem::perms(0755));
        std::filesystem::create_directory(folder_);
        path_ = folder_ + "/" + SqliteSettingsStore::kDefaultFileName;
    }
    void TearDown() override { testing::makeWritable(folder_); }

    TempFolder temp_;
    std::string folder_ = temp_.file("data");
    std::string path_;
};

// Exit codes of the child, one per step that can go wrong.
enum Step { kOk = 0, kNotOpened, kNotReadOnly, kProgressMissing, kWriteNotSeen, kBatchRefused, kLogLines };

TEST_F(ReadOnlySave, ALoadedSaveKeepsItsProgressForTheRunAndTheFileStaysAsItWas) {
    {
        auto store = SqliteSettingsStore::open(path_);
        ASSERT_NE(store, nullptr);
        store->setInt("DB_Story", 1);
        store->setString("name", "kept");
        ASSERT_TRUE(store->flush());
    }
    struct Case {
        const char* what;
        bool folderWritable;
        bool fileWritable;
    };
    for (const Case c :
         {Case{"a read-only folder and file", false, false}, Case{"a read-only file", true, false},
          Case{"a read-only folder with a writable file", false, true}}) {
        SCOPED_TRACE(c.what);
        testing::makeReadOnly(folder_);
        if (c.folderWritable) std::filesystem::permissions(folder_, std::filesystem::perms(0777));
        // Writable by everyone, so also by the unprivileged reader; SQLite still cannot make
        // its log beside it.
        if (c.fileWritable) std::filesystem::permissions(path_, std::filesystem::perms(0666));
        const std::string before = bytesOf(path_);

        const int step = testing::runWithoutWriteAccess([this] {
            LogCapture log;
            auto store = SqliteSettingsStore::open(path_);
            if (!store) return kNotOpened;
            if (!store->isReadOnly()) return kNotReadOnly;
            if (store->getInt("DB_Story") != 1 || store->getString("name") != "kept") return kProgressMissing;
            // The run goes on with its own changes, which only it sees.
            store->setInt("DB_Story", 2);
            store->remove("name");
            if (!store->flush() || store->getInt("DB_Story") != 2 || store->contains("name"))
                return kWriteNotSeen;
            if (!store->writeBatch([&] { store->setInt("gold", 5); }) || store->getInt("gold") != 5)
                return kBatchRefused;
            const auto lines = log.lines();
            if (lines.size() != 1 || lines[0].find("can be read but not written") == std::string::npos ||
                lines[0].find("will not be kept") == std::string::npos)
                return kLogLines;
            return kOk;
        });
        EXPECT_EQ(step, kOk);
        EXPECT_EQ(bytesOf(path_), before);
        EXPECT_EQ(namesIn(folder_), std::vector<std::string>{SqliteSettingsStore::kDefaultFileName});
        testing::makeWritable(folder_);
    }
    // Nothing of the read-only runs reached the file.
    auto store = SqliteSettingsStore::open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isReadOnly());
    EXPECT_EQ(store->getInt("DB_Story"), 1);
    EXPECT_EQ(store->getString("name"), "kept");
    EXPECT_FALSE(store->contains("gold"));
}

TEST_F(ReadOnlySave, ADamagedFileInAReadOnlyFolderIsStillDamagedAndLeftInPlace) {
    std::ofstream(path_, std::ios::binary) << std::string(4096, 'x');
    testing::makeReadOnly(folder_);
    const int opened =
        testing::runWithoutWriteAccess([this] { return SqliteSettingsStore::open(path_) ? 1 : 0; });
    EXPECT_EQ(opened, 0);  // no store to use, so the host keeps a memory store
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{SqliteSettingsStore::kDefaultFileName});
    EXPECT_EQ(bytesOf(path_), std::string(4096, 'x'));
}

}  // namespace
}  // namespace gn
