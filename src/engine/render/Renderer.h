#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {

class DrawList;

/// Something that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    /// Overrides the material's values for this renderer only.
    PropertyBlock Properties;
    /// A mesh is drawn once more with each of these, on top of itself.
    std::vector<Ref<Engine::Material>> ExtraMaterials;
    /// Among transparent things of one queue, higher is drawn later.
    int SortingOrder = 0;
    /// Set by a canvas on the renderers that it draws among its own elements; cameras then leave them out.
    bool DrawnByCanvas = false;

    /// The enabled renderers, in no order.
    static const std::vector<Renderer*>& All();

    /// The material in use, which others may share; never null.
    Engine::Material* SharedMaterial() const;
    /// Null while it draws with the default of its kind.
    Engine::Material* AssignedMaterial() const { return _material.Get(); }
    void SetSharedMaterial(Engine::Material* material);
    /// This renderer's own copy of its material, made at the first call.
    Engine::Material& Material();

    /// A property as it is drawn: from `Properties`, or else from the material.
    Vector4 EffectiveValue(PropertyId id) const;

    // Common overrides, which content can set and clips can animate.
    Color Tint() const;
    void SetTint(Color color) { Properties.SetVector("_Color", color.ToVector()); }
    float Alpha() const { return EffectiveValue("_Alpha").x; }
    void SetAlpha(float alpha) { Properties.SetVector("_Alpha", {alpha, 0, 0, 0}); }
    float Intensity() const { return EffectiveValue("_Intensity").x; }
    void SetIntensity(float intensity) { Properties.SetVector("_Intensity", {intensity, 0, 0, 0}); }
    /// The main texture's scale (x, y) and offset (z, w).
    Vector4 TexturePlacement() const { return EffectiveValue("_MainTex_ST"); }
    void SetTexturePlacement(Vector4 placement) { Properties.SetVector("_MainTex_ST", placement); }

    void OnCloned(const Component& original, const CloneMap& clones) override;

    /// In world space, before the bend.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawList& list) = 0;

protected:
    virtual Engine::Material& DefaultMaterial() const;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Ref<Engine::Material> _material;
    std::shared_ptr<Engine::Material> _keptAlive;
    bool _ownsMaterial = false;
    int _indexInAll = -1;
};

} // namespace Korvalen::Engine
