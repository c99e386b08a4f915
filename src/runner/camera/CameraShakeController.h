#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// A brief disturbance of the camera, timed by the run clock.
class CameraDisturbance : public Engine::Component {
public:
    Engine::Curve ShakeX_AC;
    float ShakeLength = 0.5f;
    float ShakeIntensity = 1;
    /// From 0 to 1, where it rests.
    float AnimationTime = 1;

    void Shake() { AnimationTime = 0; }

protected:
    void Advance();
};

/// The sideways jolt of a crash.
class CameraShakeController : public CameraDisturbance {
public:
    /// This frame's offset in the world.
    Vector3 UpdateShakeController();
};

/// The dizzy tilt after a clip.
class CameraWobbleController : public CameraDisturbance {
public:
    Engine::Curve ShakeY_AC;

    /// This frame's tilt as Euler degrees.
    Vector3 UpdateWobbleController();
};

} // namespace Korvalen::Brisklane
