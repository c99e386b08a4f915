#pragma once

namespace Korvalen::Brisklane {

/// The arena's part of the run's HUD, as the arena's rules see it (`IRunnerHud::FindPart`).
class IObstacleArenaHud {
public:
    /// The stage is won: the "qualified" banner plays, but for the last stage, whose end sequence says it itself.
    virtual void ShowQualifiedObstacleArenaVFX() = 0;

protected:
    ~IObstacleArenaHud() = default;
};

} // namespace Korvalen::Brisklane
