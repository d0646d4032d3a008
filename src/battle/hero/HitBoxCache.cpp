/*
 * Serves a monster's hit box from the slot at its pool index.
 */
#include "battle/hero/HitBoxCache.h"

#include "battle/enemies/Enemy.h"

namespace gravenook {

gn::Rect HitBoxCache::boxOf(const Enemy& enemy) {
    const int index = enemy.poolIndex();
    if (!open_ || index < 0 || static_cast<std::size_t>(index) >= slots_.size()) return enemy.monRect();
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    // open() raises stamp_ to at least 1, so a new slot's 0 never matches.
    if (slot.stamp != stamp_ || slot.generation != enemy.generation()) {
        slot = {stamp_, enemy.generation(), enemy.monRect()};
    }
    return slot.box;
}

}  // namespace gravenook
