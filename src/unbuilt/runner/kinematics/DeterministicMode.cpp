#include "runner/kinematics/CharacterPathKinematics.h"

#include "runner/GameController.h"
#include "runner/GameTime.h"

namespace Korvalen::Brisklane {

// Without the deterministic mode every runner moves freely: there are no arcs, slices or pending pads.

void AbstractCharacterPathKinematics::SetRunnerPathDeterministicKinematicsEnabled(bool) {}
void AbstractCharacterPathKinematics::ResetDeterministicBlockZMovementLattice() {}
void AbstractCharacterPathKinematics::ResetDeterministicKinematicTimers() {}
void AbstractCharacterPathKinematics::StartDeterministicDuck() {}
void AbstractCharacterPathKinematics::StartDeterministicJumpArc(std::string_view) {}
void AbstractCharacterPathKinematics::ClearDeterministicJumpArc(std::string_view) {}
void AbstractCharacterPathKinematics::ClearRunnerPathDeterministicFallArc(std::string_view) {}
void AbstractCharacterPathKinematics::SetRunnerPathJumpRegime(std::optional<float>) {}
void AbstractCharacterPathKinematics::ResetRunnerPathGroundContactKind() {}
void AbstractCharacterPathKinematics::ClearRunnerPathBouncyPadLaunchMemory(const BouncyPad*) {}
void AbstractCharacterPathKinematics::ClearPendingRunnerPathBouncyPadBounce(const BouncyPad*) {}

float AbstractCharacterPathKinematics::CurrentMovementSliceDeltaTime() const {
    return GameTime::DeltaTime();
}
bool AbstractCharacterPathKinematics::HasDeterministicDuckCooledDown() const {
    return true;
}
bool AbstractCharacterPathKinematics::TryUpdateDeterministicJumpArcPosition() {
    return false;
}
std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpWorldY() const {
    return {};
}
std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicCurrentJumpSupportLanding() {
    return {};
}
void AbstractCharacterPathKinematics::ApplyRunnerPathFreeFallGravity(float deltaTime) {
    ApplyRegularFreeFallGravity(deltaTime);
}
bool AbstractCharacterPathKinematics::CanStartRunnerPathDeterministicJumpFromCurrentGround() const {
    return IsOnGround && !AnimateJump;
}
bool AbstractCharacterPathKinematics::IsRunnerPathBouncyPadSideStepBlocked(MoveActions) const {
    return false;
}

void CharacterPathKinematics::SuppressRunnerPathTransitionClipUp(CollisionStep&) {}
void CharacterPathKinematics::TryPromoteRunnerPathDeterministicStableGround(const CollidableObject*, bool) {}
void CharacterPathKinematics::ClearRunnerPathPromotedStableJumpSupport() {}
void CharacterPathKinematics::ResetRunnerPathGroundContactDiagnostics() {}
void CharacterPathKinematics::RegisterPendingBouncyPad(BouncyPad&) {}

void CharacterPathKinematics::OnPathTrainingUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler&) {
    OnUpdate(deltaTime);
}
void CharacterPathKinematics::OnRunnerPathPlaybackUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler&) {
    OnUpdate(deltaTime);
}
const PlaceableList& CharacterPathKinematics::GetRunnerPathCollisionActiveObjects() {
    return GameController->NearObstacles;
}
bool CharacterPathKinematics::TryApplyPendingBouncyPad() {
    return false;
}

} // namespace Korvalen::Brisklane
