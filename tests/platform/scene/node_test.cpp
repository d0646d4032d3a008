// The node: transforms and conversions, bounding boxes, drawing order, opacity, lifecycle and
// clean-up.
#include "platform/scene/Node.h"

#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gn {
namespace {

// Allows a difference of 0.001 on each axis, since float results of scaling and rotating are
// seldom exact.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// The scene is already running when a test body starts, so a node added to it is entered at once.
// scene_ is a plain pointer and keeps no reference of its own.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { scene_ = engine_.runScene(Scene::create()); }
    testing::EngineHarness engine_;
    Scene* scene_ = nullptr;
};

TEST_F(NodeTest, MenuItemAtTheOriginOfAScaledMenuLandsAboutItsCentre) {
    engine_.registerImage("b.png", {10, 10});
    auto* item = MenuItemSprite::createWithFiles("b.png", "", nullptr);
    item->setPosition(0, 0);
    Menu* menu = Menu::create(item);
    menu->setPosition(257, 79);
    menu->setScale(0.6f);
    scene_->addChild(menu);
    // The numbers fit a menu of 1136 by 640 whose position places its lower-left corner but which
    // scales about its centre (568, 320): 257 + 0.4 * 568 = 484.2 and 79 + 0.4 * 320 = 207. The
    // item sits at the menu's own origin and so must land on the same point.
    expectNear(menu->convertToWorldSpace({0, 0}), {484.2f, 207.0f});
    expectNear(testing::EngineHarness::worldPositionOf(item), {484.2f, 207.0f});
}

TEST_F(NodeTest, BoundingBoxIncludesAnchorScaleAndClockwiseRotation) {
    struct Row {
        const char* name;
        Vec2 anchor;
        Vec2 scale;
        float rotation;
        Rect box;
    };
    // The node is 40 by 20 at (100, 100). A centre anchor puts its corner at 100 - 20 = 80 and 100
    // - 10 = 90. Turned by 90 degrees it is 20 by 40 about the same centre, so the corner moves to
    // (90, 80). Mirrored, it reaches from 100 back to 60, and the box still has a positive width.
    const Row rows[] = {
        {"anchored at centre", {0.5f, 0.5f}, {1, 1}, 0, {80, 90, 40, 20}},
        {"lower-left anchor, scaled", {0, 0}, {2, 0.5f}, 0, {100, 100, 80, 10}},
        {"turned 90 degrees", {0.5f, 0.5f}, {1, 1}, 90, {90, 80, 20, 40}},
        {"mirrored by negative scale", {0, 0}, {-1, 1}, 0, {60, 100, 40, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(100, 100);
        node->setAnchorPoint(row.anchor);
        node->setScale(row.scale.x, row.scale.y);
        node->setRotation(row.rotation);
        const Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.minX(), row.box.minX(), 1e-3);
        EXPECT_NEAR(box.minY(), row.box.minY(), 1e-3);
        EXPECT_NEAR(box.size.width, row.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, row.box.size.height, 1e-3);
    }
    // Positive rotation is clockwise: a point to the right of the anchor goes down.
    Node* turned = Node::create();
    turned->setRotation(90);
    expectNear(turned->convertToWorldSpace({10, 0}), {0, -10});
    EXPECT_FALSE(Node::create()->getBoundingBox().containsPoint({0, 0}));  // zero size holds no point
}

TEST_F(NodeTest, TheKeptTransformFollowsEveryPropertyThatMovesTheNode) {
    // The node's transform is kept between changes: after each change it must match a node
    // given the same properties from scratch.
    struct Change {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so each change works on
        // nothing but the node it is given.
        void (*apply)(Node&);
    };
    // The changes add up on one node, so the order of the rows matters: from "ignore anchor" on,
    // scale and rotation are tried with the anchor ignored for the position.
    const Change changes[] = {
        {"position", [](Node& n) { n.setPosition(30, -7); }},
        {"position x", [](Node& n) { n.setPositionX(12); }},
        {"position y", [](Node& n) { n.setPositionY(44); }},
        {"anchor",
         [](Node& n) {
             n.setAnchorPoint({0.25f, 1});
         }},
        {"content size",
         [](Node& n) {
             n.setContentSize({80, 10});
         }},
        {"ignore anchor", [](Node& n) { n.setIgnoreAnchorPointForPosition(true); }},
        {"scale", [](Node& n) { n.setScale(1.5f); }},
        {"scale x", [](Node& n) { n.setScaleX(-2); }},
        {"scale y", [](Node& n) { n.setScaleY(0.5f); }},
        {"scale x and y", [](Node& n) { n.setScale(3, 0.25f); }},
        {"rotation", [](Node& n) { n.setRotation(37); }},
        {"back to no rotation", [](Node& n) { n.setRotation(0); }},
    };
    // The rotation of 20 degrees lasts until the row that sets 37, so the rows before it are tried
    // on a turned node.
    const auto start = [](Node& n) {
        n.setContentSize({40, 20});
        n.setAnchorPoint({0.5f, 0.5f});
        n.setPosition(100, 50);
        n.setRotation(20);
    };
    Node* kept = Node::create();
    start(*kept);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        (void)kept->convertToWorldSpace({0, 0});  // the transform is taken and kept
        change.apply(*kept);
        // Copies each property the table changes. A row for another property needs a matching line
        // here, or the two nodes would differ although the kept transform is right.
        Node* scratch = Node::create();
        scratch->setContentSize(kept->getContentSize());
        scratch->setAnchorPoint(kept->getAnchorPoint());
        scratch->setIgnoreAnchorPointForPosition(kept->isIgnoreAnchorPointForPosition());
        scratch->setPosition(kept->getPosition());
        scratch->setScale(kept->getScaleX(), kept->getScaleY());
        scratch->setRotation(kept->getRotation());
        // The origin shows a wrong shift; the second point also brings out a wrong scale or turn.
        for (Vec2 point : {Vec2{0, 0}, Vec2{10, 5}}) {
            expectNear(kept->convertToWorldSpace(point), scratch->convertToWorldSpace(point));
        }
    }
}

