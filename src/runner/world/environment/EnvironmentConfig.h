#pragma once

#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Brisklane {

/// The fog, the bend and the horizon of a world. Distances are ahead of the camera.
struct EnvironmentConfig {
    struct HorizonElement {
        AssetReference HorizonTemplateReference;
        /// Its height, and that while the runner flies.
        float ElementOffset = 0;
        float ElementAirplaneOffset = 0;
    };

    Color NearFogColor{0, 0, 1, 1};
    float FogStartDistance = 5;
    float FirstFogEndDistance = 40;
    float SecondFogEndDistance = 80;
    Vector4 WorldCurvatureFactor{0};
    float WorldCurvatureDistance = 100;
    float CameraFarClipPlane = 110;

    std::vector<HorizonElement> HorizonElements;
    /// How far the horizon moves sideways for each unit that is run.
    float BackgroundPanSpeed = 0.0005f;
    /// The horizon repeats after half its width.
    bool TilableBackground = true;
    std::optional<Bounds> WidestHorizonElementBounds;

    /// Sets fog, bend and pan speed to a blend of two others.
    void Lerp(const EnvironmentConfig& a, const EnvironmentConfig& b, float t);
};

/// Where the parts of a blend between two worlds begin and end, as distances that the blend point lies ahead of the
/// runner.
struct BlendingConfig {
    float GlowBegin = 0;
    float GlowEnd = 0;
    float EnvironmentBegin = 0;
    float EnvironmentEnd = 0;
    float CameraBegin = 0;
    float CameraEnd = 0;

    /// 1 while the blend point lies ahead, then -1.
    float PlayerToTunelDirection = 1;
    float DistanceToActiveBlendPosition = 0;
};

} // namespace Korvalen::Brisklane
