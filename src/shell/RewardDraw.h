// The game's reward draws: r = (a random number modulo 100) + 1, looked up in a table of tiers,
// each a closed range of r whose upper bound belongs to it and not to the tier above.
#pragma once

#include <span>

namespace gravenook {

inline constexpr int kRewardDrawTop = 100;

// One draw from 1 to 100, from the installed generator.
[[nodiscard]] int rewardDraw();

// The tier `r` falls in: the first whose `upTo` it does not pass; null past the last tier.
// A tier whose bound equals the one before it is empty and never chosen.
template <typename Tier>
[[nodiscard]] constexpr const Tier* tierOf(std::span<const Tier> tiers, int r) {
    for (const Tier& tier : tiers) {
        if (r <= tier.upTo) return &tier;
    }
    return nullptr;
}

}  // namespace gravenook
