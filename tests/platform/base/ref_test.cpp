/*
 * Checks how counted objects live and die: the creator's reference, the autorelease pool that
 * gives one up at drain, RefPtr as an owner and WeakRef as an observer. Several tests pass a
 * counter that shows when objects are destroyed.
 */
#include "platform/base/Ref.h"

#include "support/CountedRef.h"

#include <gtest/gtest.h>

namespace gn {
namespace {

using testing::CountedRef;

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int destroyed = 0;
    auto* kept = new CountedRef(&destroyed);
    auto* dropped = new CountedRef(&destroyed);
    kept->autorelease();
    dropped->autorelease();
    // The count goes from 1 to 2 here, and the drain takes one off again. The other object has
    // only the pool's reference and dies there.
    kept->retain();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, FactoryReturnsNullWhenInitialisationFails) {
    EXPECT_EQ(makeAutoreleased<CountedRef>(&CountedRef::init, false), nullptr);
    CountedRef* made = makeAutoreleased<CountedRef>(&CountedRef::init, true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::shared().contains(made));
    AutoreleasePool::shared().drain();
}

TEST(Ref, RefPtrHoldsOneReference) {
    int destroyed = 0;
    auto* object = new CountedRef(&destroyed);
    {
        RefPtr<CountedRef> first(object);
        RefPtr<CountedRef> second = first;
        // The creator's reference plus one for each RefPtr makes 3. The release and the reset
        // leave 1, which ends with the scope.
        EXPECT_EQ(object->referenceCount(), 3u);
        object->release();
        second.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace gn

namespace gn {
namespace {

TEST(Ref, WeakRefExpiresWithItsObject) {
    auto* object = new CountedRef();
    WeakRef<CountedRef> weak(object);
    EXPECT_EQ(weak.get(), object);
    object->release();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace gn
