// The review request: asked at the lobby start inside the counter's window only, laid out over
// the lobby with Play disabled; the review button opens the store page, thanks the player and
// ends the requests, the cancel button closes it and lets the counter start again.
#include "lobby/LobbyTestSupport.h"
#include "shell/SettingsKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

// Cases put the counter into the "Review" setting first and enter the lobby second, because the
// request is decided while the scene is built. The button cases then call menuCallback() with a
// tag instead of tapping.
class ReviewTest : public RecordingLobbyTest {
protected:
    HelloWorld* lobbyWithCounter(int counter) {
        gn::settings().setInt("Review", counter);
        return freshLobby();
    }
    // A null node counts as not shown, so this can also be asked of a lobby that never built its
    // request.
    static bool requestShown(const HelloWorld* scene) {
        for (const auto& node : scene->gp_review)
            if (!node || !gn::testing::EngineHarness::isShown(node.get())) return false;
        return true;
    }
};

TEST_F(ReviewTest, TheRequestIsAskedInsideTheCountersWindowOnly) {
    struct Case {
        int counter;
        bool asked;
    };
    // The window runs from 6 to 998 with both ends included, so each end is tried together with
    // its outer neighbour: 5 and 6, 998 and 999.
    for (const Case& c : {Case{0, false}, {5, false}, {6, true}, {998, true}, {999, false}, {1000, false}}) {
        SCOPED_TRACE(c.counter);
        gn::settings().setInt("Review", c.counter);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gp_review[0] != nullptr, c.asked);
        EXPECT_EQ(requestShown(scene), c.asked);
        // Asking uses the counter up: it is 0 as soon as the lobby stands, before any answer. A
        // lobby that does not ask leaves the counter as it was.
        EXPECT_EQ(gn::settings().getInt("Review"), c.asked ? 0 : c.counter);
        EXPECT_EQ(scene->gp_mainMenu->isEnabled(), !c.asked) << "Play waits for the answer";
    }
}

TEST_F(ReviewTest, TheRequestIsLaidOutOverTheLobby) {
    HelloWorld* scene = lobbyWithCounter(6);
    const gn::Node* backdrop = scene->gp_review[0].get();
    EXPECT_EQ(imageOf(backdrop), "Main_ReviewBackground.png");
    EXPECT_EQ(backdrop->getPosition(), gn::Vec2(568, 360));
    EXPECT_FLOAT_EQ(backdrop->getScale(), 1.25f);
    EXPECT_LT(backdrop->getOpacity(), 255) << "fading in from 0, a frame after the build";
    engine.advanceSeconds(0.1);
    EXPECT_EQ(backdrop->getOpacity(), 255) << "faded in over 0.1 s";

    const auto* text = dynamic_cast<const gn::Label*>(scene->gp_review[1].get());
    // The nodes are of different kinds behind one array, so the cast is checked here; a null would
    // crash the reads below.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Menu29");
    EXPECT_EQ(text->getFontSize(), 35);
    EXPECT_EQ(text->getPosition(), gn::Vec2(568, 310));
    // Each button sits inside a parent node held in gp_review, and the positions checked next
    // belong to those parents.
    EXPECT_EQ(button(HelloWorld::tagReviewOk)->getParent(), scene->gp_review[2].get());
    EXPECT_EQ(button(HelloWorld::tagReviewCancel)->getParent(), scene->gp_review[3].get());
    EXPECT_EQ(scene->gp_review[2]->getPosition(), gn::Vec2(985, 226));
    EXPECT_EQ(scene->gp_review[3]->getPosition(), gn::Vec2(154, 226));
    EXPECT_EQ(imageOf(button(HelloWorld::tagReviewOk)->getNormalImage()), "Main_Review_Out.png");
    EXPECT_EQ(imageOf(button(HelloWorld::tagReviewCancel)->getNormalImage()), "Main_Cancel_Out.png");
    for (const auto& node : scene->gp_review) {
        EXPECT_EQ(node->getParent(), scene);
        EXPECT_EQ(node->getLocalZOrder(), 4);
    }
}

TEST_F(ReviewTest, TheReviewButtonOpensTheStorePageThanksThePlayerAndEndsTheRequests) {
    HelloWorld* scene = lobbyWithCounter(6);
    // The wait passes the 0.1 s fade-in, and clearing the calls afterwards leaves only the sounds
    // of the press to count.
    engine.advanceSeconds(0.2);
    audio->clearCalls();
    scene->menuCallback(HelloWorld::tagReviewOk);

    EXPECT_EQ(urls->opened(), std::vector<std::string>{std::string(kStorePageDefault)});
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    // 1000 lies above the window's last value, 998, so counting on from there moves further away
    // from it.
    EXPECT_EQ(gn::settings().getInt("Review"), 1000);
    EXPECT_TRUE(scene->gp_mainMenu->isEnabled());
    EXPECT_FALSE(scene->gp_review[2]->isVisible());
    EXPECT_FALSE(scene->gp_review[3]->isVisible());
    auto* text = dynamic_cast<gn::Label*>(scene->gp_review[1].get());
    EXPECT_EQ(text->getString(), "Menu30");

    // The checks fall at 0.45 s, 3.40 s and 3.65 s after the press: settled, still held, and gone.
    engine.advanceSeconds(0.45);
    EXPECT_FLOAT_EQ(text->getScale(), 1.25f) << "popped past 1.4 and settled";
    engine.advanceSeconds(2.95);
    EXPECT_FLOAT_EQ(text->getScale(), 1.25f);
    EXPECT_EQ(scene->gp_review[0]->getOpacity(), 255);
    engine.advanceSeconds(0.25);
    EXPECT_FLOAT_EQ(text->getScale(), 0.0f) << "gone 3.61 s after the press";
    EXPECT_EQ(scene->gp_review[0]->getOpacity(), 0);

    // Later main-mode results keep counting; the lobby never asks again.
    gn::settings().setInt("Review", 1006);
    // 1006 is six counts past the stored 1000, and a fresh lobby still builds no request.
    EXPECT_EQ(enterFromTitle()->gp_review[0], nullptr);
}

TEST_F(ReviewTest, CancelClosesTheRequestAndTheCounterStartsAgain) {
    HelloWorld* scene = lobbyWithCounter(6);
    audio->clearCalls();
    // The build has already written the counter's 0, so the writes are cleared here; what remains
    // would be the cancel button's own, and it has none to make.
    store->clearWrites();
    scene->menuCallback(HelloWorld::tagReviewCancel);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    EXPECT_TRUE(scene->gp_mainMenu->isEnabled());
    // Closing hides the nodes but leaves them in gp_review, so a null check alone does not tell
    // whether the request is open.
    for (const auto& node : scene->gp_review) EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(gn::settings().getInt("Review"), 0);
    EXPECT_TRUE(store->writes().empty()) << "nothing granted, nothing changed";
    EXPECT_TRUE(urls->opened().empty());
}

}  // namespace
}  // namespace gravenook::test