TEST_F(NodeTest, ConversionsRoundTripThroughNestedNodes) {
    // Scale and rotation are on the outer node and the anchor offset on the inner one, so a
    // conversion that skipped either level, or undid them in the wrong order, would miss the
    // point.
    Node* outer = Node::create();
    outer->setPosition(300, 200);
    outer->setScale(2);
    outer->setRotation(30);
    Node* inner = Node::create();
    inner->setContentSize({50, 50});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(20, 10);
    outer->addChild(inner);
    scene_->addChild(outer);
    const Vec2 world{412.5f, 256.25f};
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
    expectNear(inner->convertToNodeSpaceAR(inner->convertToWorldSpaceAR({3, 4})), {3, 4});
}

TEST_F(NodeTest, ChildrenOfEqualZStayInOrderOfAddition) {
    Node* parent = Node::create();
    // The tag is the order of addition. Z -1 comes first with tags 1 and 4, then z 0 with 0, 2 and
    // 5, then z 2 with 3; an unstable sort could mix up the tags within a group.
    const int zs[] = {0, -1, 0, 2, -1, 0};
    for (int i = 0; i < 6; ++i) {
        Node* child = Node::create();
        child->setTag(i);
        parent->addChild(child, zs[i]);
    }
    std::vector<int> order;
    for (const auto& child : parent->getChildren()) order.push_back(child->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 4, 0, 2, 5, 3}));
    EXPECT_EQ(parent->getChildByTag(3)->getLocalZOrder(), 2);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
}

TEST_F(NodeTest, VisibilityHidesASubtreeFromDrawingAndOpacityCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene_->addChild(parent);
    parent->setOpacity(128);
    child->setOpacity(200);
    // The parent's 128 has no effect yet, because a plain node does not cascade its opacity by
    // default.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    // 200 * 128 / 255 is about 100.4, which is shown as 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    int drawn = 0;
    scene_->visit([&](Node& n, const AffineTransform&, std::uint8_t) { drawn += &n == child ? 1 : 0; });
    EXPECT_EQ(drawn, 1);
    parent->setVisible(false);
    // The child itself was never hidden, but the visit must stop at its invisible parent, so the
    // count stays at 1.
    scene_->visit([&](Node& n, const AffineTransform&, std::uint8_t) { drawn += &n == child ? 1 : 0; });
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(testing::EngineHarness::isShown(child));
}

