// Easings: run an inner action on a reshaped time curve. Wrapped around a sequence, the
// sequence's call-backs fire when the eased time passes them.
#pragma once

#include "platform/actions/Action.h"

namespace gn {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> inner_;
};

// One class per curve, as the game names them.
#define GN_DECLARE_EASE(Name)                                             \
    class Name : public ActionEase {                                      \
    public:                                                               \
        static Name* create(ActionInterval* action) {                     \
            return makeAutoreleased<Name>(&Name::initWithAction, action); \
        }                                                                 \
                                                                          \
    protected:                                                            \
        float ease(float t) const override;                               \
    };

GN_DECLARE_EASE(EaseSineIn)
GN_DECLARE_EASE(EaseSineOut)
GN_DECLARE_EASE(EaseSineInOut)
GN_DECLARE_EASE(EaseExponentialIn)
GN_DECLARE_EASE(EaseExponentialOut)

#undef GN_DECLARE_EASE

}  // namespace gn
