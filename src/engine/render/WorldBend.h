#pragma once

#include "engine/core/math/Math.h"

namespace Korvalen::Engine {

class Camera;
class PropertyBlock;

/// The bend that the world's shaders give what lies ahead of a camera, worked out as they do it, for code that must
/// know where a bent point is drawn. Nothing bends behind the camera, nor for a camera that sees no atmosphere.
struct WorldBend {
    /// How far the world has moved one curvature distance ahead: by xy growing with the square of the distance, and
    /// by zw with its cube.
    Vector4 Factor{0};
    /// One over the curvature distance; 0 where nothing bends.
    float OneOverDistance = 0;
    /// The camera's z, from which the distance ahead counts.
    float EyeZ = 0;

    /// As the shaders' globals hold it now, for a camera at `eyeZ` that sees the atmosphere or not.
    static WorldBend Seen(bool atmosphere, float eyeZ);
    static WorldBend Of(const Camera& camera);
    /// Sets the shaders' globals; a `oneOverDistance` of 0 turns the bend off.
    static void SetGlobals(Vector4 factor, float oneOverDistance);
    /// Makes the bend of `air` none, whatever the globals hold.
    static void Straighten(PropertyBlock& air);

    bool Bends() const { return OneOverDistance > 0; }
    /// How far the point at `z` moves sideways and up.
    Vector2 OffsetAt(float z) const;
    /// How fast that offset changes with `z`.
    Vector2 SlopeAt(float z) const;
};

} // namespace Korvalen::Engine
