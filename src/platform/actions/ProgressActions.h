// Fills of a progress bar: ProgressTo reads the bar's percentage when it starts.
#pragma once

#include "platform/actions/Action.h"

namespace gn {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float seconds, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, float percent);
    float from_ = 0.0f;
    float to_ = 0.0f;
};

class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float seconds, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;

private:
    bool initFromTo(float seconds, float fromPercent, float toPercent);
    float fixedFrom_ = 0.0f;
};

}  // namespace gn
