/*
 * Finds the sky that a camera draws with and gathers its values for the shaders. Skies on a
 * camera's object stay out of the shared list; the others join its end when activated, and the
 * last is the scene's.
 */
#include "engine/render/Sky.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

namespace {

struct SharedSkies : std::vector<Sky*> {};

} // namespace

DESCRIBE(Sky, Component) {
    FIELD(Zenith);
    FIELD(Horizon);
    FIELD(SunDirection);
    FIELD(SunColor);
    FIELD(SkyLight);
    FIELD(GroundLight);
}

Sky* Sky::For(const Camera& camera) {
    // A camera's own sky counts even without `Atmosphere`; the shared one needs it.
    if (const auto own = camera.GetComponent<Sky>(); own && own->IsEnabled()) return own.Get();
    const auto& shared = Static<SharedSkies>();
    return shared.empty() || !camera.Atmosphere ? nullptr : shared.back();
}

const PropertyBlock& Sky::ShaderValues() {
    // Values unset since the last call must not linger. The block returned is this member, so the
    // next call overwrites it.
    _values.Clear();
    // A camera's own sky changes only what it sets of the scene's.
    const auto camera = GetComponent<Camera>();
    const auto& shared = Static<SharedSkies>();
    // The scene's values go in first, so that this sky's replace them.
    if (camera && camera->Atmosphere && !shared.empty()) shared.back()->AddValues(_values);
    AddValues(_values);
    return _values;
}

void Sky::AddValues(PropertyBlock& values) const {
    if (Zenith) values.SetColor("_SkyColor", *Zenith);
    if (Horizon) values.SetColor("_NearFogColor", *Horizon);
    if (SunDirection) values.SetVector("_SunDirection", Vector4(Math::Normalized(*SunDirection), 0));
    if (SunColor) values.SetColor("_SunColor", *SunColor);
    if (SkyLight) values.SetColor("_SkyLight", *SkyLight);
    if (GroundLight) values.SetColor("_GroundLight", *GroundLight);
}

void Sky::OnActivated() {
    if (!GetComponent<Camera>()) Static<SharedSkies>().push_back(this);
}

void Sky::OnDeactivated() {
    // Finds nothing for a camera's own sky. The others keep their order, so the one activated
    // before takes over.
    std::erase(Static<SharedSkies>(), this);
}

} // namespace Korvalen::Engine
