// Actions made of actions: in turn, together, repeated.
//
// A sequence starts a step only when it is reached (so the step reads its start values then),
// and runs every instant step whose time has come in the update that reaches it, several in a
// row when they share a time. An easing around a sequence therefore fires its call-backs at the
// eased times. Once the run is cancelled (the node cleaned up, the action stopped from a
// call-back) no further step is touched.
#pragma once

#include "platform/actions/Action.h"

#include <type_traits>
#include <vector>

namespace gn {

class Sequence : public ActionInterval {
public:
    // Null steps are skipped (so a trailing nullptr is harmless); null when no step is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);
    template <typename... Steps>
    requires(std::is_convertible_v<Steps, FiniteTimeAction*>&&...) static Sequence* create(Steps... steps) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(steps)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;

private:
    bool init(const std::vector<FiniteTimeAction*>& steps);
    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::vector<float> ends_;  // each step's end, seconds from the start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Spawn* create(
        Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;

private:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;

private:
    bool init(FiniteTimeAction* action, unsigned times);
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    void cancel() override;

private:
    bool init(ActionInterval* action);
    RefPtr<ActionInterval> inner_;
};

}  // namespace gn
