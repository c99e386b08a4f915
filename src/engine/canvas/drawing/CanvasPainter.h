#pragma once

#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/canvas/drawing/PictureCache.h"
#include "engine/canvas/graphics/UiMesh.h"
#include "engine/render/DrawContext.h"

namespace Korvalen::Engine {

/// Turns canvas items into as few draw calls as their order allows: a call ends only where the texture, the material
/// or the mask changes. It keeps its buffers, so a frame like the last allocates nothing.
class CanvasPainter : public Trackable {
public:
    /// Has the canvases drawn in every frame from now on.
    static void Install();

    CanvasPainter();

    /// Draws those of the items that belong to the context's camera, or to the overlay.
    void Paint(std::span<const CanvasItem> items, DrawContext& context);

private:
    /// What all quads of one graphic share.
    struct Brush {
        Matrix4 ToWorld{1};
        Color Tint;
        float PixelsPerUnit = 1;
        const Engine::Material* Material = nullptr;
    };

    void PaintRenderer(const CanvasItem& item);
    void PaintGraphic(const CanvasItem& item);
    PicturePlace PictureOf(const CanvasItem& item, float pixelsPerUnit);
    Vector2 ToPixels(const Matrix4& toWorld, Vector3 local) const;
    bool IsInView(const UiMesh& mesh, const Matrix4& toWorld, const std::optional<Rect>& clip) const;
    void AddLetter(std::span<const UiVertex, 4> quad, const Brush& brush);
    void AddQuad(std::span<const UiVertex, 4> quad, const Brush& brush, const PicturePlace& place, Vector2 contrast);
    void SetClip(const std::optional<Rect>& clip);
    void Flush();

    PictureCache _pictures;
    DrawContext* _context = nullptr;
    Matrix4 _viewProjection{1};
    Rect _viewport;
    bool _hasClearedDepth = false;

    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    Texture* _texture = nullptr;
    const Material* _material = nullptr;
    const Material* _defaultMaterial = nullptr;
    std::optional<Rect> _clip;
};

} // namespace Korvalen::Engine
