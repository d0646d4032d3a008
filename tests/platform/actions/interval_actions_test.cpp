// Single actions: end values, start values, relative motions that add up.
#include "platform/actions/Actions.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Node.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace gn {
namespace {

// The engine is a member, so gtest's fresh fixture per test also gives each test its own engine,
// scene and node. The raw pointers hold no reference; node_ stays alive because the scene holds it
// as a child.
class IntervalActions : public ::testing::Test {
protected:
    // The node joins the running scene at once because actions on a node that has not entered a
    // scene wait instead of stepping.
    void SetUp() override {
        scene_ = engine_.runScene(Scene::create());
        node_ = Node::create();
        scene_->addChild(node_);
    }

    testing::EngineHarness engine_;
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

// One row pairs a factory with a check. The factory runs inside the loop, so each action is
// created just before it is run, after the node has been reset.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

// Every duration is shorter than the 0.6 s the loop advances. 0.37 s is 22.2 frames at 60 per
// second, so the last update passes the end and progress has to stop at 1. The checks use exact
// equality, so a last step computed as start plus difference could fail through rounding.
TEST_F(IntervalActions, FinishedActionsLandExactlyOnTheirEndValue) {
    const EndCase cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.37f, {190, -3.3f});
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{190, -3.3f}));
         }},
        {"JumpTo",
         [] {
             return JumpTo::create(0.41f, {77.7f, 12.1f}, 50, 3);
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{77.7f, 12.1f}));
         }},
        {"BezierTo",
         [] {
             // The third point is where the node must end; the first two only bend the path.
             return BezierTo::create(0.3f, {{10, 90}, {50, 90}, {61.3f, 7.9f}});
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{61.3f, 7.9f}));
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.29f, 0.7f, 1.3f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.7f);
             EXPECT_EQ(n->getScaleY(), 1.3f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.33f, 271.0f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 271.0f); }},
        {"FadeTo", [] { return FadeTo::create(0.31f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"TintTo", [] { return TintTo::create(0.2f, 10, 20, 30); },
         [](Node* n) {
             EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
         }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
    };
    // Turning from 0 to 271 degrees must report 271 at the end, not the equivalent -89. Hide has
    // to stay the last row, since the loop does not make the node visible again.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset gives each row a start that differs from its end, so an action that did
        // nothing would fail. Opacity starts at 200 because both 77 and 0 then need a real change.
        node_->setPosition(3, 4);
        node_->setScale(1);
        node_->setRotation(0);
        node_->setOpacity(200);
        node_->runAction(c.make());
        engine_.advanceSeconds(0.6);
        c.check(node_);
        // A finished action must also leave the node, or the rows would run on top of each other.
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(IntervalActions, RelativeActionsAddToTheCurrentValue) {
    node_->setPosition(100, 100);
    node_->setScale(2);
    node_->setColor({100, 100, 100});
    node_->setRotation(10);
    node_->runAction(MoveBy::create(0.5f, {30, -20}));
    // Scale is relative by factor, not by sum: 2 * 1.5 gives 3.
    node_->runAction(ScaleBy::create(0.5f, 1.5f));
    node_->runAction(RotateBy::create(0.5f, 90));
    // Each channel is added to and then limited to 0..255: 100 + 50 = 150, 100 - 50 = 50, and 100
    // + 200 = 300 is cut to 255 instead of wrapping to 44.
    node_->runAction(TintBy::create(0.5f, 50, -50, 200));
    engine_.advanceSeconds(1.0);
    EXPECT_NEAR(node_->getPositionX(), 130, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 80, 1e-3);
    EXPECT_FLOAT_EQ(node_->getScale(), 3.0f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 100.0f);
    EXPECT_EQ(node_->getColor(), (Color3B{150, 50, 255}));
}

TEST_F(IntervalActions, AbsoluteActionsReadTheirStartWhenTheyStart) {
    auto* move = MoveTo::create(1.0f, {100, 0});
    node_->runAction(move);
    node_->setPosition(50, 0);  // after runAction, before the first step: this is the start
    engine_.advanceSeconds(0.5);
    // Half-way from 50 to 100 is 75. A start read inside runAction would have been 0 and would
    // give 50 here.
    EXPECT_NEAR(node_->getPositionX(), 75, 0.5);
}

// All four actions write the position of one node, so each may only add its own change since its
// last step. Setting start plus offset would wipe out the others. The hop and the shake leave
// nothing behind, so the end is x = 100 and y = 40 + 1000.
TEST_F(IntervalActions, OverlappingMovesShakesAndDirectPositionChangesAddUp) {
    node_->setPosition(0, 0);
    node_->runAction(MoveBy::create(1.0f, {100, 0}));
    node_->runAction(MoveBy::create(0.5f, {0, 40}));
    node_->runAction(JumpBy::create(0.5f, {0, 0}, 30, 2));
    node_->runAction(Shake::create(0.4f, 10));
    engine_.advanceSeconds(0.25);
    // At 0.25 s all four actions are still running, so the jump of 1000 lands in the middle of
    // their motion and has to survive the steps that follow.
    node_->setPosition(node_->getPosition() + Vec2{0, 1000});  // the game moves it directly
    engine_.advanceSeconds(1.0);
    EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 1040, 1e-3);
}

TEST_F(IntervalActions, MoveToAddsUpWithAWalkAndAShakeOnTheSameNode) {
    // A monster rises to its lane while its frame step walks it left and the screen shakes it.
    struct Row {
        const char* name;
        float moveSeconds;
        float shakeSeconds;
    };
    // The two orders catch different mistakes. In the first the move must not bring back an offset
    // the shake has already taken off; in the second the shake must take off its last offset after
    // the move has landed.
    const Row rows[] = {
        {"shake ends first", 0.5f, 0.3f},
        {"shake outlasts the move", 0.2f, 0.5f},
    };
    // The walk covers 2 * 60 = 120 to the left in one second, longer than any move or shake in the
    // table.
    constexpr float kWalkPerFrame = 2.0f;
    constexpr int kFrames = 60;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        node_->setPosition(0, 0);
        node_->runAction(MoveTo::create(row.moveSeconds, {0, 100}));
        node_->runAction(Shake::create(row.shakeSeconds, 10));
        // The walk is applied after each engine step, as a change to the current position. MoveTo
        // goes from x = 0 to x = 0, so it must add nothing in x; pulling the node back to its
        // target would lose the walk and miss -120.
        for (int frame = 0; frame < kFrames; ++frame) {
            engine_.stepFrames(1);
            node_->setPositionX(node_->getPositionX() - kWalkPerFrame);
        }
        EXPECT_NEAR(node_->getPositionX(), -kWalkPerFrame * kFrames, 1e-3);
        EXPECT_NEAR(node_->getPositionY(), 100, 1e-3);
    }
}

