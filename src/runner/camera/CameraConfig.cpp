/*
 * Lists the fields of the camera settings for the engine and mixes two views into one.
 */
#include "runner/camera/CameraConfig.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CameraConfig) {
    FIELD(Fov);
    FIELD(LookAtOffset);
    FIELD(PositionOffset);
    FIELD(CameraClamp);
}

DESCRIBE(CameraFollowPlayerConfig) {
    FIELD(NormalConfig);
    FIELD(FlyingConfig);
}

DESCRIBE(SubwayCameraSettings) {
    FIELD(DescendLookAtYoffsetAC);
    FIELD(DescendPositionYoffsetAC);
    FIELD(AscendLookAtYoffsetAC);
    FIELD(AscendPositionYoffsetAC);
    FIELD(SubwayCenterCameraConfig);
    FIELD(SubwayPostExitCameraConfig);
}

// One weight moves all four parts together. A weight beyond 1 runs past the second view, so a Fov
// going from 60 to 70 is 72 at 1.2, which lets an easing curve overshoot.
CameraConfig CameraConfig::Lerp(const CameraConfig& a, const CameraConfig& b, float t) {
    return {
        .Fov = Math::LerpUnclamped(a.Fov, b.Fov, t),
        .LookAtOffset = Math::LerpUnclamped(a.LookAtOffset, b.LookAtOffset, t),
        .PositionOffset = Math::LerpUnclamped(a.PositionOffset, b.PositionOffset, t),
        .CameraClamp = Math::LerpUnclamped(a.CameraClamp, b.CameraClamp, t),
    };
}

} // namespace Korvalen::Brisklane
