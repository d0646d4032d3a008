// Runs the actions of every node, once per frame, in a fixed order: nodes in the order their
// first running action was added, and on one node its actions in the order they were added, so
// when two actions change one property the one added last wins.
//
// An action added now takes its first step at the next update, never inside the call that adds
// it; one added during a frame steps with no time in its first update (its time starts at the
// end of that frame). Actions added during an update wait for the next one. A node is retained
// while it has actions. Actions of a paused node (one not in the running scene) wait.
#pragma once

#include "platform/actions/Action.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace gn {

class Scheduler;

class ActionManager {
public:
    explicit ActionManager(const Scheduler& frames) : frames_(frames) {}
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t targetCount() const { return targets_.size(); }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // A node going away: forget that it was paused.
    void forgetTarget(const Node* target) { pausedTargets_.erase(target); }

    // One action update with the scaled frame time.
    void update(float dt);

private:
    struct Running {
        RefPtr<Action> action;
        bool started = false;
        bool removed = false;
        std::uint64_t bornFrame = 0;  // 0: added between frames
    };
    struct Entry {
        RefPtr<Node> target;
        std::vector<Running> actions;
        bool paused = false;
    };

    Entry* entryFor(const Node* target) const;
    void removeRunning(Running& running);
    void compact();

    const Scheduler& frames_;
    std::vector<std::unique_ptr<Entry>> targets_;
    std::vector<std::pair<RefPtr<Node>, Running>> added_;  // added during an update
    std::unordered_set<const Node*> pausedTargets_;        // also those without actions yet
    bool updating_ = false;
};

}  // namespace gn
