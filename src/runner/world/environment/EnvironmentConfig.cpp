/*
 * Names the environment and blending fields to the asset descriptions and computes the mix of two
 * environments.
 */
#include "runner/world/environment/EnvironmentConfig.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(EnvironmentConfig::HorizonElement) {
    REQUIRED(HorizonTemplateReference);
    FIELD(ElementOffset);
    FIELD(ElementAirplaneOffset);
}

DESCRIBE(EnvironmentConfig) {
    FIELD(NearFogColor);
    FIELD(FogStartDistance);
    FIELD(FirstFogEndDistance);
    FIELD(SecondFogEndDistance);
    FIELD(WorldCurvatureFactor);
    FIELD(WorldCurvatureDistance);
    FIELD(CameraFarClipPlane);
    FIELD(HorizonElements);
    FIELD(BackgroundPanSpeed);
    FIELD(TilableBackground);
    FIELD(WidestHorizonElementBounds);
}

// The direction and the distance to the blend point are left out because
// EnvironmentShaderController works them out on each update.
DESCRIBE(BlendingConfig) {
    FIELD(GlowBegin);
    FIELD(GlowEnd);
    FIELD(EnvironmentBegin);
    FIELD(EnvironmentEnd);
    FIELD(CameraBegin);
    FIELD(CameraEnd);
}

// The blend is unclamped, so a curve that overshoots carries through: fog starts of 5 and 15 give
// 10 at t 0.5 and 16 at t 1.1. The horizon's elements, tiling and bounds and the far clip plane
// keep their values, and callers copy what they need of them.
void EnvironmentConfig::Lerp(const EnvironmentConfig& a, const EnvironmentConfig& b, float t) {
    const auto blend = [&](auto member) { this->*member = Math::LerpUnclamped(a.*member, b.*member, t); };
    blend(&EnvironmentConfig::NearFogColor);
    blend(&EnvironmentConfig::FogStartDistance);
    blend(&EnvironmentConfig::FirstFogEndDistance);
    blend(&EnvironmentConfig::SecondFogEndDistance);
    blend(&EnvironmentConfig::WorldCurvatureFactor);
    blend(&EnvironmentConfig::WorldCurvatureDistance);
    blend(&EnvironmentConfig::BackgroundPanSpeed);
}

} // namespace Korvalen::Brisklane
