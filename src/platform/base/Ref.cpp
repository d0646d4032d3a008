/*
 * Destroys an object when its last reference goes, and gives up the pool's references in one
 * batch.
 */
#include "platform/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace gn {

Ref::~Ref() {
    // Tokens share ownership of the flag, so they can still read it after the object is gone.
    if (alive_) *alive_ = false;
}

std::shared_ptr<const bool> Ref::lifeToken() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void Ref::release() noexcept {
    assert(references_ > 0 && "released more often than retained");
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() noexcept {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Swapped out first, because a release can autorelease more objects and grow the list being
    // walked.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace gn
