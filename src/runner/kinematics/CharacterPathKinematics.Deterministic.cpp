#include "runner/kinematics/CharacterPathKinematics.h"
#include "data/run/RunnerStateData.h"
#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

void CharacterPathKinematics::OnPathTrainingUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler) {
    OnRunnerPathDeterministicUpdate(deltaTime, handler, true);
}

void CharacterPathKinematics::OnRunnerPathPlaybackUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler) {
    OnRunnerPathDeterministicUpdate(deltaTime, handler, false);
}

void CharacterPathKinematics::OnRunnerPathDeterministicUpdate(float deltaTime,
                                                              IRunnerPathProgressBoundaryHandler& handler,
                                                              bool trainingUpdate) {
    RunWithRunnerPathDeterministicKinematics([&] {
        // Only the handler's choices move a policy-driven runner; swipes since the last frame are dropped.
        ClearInputQueue();
        if (!TryBeginPathUpdate(deltaTime, false, false)) return;
        const float moveDeltaTime = CanMove ? deltaTime : 0;
        RunWithMovementSliceDeltaTime(0, [&] {
            RunDeterministicBlockZMovementLattice(
                handler, moveDeltaTime, [this](float sliceDeltaTime) { UpdateMove(sliceDeltaTime); },
                [this, trainingUpdate] { ExecuteRunnerPathQueuedAction(trainingUpdate); }, true);
        });
        FinishPathUpdate(deltaTime, false);
    });
}

void CharacterPathKinematics::ExecuteRunnerPathQueuedAction(bool) {
    UpdateMoveQueue();
    // A move refused now, such as a duck in its cooldown, is dropped rather than tried again at a later boundary.
    if (!MoveQueue.IsEmpty()) ClearInputQueue();
}

float CharacterPathKinematics::GetDeterministicWobbleTimeout() const {
    return Run().RunMode->IsOverLava() ? FloorisLavaWobbleTimeout : WobbleTimeout;
}

void CharacterPathKinematics::OnDeterministicWobbleEnd() {
    ResetWobble();
}

void CharacterPathKinematics::OnRunnerPathDeterministicMovementSliceFinished(float,
                                                                             const RunnerPathBlockZMovementSlice&) {
    TryApplyPendingForceJumpUp(true);
}

} // namespace Korvalen::Brisklane
