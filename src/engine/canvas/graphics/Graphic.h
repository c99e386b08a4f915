#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/graphics/UiMesh.h"
#include "engine/core/Task.h"
#include "engine/render/Material.h"

#include <memory>

namespace Korvalen::Engine {

class Camera;
class Canvas;
class Sprite;

/// A component that can veto hits on its element and on all below it.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

/// Something a canvas draws and touches can hit. It keeps its mesh until told that it is out of date.
/// An element has one graphic at most.
class Graphic : public UiBehaviour {
public:
    /// Whether touches hit it. A surface that veils what lies under it takes them whatever this says (`SurfaceAlpha`).
    bool RaycastTarget = true;
    /// Grows the area that touches hit.
    Insets TouchMargin;

    const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color);
    void SetAlpha(float alpha);

    /// Null: the canvas's own, with which graphics share draw calls.
    Engine::Material* Material() const;
    void SetMaterial(Engine::Material* material);
    /// As above, and keeps the material alive.
    void SetOwnMaterial(std::shared_ptr<Engine::Material> material);

    /// Multiplies the colour when drawing, without rebuilding the mesh.
    const Engine::Color& Tint() const { return _tint; }
    void CrossFadeColor(const Engine::Color& tint, float seconds, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);

    /// Null outside a canvas.
    Engine::Canvas* Canvas() const;
    /// With all modifiers applied; rebuilt first if it is out of date.
    const UiMesh& Mesh();
    /// What the mesh's texture coordinates refer to. With neither, quads are plain colour.
    virtual Sprite* MainSprite() const { return nullptr; }
    virtual Texture* MainTexture() const { return nullptr; }
    /// Canvas units that one unit of the sprite covers, so that it can be rasterised sharply.
    virtual Vector2 SpriteScale() const { return Vector2(1); }
    /// How much of what lies under it it hides at a point of its rectangle (local units), from 0 to 1, before tints
    /// and groups: a panel's, a card's or a veil's colour, a frame's rim; 0 for letters, a picture and a frame's hole.
    virtual float SurfaceAlpha(Vector2 local) const { return 0; }

    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    /// Rebuilds the meshes that are out of date; false when there were none.
    static bool RebuildDirtyMeshes();

    void OnRectSizeChanged() override { SetVerticesDirty(); }

protected:
    /// Gets an empty mesh; fills the rectangle unless overridden.
    virtual void PopulateMesh(UiMesh& mesh);
    void OnActivated() override { SetAllDirty(); }
    void OnDeactivated() override;

private:
    Task<> Fade(float seconds, bool ignoreTimeScale);

    Engine::Color _color{1, 1, 1, 1};
    Engine::Color _tint{1, 1, 1, 1};
    Engine::Color _tintTarget{1, 1, 1, 1};
    Task<> _fade;
    Ref<Engine::Material> _material;
    std::shared_ptr<Engine::Material> _ownMaterial;
    UiMesh _mesh;
    bool _meshIsDirty = true;
    bool _hasPicture = false;
    bool _isQueued = false;
    /// The canvas as found at `_canvasVersion` of the canvases' arrangement.
    mutable Engine::Canvas* _canvas = nullptr;
    mutable uint64_t _canvasVersion = 0;
};

/// Catches touches over its rectangle and draws nothing.
class TouchArea : public Graphic {
protected:
    void PopulateMesh(UiMesh&) override {}
};

} // namespace Korvalen::Engine
