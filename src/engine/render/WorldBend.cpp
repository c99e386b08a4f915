/*
 * Reads and writes the two shader globals that hold the world's bend, and repeats the shaders'
 * arithmetic for code on this side. `Of` goes through `Seen`, which takes the globals as they are
 * at the call, so a WorldBend kept across a later `SetGlobals` still has the old bend.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

// The uniforms of Bend in content/Shaders/Include/Vertex.glsl.
const PropertyId FactorId = "_WorldCurvatureFactor";
const PropertyId OneOverDistanceId = "_OneOverWorldCurvatureDistance";

} // namespace

WorldBend WorldBend::Seen(bool atmosphere, float eyeZ) {
    if (!atmosphere) return {};
    return {Shader::Globals().GetVector(FactorId), Shader::Globals().GetFloat(OneOverDistanceId), eyeZ};
}

WorldBend WorldBend::Of(const Camera& camera) {
    return Seen(camera.Atmosphere, camera.GetTransform().Position().z);
}

void WorldBend::SetGlobals(Vector4 factor, float oneOverDistance) {
    Shader::Globals().SetFloat(OneOverDistanceId, oneOverDistance);
    Shader::Globals().SetVector(FactorId, factor);
}

void WorldBend::Straighten(PropertyBlock& air) {
    air.SetFloat(FactorId, 0);
}

// The same formula as Bend in the shaders, which moves nothing behind the camera.
Vector2 WorldBend::OffsetAt(float z) const {
    // With a curvature distance of 100, the eye at 0 and a Factor of (0, -2, 0, 1), z = 50 gives
    // an `ahead` of 0.5 and a y offset of (-2 + 0.5) * 0.25 = -0.375.
    const float ahead = std::max(z - EyeZ, 0.0f) * OneOverDistance;
    return (Vector2(Factor) + Vector2(Factor.z, Factor.w) * ahead) * ahead * ahead;
}

Vector2 WorldBend::SlopeAt(float z) const {
    const float ahead = std::max(z - EyeZ, 0.0f) * OneOverDistance;
    // The derivative of OffsetAt, so the two must change together. The last factor is there
    // because `ahead` grows by OneOverDistance for each unit of z.
    return (Vector2(Factor) * 2.0f * ahead + Vector2(Factor.z, Factor.w) * 3.0f * ahead * ahead) * OneOverDistance;
}

} // namespace Korvalen::Engine
