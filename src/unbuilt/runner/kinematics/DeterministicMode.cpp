/*
 * Gives the path kinematics neutral answers for bouncy pads and ground contact: the setters and
 * resets store nothing, and the queries report nothing pending. Two methods still read live state,
 * the jump check and the list of obstacles to collide with.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "runner/GameController.h"
#include "runner/GameTime.h"

namespace Korvalen::Brisklane {

// Without arcs, ground contact kinds or pending pads, a policy-driven runner jumps, lands and bounces as a free one.

void AbstractCharacterPathKinematics::ResetRunnerPathGroundContactKind() {}
void AbstractCharacterPathKinematics::ClearRunnerPathBouncyPadLaunchMemory(const BouncyPad*) {}
void AbstractCharacterPathKinematics::ClearPendingRunnerPathBouncyPadBounce(const BouncyPad*) {}
void AbstractCharacterPathKinematics::SetPendingRunnerPathBouncyPadBounce(BouncyPad&) {}
// False means no arc event, and the outcome is left unwritten, so callers may read it only after
// true.
bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicBouncyPadArcEvent(
    float, RunnerPathDeterministicVerticalArcOutcome&) {
    return false;
}
bool AbstractCharacterPathKinematics::HasPendingRunnerPathBouncyPadBounce() const {
    return false;
}
// An empty optional agrees with HasPendingRunnerPathBouncyPadBounce: no bounce, hence no trigger
// distance.
std::optional<float> AbstractCharacterPathKinematics::TryGetPendingRunnerPathBouncyPadTriggerPathDistance() const {
    return {};
}
// Neither the pad pointer nor the float is assigned on this path.
bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicBouncyPadTriggerSliceCandidate(BouncyPad*&, float&) {
    return false;
}

// Being on the ground is not enough: while AnimateJump is set, a second jump is refused.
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

// Returns a reference to the controller's own list, not a copy, so later changes to NearObstacles
// show through it. GameController must be set before the call.
const PlaceableList& CharacterPathKinematics::GetRunnerPathCollisionActiveObjects() {
    return GameController->NearObstacles;
}
bool CharacterPathKinematics::TryApplyPendingBouncyPad() {
    return false;
}

} // namespace Korvalen::Brisklane
