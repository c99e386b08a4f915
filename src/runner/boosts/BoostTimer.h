#pragma once

namespace Korvalen::Brisklane {

/// The time of one power-up, in seconds of the run.
struct BoostTimer {
    enum class Tick { Running, WarningStarted, Expired };

    static constexpr int MaxPowerLevel = 15;

    float Left = 0;
    /// What the last pick-up granted.
    float Total = 0;
    bool IsWarning = false;

    /// What a power level adds to the base duration.
    static float Bonus(float base, float maximum, int powerLevel);

    void Set(float seconds);
    /// For a pick-up. One that comes while the timer runs adds to it, up to the last grant plus the bonus.
    void Grant(float base, float bonus);
    Tick Advance(float deltaTime, float warningTime);
};

} // namespace Korvalen::Brisklane
