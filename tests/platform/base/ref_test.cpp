#include "platform/base/Ref.h"

#include <gtest/gtest.h>

namespace gn {
namespace {

class Counted : public Ref {
public:
    explicit Counted(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Counted() override {
        if (destroyed_) ++*destroyed_;
    }
    bool init(bool succeed) { return succeed; }
    void bind(int* destroyed) { destroyed_ = destroyed; }

private:
    int* destroyed_ = nullptr;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int destroyed = 0;
    auto* kept = new Counted(&destroyed);
    auto* dropped = new Counted(&destroyed);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, FactoryReturnsNullWhenInitialisationFails) {
    EXPECT_EQ(makeAutoreleased<Counted>(&Counted::init, false), nullptr);
    Counted* made = makeAutoreleased<Counted>(&Counted::init, true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::shared().contains(made));
    AutoreleasePool::shared().drain();
}

TEST(Ref, RefPtrHoldsOneReference) {
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    {
        RefPtr<Counted> first(object);
        RefPtr<Counted> second = first;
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
    auto* object = new Counted();
    WeakRef<Counted> weak(object);
    EXPECT_EQ(weak.get(), object);
    object->release();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace gn
