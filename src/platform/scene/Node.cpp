/*
 * Implements the scene tree: cached transforms, child lists, entering and leaving the running
 * scene, and a drawing walk. Actions and timers are not stored here but forwarded to the
 * director's action manager and scheduler, with the node as the key. addChild revives a cleaned-up
 * child and, under a running parent, enters it; detachChild reverses this with exit, optional
 * clean-up and then the unlink. The running_ flag ties the parts together, as it decides whether
 * new actions and timers start paused. Setters only mark the transform or child order stale, and
 * the next reader rebuilds it.
 */
#include "platform/scene/Node.h"

#include "platform/actions/Action.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gn {
namespace {

std::uint64_t nextOrderOfArrival() {
    // One counter serves all parents, so arrival numbers are unique and a node added again gets a
    // higher one than before.
    static std::uint64_t counter = 0;
    return ++counter;
}

Scheduler& scheduler() {
    return Director::shared().getScheduler();
}
ActionManager& actions() {
    return Director::shared().getActionManager();
}

}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>(&Node::init);
}

Node::~Node() {
    // Children outlive nothing of ours: detach them so they never see a dangling parent.
    for (auto& child : children_) child->parent_ = nullptr;
    // A node may be destroyed after the director is gone; asking for the shared one then must be
    // avoided. While it exists, nothing keyed by this address may stay behind.
    if (Director::exists()) {
        scheduler().unscheduleAllForTarget(this);
        actions().forgetTarget(this);
    }
}

// ---- transform

const AffineTransform& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Most nodes never turn: no trigonometry for them.
    float cosR = 1.0f;
    float sinR = 0.0f;
    if (rotation_ != 0.0f) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // Clockwise rotation in a y-up space.
    AffineTransform& t = transform_;
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    // When the anchor is ignored, the position names the lower-left corner, so the pivot lies one
    // anchor offset further. Size 100 by 50 with anchor (0.5, 0.5) has its anchor at (50, 25). At
    // position (200, 100) and scale 2 without rotation, tx is 200 - 2 * 50 = 100 and ty is 100 - 2
    // * 25 = 50. With the anchor ignored the pivot is (250, 125), which gives 150 and 75.
    const Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    // The anchor lands on the pivot.
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point goes through the node's own transform
    // first and the root's last. Only the steps to the parent are cached; this product is built on
    // each call.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- appearance

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The recursion climbs until it meets a parent that does not cascade. The product is formed in
    // int, so it cannot overflow a byte, and the division rounds down: 128 under 128 gives 16384 /
    // 255 = 64.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// ---- children

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The shorter overloads let null through to here, so it is logged and dropped in one place.
    if (!child) {
        engineLog("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_ || child == this) {
        engineLog("Node::addChild: the node already has a parent; ignored");
        return;
    }
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival();
    child->parent_ = this;
    // Must come before onEnter: runAction and the schedule methods do nothing on a cleaned-up
    // node, so whatever the child starts on entering would be lost.
    child->reviveSubtree();
    children_.emplace_back(child);
    childrenSorted_ = false;
    // There is no transition to wait for when a node joins a running parent, so both hooks run at
    // once. Otherwise they come later, when the parent itself enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    RefPtr<Node> keep(child);  // alive until the hooks have run
    // The exit and clean-up hooks run while parent_ is still set, so they can still reach the
    // parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Looked up by pointer, not by an index kept from before, because the hooks may have changed
    // the list. Erasing keeps the order of the rest, so childrenSorted_ stays true to the list.
    std::erase_if(children_, [child](const RefPtr<Node>& c) { return c.get() == child; });
}

