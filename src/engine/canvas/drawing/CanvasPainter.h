#pragma once

#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/canvas/drawing/PictureCache.h"
#include "engine/canvas/graphics/UiMesh.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldBend.h"

#include <span>
#include <string>

namespace Korvalen::Engine {

struct ScreenChanges;
struct ScreenCover;

/// A graphic as a frame's canvases drew it, for finding what a screen costs to draw.
struct DrawnGraphic {
    std::string Path;
    /// The screen pixels of its quads, those that overlap counted again.
    float Pixels = 0;
    /// Left out, because an opaque picture drawn after it covers it.
    bool Hidden = false;
};

/// Turns canvas items into as few draw calls as their order allows: a call ends only where the texture, the material
/// or the mask changes. It keeps its buffers, so a frame like the last allocates nothing. A graphic that an opaque
/// picture drawn after it on the same camera covers whole is left out.
class CanvasPainter : public Trackable {
public:
    /// Has the canvases drawn in every frame from now on.
    static void Install();
    /// While on, every frame lists what its canvases drew, in order; a diagnostic, which allocates.
    static void RecordDrawn(bool recording);
    /// What the last frame drew, while recording.
    static std::span<const DrawnGraphic> LastDrawn();
    /// Lets the canvases' pictures of the sprite go, for one that a screen which never comes back showed.
    static void ForgetPictures(const Sprite& sprite);
    /// The pixels of the canvases' large pictures, which have textures of their own.
    static int LargePicturePixels();

    CanvasPainter();

    /// Draws those of the items that belong to the context's camera, or to the overlay. Within the context's limit,
    /// when it has one.
    void Paint(std::span<const CanvasItem> items, DrawContext& context);
    /// Adds where the screen's items differ from those that it drew last, and remembers them. The textures that
    /// they show are prepared first, so that those drawn anew in this frame count as changed.
    void FindChanges(std::span<const CanvasItem> items, ScreenChanges& changes);
    /// Tells the frame which opaque pictures of the screen's canvases lie over the cameras of lower depths.
    void CoverScreen(std::span<const CanvasItem> items, Vector2 screen);
    /// The same as `ForgetPictures`, for this painter's pictures.
    void Forget(const Sprite& sprite);
    /// Lets go of the large pictures that have not been drawn or shown for a while. Not while painting.
    void LetUnshownPicturesGo() { _pictures.LetUnshownGo(); }
    int HeldLargePixels() const { return _pictures.LargePixels(); }

private:
    /// What all quads of one graphic share.
    struct Brush {
        Matrix4 ToWorld{1};
        Color Tint;
        float PixelsPerUnit = 1;
        const Engine::Material* Material = nullptr;
    };

    /// How a graphic of the overlay was drawn: whatever would change its pixels changes `Look`.
    struct Seen {
        /// The graphic or the renderer.
        const void* Key = nullptr;
        uint64_t Look = 0;
        Rect Pixels;
    };

    /// An opaque picture large enough to be worth looking under.
    struct Cover {
        size_t Item = 0;
        Rect Pixels;
    };

    void StandInWorld(bool inWorld);
    /// From now on, places are projected as the item's shader draws them: bent with the world, or not.
    void BendAsDrawn(const CanvasItem& item);
    void PaintRenderer(const CanvasItem& item);
    void PaintGraphic(const CanvasItem& item, size_t index);
    PicturePlace PictureOf(const CanvasItem& item, float pixelsPerUnit);
    Vector2 ToPixels(const Matrix4& toWorld, Vector3 local) const;
    float PixelsPerUnit(const Matrix4& toWorld) const;
    /// The part of the view that the mesh may draw on, or none when it is out of view.
    std::optional<Rect> ViewedPart(const UiMesh& mesh, const Matrix4& toWorld, const std::optional<Rect>& clip) const;
    std::optional<Rect> ViewedPart(const Renderer& renderer, const std::optional<Rect>& clip) const;
    void FindCovers(std::span<const CanvasItem> items);
    /// Takes the camera's projection, or the overlay's, and the world's bend where the camera has one.
    void LookThrough(const Engine::Camera* camera, Vector2 screen);
    uint64_t LookOf(const CanvasItem& item, size_t index);
    /// Adds what differs between `_seen` and `_seeing`, both in order of their keys.
    void Compare(ScreenChanges& changes) const;
    /// The part of the view that the item fills with opaque pixels, for a plain picture that faces the camera.
    std::optional<Rect> OpaquePart(const CanvasItem& item);
    bool IsCovered(const Rect& pixels, size_t index) const;
    void Record(const Graphic& graphic, const UiMesh& mesh, const Matrix4& toWorld, bool hidden);
    void AddLetter(std::span<const UiVertex, 4> quad, const Brush& brush);
    void AddQuad(std::span<const UiVertex, 4> quad, const Brush& brush, const PicturePlace& place, Vector2 contrast);
    void SetClip(const std::optional<Rect>& clip);
    void Flush();

    PictureCache _pictures;
    DrawContext* _context = nullptr;
    const Engine::Camera* _camera = nullptr;
    std::optional<Rect> _limit;
    Matrix4 _viewProjection{1};
    Rect _viewport;
    bool _hasClearedDepth = false;
    bool _isInWorld = false;
    /// The camera's bend, as the shaders take it, and whether the item at hand follows it.
    WorldBend _bend;
    bool _isBending = false;

    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    Texture* _texture = nullptr;
    const Material* _material = nullptr;
    const Material* _defaultMaterial = nullptr;
    std::optional<Rect> _clip;
    std::vector<Cover> _covers;
    std::vector<ScreenCover> _screenCovers;
    /// The overlay's graphics as the screen's kept picture shows them, and as this frame draws them.
    std::vector<Seen> _seen;
    std::vector<Seen> _seeing;
    bool _hasSeen = false;
    int _seenGeneration = 0;
};

} // namespace Korvalen::Engine
