#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/WorldBend.h"

#include <optional>

namespace Korvalen::Engine {
class Camera;
class Material;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// How the run's camera sees the road, as its world shader bends and projects it: enough to tell how many texels of
/// the road's texture a pixel covers at a point of its surface.
struct RoadView {
    Matrix4 ViewProjection{1};
    /// The view's size in pixels.
    Vector2 Pixels{0};
    Engine::WorldBend Bend;

    static RoadView Of(const Engine::Camera& camera);

    /// The mip level that a sampler would choose at `corner` of a flat face whose edges `across` and `along` (world
    /// space) change the texture's coordinates by `texelsAcross` and `texelsAlong` (in texels): the base 2 logarithm
    /// of how many texels a step of one pixel crosses, at most. Minus infinity where the point lies behind the camera.
    float TextureLevel(Vector3 corner, Vector3 across, Vector3 along, Vector2 texelsAcross, Vector2 texelsAlong) const;

private:
    /// What a step of `direction` from `world` moves its point on the screen, in pixels; none behind the camera.
    std::optional<Vector2> ScreenStep(Vector3 world, Vector3 direction) const;
};

/// The twin of a material whose main texture has mipmaps: the same in every value, but with a copy of that texture
/// that has none, for the parts of a surface whose texture never shows smaller than it is. Null for a material whose
/// texture has no mipmaps. Made once for each material and texture, and kept while the material lives.
Engine::Material* FullSizeTwin(Engine::Material& material);

} // namespace Korvalen::Brisklane
