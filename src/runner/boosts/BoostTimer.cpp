/*
 * Counts one power-up down; each grant ends in Set, which rearms the warning that Advance reports
 * once.
 */
#include "runner/boosts/BoostTimer.h"

#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

float BoostTimer::Bonus(float base, float maximum, int powerLevel) {
    return (maximum - base) / MaxPowerLevel * static_cast<float>(powerLevel);
}

void BoostTimer::Set(float seconds) {
    Left = Total = seconds;
    IsWarning = false;
}

void BoostTimer::Grant(float base, float bonus) {
    // With 15 granted, 12 left and 10 + 5 coming, 27 is cut to 20.
    Set(Left <= 0 ? base + bonus : Math::Clamp(base + bonus + Left, 0, bonus + Total));
}

BoostTimer::Tick BoostTimer::Advance(float deltaTime, float warningTime) {
    // Expiry is reported by the call after Left fell below 0.
    if (Left < 0) return Tick::Expired;
    Left -= deltaTime;
    if (Left >= warningTime || IsWarning) return Tick::Running;
    IsWarning = true;
    return Tick::WarningStarted;
}

} // namespace Korvalen::Brisklane
