#include "shell/RewardDraw.h"

#include "platform/services/Random.h"

namespace gravenook {

int rewardDraw() {
    // Taken as unsigned, as the platform's generator is, so no value can draw below 1.
    const unsigned drawn = static_cast<unsigned>(gn::random().next());
    return static_cast<int>(drawn % static_cast<unsigned>(kRewardDrawTop)) + 1;
}

}  // namespace gravenook
