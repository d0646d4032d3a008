// Chains of actions: when steps start, when call-backs fire, repeats, easing around a chain,
// re-running kept actions, and what happens when a call-back removes its node.
#include "platform/actions/Actions.h"
#include "platform/engine/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

// Call-backs write to events_ what ran and in which frame, so a single vector comparison checks
// both order and timing. Frames are counted from start_, which makes the numbers independent of
// what ran before.
class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine_.runScene(Scene::create());
        node_ = Node::create();
        scene_->addChild(node_);
    }
    // The returned action captures this, so it may only fire while the fixture lives. At 60 frames
    // per second an entry such as "b@30" means 0.5 s after the clock was started.
    CallFunc* mark(const std::string& what) {
        // Counts the frame being run: frame 1 is the first after startClock().
        return CallFunc::create([this, what] {
            events_.push_back(what + "@" + std::to_string(engine_.framesRun() + 1 - start_));
        });
    }
    // Call this right before runAction, with no frame in between, or the recorded numbers shift.
    void startClock() { start_ = engine_.framesRun(); }

    testing::EngineHarness engine_;
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
    std::vector<std::string> events_;
    std::uint64_t start_ = 0;
};

// The first update reaches "a". 0.5 s is 30 frames, and "b", "c" and the hide then share that
// update because no time lies between them. The last delay adds 15 frames, hence 45. An instant
// step that used up an update of its own would push the later numbers back.
TEST_F(Sequences, InstantStepsRunInTheUpdateThatReachesThemConsecutiveOnesTogether) {
    startClock();
    node_->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"), mark("c"),
                                      Hide::create(), DelayTime::create(0.25f), mark("d"), nullptr));
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(events_, (std::vector<std::string>{"a@1", "b@30", "c@30", "d@45"}));
    EXPECT_FALSE(node_->isVisible());
}

TEST_F(Sequences, AStepReadsItsStartOnlyWhenReached) {
    node_->setPosition(0, 0);
    node_->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, {100, 0}), nullptr));
    engine_.advanceSeconds(0.25);
    node_->setPosition(60, 0);  // before the move is reached
    engine_.advanceSeconds(0.5);
    // The move begins at 0.5 s and this is 0.75 s, so it is half done: 60 + 40 / 2 = 80. A start
    // read when the sequence began would give 50.
    EXPECT_NEAR(node_->getPositionX(), 80, 1.0);  // half-way from 60, not from 0
}

TEST_F(Sequences, ALoneCallbackRunsAtTheNextUpdateNeverInsideRunAction) {
    int calls = 0;
    node_->runAction(CallFunc::create([&] { ++calls; }));
    // Nothing has run yet, so code that calls runAction can finish its own work before a call-back
    // changes anything.
    EXPECT_EQ(calls, 0);
    engine_.stepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, AnActionStartedByACallbackWaitsForTheNextUpdate) {
    int inner = 0;
    // The inner action is added while the node's actions are being stepped. Holding it back until
    // the next update keeps a call-back that starts itself again from looping within one frame.
    node_->runAction(CallFunc::create([&] { node_->runAction(CallFunc::create([&] { ++inner; })); }));
    engine_.stepFrames(1);
    EXPECT_EQ(inner, 0);
    engine_.stepFrames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(Sequences, EasingAroundASequenceFiresItsCallbacksAtTheEasedTimes) {
    // Sine-in reaches 0.5 at t = 2/3: frame 40 of 60.
    startClock();
    // The easing bends the progress of the whole sequence, not of each step. Its two delays split
    // 1 s in half, so "half" fires when eased progress reaches 0.5: 1 - cos(60°), at two thirds of
    // the time.
    node_->runAction(EaseSineIn::create(Sequence::create(DelayTime::create(0.5f), mark("half"),
                                                         DelayTime::create(0.5f), mark("end"), nullptr)));
    engine_.advanceSeconds(1.1);
    EXPECT_EQ(events_, (std::vector<std::string>{"half@40", "end@60"}));
}

TEST_F(Sequences, SpawnRunsTogetherAndRepeatCountsWholeRuns) {
    node_->setPosition(0, 0);
    node_->runAction(Spawn::create(MoveBy::create(0.5f, {50, 0}), FadeOut::create(1.0f), nullptr));
    int calls = 0;
    // The runs end at 0.2, 0.4 and 0.6 s, so two calls have been made by 0.5 s. After 1.5 s there
    // are still only three, which shows that the repeat stops.
    node_->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    engine_.advanceSeconds(0.5);
    EXPECT_NEAR(node_->getPositionX(), 50, 1e-3);
    // The spawn lasts as long as its longest part. The move is done at 0.5 s while the fade is
    // half-way, at 255 / 2.
    EXPECT_NEAR(node_->getOpacity(), 128, 2);
    EXPECT_EQ(calls, 2);
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(Sequences, RepeatForeverKeepsItsRhythmAcrossLoops) {
    int calls = 0;
    node_->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), nullptr)));
    engine_.advanceSeconds(10.0);
    // 600 frames at 15 per loop give 40 calls. Time left over at the end of one loop must count
    // towards the next; losing one frame per loop would give only 37.
    EXPECT_EQ(calls, 40);
}

