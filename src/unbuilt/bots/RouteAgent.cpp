#include "bots/agent/RunnerPathAgentController.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without training, state-alias probes or the arena's bots, the agent only plays back: nothing trains, a crash in a
// path-training run is no business of the agent's, and the arena's timed obstacles are not posed for bots.

void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}

bool RunnerPathAgentController::TryConsumeTrainingCrashEnd() {
    return false;
}
bool RunnerPathAgentController::CanAdvanceTrainingThisFrame() const {
    return false;
}
void RunnerPathAgentController::ClearTrainingState() {
    IsTraining = _stateAliasProbeEnabled = _stateAliasProbeAwaitingOutcome = false;
}
void RunnerPathAgentController::StartTrainingExplorer() {}
void RunnerPathAgentController::OnBeforeTrainingPlayerUpdate() {}
void RunnerPathAgentController::EndTrainingRunAtBlockEnd() {
    _runFinished = true;
}
void RunnerPathAgentController::EndStateAliasProbeAttempt() {
    _runFinished = true;
    _stateAliasProbeAwaitingOutcome = false;
}
void RunnerPathAgentController::ConfigureStateAliasProbeBlock() {}
bool RunnerPathAgentController::TryEndTrainingRunOnFailure(bool, const std::string&, TrainingFailureKind) {
    return false;
}
bool RunnerPathAgentController::TryChooseTrainingAction(const RunnerPathState&, const RunnerPathActionPredicate&,
                                                        RunnerPathAction&) {
    return false;
}
bool RunnerPathAgentController::TryChooseStateAliasProbeAction(const RunnerPathState&, const RunnerPathActionPredicate&,
                                                               RunnerPathAction&) {
    return false;
}
void RunnerPathAgentController::CompleteTrainingRunWithoutAction() {
    _runFinished = true;
}
float RunnerPathAgentController::GetTrainingTimedObstacleEncounterAge() const {
    return 0;
}
int RunnerPathAgentController::RegisterTrainingTimedObstacleBucket(const RunnerPathTimedObstacleSignature&, int) {
    return 0;
}
bool RunnerPathAgentController::TryPrepareTrainingTimedObstacles(std::string&) {
    return true;
}

} // namespace Korvalen::Brisklane
