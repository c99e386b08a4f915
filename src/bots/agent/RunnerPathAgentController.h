#pragma once

namespace Korvalen::Brisklane {

/// Lets the route agent drive the player.
class RunnerPathAgentController {
public:
    /// In path training a crash does not end the run: the agent takes note of it and goes on.
    bool TryConsumeTrainingCrashEnd();
};

} // namespace Korvalen::Brisklane
