/*
 * Keeps the list of enabled renderers and settles which material and values each draws with. The
 * material is the assigned one or else the default of its kind, until `Material` replaces it with
 * a private clone; values in `Properties` win over it.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace Korvalen::Engine {

namespace {

struct EnabledRenderers : std::vector<Renderer*> {};

} // namespace

DESCRIBE(Renderer, Component) {
    FIELD(SortingOrder);
    type.Property("Material", &Renderer::AssignedMaterial, &Renderer::SetSharedMaterial);
    type.Property("Color", &Renderer::Tint, &Renderer::SetTint);
    type.Property("Alpha", &Renderer::Alpha, &Renderer::SetAlpha);
    type.Property("Intensity", &Renderer::Intensity, &Renderer::SetIntensity);
    type.Property("TexturePlacement", &Renderer::TexturePlacement, &Renderer::SetTexturePlacement);
    type.Key("Shader", [](Renderer& renderer, const Node& node, LoadContext&) {
        // Checked before `Plain` is asked, so that a wrong name is reported at its own node.
        if (!Shader::Find(node.Text())) node.Fail("unknown shader " + node.Text());
        renderer.SetSharedMaterial(&Material::Plain(node.Text()));
    });
}

const std::vector<Renderer*>& Renderer::All() {
    return Static<EnabledRenderers>();
}

void Renderer::OnActivated() {
    auto& all = Static<EnabledRenderers>();
    _indexInAll = static_cast<int>(all.size());
    all.push_back(this);
}

void Renderer::OnDeactivated() {
    auto& all = Static<EnabledRenderers>();
    // The last renderer moves into the gap, which avoids a search and a shift: taking A out of [A,
    // B, C] leaves [C, B] with C at index 0. If this is the last one, it overwrites itself and is
    // then popped.
    all.back()->_indexInAll = _indexInAll;
    all[_indexInAll] = all.back();
    all.pop_back();
}

void Renderer::OnCloned(const Component& original, const CloneMap&) {
    // Copying the fields made an override of each, which would keep the clone out of its batch.
    Properties = static_cast<const Renderer&>(original).Properties;
}

Material& Renderer::DefaultMaterial() const {
    return Engine::Material::Plain("World");
}

Material* Renderer::SharedMaterial() const {
    return _material ? _material.Get() : &DefaultMaterial();
}

void Renderer::SetSharedMaterial(Engine::Material* material) {
    // Returning early also leaves `_ownsMaterial` set when a renderer is given its own copy again.
    if (_material == material) return;
    // Shares ownership of a material that a `shared_ptr` holds; for one that is owned otherwise,
    // `lock` gives null.
    _keptAlive = material ? material->weak_from_this().lock() : nullptr;
    _material = material;
    _ownsMaterial = false;
}

Material& Renderer::Material() {
    // The clone's temporary owner lasts until the end of this statement, by which time
    // `SetSharedMaterial` has taken its share. That call clears the flag, so it is set afterwards.
    if (!_ownsMaterial) SetSharedMaterial(SharedMaterial()->Clone().get());
    _ownsMaterial = true;
    return *_material;
}

Vector4 Renderer::EffectiveValue(PropertyId id) const {
    // Tests whether the property is set and not its value, so an override of zero counts.
    return Properties.HasProperty(id) ? Properties.GetVector(id) : SharedMaterial()->GetVector(id);
}

Color Renderer::Tint() const {
    const Vector4 value = EffectiveValue("_Color");
    return {value.x, value.y, value.z, value.w};
}

} // namespace Korvalen::Engine
