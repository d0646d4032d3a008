// The base of every action: something that changes a node over time, run by the action manager.
//
// Life of a run: startWithTarget (reads start values and resets all state, so a kept action can
// run again after it finished), then step(dt) once per action update until isDone(), then stop().
// An action stopped from outside (its node cleaned up, stopAction) is cancelled first: a sequence
// that is in the middle of calling its steps checks that flag and calls nothing further.
#pragma once

#include "platform/base/Ref.h"

namespace gn {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Float sums of 1/60 s drift; an action due now must not wait another frame.
    static constexpr float kTimeEpsilonSeconds = 1e-5f;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t in 0..1: the share of the action's time that has passed.
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    // Marks the run as abandoned; composites pass it on to their steps.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;  // the action manager keeps it alive while the action runs

private:
    int tag_ = kInvalidTag;
    bool cancelled_ = false;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0.0f;
};

// An action that runs over time: elapsed game time turned into t = elapsed / duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float seconds);

private:
    float elapsed_ = 0.0f;
};

// An action that happens in one step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace gn