TEST_F(IntervalActions, JumpHeightMayBeNegativeAndAFinishedHopReturnsToTheLine) {
    node_->setPosition(0, 100);
    // With a single hop the extreme lies at half the duration: 100 - 40 = 60.
    node_->runAction(JumpBy::create(1.0f, {0, 0}, -40, 1));
    engine_.advanceSeconds(0.5);
    EXPECT_NEAR(node_->getPositionY(), 60, 0.5);  // the bottom of the dip
    // The total is now 1.1 s, past the 1.0 s duration, so the hop has finished and its height
    // offset must be back to zero.
    engine_.advanceSeconds(0.6);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 100);
}

TEST_F(IntervalActions, StoppedShakeRestoresThePosition) {
    node_->setPosition(40, 40);
    auto* shake = Shake::create(2.0f, 10);
    node_->runAction(shake);
    // Five frames are about 0.08 s of a 2 s shake, so it is stopped long before it would end by
    // itself.
    engine_.stepFrames(5);
    EXPECT_FALSE(node_->getPosition() == (Vec2{40, 40}));
    // Stopping early has to take off the current offset, or each interrupted shake would leave its
    // node slightly displaced.
    node_->stopAction(shake);
    EXPECT_EQ(node_->getPosition(), (Vec2{40, 40}));
}

TEST_F(IntervalActions, RotateToTurnsTheShortWayRound) {
    node_->setRotation(350);
    node_->runAction(RotateTo::create(1.0f, 10));
    engine_.advanceSeconds(0.5);
    // From 350 to 10 the short way is +20 degrees, so half-way is 360. Plain interpolation would
    // turn back by 340 and show 180 here.
    EXPECT_NEAR(node_->getRotation(), 360, 0.5);
}

