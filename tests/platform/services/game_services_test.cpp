// The desktop game services keep their state in a file across runs and, like the real
// service, accept nothing while signed out.
#include "platform/services/DesktopGameServices.h"
#include "platform/services/GameServices.h"
#include "support/NamedPipe.h"
#include "support/TempFolder.h"
#include "support/fakes/RecordingGameServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace gn {
namespace {

// Runs DesktopGameServices on a temporary folder made for each test and judges it mostly by
// opening a second instance on the same folder. The constructor loads the stored state and a
// change is written out at once, so the file is the only link between two instances. Other tests
// put damaged text, a symbolic link or a named pipe where the service expects its own files and
// check that it neither follows nor waits on them. The last test needs no folder, as it covers the
// recording fake.
class DesktopGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and folder_
        // is taken only after that.
        std::string pattern = (std::filesystem::temp_directory_path() / "gn-gameservices-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path file() const {
        return std::filesystem::path(folder_) / DesktopGameServices::kFileName;
    }
    // A write puts a new file in the old one's place, so the file's inode tells whether it was
    // written; 0 when there is none.
    ino_t inodeOfFile() const {
        struct stat info {};
        return ::stat(file().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    std::string folder_;
};

TEST_F(DesktopGameServicesTest, StateSurvivesANewInstance) {
    {
        // The inner scope destroys this instance before the folder is opened again, so what comes
        // back can only have come from the file.
        DesktopGameServices services(folder_);
        EXPECT_FALSE(services.isSignedIn());
        services.signIn();
        services.unlockAchievement("achv_diamond_purchase");
        services.incrementAchievement("achv_kills", 3);
        // Steps add up across calls: 3 + 2 = 5, checked after the reload. Reaching five steps does
        // not unlock the achievement.
        services.incrementAchievement("achv_kills", 2);
        services.submitScore("lb_souls", 5000);
        services.submitScore("lb_souls", 1200);  // lower: the best stays
    }
    DesktopGameServices reopened(folder_);
    EXPECT_TRUE(reopened.isSignedIn());
    ASSERT_EQ(reopened.achievements().size(), 2u);
    EXPECT_TRUE(reopened.achievements().at("achv_diamond_purchase").unlocked);
    EXPECT_EQ(reopened.achievements().at("achv_kills").steps, 5);
    EXPECT_FALSE(reopened.achievements().at("achv_kills").unlocked);
    EXPECT_EQ(reopened.bestScores().at("lb_souls"), 5000);
    // The temporary file has to be gone once it has taken the real file's place.
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

// Every lobby entry signs in: once signed in (in this run or a former one), signing in again
// leaves the file as it is (the same file, not a rewritten copy), and so does signing out twice.
TEST_F(DesktopGameServicesTest, ASignInOrOutThatChangesNothingWritesNothing) {
    {
        DesktopGameServices services(folder_);
        services.signIn();
    }
    // Taken after the first instance is gone, so a write during its destruction would already be
    // included.
    const auto written = inodeOfFile();
    ASSERT_NE(written, 0u);
    DesktopGameServices services(folder_);
    services.signIn();
    EXPECT_EQ(inodeOfFile(), written);
    EXPECT_TRUE(services.isSignedIn());

    services.signOut();
    const auto signedOut = inodeOfFile();
    // The new file is written while the old one still exists, so the two can't share an inode
    // number.
    EXPECT_NE(signedOut, written);  // a change is still stored at once
    services.signOut();
    EXPECT_EQ(inodeOfFile(), signedOut);
    EXPECT_FALSE(DesktopGameServices(folder_).isSignedIn());
}

TEST_F(DesktopGameServicesTest, RefusesWhileSignedOutAndStepsBelowOne) {
    DesktopGameServices services(folder_);
    // Calls made while signed out are dropped, not held back: signing in below must not bring them
    // to life.
    services.unlockAchievement("a");
    services.submitScore("lb", 10);
    services.signIn();
    // Zero and negative steps are refused even while signed in, and must not leave an entry with
    // no steps behind.
    services.incrementAchievement("b", 0);
    services.incrementAchievement("b", -10);
    services.signOut();
    services.incrementAchievement("b", 4);
    EXPECT_TRUE(services.achievements().empty());
    EXPECT_TRUE(services.bestScores().empty());
    // There is no result to check here; the calls just have to return while signed out.
    services.showAchievements();
    services.showLeaderboards();

    DesktopGameServices reopened(folder_);
    EXPECT_FALSE(reopened.isSignedIn());
}

TEST_F(DesktopGameServicesTest, DamagedFileStartsAfresh) {
    // Three kinds of damage: text that isn't JSON, JSON whose root is not an object, and the right
    // keys holding values of the wrong types.
    for (const char* content :
         {"{not json", "[1,2]", "{\"signedIn\":\"yes\",\"achievements\":[],\"bestScores\":{\"x\":\"9\"}}"}) {
        std::ofstream(file()) << content;
        DesktopGameServices services(folder_);
        EXPECT_FALSE(services.isSignedIn()) << content;
        EXPECT_TRUE(services.achievements().empty());
        EXPECT_TRUE(services.bestScores().empty());
        // A damaged file must not block saving: the next change replaces it with one that loads.
        services.signIn();
        EXPECT_TRUE(DesktopGameServices(folder_).isSignedIn());
    }
}

// Reads the whole file byte for byte; a file that can't be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DesktopGameServicesTest, ALinkPlantedAsTheTemporaryFileIsNeverWrittenThrough) {
    const std::string victim = folder_ + "/victim";
    std::ofstream(victim) << "someone else's file";
    // The link sits at the name a save uses for its temporary file. Opening that name for writing
    // without care would follow the link and overwrite the victim.
    ASSERT_EQ(::symlink(victim.c_str(), (file().string() + ".tmp").c_str()), 0);
    {
        // With a umask of 0 nothing is masked off, so the 0600 checked below must come from the
        // service's own choice of mode.
        gn::testing::ScopedUmask openToAll(0);
        DesktopGameServices services(folder_);
        services.signIn();
    }
    EXPECT_EQ(fileText(victim), "someone else's file");
    // If the planted link itself had been renamed into place, the state file would now be a link.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(gn::testing::permissionsOf(file().string()), 0600u);
    EXPECT_TRUE(DesktopGameServices(folder_).isSignedIn());
}

TEST_F(DesktopGameServicesTest, ALinkOrPipeInPlaceOfTheFileIsNamedAndLeftAlone) {
    const std::string victim = folder_ + "/victim";
    // The target holds a valid signed-in state, so a service that followed the link would report
    // being signed in.
    std::ofstream(victim) << R"({"signedIn": true})";
    ASSERT_EQ(::symlink(victim.c_str(), file().c_str()), 0);
    {
        gn::testing::LogCapture log;
        DesktopGameServices services(folder_);
        EXPECT_FALSE(services.isSignedIn()) << "read through the link";
        // The change takes effect for this run, but the link is neither replaced nor written
        // through, as the two checks after this block show.
        services.signIn();
        EXPECT_TRUE(services.isSignedIn()) << "kept in memory for the run";
        EXPECT_NE(log.all().find("is a symbolic link"), std::string::npos) << log.all();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(fileText(victim), R"({"signedIn": true})");

    // This removes the link and not its target, freeing the name for the pipe.
    std::filesystem::remove(file());
    gn::testing::NamedPipe pipe(file().string());
    ASSERT_TRUE(pipe.made());
    gn::testing::LogCapture log;
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // The time limit turns such a hang into a failure.
    EXPECT_TRUE(pipe.returnsWithin(std::chrono::seconds(5), [&] { DesktopGameServices services(folder_); }))
        << "the start waited for a writer on the pipe";
    EXPECT_NE(log.all().find("is a named pipe"), std::string::npos) << log.all();
}

// Unlike the desktop service, the fake records calls even when its scripted answer is signed out,
// and keeps a step of -3 as given. Asking isSignedIn or setting its answer adds no entry.
TEST(RecordingGameServices, KeepsEveryCallAndScriptsTheSignIn) {
    using Kind = RecordingGameServices::Call::Kind;
    RecordingGameServices services;
    services.signIn();
    EXPECT_TRUE(services.isSignedIn());
    services.setSignedInAnswer(false);
    EXPECT_FALSE(services.isSignedIn());
    services.unlockAchievement("a");
    services.incrementAchievement("b", -3);
    services.submitScore("lb", 16478311);
    services.showAchievements();
    EXPECT_EQ(services.calls(), (std::vector<RecordingGameServices::Call>{{Kind::SignIn, "", 0},
                                                                          {Kind::Unlock, "a", 0},
                                                                          {Kind::Increment, "b", -3},
                                                                          {Kind::Score, "lb", 16478311},
                                                                          {Kind::ShowAchievements, "", 0}}));
}

}  // namespace
}  // namespace gn
