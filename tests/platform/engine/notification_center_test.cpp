/*
 * Checks how notifications are matched to observers by name and target, and how long an observer
 * lasts. The tests register lambdas that log or count their calls, post a name, and compare the
 * result. Targets are bare reference-counted objects that the tests own and release themselves,
 * because the centre must not keep them alive. The harder cases change the list of observers while
 * a post is walking through it.
 */
#include "platform/engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

class Screen : public Ref {};

// Creator-owned screens, released at the end of the test unless a test releases one itself.
struct Screens {
    Screen* a = new Screen();
    Screen* b = new Screen();
    // A test that releases a screen early must set its pointer to null, or it would be released a
    // second time here.
    ~Screens() {
        if (a) a->release();
        if (b) b->release();
    }
};

TEST(NotificationCenter, PostCallsTheObserversOfThatNameInOrder) {
    NotificationCenter centre;
    Screens screens;
    Screen* object = screens.b;
    std::vector<std::string> calls;
    centre.addObserver(
        screens.a, [&](Ref* sent) { calls.push_back(sent == object ? "a:object" : "a:?"); }, "GravenookSTOP");
    centre.addObserver(
        screens.b, [&](Ref*) { calls.push_back("b"); }, "GravenookSTOP");
    centre.addObserver(
        screens.a, [&](Ref*) { calls.push_back("a:other"); }, "Other");
    // Same target and same name as the first observer. A different function does not make it a new
    // observer, so the first one stays and this one is never called.
    centre.addObserver(
        screens.a, [&](Ref*) { calls.push_back("a:twice"); }, "GravenookSTOP");  // ignored

    centre.postNotification("GravenookSTOP", object);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:object", "b"}));

    calls.clear();
    // Removes one pairing of target and name; the same screen's observer for "Other" stays and is
    // called below.
    centre.removeObserver(screens.a, "GravenookSTOP");
    centre.postNotification("GravenookSTOP");
    centre.postNotification("Other");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a:other"}));

    calls.clear();
    centre.removeAllObservers(screens.a);
    centre.removeAllObservers(screens.b);
    centre.postNotification("GravenookSTOP");
    centre.postNotification("Other");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(centre.observerCount(), 0u);
}

TEST(NotificationCenter, DestroyedTargetIsNeverCalled) {
    NotificationCenter centre;
    Screens screens;
    int calls = 0;
    centre.addObserver(
        screens.a, [&](Ref*) { ++calls; }, "GravenookSTOP");
    // This is the last reference, so the screen is destroyed here: registering it did not retain
    // it.
    screens.a->release();  // the screen left without removing its observer
    screens.a = nullptr;
    centre.postNotification("GravenookSTOP");
    EXPECT_EQ(calls, 0);
    // The dead target's entry is gone after the post, so such entries do not pile up.
    EXPECT_EQ(centre.observerCount(), 0u);
}

TEST(NotificationCenter, ChangesDuringAPostAreSafe) {
    NotificationCenter centre;
    Screens screens;
    // Kept out of Screens because the callback below gives up its only reference.
    Screen* third = new Screen();
    std::vector<std::string> calls;
    // The first observer removes itself and the second, and destroys the third's target.
    centre.addObserver(
        screens.a,
        [&](Ref*) {
            calls.push_back("a");
            // The observer removes itself while its own function is running, and that function
            // goes on to use its captures, so the closure must survive until it returns.
            centre.removeObserver(screens.a, "GravenookSTOP");
            centre.removeAllObservers(screens.b);
            third->release();
            // Accepted although target and name are the same as before, because the old entry was
            // removed a few steps earlier; otherwise it would be ignored as a duplicate.
            centre.addObserver(
                screens.a, [&](Ref*) { calls.push_back("a:new"); }, "GravenookSTOP");
        },
        "GravenookSTOP");
    centre.addObserver(
        screens.b, [&](Ref*) { calls.push_back("b"); }, "GravenookSTOP");
    centre.addObserver(
        third, [&](Ref*) { calls.push_back("third"); }, "GravenookSTOP");

    centre.postNotification("GravenookSTOP");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));  // added during the post: waits for the next

    calls.clear();
    centre.postNotification("GravenookSTOP");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:new"}));
}

TEST(NotificationCenter, NullTargetObservesUntilRemoved) {
    NotificationCenter centre;
    int calls = 0;
    centre.addObserver(
        nullptr, [&](Ref*) { ++calls; }, "GravenookSTOP");
    centre.postNotification("GravenookSTOP");
    // With no target whose death could end it, this observer lasts until it is removed, and null
    // works as the key for that.
    centre.removeObserver(nullptr, "GravenookSTOP");
    centre.postNotification("GravenookSTOP");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace gn