TEST_F(IntervalActions, EasedActionsFollowTheirCurveAndEndExactly) {
    struct Curve {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each call wraps
        // the action it is given in one easing.
        ActionInterval* (*make)(ActionInterval*);
        float atHalf;  // the curve's value at t = 0.5
    };
    // The expected values follow from the formulas at t = 0.5: 1 - cos(45°) = 0.2929, sin(45°) =
    // 0.7071, 2^-5 = 0.03125 and 1 - 2^-5 = 0.96875.
    const Curve curves[] = {
        {"SineIn", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); }, 0.2929f},
        {"SineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }, 0.7071f},
        {"SineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }, 0.5f},
        {"ExponentialIn", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialIn::create(a); },
         0.03125f},
        {"ExponentialOut", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); },
         0.96875f},
    };
    for (const Curve& curve : curves) {
        SCOPED_TRACE(curve.name);
        node_->setPosition(0, 0);
        node_->runAction(curve.make(MoveTo::create(1.0f, {1000, 0})));
        engine_.stepFrames(30);
        EXPECT_NEAR(node_->getPositionX(), curve.atHalf * 1000, 1.0);
        // The count is now 61 frames, one more than the 60 that one second needs. The end must be
        // exact: the bare exponential-out formula gives 1 - 2^-10 at t = 1, which would leave the
        // node near 999.02.
        engine_.stepFrames(31);
        EXPECT_EQ(node_->getPositionX(), 1000);
    }
}

TEST_F(IntervalActions, ProgressActionsFillTheBarAndClamp) {
    // The image is registered first so that the sprite, and with it the bar, can be created
    // without a real file.
    engine_.registerImage("bar.png", {200, 20});
    auto* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(bar, nullptr);
    scene_->addChild(bar);
    bar->setPercentage(40);
    bar->runAction(ProgressTo::create(1.0f, 100));
    engine_.advanceSeconds(0.5);
    EXPECT_NEAR(bar->getPercentage(), 70, 1.0);  // started from 40, read at start
    engine_.advanceSeconds(0.6);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->runAction(ProgressFromTo::create(0.5f, 150, -20));
    // One frame is 1/30 of the 0.5 s run, so the raw value is 150 - 170/30, about 144, and the bar
    // shows 100. The end value of -20 shows as 0 in the same way.
    engine_.stepFrames(1);
    EXPECT_EQ(bar->getPercentage(), 100);  // clamped to 0..100
    engine_.advanceSeconds(0.6);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(IntervalActions, AnimateShowsFramesInTurnAndKeepsTheLast) {
    engine_.registerImage("sheet.png", {64, 32});
    Texture2D* sheet = TextureCache::shared().addImage("sheet.png");
    ASSERT_NE(sheet, nullptr);
    std::vector<SpriteFrame*> frames;
    std::vector<RefPtr<SpriteFrame>> kept;  // the test looks at them after the animation let go
    // Four frames of 16 by 32 lie side by side and fill the 64 pixel sheet.
    for (int i = 0; i < 4; ++i) {
        frames.push_back(
            SpriteFrame::create(sheet, {static_cast<float>(i) * 16, 0, 16, 32}, false, {}, {16, 32}));
        kept.emplace_back(frames.back());
    }
    auto* sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene_->addChild(sprite);
    // Four frames of 0.1 s played twice last 0.8 s. At 0.25 s frame index 2 shows; at 0.45 s the
    // second loop is 0.05 s old and shows index 0; at 1.45 s the run is over and index 3 stays.
    sprite->runAction(Animate::create(Animation::create(frames, 0.1f, 2)));
    engine_.advanceSeconds(0.25);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[2]));
    engine_.advanceSeconds(0.2);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[0]));  // second loop
    engine_.advanceSeconds(1.0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[3]));
    EXPECT_EQ(sprite->getContentSize(), (Size{16, 32}));

    SpriteFrameCache::shared().addSpriteFrame(frames[1], "walk_01.png");
    // Only walk_01.png was added to the cache. The unknown name is skipped and logged, and the
    // animation is still made from the one frame that was found.
    Animation* named = Animation::createWithFrameNames({"walk_01.png", "walk_02.png"}, 0.1f);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getFrames().size(), 1u);
    EXPECT_TRUE(engine_.logged("walk_02.png"));
}

}  // namespace
}  // namespace gn
