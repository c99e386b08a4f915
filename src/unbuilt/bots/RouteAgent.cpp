#include "bots/agent/RunnerPathAgentController.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without state-alias probes or the arena's bots, a probe never starts, and the arena's timed obstacles are not posed
// for bots.

void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}

void RunnerPathAgentController::EndStateAliasProbeAttempt() {
    _runFinished = true;
    _stateAliasProbeAwaitingOutcome = false;
}
void RunnerPathAgentController::ConfigureStateAliasProbeBlock() {}
bool RunnerPathAgentController::TryChooseStateAliasProbeAction(const RunnerPathState&, const RunnerPathActionPredicate&,
                                                               RunnerPathAction&) {
    return false;
}

} // namespace Korvalen::Brisklane
