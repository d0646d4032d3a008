// A reference-counted engine object that counts its own destruction into a number the test
// owns: for tests of who holds an object (a request's target, a smart pointer, the autorelease
// pool) and when it goes.
#pragma once

#include "platform/base/Ref.h"

namespace gn::testing {

class CountedRef : public Ref {
public:
    // `destroyed`, when given, is raised by one when the object is destroyed.
    explicit CountedRef(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~CountedRef() override {
        if (destroyed_) ++*destroyed_;
    }
    // For makeAutoreleased: the initialisation succeeds as asked.
    bool init(bool succeed) { return succeed; }

private:
    int* destroyed_ = nullptr;
};

}  // namespace gn::testing
