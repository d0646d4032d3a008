// The shop pays its store purchases and the gold of its exchanges through the grants unit, by
// the shop's own rules: the gold achievement counter is raised from the shop's cache (which may
// hold gains of this visit) and stored at once, and the lifetime total is kept in the shop's copy.
#pragma once

#include "grants/Grants.h"
#include "shop/ShopScene.h"

namespace gravenook {

// The shop as a payer; `reports` is false for a grant that makes no game-services call (the
// purchase listener's limited sets).
[[nodiscard]] inline Grants shopGrants(ShopScene& shop, bool reports) {
    return Grants({.screen = "ShopScene",
                   .upgradeHero = shop.gi_choiceValtrix,
                   .reports = reports && shop.gb_signIn,
                   .counters = {.achievementCounts = shop.gi_achvNum, .lifetimeSouls = &shop.gi_profileGold},
                   .achievementBase = CounterBase::Cache});
}

}  // namespace gravenook