TEST_F(Sequences, AKeptActionRunsAgainAfterItFinished) {
    // The RefPtr keeps the action alive after the node lets go of it at the end of the first run;
    // a bare pointer could dangle by then.
    RefPtr<Action> hop(Sequence::create(MoveBy::create(0.2f, {10, 0}), mark("done"), nullptr));
    node_->setPosition(0, 0);
    node_->runAction(hop.get());
    engine_.advanceSeconds(0.5);
    // The first run took 0.2 s and is over, so the action is not running twice at once. It must
    // reset its progress and read its start anew: from 10 it adds another 10.
    node_->runAction(hop.get());
    engine_.advanceSeconds(0.5);
    EXPECT_NEAR(node_->getPositionX(), 20, 1e-3);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(Sequences, LastAddedActionOnAPropertyWins) {
    // Absolute setters overwrite each other, so the order they are applied in shows; moves add up
    // instead (see the interval action tests).
    node_->runAction(FadeTo::create(1.0f, 200));
    node_->runAction(FadeTo::create(1.0f, 10));
    node_->runAction(ScaleTo::create(1.0f, 3.0f));
    node_->runAction(ScaleTo::create(1.0f, 0.5f));
    node_->runAction(RotateTo::create(1.0f, 90));
    node_->runAction(RotateTo::create(1.0f, -45));
    // Both actions of a pair run the whole time, and the later one writes last in each update.
    // Half-way from 255 to 10 is about 132, where the first fade would show about 227. Likewise
    // scale is 0.75 and rotation -22.5.
    engine_.advanceSeconds(0.5);
    // About half-way from the start to the last target (within a frame).
    EXPECT_NEAR(node_->getOpacity(), 132, 5);
    EXPECT_NEAR(node_->getScale(), 0.75f, 0.02f);
    EXPECT_NEAR(node_->getRotation(), -22.5f, 1.0f);
    engine_.advanceSeconds(0.7);
    EXPECT_EQ(node_->getOpacity(), 10);
    EXPECT_EQ(node_->getScale(), 0.5f);
    EXPECT_EQ(node_->getRotation(), -45);
}

TEST_F(Sequences, CallbackOfANodeRemovedWithCleanupNeverRuns) {
    node_->runAction(Sequence::create(DelayTime::create(0.5f), mark("late"), nullptr));
    engine_.advanceSeconds(0.25);
    // The removal comes at 0.25 s, before the call-back is due at 0.5 s. The test does not use
    // node_ afterwards, since the scene's reference to it is gone.
    node_->removeFromParentAndCleanup(true);
    engine_.advanceSeconds(1.0);
    EXPECT_TRUE(events_.empty());
}

TEST_F(Sequences, ANodeMayRemoveItselfOrItsParentFromItsOwnCallback) {
    Node* parent = Node::create();
    Node* child = Node::create();
    scene_->addChild(parent);
    parent->addChild(child);
    bool after = false;
    // The call-back removes the parent, and the child with it, while the child's own sequence is
    // being stepped. The sequence has to survive that step and must not go on to its second
    // call-back.
    child->runAction(
        Sequence::create(CallFunc::create([parent] { parent->removeFromParentAndCleanup(true); }),
                         CallFunc::create([&] { after = true; }), nullptr));
    // Here the node removes itself through the pointer handed to the call-back. Removal without
    // the flag must stop the rest of the sequence as well.
    node_->runAction(Sequence::create(CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                      CallFunc::create([&] { after = true; }), nullptr));
    engine_.stepFrames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(Sequences, ACleanedUpNodeTakesNoNewActionsUntilAddedAgain) {
    Node* removed = Node::create();
    // A weak reference does not keep the node alive, so it can show at the end whether anything
    // else still does.
    WeakRef<Node> weak(removed);
    scene_->addChild(removed);
    // This reference keeps the node usable after the scene lets go; it is paired with the release
    // near the end.
    removed->retain();
    removed->removeFromParentAndCleanup(true);
    removed->runAction(MoveTo::create(0.1f, {10, 0}));  // would never run, and must not pin the node
    engine_.advanceSeconds(0.5);
    EXPECT_EQ(removed->getNumberOfRunningActions(), 0u);
    // Adding the node again lifts the block, so the same kind of move now runs to its end.
    scene_->addChild(removed);
    removed->runAction(MoveTo::create(0.1f, {10, 0}));
    engine_.advanceSeconds(0.5);
    EXPECT_EQ(removed->getPositionX(), 10);
    removed->removeFromParentAndCleanup(true);
    removed->release();
    // One frame passes before the check, so the node need not be destroyed inside release().
    engine_.stepFrames(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Sequences, ActionsWaitUntilTheirNodeEnters) {
    Node* offstage = Node::create();
    // A node that has never entered a scene accepts the action and holds it, unlike one that was
    // cleaned up. No time passes for it: after a full second the 0.5 s move is still at its start.
    offstage->runAction(MoveTo::create(0.5f, {50, 0}));
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(offstage->getPositionX(), 0);
    scene_->addChild(offstage);
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(offstage->getPositionX(), 50);
}

TEST_F(Sequences, StopByTagAndStopAll) {
    auto* tagged = MoveBy::create(1.0f, {100, 0});
    tagged->setTag(7);
    node_->runAction(tagged);
    node_->runAction(FadeOut::create(1.0f));
    EXPECT_EQ(node_->getActionByTag(7), tagged);
    // Only the move carries the tag, so the fade stays and the count falls to 1. No frame has run
    // before both are stopped, which is why position and opacity keep their starting values.
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    node_->stopAllActions();
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->getOpacity(), 255);
}

TEST_F(Sequences, TimeScaleSlowsAOneSecondDelayToFiveSecondsAtOneFifth) {
    // Scaled time runs at a fifth, so 1 s takes 5 s, or 300 frames. framesRun() still counts every
    // frame. 4.9 s is 294 frames and too early; 5.1 s is past the end.
    Director::shared().getScheduler().setTimeScale(0.2f);
    startClock();
    node_->runAction(Sequence::create(DelayTime::create(1.0f), mark("done"), nullptr));
    engine_.advanceSeconds(4.9);
    EXPECT_TRUE(events_.empty());
    engine_.advanceSeconds(0.2);
    EXPECT_EQ(events_, (std::vector<std::string>{"done@300"}));
}

}  // namespace
}  // namespace gn
