#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Korvalen::Engine {

/// Changes the mesh of the graphic on its element each time it is built. Modifiers run in component order.
class MeshModifier : public UiBehaviour {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    /// Null when the element has none.
    Engine::Graphic* Graphic() const;
    /// Call after changing a setting.
    void SetVerticesDirty();

protected:
    void OnActivated() override { SetVerticesDirty(); }
    void OnDeactivated() override { SetVerticesDirty(); }
};

/// A displaced copy of the graphic behind it. After an Outline, it is the shadow of the outlined shape.
class Shadow : public MeshModifier {
public:
    const Color& EffectColor() const { return _color; }
    void SetEffectColor(const Color& color);
    Vector2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    /// Puts copies of the mesh's silhouette behind it, one at each offset, with letters thickened by `spread`.
    void AddBehind(UiMesh& mesh, std::span<const Vector2> offsets, float spread) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{0, -4};
};

/// A rim around the graphic, as wide as the larger part of the distance. Text gets a smooth, round one for a single
/// extra quad a letter, up to a fifth of the font size in width; other graphics are copied four times.
class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

} // namespace Korvalen::Engine
