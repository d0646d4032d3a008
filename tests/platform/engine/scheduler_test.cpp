// Timers: per-frame steps under the time scale, interval timers, catch-up, rescheduling,
// unscheduling from inside a callback, one-shots, and timers dying with their node.
#include "platform/engine/Scheduler.h"

#include "platform/engine/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine_.runScene(Scene::create());
        node_ = Node::create();
        scene_->addChild(node_);
    }
    Scheduler& scheduler() { return Director::shared().getScheduler(); }

    testing::EngineHarness engine_;
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(Timers, PerFrameStepsRunOncePerGameTimeFrame) {
    // The time-attack clock counts 16 ms per call and must slow with the time scale; a
    // projectile step moves per call. Both see one call per whole game-time frame.
    struct Row {
        float timeScale;
        int frames;
        int expectedCalls;
    };
    constexpr Row rows[] = {{1.0f, 60, 60}, {0.2f, 60, 12}, {0.5f, 61, 30}, {2.0f, 30, 60}, {0.0f, 60, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timeScale);
        int calls = 0;
        float seen = 0;
        node_->schedule(
            [&](float dt) {
                ++calls;
                seen = dt;
            },
            "clock");
        scheduler().setTimeScale(row.timeScale);
        engine_.stepFrames(row.frames);
        node_->unschedule("clock");
        scheduler().setTimeScale(1.0f);
        EXPECT_EQ(calls, row.expectedCalls);
        if (calls > 0) {
            EXPECT_FLOAT_EQ(seen, 1.0f / 60.0f);
        }
        engine_.stepFrames(10);  // spend any backlog with nothing scheduled
    }
}

TEST_F(Timers, IntervalTimerFirstFiresOneIntervalAfterSchedulingAndCatchesUp) {
    std::vector<std::uint64_t> at;
    node_->schedule([&](float) { at.push_back(engine_.framesRun() + 1); }, 0.5f, "half");
    engine_.stepFrames(29);
    EXPECT_TRUE(at.empty());
    engine_.stepFrames(1);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], 31u);  // scene frame + 30
    // One long frame of 1.6 s: three calls at once, the remainder kept.
    at.clear();
    Director::shared().mainLoop(1.6f);
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(Timers, CatchUpIsCapped) {
    int calls = 0;
    node_->schedule([&](float) { ++calls; }, 0.01f, "fast");
    Director::shared().mainLoop(5.0f);
    EXPECT_EQ(calls, Scheduler::kMaxTimerCatchUp);
}

TEST_F(Timers, ReschedulingOnlyChangesTheIntervalUnschedulingRestartsThePhase) {
    int calls = 0;
    auto tick = [&](float) { ++calls; };
    node_->schedule(tick, 1.0f, "t");
    engine_.advanceSeconds(0.75);
    node_->schedule(tick, 0.5f, "t");  // phase kept: 0.75 s elapsed already covers 0.5 s
    engine_.stepFrames(1);
    EXPECT_EQ(calls, 1);
    node_->unschedule("t");
    node_->schedule(tick, 0.5f, "t");  // fresh phase
    engine_.advanceSeconds(0.45);
    EXPECT_EQ(calls, 1);
    engine_.advanceSeconds(0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, UnschedulingInsideACallbackTakesEffectAtOnce) {
    int first = 0, second = 0, self = 0;
    node_->schedule(
        [&](float) {
            ++first;
            node_->unschedule("second");
        },
        0.5f, "first");
    node_->schedule([&](float) { ++second; }, 0.5f, "second");
    node_->schedule(
        [&](float) {
            ++self;
            node_->unschedule("self");
        },
        0.1f, "self");
    Director::shared().mainLoop(1.0f);  // catch-up would call "self" ten times
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(first, 4);
}

TEST_F(Timers, ACallbackMayReplaceItselfAndAddTimersWhileItRuns) {
    // Enough new timers that the list must grow while the first callback is still running; the
    // closure's own state is read after that, so a moved or freed closure would show (ASan).
    constexpr int kAdded = 64;
    std::vector<std::string> calls;
    int addedCalls = 0;
    const std::string first = std::string(32, 'f');  // kept in the closure, on the heap
    node_->schedule(
        [&, first](float) {
            calls.push_back(first);
            node_->schedule([&](float) { calls.push_back("replacement"); }, "self");
            for (int i = 0; i < kAdded; ++i)
                node_->schedule([&](float) { ++addedCalls; }, "added" + std::to_string(i));
            calls.push_back(first + "!");
        },
        "self");
    engine_.stepFrames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], first + "!");
    EXPECT_EQ(addedCalls, 0);  // added during the pass: they start with the next one
    engine_.stepFrames(1);
    EXPECT_EQ(calls.back(), "replacement");
    EXPECT_EQ(addedCalls, kAdded);
}

TEST_F(Timers, OneShotFiresOnceAfterItsDelay) {
    int calls = 0;
    node_->scheduleOnce([&](float) { ++calls; }, 0.25f, "once");
    engine_.stepFrames(14);
    EXPECT_EQ(calls, 0);
    engine_.stepFrames(1);
    EXPECT_EQ(calls, 1);
    engine_.advanceSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node_->isScheduled("once"));
}

class Counter : public Node {
public:
    void step(float) { ++steps; }
    void update(float) override { ++updates; }
    int steps = 0;
    int updates = 0;
};

TEST_F(Timers, MemberFunctionTimersAndUpdateDieWithCleanup) {
    RefPtr<Counter> counter(new Counter);
    counter->release();
    scene_->addChild(counter.get());
    counter->schedule(&Counter::step, 0.1f);
    counter->scheduleUpdate();
    EXPECT_TRUE(counter->isScheduled(&Counter::step));
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(counter->steps, 10);
    EXPECT_EQ(counter->updates, 60);
    counter->removeFromParentAndCleanup(true);
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(counter->steps, 10);
    EXPECT_EQ(counter->updates, 60);
    EXPECT_FALSE(counter->isScheduled(&Counter::step));
}

TEST_F(Timers, HiddenNodesKeepTheirTimersNodesOffstageWait) {
    int visibleCalls = 0, offstageCalls = 0;
    node_->setVisible(false);
    node_->schedule([&](float) { ++visibleCalls; }, "hidden");
    Node* offstage = Node::create();
    offstage->retain();
    offstage->schedule([&](float) { ++offstageCalls; }, "off");
    engine_.stepFrames(10);
    EXPECT_EQ(visibleCalls, 10);
    EXPECT_EQ(offstageCalls, 0);
    scene_->addChild(offstage);
    engine_.stepFrames(10);
    EXPECT_EQ(offstageCalls, 10);
    offstage->release();
}

TEST_F(Timers, NodeDestroyedFromItsOwnTimerIsSafe) {
    Node* doomed = Node::create();
    scene_->addChild(doomed);
    int after = 0;
    doomed->schedule([doomed](float) { doomed->removeFromParentAndCleanup(true); }, "kill");
    doomed->schedule([&](float) { ++after; }, "later");
    engine_.stepFrames(3);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace gn
