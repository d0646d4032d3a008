// References into the battle's fixed pools (the 41 monsters, the 100 shots) that know when they
// have gone stale. A pool entry is re-armed at every spawn or shot; a handle taken before that
// names the entry's earlier life and no longer resolves, instead of quietly reaching the new
// monster that now lives in the same entry.
//
//   PoolHandle<Enemy> target = PoolHandle<Enemy>::of(*enemy);   // keep this, not the pointer
//   ...
//   if (Enemy* enemy = target.resolve(gv_enemies)) enemy->damage(10);   // null once stale
#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <span>
#include <type_traits>

namespace gravenook {

// What a pooled object carries for its handles: where it sits in its pool and how often it has
// been armed. The pool sets the index once, when it is made; the entry's own launch calls
// `rearm()` each time it is taken from the pool.
class PoolEntry {
public:
    [[nodiscard]] int poolIndex() const { return poolIndex_; }
    [[nodiscard]] std::uint32_t generation() const { return generation_; }

    // Once, when the pool is filled.
    void placeInPool(int index) { poolIndex_ = index; }

protected:
    // A new life of the entry: every handle to an earlier one goes stale.
    void rearm() { ++generation_; }

private:
    int poolIndex_ = -1;
    std::uint32_t generation_ = 0;
};

// T is a pooled type: a PoolEntry with the pool's flag `gb_active` (the entry is in use).
template <typename T>
class PoolHandle {
public:
    PoolHandle() = default;  // refers to nothing

    // The entry's current life.
    [[nodiscard]] static PoolHandle of(const T& entry) {
        static_assert(std::is_base_of_v<PoolEntry, T>);
        return PoolHandle(entry.poolIndex(), entry.generation());
    }

    // The entry while it is still in use in the life the handle was taken in; null when the
    // handle is empty, the entry was released, or it has been armed again since.
    [[nodiscard]] T* resolve(std::span<const gn::RefPtr<T>> pool) const {
        if (index_ < 0 || static_cast<std::size_t>(index_) >= pool.size()) return nullptr;
        T* entry = pool[static_cast<std::size_t>(index_)].get();
        if (!entry || entry->generation() != generation_ || !entry->gb_active) return nullptr;
        return entry;
    }

    [[nodiscard]] bool empty() const { return index_ < 0; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] std::uint32_t generation() const { return generation_; }
    friend bool operator==(const PoolHandle&, const PoolHandle&) = default;

private:
    PoolHandle(int index, std::uint32_t generation) : index_(index), generation_(generation) {}

    int index_ = -1;
    std::uint32_t generation_ = 0;
};

// The first free entry of a pool in pool order (the order every spawner and shot searches in),
// or null when every entry is in use.
//   if (Bullet* shot = firstFree(gv_bullets)) shot->fire(...);   // else the shot is lost
template <typename Pool>
[[nodiscard]] auto* firstFree(const Pool& pool) {
    for (const auto& entry : pool) {
        if (entry && !entry->gb_active) return entry.get();
    }
    return static_cast<decltype(pool.begin()->get())>(nullptr);
}

}  // namespace gravenook
