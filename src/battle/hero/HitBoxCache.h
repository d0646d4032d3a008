// The monsters' hit boxes over one shots' step of the frame. A hundred shots each test every
// monster within reach, and a box is derived from the skeleton's bounding box each time; between
// two hits nothing moves a monster, so each box is derived once and reused until the next hit.
// Any hit forgets every box: a damaged monster can be knocked back, start dying, return to the
// pool or be launched again, a boss can lose its shield or end the sub-stage and clear the field.
//
//   {
//       const HitBoxCache::Step boxes(gv_hitBoxes, gv_enemies.size());
//       ... every shot: gv_hitBoxes.boxOf(enemy); after any hit: gv_hitBoxes.forget();
//   }
//
// Outside a step (or for an entry outside the pool) boxOf is monRect() itself.
#pragma once

#include "platform/base/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gravenook {

class Enemy;

class HitBoxCache {
public:
    // Boxes are kept while this lives; every box of an earlier step is forgotten.
    class Step {
    public:
        Step(HitBoxCache& cache, std::size_t poolSize) : cache_(cache) { cache_.open(poolSize); }
        ~Step() { cache_.open_ = false; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        HitBoxCache& cache_;
    };

    // The entry's box as monRect() gives it now.
    [[nodiscard]] gn::Rect boxOf(const Enemy& enemy);

    // After any hit: every box is derived afresh on its next use.
    void forget() { ++stamp_; }

private:
    struct Slot {
        std::uint64_t stamp = 0;  // never the cache's own stamp until filled
        std::uint32_t generation = 0;
        gn::Rect box;
    };

    void open(std::size_t poolSize) {
        slots_.resize(poolSize);
        forget();
        open_ = true;
    }

    std::vector<Slot> slots_;
    std::uint64_t stamp_ = 0;
    bool open_ = false;
};

}  // namespace gravenook
