// The scene-graph node: transform, appearance flags, children, lifecycle, and the node's side
// of actions and timers.
//
// Transform: the node's anchor point (a share of its content size) sits at its position in the
// parent's space; scale and rotation (degrees, positive clockwise) turn about the anchor. A node
// that ignores its anchor for positioning (scenes, layers, menus) has its lower-left corner at
// its position and still scales and turns about its anchor.
//
// Ownership: a parent retains its children. Removing a child with clean-up marks its whole
// subtree cleaned up and stops their actions and timers; no pending callback of them runs
// afterwards. Walks of the children (lifecycle, input, drawing) run over a snapshot, so a node
// may add or remove nodes, itself included, from any callback.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/AffineTransform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gn {

class Action;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node() = default;
    ~Node() override;

    // ---- transform
    virtual void setPosition(Vec2 position) {
        position_ = position;
        transformChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor) {
        anchor_ = anchor;
        transformChanged();
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    virtual void setContentSize(Size size) {
        contentSize_ = size;
        transformChanged();
    }
    Size getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore) {
        ignoreAnchorForPosition_ = ignore;
        transformChanged();
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
        transformChanged();
    }
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) {
        rotation_ = degrees;
        transformChanged();
    }
    float getRotation() const { return rotation_; }

    // Kept until one of the properties above changes.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const {
        return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
    }
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const {
        return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
    }
    // The axis-aligned box of the content in the parent's space, with scale and rotation.
    virtual Rect getBoundingBox() const;

    // ---- appearance
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor up to the root.
    bool isVisibleInTree() const;
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // What is drawn: own opacity times the parent's when the parent passes its opacity on.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool cascade) { cascadeOpacity_ = cascade; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // ---- identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // ---- children (children of equal z keep the order they were added in; later on top)
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    bool isRunning() const { return running_; }

    // ---- lifecycle (overrides call the base)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers of the subtree and marks it cleaned up.
    virtual void cleanup();

    // ---- actions (ignored on a cleaned-up node until it is added to a parent again)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- timers (see Scheduler.h for the timing rules)
    // The virtual update(dt) once per game-time frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delaySeconds, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // The game's form: a member function of the node's own class, keyed by the member itself.
    //   schedule(&GameScene::timeSum, 1.0f);  unschedule(&GameScene::timeSum);
    template <typename T>
    void schedule(void (T::*method)(float), float intervalSeconds = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, intervalSeconds, methodKey(method));
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delaySeconds) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, method](float dt) { (self->*method)(dt); }, delaySeconds, methodKey(method));
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(methodKey(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }
    // Stops (pause) or restarts (resume) this node's actions and timers; onExit / onEnter do so.
    void pause();
    void resume();

    // ---- drawing walk for a renderer: visible nodes in drawing order with their world transform
    using DrawVisitor = std::function<void(Node& node, const AffineTransform& world, std::uint8_t opacity)>;
    void visit(const DrawVisitor& visitor);

    // Sorts children by z (stable) if needed.
    void sortAllChildren() const;

protected:
    bool init() { return true; }
    // Used by engine widgets that advance every frame with the scaled frame time.
    void scheduleTick(std::function<void(float)> callback, const std::string& key);

    template <typename M>
    static std::string methodKey(M method) {
        std::string key = "method:";
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        static constexpr char kHex[] = "0123456789abcdef";
        for (std::size_t i = 0; i < sizeof(method); ++i) {
            key += kHex[bytes[i] >> 4];
            key += kHex[bytes[i] & 0xF];
        }
        return key;
    }

private:
    void visitTransformed(const DrawVisitor& visitor, const AffineTransform& parent,
                          std::uint8_t parentOpacity, bool parentCascades);
    void transformChanged() { transformDirty_ = true; }
    void detachChild(Node* child, bool cleanup);
    void reviveSubtree();

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;              // degrees, clockwise
    mutable AffineTransform transform_;  // to the parent's space, while not dirty
    mutable bool transformDirty_ = true;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;  // ties of z broken by the order of addition
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenSorted_ = true;
    Node* parent_ = nullptr;  // not retained: the parent outlives its attachment
    bool running_ = false;
};

}  // namespace gn
