// The desktop game services keep their state in a file across runs and, like the real
// service, accept nothing while signed out.
#include "platform/services/DesktopGameServices.h"
#include "platform/services/GameServices.h"
#include "support/fakes/RecordingGameServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace gn {
namespace {

class DesktopGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gn-gameservices-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path file() const {
        return std::filesystem::path(folder_) / DesktopGameServices::kFileName;
    }

    std::string folder_;
};

TEST_F(DesktopGameServicesTest, StateSurvivesANewInstance) {
    {
        DesktopGameServices services(folder_);
        EXPECT_FALSE(services.isSignedIn());
        services.signIn();
        services.unlockAchievement("achv_diamond_purchase");
        services.incrementAchievement("achv_kills", 3);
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
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(DesktopGameServicesTest, RefusesWhileSignedOutAndStepsBelowOne) {
    DesktopGameServices services(folder_);
    services.unlockAchievement("a");
    services.submitScore("lb", 10);
    services.signIn();
    services.incrementAchievement("b", 0);
    services.incrementAchievement("b", -10);
    services.signOut();
    services.incrementAchievement("b", 4);
    EXPECT_TRUE(services.achievements().empty());
    EXPECT_TRUE(services.bestScores().empty());
    services.showAchievements();
    services.showLeaderboards();

    DesktopGameServices reopened(folder_);
    EXPECT_FALSE(reopened.isSignedIn());
}

TEST_F(DesktopGameServicesTest, DamagedFileStartsAfresh) {
    for (const char* content :
         {"{not json", "[1,2]", "{\"signedIn\":\"yes\",\"achievements\":[],\"bestScores\":{\"x\":\"9\"}}"}) {
        std::ofstream(file()) << content;
        DesktopGameServices services(folder_);
        EXPECT_FALSE(services.isSignedIn()) << content;
        EXPECT_TRUE(services.achievements().empty());
        EXPECT_TRUE(services.bestScores().empty());
        services.signIn();
        EXPECT_TRUE(DesktopGameServices(folder_).isSignedIn());
    }
}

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
