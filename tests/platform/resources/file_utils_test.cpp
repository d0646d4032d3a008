/*
 * Runs the shared FileUtils against real files in scratch folders and checks which file a name
 * leads to, what is read from it, and when an answer may come from memory. A test typically sets
 * the resource root and search folders, asks for names, and compares full paths or file contents,
 * the contents often telling which file was opened. The tests of remembered look-ups also reset
 * the FileUtils counters just before the calls they measure. The last tests cover reading binary
 * data and creating the writable folder. FileUtils is one object for the whole process, so
 * settings made in one test last until something puts them back.
 */
#include "ResourceTestSupport.h"
#include "platform/resources/FileUtils.h"
#include "platform/store/DataFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace gn {
namespace {

using testing::ScratchFolder;

// The fixture's reset clears the search folders, resource root and asset folders but not the
// writable folder, so each test that sets a writable folder ends by setting it back to the empty
// string.
class FileLookupTest : public testing::ResourceTest {};

// The game's own shape: relative folder names under one asset tree.
const std::vector<std::string> kGameFolders{"Sprite", "Spine", "fonts"};

struct LookupCase {
    const char* what;
    std::vector<std::string> files;  // present under the asset tree
    const char* name;                // asked for
    const char* expected;            // relative to the tree; "" for not found
};

// The cases assume the folder order Sprite, Spine, fonts, then the name directly below the root.
// For x.png, writing Sprite/x.png/inside makes Sprite/x.png a folder, so the search passes over it
// and goes on to Spine/x.png.
const LookupCase kLookupCases[] = {
    {"first folder that holds the name wins", {"Spine/a.json", "fonts/a.json"}, "a.json", "Spine/a.json"},
    {"earlier folder beats a later one", {"fonts/a.json", "Sprite/a.json"}, "a.json", "Sprite/a.json"},
    {"a listed folder beats the name alone", {"a.png", "fonts/a.png"}, "a.png", "fonts/a.png"},
    {"the name alone is tried last", {"a.png"}, "a.png", "a.png"},
    {"a folder part is tried below each folder",
     {"Sprite/fonts/POP.otf", "fonts/POP.otf"},
     "fonts/POP.otf",
     "Sprite/fonts/POP.otf"},
    {"a folder part alone at the end", {"fonts/POP.otf"}, "fonts/POP.otf", "fonts/POP.otf"},
    {"a folder of that name is not a file", {"Sprite/x.png/inside", "Spine/x.png"}, "x.png", "Spine/x.png"},
    {"missing everywhere", {"Sprite/b.png"}, "a.png", ""},
    {"empty name", {"Sprite/a.png"}, "", ""},
};

TEST_F(FileLookupTest, LookupFollowsTheSearchOrder) {
    for (const LookupCase& c : kLookupCases) {
        SCOPED_TRACE(c.what);
        // The scratch path is built from the process id and the test name, so every case gets the
        // same path. The folder is removed at the end of one round and starts empty in the next.
        ScratchFolder tree;
        // Each file holds its own relative path as its text, so reading it back tells which file
        // was opened: the first case must return the text Spine/a.json.
        for (const std::string& file : c.files) tree.write(file, file);
        FileUtils& files = FileUtils::shared();
        // The root and folders are set again after the files are written. Setting them drops
        // remembered look-ups, which matters here because an answer from the previous case would
        // carry the same scratch path.
        files.setResourceRoot(tree.path());
        files.setSearchPaths(kGameFolders);

        // An empty expectation has to stay an empty string; passing it to tree.file would give the
        // scratch folder's own path instead.
        const std::string expected = *c.expected ? tree.file(c.expected) : std::string{};
        EXPECT_EQ(files.fullPathForFilename(c.name), expected);
        EXPECT_EQ(files.isFileExist(c.name), !expected.empty());
        // The whole file, or nothing when it is missing.
        EXPECT_EQ(files.getStringFromFile(c.name), *c.expected ? std::string(c.expected) : std::string{});
    }
}

TEST_F(FileLookupTest, AbsoluteFolderAddedInFrontIsTriedFirst) {
    ScratchFolder tree;
    ScratchFolder assets;
    tree.write("Sprite/a.png", "tree");
    assets.write("a.png", "assets");
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot(tree.path());
    files.setSearchPaths(kGameFolders);
    files.addSearchPathFront(assets.path());

    EXPECT_EQ(files.searchPaths().front(), assets.path());
    EXPECT_EQ(files.getStringFromFile("a.png"), "assets");
    // An absolute name is used as it stands.
    EXPECT_EQ(files.fullPathForFilename(tree.file("Sprite/a.png")), tree.file("Sprite/a.png"));
}

TEST_F(FileLookupTest, AssetFoldersComeFirstAndOutliveANewSearchOrder) {
    ScratchFolder tree;
    ScratchFolder assets;
    tree.write("Sprite/a.png", "tree");
    tree.write("b.json", "tree");
    assets.write("Sprite/a.png", "assets");
    assets.write("c.json", "assets");
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot(tree.path());
    files.setAssetFolders({assets.path()});
    files.setSearchPaths(kGameFolders);  // as the game does at start-up

    EXPECT_EQ(files.getStringFromFile("a.png"), "assets");   // below a search folder of the asset tree
    EXPECT_EQ(files.getStringFromFile("c.json"), "assets");  // the name alone in the asset tree
    EXPECT_EQ(files.getStringFromFile("b.json"), "tree");    // then the usual lookup
}

TEST_F(FileLookupTest, ALinkCountsAsWhatItLeadsTo) {
    ScratchFolder tree;
    tree.write("real/a.png", "linked");
    std::filesystem::create_directories(tree.file("Sprite"));
    std::filesystem::create_symlink(tree.file("real/a.png"), tree.file("Sprite/a.png"));
    std::filesystem::create_directories(tree.file("Spine"));
    std::filesystem::create_directory_symlink(tree.file("real"), tree.file("Spine/b.png"));
    // The target nowhere.png is never created; a symbolic link can be made without its target
    // existing.
    std::filesystem::create_symlink(tree.file("nowhere.png"), tree.file("Sprite/c.png"));
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot(tree.path());
    files.setSearchPaths(kGameFolders);

    EXPECT_EQ(files.getStringFromFile("a.png"), "linked");
    EXPECT_FALSE(files.isFileExist("b.png")) << "a link to a folder is no file";
    EXPECT_FALSE(files.isFileExist("c.png")) << "nor is a dangling link";
}

// After the first look-up of a name, asking again costs no question to the file system,
// whether the name was found or not.
TEST_F(FileLookupTest, ALookUpAfterTheFirstIsAnsweredFromMemory) {
    ScratchFolder tree;
    tree.write("fonts/a.png", "a");
    tree.write("Spine/m.json", "m");
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot(tree.path());
    files.setSearchPaths(kGameFolders);
    // Four kinds of answer: found in the last folder, found in a middle one, missing as a plain
    // name, and missing with a folder part.
    const std::vector<std::string> names{"a.png", "m.json", "missing.png", "fonts/missing.otf"};
    std::vector<std::string> first;
    for (const std::string& name : names) first.push_back(files.fullPathForFilename(name));
    EXPECT_EQ(first[0], tree.file("fonts/a.png"));
    EXPECT_EQ(first[2], "");

    FileUtils::resetStats();
    for (int round = 0; round < 100; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(files.fullPathForFilename(names[i]), first[i]);
    }
    const FileStats asked = FileUtils::stats();
    // 100 rounds of 4 names make 400 look-ups. They are counted even when answered from memory, so
    // the zeros below cannot come from calls that went uncounted.
    EXPECT_EQ(asked.lookups, 400u);
    EXPECT_EQ(asked.folderListings, 0u);
    EXPECT_EQ(asked.statusChecks, 0u);

    // A file added behind the game's back is only seen once the look-ups are forgotten.
    tree.write("Sprite/missing.png", "late");
    // The miss remembered from the first pass still answers here, although the file now exists in
    // the first search folder.
    EXPECT_EQ(files.fullPathForFilename("missing.png"), "");
    files.forgetLookups();
    EXPECT_EQ(files.fullPathForFilename("missing.png"), tree.file("Sprite/missing.png"));
}

// Every change of where files are looked for answers anew, even when it names the same folders.
TEST_F(FileLookupTest, ALookUpIsAnsweredAnewAfterTheFoldersChange) {
    struct Change {
        const char* what;
        // The tree is passed in because the table is built before any scratch folder exists.
        std::function<void(FileUtils&, const std::string& tree)> apply;
    };
    // Each change leaves Sprite/a.png as the right answer: Spine in front holds no a.png, for
    // instance, and the root is set to the same tree again. A different result therefore means
    // that the old miss was kept.
    const Change changes[] = {
        {"search folders", [](FileUtils& f, const std::string&) { f.setSearchPaths(kGameFolders); }},
        {"a search folder in front", [](FileUtils& f, const std::string&) { f.addSearchPathFront("Spine"); }},
        {"resource root", [](FileUtils& f, const std::string& tree) { f.setResourceRoot(tree); }},
        {"asset folders", [](FileUtils& f, const std::string&) { f.setAssetFolders({}); }},
        {"writable folder", [](FileUtils& f, const std::string& tree) { f.setWritablePath(tree + "/data"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ScratchFolder tree;
        FileUtils& files = FileUtils::shared();
        files.setResourceRoot(tree.path());
        files.setSearchPaths(kGameFolders);
        // This look-up plants the miss that the change must clear, so it has to come before the
        // file is written.
        EXPECT_EQ(files.fullPathForFilename("a.png"), "");
        tree.write("Sprite/a.png", "a");
        change.apply(files, tree.path());
        EXPECT_EQ(files.fullPathForFilename("a.png"), tree.file("Sprite/a.png"));
    }
    FileUtils::shared().setWritablePath("");
}

// The game's own files (the settings, the protected store) are written through the data-file
// helpers, from whatever thread: the next look-up sees them, and a new file in an earlier folder
// takes over from the one found before.
TEST_F(FileLookupTest, AFileTheGameWritesIsNeverAnsweredFromAStaleEntry) {
    ScratchFolder tree;
    tree.write("fonts/save.json", "old");
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot(tree.path());
    files.setSearchPaths({"data", "fonts"});
    // This is the same folder on disk as the search folder data below the root, and it comes
    // before fonts. A file written there must therefore win over one of the same name in fonts.
    files.setWritablePath(tree.file("data"));
    // These three questions fill the memory with one hit and two misses before anything is
    // written.
    EXPECT_EQ(files.fullPathForFilename("save.json"), tree.file("fonts/save.json"));
    EXPECT_EQ(files.fullPathForFilename("new.json"), "");
    EXPECT_EQ(files.fullPathForFilename("other.png"), "");

    std::string error;
    std::thread writer([&] {
        EXPECT_TRUE(datafile::write(tree.file("data/save.json"), "new", error)) << error;
        EXPECT_TRUE(datafile::createEmptyFile(tree.file("data/new.json")));
    });
    // The join makes sure both writes are finished before the look-ups below, and that the thread
    // no longer uses the local error string.
    writer.join();
    EXPECT_EQ(files.getStringFromFile("save.json"), "new");
    EXPECT_EQ(files.fullPathForFilename("new.json"), tree.file("data/new.json"));

    // Only what the writes can change is asked again.
    FileUtils::resetStats();
    EXPECT_EQ(files.fullPathForFilename("other.png"), "");
    EXPECT_EQ(FileUtils::stats().folderListings, 0u);
    files.setWritablePath("");
}

TEST_F(FileLookupTest, WholeFileIsReadIncludingZeroBytes) {
    ScratchFolder tree;
    // The length is given because building from the literal alone would stop at the zero byte and
    // keep only two characters. The six bytes are a, b, zero, c, d and 0xff.
    const std::string binary("ab\0cd\xff", 6);
    tree.write("data.bin", binary);
    FileUtils::shared().setResourceRoot(tree.path());
    EXPECT_EQ(FileUtils::shared().getStringFromFile("data.bin"), binary);
}

// Sets an environment variable for one scope and restores the earlier state at its end. The
// environment belongs to the whole process, so without this the value would reach later tests.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset is removed again rather than left empty, as the two are
        // different states to a reader.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literal used
    // below does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FileLookupTest, WritableFolderIsCreatedOwnerOnlyAndEndsWithASlash) {
    ScratchFolder scratch;
    FileUtils& files = FileUtils::shared();
    // With a mask of 0 the system takes no permission bits away, so the 0700 checked below has to
    // come from how the folder is created and not from a strict mask such as 077.
    testing::ScopedUmask openToAll(0);
    files.setWritablePath(scratch.file("save/deep"));
    EXPECT_EQ(files.writablePath(), scratch.file("save/deep") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(scratch.file("save/deep")));
    EXPECT_EQ(testing::permissionsOf(scratch.file("save/deep")), 0700u)
        << "the player's data is theirs alone";

    {
        // The variable has to be set before the writable folder goes back to its default, because
        // the default is expected below it, in gravenook.
        ScopedEnvironment xdg("XDG_DATA_HOME", scratch.file("xdg"));
        files.setWritablePath("");  // back to the default
        EXPECT_EQ(files.writablePath(), scratch.file("xdg") + "/gravenook/");
        EXPECT_TRUE(std::filesystem::is_directory(scratch.file("xdg/gravenook")));
        EXPECT_EQ(testing::permissionsOf(scratch.file("xdg/gravenook")), 0700u);
    }
    // This runs after the block has restored XDG_DATA_HOME, so later tests are not left with a
    // writable folder inside the scratch folder that is about to be removed.
    files.setWritablePath("");
}

}  // namespace
}  // namespace gn
