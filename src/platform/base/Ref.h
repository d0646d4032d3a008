// Intrusive reference counting for engine objects, and the autorelease pool that the
// director drains at the end of every frame.
//
// A new object starts with one reference owned by its creator. The `create()` factories of
// engine objects hand that reference to the pool (autorelease), so an object nobody retained
// during the frame is destroyed when the frame ends.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace gn {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() noexcept { ++references_; }
    void release() noexcept;
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease() noexcept;
    unsigned referenceCount() const noexcept { return references_; }

    // True once the object was cleaned up (a node removed with clean-up): pending work bound
    // to it, such as an asynchronous texture completion, is dropped instead of run.
    bool isCleanedUp() const noexcept { return cleanedUp_; }

    // A token that reads false once this object is destroyed; what WeakRef is built on.
    std::shared_ptr<const bool> lifeToken();

protected:
    Ref() = default;
    virtual ~Ref();
    void markCleanedUp(bool cleanedUp = true) noexcept { cleanedUp_ = cleanedUp; }

private:
    unsigned references_ = 1;
    bool cleanedUp_ = false;
    std::shared_ptr<bool> alive_;  // made on the first lifeToken() call
};

// The pool of objects waiting for their end-of-frame release. One pool, engine thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pooled reference; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Holds one reference for as long as it lives. Ownership visible in the type.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(object_, object);
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

private:
    T* object_ = nullptr;
};

// Refers to an object without keeping it alive; get() is null once the object is destroyed.
// Engine thread only, like the objects themselves.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->lifeToken() : nullptr) {}
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// The factory shape every engine object uses: allocate, run the initialiser, return null on
// failure, else hand the object to the autorelease pool.
//   static Sprite* create(const std::string& file) { return makeAutoreleased<Sprite>(&Sprite::initWithFile,
//   file); }
template <typename T, typename Init, typename... Args>
T* makeAutoreleased(Init init, Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace gn
