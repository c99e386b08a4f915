#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A slope up to the roofs.
class Ramp : public Obstacle {
public:
    /// Plays only for a ramp that moves.
    Audio::AudioEventObject AudioEventPassBy;

    bool DontClear() const override { return true; }
    bool HasCameraElevation() const override { return true; }
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

private:
    bool _isMoving = false;
    bool _passByPlayed = false;
    Vector3 _previousPosition{0};
};

} // namespace Korvalen::Brisklane
