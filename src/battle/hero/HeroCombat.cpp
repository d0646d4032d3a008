#include "battle/hero/HeroCombat.h"

#include "platform/services/Random.h"

namespace gravenook {
namespace {
constexpr float kCriticalFactor = 2.5f;
constexpr int kPercentDraw = 100;
constexpr int kSpreadDraw = 6;
}  // namespace

float damageSpread() {
    const int a = gn::random().next() % kSpreadDraw;
    const int b = gn::random().next() % kSpreadDraw;
    // Single precision throughout, as the shown numbers have always been cut from it.
    return 1.0f + static_cast<float>(a - b) / 100.0f;
}

DamageRoll damageRoll(float base, float criticalChance) {
    const int r = gn::random().next() % kPercentDraw;
    const float spread = damageSpread();
    const bool critical = static_cast<float>(r) > 100.0f - criticalChance;
    float value = base * spread;
    if (critical) value *= kCriticalFactor;
    return {value, critical};
}

}  // namespace gravenook
