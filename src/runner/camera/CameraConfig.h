#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

/// One view of the runner. Offsets are from the followed point, in the runner's own frame.
struct CameraConfig {
    /// Vertical, in degrees.
    float Fov = 0;
    Vector3 LookAtOffset{0};
    Vector3 PositionOffset{0};
    /// How far left (x, negative) and right (y) the camera follows.
    Vector2 CameraClamp{0};

    /// `t` is not clamped.
    static CameraConfig Lerp(const CameraConfig& a, const CameraConfig& b, float t);
};

/// A world's two views: on foot and in flight.
struct CameraFollowPlayerConfig {
    CameraConfig NormalConfig;
    CameraConfig FlyingConfig;
};

/// The views in and just after a subway. The curves weigh the heights of the offsets on the way down and up.
struct SubwayCameraSettings {
    Engine::Curve DescendLookAtYoffsetAC;
    Engine::Curve DescendPositionYoffsetAC;
    Engine::Curve AscendLookAtYoffsetAC;
    Engine::Curve AscendPositionYoffsetAC;
    CameraConfig SubwayCenterCameraConfig;
    CameraConfig SubwayPostExitCameraConfig;
};

} // namespace Korvalen::Brisklane
