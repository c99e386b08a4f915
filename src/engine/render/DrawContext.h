#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"

#include <optional>
#include <span>

namespace Korvalen::Engine {

class Camera;
class Material;
class PropertyBlock;
class Renderer;
class Texture;

/// A vertex of geometry that is rebuilt every frame: screen elements, particles and trails.
struct BatchVertex {
    Vector3 Position{0};
    Vector2 Uv{0};
    Pixel Tint{255, 255, 255, 255};
    /// Free for the shader's own use (`aExtra`).
    Vector4 Extra{0};
};

/// Triangles that share a texture and a material, drawn in the order given.
struct Batch {
    std::span<const BatchVertex> Vertices;
    std::span<const uint32_t> Indices;
    /// Null: the material's "_MainTex", or white.
    Texture* Picture = nullptr;
    /// Null: the plain "Ui" shader, which multiplies the picture by the tint and ignores depth.
    const Engine::Material* Material = nullptr;
    const PropertyBlock* Properties = nullptr;
};

/// Draws at once into the picture that a camera, or the overlay, is working on.
class DrawContext {
public:
    virtual ~DrawContext() = default;

    /// Null while the overlay is drawn.
    virtual Engine::Camera* Camera() const = 0;
    /// Of the viewport, in pixels.
    virtual Vector2 Size() const = 0;
    /// The only part of the target that this frame draws, in its pixels from the bottom left, when it keeps the rest
    /// of the picture from the frame before.
    virtual std::optional<Rect> Limit() const { return std::nullopt; }

    /// From the space of what is drawn next to clip space. It starts as the camera's; the overlay's starts as pixels
    /// from the bottom left, with z within +-2000.
    virtual void SetViewProjection(const Matrix4& matrix) = 0;
    /// Limits drawing to a rectangle in pixels from the viewport's bottom left; none lifts the limit.
    virtual void SetScissor(const std::optional<Rect>& pixels) = 0;
    virtual void ClearDepth() = 0;
    /// Whether what is drawn next stands in the camera's world, and so in its fog and bend, where the camera has them.
    /// It starts without.
    virtual void SetInWorld(bool inWorld) = 0;

    virtual void Draw(const Batch& batch) = 0;
    /// Draws a mesh, particle system or trail at its world placement, without fog or bend.
    virtual void Draw(Renderer& renderer) = 0;
};

} // namespace Korvalen::Engine
