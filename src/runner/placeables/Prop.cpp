/*
 * Adds to the placeable the behaviour of scenery: mirrored materials, a turning shark, ships that
 * show at intervals, and road pieces that start hidden. The mirror flag comes from the proxy after
 * the prop has left the pool, and it is applied both to the prop's own renderers and to a skin
 * already instantiated. Ships share one counter, so whether one shows depends on all those placed
 * before it.
 */
#include "runner/placeables/Prop.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float RoadPropLength = 20;

struct Ships {
    int TimesShown = 0;
};

} // namespace

DESCRIBE(PropProxyReference, PlaceableObjectProxyReference) {
    FIELD(RenderFlipX);
}

DESCRIBE(PropSharkProxyReference, PropProxyReference) {}
DESCRIBE(PropShipProxyReference, PropProxyReference) {}

DESCRIBE(Prop, PlaceableObject) {
    FIELD(Materials);
    FIELD(FlipMaterials);
}

DESCRIBE(PropShark, Prop) {
    FIELD(RotationSpeed);
}

DESCRIBE(PropShip, Prop) {
    FIELD(ShowInterval);
}

DESCRIBE(PropWithPromo, Prop) {}
DESCRIBE(PropWithPromoAndLights, PropWithPromo) {}
DESCRIBE(RoadProp, Prop) {}

DESCRIBE(PropWithRoad, Prop) {
    FIELD(Roads);
}

void PropProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                 Vector3 characterPosition) const {
    PlaceableObjectProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    // A placeable that is not a Prop just keeps its position and group, without an error.
    if (auto* prop = Engine::CastTo<Prop>(&placeable)) prop->SetRenderFlipX(RenderFlipX);
}

void Prop::OnSpawn(TemplatePoolManager& pools) {
    PlaceableObject::OnSpawn(pools);
    ShowRenderers(Shadows, true);
}

void Prop::SetRenderFlipX(bool flip) {
    // A pooled prop keeps its flag and materials from its last use, so only a change has work to
    // do.
    if (std::exchange(_renderFlipX, flip) == flip) return;

    const auto& materials = flip ? FlipMaterials : Materials;
    // One index runs through both lists: with two main renderers and one shadow, materials 0 and 1
    // go to the meshes and 2 to the shadow. Renderers beyond the end of the material list keep
    // what they have.
    size_t next = 0;
    for (const auto* renderers : {&MainMeshRenderers, &Shadows}) {
        for (const auto& renderer : *renderers) {
            if (next < materials.size()) renderer->SetSharedMaterial(materials[next++]);
        }
    }
    for (const ReskinConfig& skin : ReskinConfigurations) {
        if (skin.InstantiatedTemplate) FlipSkin(skin);
    }
}

void Prop::FlipSkin(const ReskinConfig& skin) const {
    // Materials are matched by position, so their order must follow that of the renderers found in
    // the skin; surplus on either side is ignored.
    const auto& materials = _renderFlipX ? skin.FlipMaterials : skin.NonFlippedMaterials;
    const auto renderers = skin.InstantiatedTemplate->GetComponentsInChildren<Engine::MeshRenderer>();
    for (size_t i = 0; i < std::min(renderers.size(), materials.size()); ++i)
        renderers[i]->SetSharedMaterial(materials[i]);
}

void PropShark::OnSpawn(TemplatePoolManager& pools) {
    Prop::OnSpawn(pools);
    StartUpdating();
}

void PropShark::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Prop::OnUpdate(deltaTime, runner);
    // Turns about its own position, so the position itself stays put. At 90 degrees a second, a
    // step of 0.02 seconds turns it by 1.8.
    GetTransform().RotateAround(Position(), Math::Up, RotationSpeed * deltaTime);
}

void PropShip::OnPlaced(PlaceableLocation location) {
    Prop::OnPlaced(location);
    // Counts every placement, hidden ships included. With an interval of 3, the counts 0, 3 and 6
    // show, which are the first, fourth and seventh ships. An interval of 0 is handled apart
    // because it can't be a divisor.
    const int before = Engine::Static<Ships>().TimesShown++;
    Owner().SetActive(ShowInterval == -1 || (ShowInterval == 0 ? before : before % ShowInterval) == 0);
}

void PropWithRoad::OnSpawn(TemplatePoolManager& pools) {
    Prop::OnSpawn(pools);
    // An earlier use may have left the roads visible through EnableRoadsOnCrash.
    ShowRenderers(Roads, false);
}

Vector3 RoadProp::DeSpawnPosition() const {
    // Uses a fixed length in place of ObstacleSize: at 100 along the track with a
    // DespawnSoonerOffset of 5, the result is 115.
    return ApplyDespawnSoonerOffset(Position() + Math::Forward * RoadPropLength);
}

} // namespace Korvalen::Brisklane
