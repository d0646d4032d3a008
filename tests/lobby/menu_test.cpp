// The lobby's menu handler: the records button opens the records screen on its profile page.
#include "LobbyTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/scene/Sprite.h"
#include "results/RankScene.h"
#include "support/fakes/RecordingNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace gravenook::test {
namespace {

using MenuTest = LobbyTest;

bool recordsRunning() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    return scene && scene->getChildrenCount() == 1 &&
           dynamic_cast<const RankScene*>(scene->getChildren().front().get()) != nullptr;
}

TEST_F(MenuTest, TheRecordsButtonKeepsTheHeroShownAndOpensTheProfilePage) {
    auto recording = std::make_unique<gn::RecordingNotifications>();
    gn::RecordingNotifications* notifications = recording.get();
    gn::installLocalNotifications(std::move(recording));
    struct Case {
        int shownHero;  // index 0 to 5
        int shownLevel;
        int storedChoice;  // after the press
    };
    for (const Case& row : {Case{2, 5, 3}, Case{4, 0, 1}}) {
        SCOPED_TRACE(row.shownHero);
        gn::settings().setInt("Profile", 1);
        save("DB_Choice", 1);
        HelloWorld* scene = enterFromTitle();
        scene->gi_choiceValtrix = row.shownHero;
        scene->gi_valtrixLv[static_cast<std::size_t>(row.shownHero)] = row.shownLevel;
        audio->clearCalls();
        scene->menuCallback(HelloWorld::tagRecords);
        EXPECT_EQ(load("DB_Choice"), row.storedChoice) << "a locked hero is not chosen";
        EXPECT_EQ(gn::settings().getInt("Profile"), 0);
        EXPECT_EQ(notifications->calls().back(), (gn::RecordingNotifications::Call{true, 1, {}}));
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
        engine.stepFrames(2);
        EXPECT_TRUE(recordsRunning());
    }
}

TEST_F(MenuTest, TheRecordsButtonDoesNothingWhileTheHeroPanelIsOpen) {
    HelloWorld* scene = enterFromTitle();
    scene->gp_infoOn->setVisible(true);
    gn::settings().setInt("Profile", 1);
    scene->menuCallback(HelloWorld::tagRecords);
    engine.stepFrames(2);
    EXPECT_FALSE(recordsRunning());
    EXPECT_EQ(gn::settings().getInt("Profile"), 1);
}

}  // namespace
}  // namespace gravenook::test