void Node::reviveSubtree() {
    // A node cleaned up and then added again is alive again: its new actions and timers run.
    if (!isCleanedUp()) return;
    markCleanedUp(false);
    for (auto& child : children_) child->reviveSubtree();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The copy keeps the children alive and the loop valid while hooks change children_. The
    // parent test skips a child that an earlier hook has already removed or moved elsewhere.
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) {
        if (child->parent_ == this) detachChild(child.get(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // The list is searched in its present order without sorting, so among children that share a
    // tag the first one stored wins, not necessarily the lowest drawn.
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void Node::sortAllChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        // Children A (z 0), B (z -1) and C (z 0), added in that order, end up as B, A, C. The sort
        // waits until the order is needed, so adding many children in a row costs one sort.
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortAllChildren();
    return children_;
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    // The arrival number is kept, so among siblings of its new z the node ranks by when it was
    // added, not by when its z changed.
    if (parent_) parent_->childrenSorted_ = false;
}

// ---- lifecycle

void Node::onEnter() {
    // Set before the children are walked, so a child added from one of their hooks is entered by
    // addChild. The running_ test below then keeps a child from entering twice.
    running_ = true;
    resume();
    std::vector<RefPtr<Node>> snapshot = getChildren();
    for (auto& child : snapshot) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot = getChildren();
    for (auto& child : snapshot) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    // Cleared first, so an action or timer started from a child's exit hook on this node is
    // registered as not running.
    running_ = false;
    pause();
    std::vector<RefPtr<Node>> snapshot = getChildren();
    for (auto& child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    // Marked before anything is stopped, so that nothing new can be started on the node from here
    // on.
    markCleanedUp();
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> snapshot = children_;
    for (auto& child : snapshot) child->cleanup();
}

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // A cleaned-up node is in no tree: its action would never run and would keep it alive.
    if (isCleanedUp()) return action;
    // A node outside the running scene may be given actions early: they are added with the paused
    // flag set, and resume() in onEnter sets them going. The timer methods below pass !running_
    // for the same reason.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

// ---- timers

namespace {
// Shares the key space of the named timers: unschedule("update") reaches the same timer as
// unscheduleUpdate().
constexpr const char* kUpdateKey = "update";
}

void Node::scheduleUpdate() {
    if (isCleanedUp()) return;  // timers die with the clean-up, later ones too
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, kUpdateKey, !running_);
}

void Node::unscheduleUpdate() {
    scheduler().unschedule(this, kUpdateKey);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    if (isCleanedUp()) return;  // timers die with the clean-up, later ones too
    scheduler().schedule(this, std::move(callback), key, 0.0f, !running_);
}

void Node::schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key) {
    if (isCleanedUp()) return;  // timers die with the clean-up, later ones too
    scheduler().schedule(this, std::move(callback), key, intervalSeconds, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delaySeconds, const std::string& key) {
    if (isCleanedUp()) return;  // timers die with the clean-up, later ones too
    scheduler().scheduleOnce(this, std::move(callback), key, delaySeconds, !running_);
}

void Node::scheduleTick(std::function<void(float)> callback, const std::string& key) {
    if (isCleanedUp()) return;  // timers die with the clean-up, later ones too
    scheduler().scheduleTick(this, std::move(callback), key, !running_);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// ---- drawing walk

void Node::visit(const DrawVisitor& visitor) {
    // The walk may start at any node, so the values that would have come down from above are first
    // gathered from the real ancestors. A root starts with the default transform and full opacity.
    AffineTransform parent;
    std::uint8_t parentOpacity = 255;
    bool cascades = false;
    if (parent_) {
        parent = parent_->nodeToWorldTransform();
        parentOpacity = parent_->getDisplayedOpacity();
        cascades = parent_->cascadeOpacity_;
    }
    visitTransformed(visitor, parent, parentOpacity, cascades);
}

void Node::visitTransformed(const DrawVisitor& visitor, const AffineTransform& parent,
                            std::uint8_t parentOpacity, bool parentCascades) {
    // Returning here leaves out the whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    const AffineTransform world = parent * nodeToParentTransform();
    // The same product as in getDisplayedOpacity, but with the parent's result passed down, so the
    // walk need not climb to the root for each node.
    const std::uint8_t opacity =
        parentCascades ? static_cast<std::uint8_t>(opacity_ * parentOpacity / 255) : opacity_;
    sortAllChildren();
    std::vector<RefPtr<Node>> snapshot = children_;
    std::size_t i = 0;
    // Children with negative z are drawn behind their parent: with z values -1, 0 and 2 the order
    // is the first child, this node, then the other two. The split relies on the sort above, and i
    // carries on into the second loop.
    for (; i < snapshot.size() && snapshot[i]->localZOrder_ < 0; ++i) {
        snapshot[i]->visitTransformed(visitor, world, opacity, cascadeOpacity_);
    }
    visitor(*this, world, opacity);
    for (; i < snapshot.size(); ++i) snapshot[i]->visitTransformed(visitor, world, opacity, cascadeOpacity_);
}

}  // namespace gn