TEST_F(NodeTest, MenuItemsPassTheirOpacityToTheirImagesAndWhatIsAddedToThem) {
    engine_.registerImage("b.png", {10, 10});
    auto* item = MenuItemSprite::createWithFiles("b.png", "", nullptr);
    Node* price = Node::create();  // a label the game adds to the button
    item->addChild(price);
    Menu* menu = Menu::create(item);
    scene_->addChild(menu);
    struct Row {
        std::uint8_t menu;
        std::uint8_t item;
        int shown;
    };
    // The shown value is menu * item / 255, cut to a whole number: 128 * 128 / 255 is about 64.3
    // and gives 64. Neither menu nor item is asked to cascade here, so both must do it on their
    // own.
    const Row rows[] = {{255, 255, 255}, {255, 0, 0}, {255, 150, 150}, {0, 255, 0}, {128, 128, 64}};
    for (const Row& row : rows) {
        // The braces turn the values into int, as a std::uint8_t would be printed as a character.
        SCOPED_TRACE(::testing::Message() << "menu " << int{row.menu} << ", item " << int{row.item});
        menu->setOpacity(row.menu);
        item->setOpacity(row.item);
        EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), row.shown);
        EXPECT_EQ(price->getDisplayedOpacity(), row.shown);
        // Starts at -1, which no opacity can be, so an image that is never visited is not mistaken
        // for one drawn at 0. The rows that expect 0 thus need the visit to reach it as well.
        int drawnOpacity = -1;
        scene_->visit([&](Node& n, const AffineTransform&, std::uint8_t opacity) {
            if (&n == item->getNormalImage()) drawnOpacity = opacity;
        });
        EXPECT_EQ(drawnOpacity, row.shown);
    }
}

// A node that writes its name and each hook to a journal shared with other nodes, so that the
// order of calls across parent and child can be compared as one list.
class Lifecycle : public Node {
public:
    // The node comes back autoreleased, so the caller has to add it to a parent or retain it to
    // keep it. The journal is not owned and must outlive the last hook.
    static Lifecycle* create(std::vector<std::string>* journal, std::string name) {
        auto* node = new Lifecycle;
        node->journal_ = journal;
        node->name_ = std::move(name);
        node->autorelease();
        return node;
    }
    // Each hook notes itself before passing on to the children.
    void onEnter() override {
        // With these two lines swapped the children would be noted first, and the journal would
        // read "c enter" before "p enter".
        journal_->push_back(name_ + " enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back(name_ + " finished");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal_->push_back(name_ + " exit");
        Node::onExit();
    }
    void cleanup() override {
        journal_->push_back(name_ + " cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

TEST_F(NodeTest, LifecycleHooksFollowTheRunningSceneAndRemovalWithOrWithoutCleanup) {
    std::vector<std::string> journal;
    Lifecycle* parent = Lifecycle::create(&journal, "p");
    parent->addChild(Lifecycle::create(&journal, "c"));
    scene_->addChild(parent);
    // Adding to a running scene runs both hooks inside addChild, and onEnter goes through the
    // whole subtree before the first onEnterTransitionDidFinish.
    EXPECT_EQ(journal, (std::vector<std::string>{"p enter", "c enter", "p finished", "c finished"}));
    journal.clear();
    // Removal takes away the scene's reference; this one keeps the node usable for the second
    // addChild and is given back at the end.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p exit", "c exit"}));
    EXPECT_FALSE(parent->isCleanedUp());
    journal.clear();
    // A node removed without cleanup can be added again, and it then goes through the same enter
    // hooks as the first time.
    scene_->addChild(parent);
    // With cleanup the whole subtree exits first and is cleaned up after that, parent before child
    // both times.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p enter", "c enter", "p finished", "c finished", "p exit",
                                                 "c exit", "p cleanup", "c cleanup"}));
    EXPECT_TRUE(parent->isCleanedUp());
    parent->release();
}

TEST_F(NodeTest, AParentRetainsItsChildrenAndAddingTwiceIsRefused) {
    Node* child = Node::create();
    // Watches the child without keeping it alive, so expired() tells when the last reference has
    // gone.
    WeakRef<Node> weak(child);
    Node* parent = Node::create();
    parent->addChild(child);
    Node::create()->addChild(child);  // already has a parent
    EXPECT_EQ(child->getParent(), parent);
    scene_->addChild(parent);
    // The frame lets go of the references left by create(), so from here on the child lives
    // through its parent alone.
    engine_.stepFrames(1);
    EXPECT_FALSE(weak.expired());
    parent->removeChild(child);
    // The child may be gone after this frame, so only the weak reference is looked at.
    engine_.stepFrames(1);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace gn
