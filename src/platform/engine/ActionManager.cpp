/*
 * Keeps one entry per node with its actions and steps them in update(), which walks the entries by
 * index. To keep that walk valid while action callbacks add or remove actions, additions made
 * during it wait in added_ and removals only set a flag. compact() then erases the flagged
 * actions, releases the nodes left with none and merges the waiting ones. The remove methods call
 * compact() too, but inside an update it returns at once and leaves the work to the end of the
 * walk.
 */
#include "platform/engine/ActionManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Scheduler.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace gn {

ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    for (const auto& entry : targets_) {
        if (entry->target.get() == target) return entry.get();
    }
    return nullptr;
}

// A null action or node is ignored. `paused` counts only when this call makes the node's entry: an
// existing entry keeps its state, and during an update compact() decides instead.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Running running;
    running.action = RefPtr<Action>(action);
    running.bornFrame = frames_.inFrame() ? frames_.frameId() : 0;
    if (updating_) {
        added_.emplace_back(RefPtr<Node>(target), std::move(running));
        return;
    }
    Entry* entry = entryFor(target);
    if (!entry) {
        targets_.push_back(std::make_unique<Entry>());
        entry = targets_.back().get();
        entry->target = RefPtr<Node>(target);
        entry->paused = paused || pausedTargets_.count(target) != 0;
    }
    entry->actions.push_back(std::move(running));
}

void ActionManager::removeRunning(Running& running) {
    // The flag goes up before cancel() and stop(), so removing the same action again from inside
    // them returns at once. stop() is skipped for an action whose startWithTarget() has not run.
    if (running.removed) return;
    running.removed = true;
    running.action->cancel();
    if (running.started) running.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : targets_) {
        for (Running& running : entry->actions) {
            if (running.action.get() == action) removeRunning(running);
        }
    }
    // Waiting actions have not started, so they are erased without cancel() or stop(). The update
    // does not walk added_, so this cannot disturb it.
    std::erase_if(added_, [action](const auto& pending) { return pending.second.action.get() == action; });
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Entry* entry = entryFor(target)) {
        for (Running& running : entry->actions) {
            if (!running.removed && running.action->getTag() == tag) {
                removeRunning(running);
                break;
            }
        }
    }
    std::erase_if(added_, [tag, target](const auto& pending) {
        return pending.first.get() == target && pending.second.action->getTag() == tag;
    });
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Entry* entry = entryFor(target)) {
        for (Running& running : entry->actions) removeRunning(running);
    }
    std::erase_if(added_, [target](const auto& pending) { return pending.first.get() == target; });
    compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : targets_) {
        for (Running& running : entry->actions) removeRunning(running);
    }
    added_.clear();
    pausedTargets_.clear();
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = entryFor(target)) {
        for (const Running& running : entry->actions) {
            if (!running.removed && running.action->getTag() == tag) return running.action.get();
        }
    }
    for (const auto& pending : added_) {
        if (pending.first.get() == target && pending.second.action->getTag() == tag)
            return pending.second.action.get();
    }
    return nullptr;
}

// Counts the actions of a paused node and those still waiting in added_ as well. Flagged ones are
// left out even before compact() erases them.
std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    std::size_t count = 0;
    if (Entry* entry = entryFor(target)) {
        count +=
            static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                   [](const Running& running) { return !running.removed; }));
    }
    for (const auto& pending : added_) {
        if (pending.first.get() == target) ++count;
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    // Remembered even without an entry, so that actions added later start out paused. The set
    // holds plain pointers and retains no node.
    pausedTargets_.insert(target);
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    pausedTargets_.erase(target);
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries added during the walk land in added_, so the vectors walked here keep their size.
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        Entry& entry = *targets_[t];
        if (entry.paused) continue;
        for (std::size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.actions[i].removed) continue;
            RefPtr<Action> action = entry.actions[i].action;  // alive even if removed by its own callback
            const bool firstStep = !entry.actions[i].started;
            if (firstStep) {
                entry.actions[i].started = true;
                action->startWithTarget(entry.target.get());
            }
            // An action added in frame 7 before that frame's update steps with 0 there and with dt
            // in frame 8. One added during the update of frame 7 first steps in frame 8, where the
            // numbers differ, so it gets dt at once.
            const bool bornThisFrame =
                entry.actions[i].bornFrame != 0 && entry.actions[i].bornFrame == frames_.frameId();
            action->step(firstStep && bornThisFrame ? 0.0f : dt);
            if (entry.paused) break;
            Running& running = entry.actions[i];
            // If a callback removed this action, removeRunning() has already stopped it, and the
            // flag prevents a second stop(). An action that ends by itself gets no cancel().
            if (!running.removed && action->isDone()) {
                running.removed = true;
                action->stop();
            }
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    std::vector<RefPtr<Node>> released;  // released after the lists are consistent again
    for (auto& entry : targets_) {
        std::erase_if(entry->actions, [](const Running& running) { return running.removed; });
    }
    for (auto& entry : targets_) {
        // Moving the node out leaves the entry's target null, which is what the erase below goes
        // by.
        if (entry->actions.empty()) released.push_back(std::move(entry->target));
    }
    std::erase_if(targets_, [](const auto& entry) { return !entry->target; });
    // Merged only after the erase, so a node whose last action has just ended gets a new entry at
    // the back of the order.
    auto pending = std::move(added_);
    added_.clear();
    for (auto& [target, running] : pending) {
        Entry* entry = entryFor(target.get());
        if (!entry) {
            targets_.push_back(std::make_unique<Entry>());
            entry = targets_.back().get();
            entry->target = target;
            entry->paused = !target->isRunning() || pausedTargets_.count(target.get()) != 0;
        }
        entry->actions.push_back(std::move(running));
    }
    released.clear();
}

}  // namespace gn
