/*
 * Plays a passing sound once per placement for a ramp that is seen to move, comparing its position
 * from frame to frame.
 */
#include "runner/placeables/obstacles/rides/Ramp.h"

#include "engine/assets/Describe.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/ObstacleAddOn.h"

namespace Korvalen::Brisklane {

namespace {

/// A longer step in one frame is a shift of the origin.
constexpr float MaxStep = 20;
constexpr float PassByDistance = 6;

} // namespace

DESCRIBE(Ramp, Obstacle) {
    FIELD(AudioEventPassBy);
}

void Ramp::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
    StartUpdating();
    _isMoving = _passByPlayed = false;
    // Starting from the new place keeps the move from an earlier placement out of the first step.
    _previousPosition = Position();
}

void Ramp::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    const float step = glm::distance(std::exchange(_previousPosition, Position()), Position());
    // A step of 0.5 marks the ramp as moving, while 0 or 25 does not; the mark then holds until
    // the next placement.
    _isMoving = _isMoving || (step > 0 && step < MaxStep);

    const bool isPassing = _isMoving && Position().z - runner.WorldSpacePosition.z < PassByDistance;
    if (isPassing && !std::exchange(_passByPlayed, true)) PlayPassBy(AudioEventPassBy, runner);
}

} // namespace Korvalen::Brisklane
