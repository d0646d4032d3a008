// Actions that happen in one step: show, hide, and call-backs.
#pragma once

#include "platform/actions/Action.h"

#include <functional>

namespace gn {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

private:
    bool init() { return true; }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

private:
    bool init() { return true; }
};

// Runs a closure. Never runs for a node that was cleaned up or an abandoned run.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    void update(float t) override;

private:
    bool init(std::function<void()> callback);
    std::function<void()> callback_;
};

// Runs a closure that receives the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    void update(float t) override;

private:
    bool init(std::function<void(Node*)> callback);
    std::function<void(Node*)> callback_;
};

}  // namespace gn
