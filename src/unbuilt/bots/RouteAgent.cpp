#include "bots/agent/RunnerPathAgentController.h"

namespace Korvalen::Brisklane {

// Without state-alias probes, a probe never starts.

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
