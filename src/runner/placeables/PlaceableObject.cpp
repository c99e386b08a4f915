/*
 * Carries a placeable through its pooled life: a proxy takes it from the pool and writes its data,
 * spawning resets its state and starts its add-ons, and despawning takes it off the update list.
 * Triggers and updates are handed on to the add-ons. The seasonal skin is checked at spawn and
 * again at placing, and it stays on the instance between uses. The flag _joinedUpdateList ties
 * joining and leaving the update list together, so overrides should call the base versions.
 */
#include "runner/placeables/PlaceableObject.h"

#include "engine/assets/Describe.h"
#include "engine/core/ClassName.h"
#include "engine/render/Renderer.h"
#include "events/RunnerReskinManager.h"
#include "foundation/util/ResourcesHelper.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/ObstacleAddOn.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(PlaceableObjectProxyReference) {
    FIELD(GroupHash);
    FIELD(IsBoss);
}

DESCRIBE(ReskinConfig) {
    REQUIRED(Id);
    REQUIRED(AssetReference);
    FIELD(DisableMainMesh);
    FIELD(NonFlippedMaterials);
    FIELD(FlipMaterials);
}

DESCRIBE(PlaceableObject, ActivatablePoolTemplateBase) {
    FIELD(ObstacleSize);
    FIELD(DespawnSoonerOffset);
    FIELD(MainMeshRenderers);
    FIELD(Shadows);
    FIELD(AddOns);
    FIELD(ReskinConfigurations);
}

// A refusal by CanSpawn gives null, but a missing pool throws, unlike in
// ObstacleGroup::SpawnMember, which returns null. The virtual WriteTo lets each kind of proxy add
// its own data. OnPlaced is not called here.
Ref<PlaceableObject> PlaceableObjectProxyReference::SpawnPlaceableObject(TemplatePoolManager& pools, Vector3 offset,
                                                                         Quaternion rotation,
                                                                         Vector3 characterPosition) const {
    if (!CanSpawn()) return nullptr;

    const Ref<PlaceableObject> placeable = pools.Spawn<PlaceableObject>(HashId);
    if (!placeable) {
        throw Engine::InvalidOperationError("{} doesn't exist in the pool (changed asset hash id or not in the pool){}",
                                            HashId, Engine::ClassName(typeid(*this)));
    }
    WriteTo(*placeable, offset, rotation, characterPosition);
    return placeable;
}

void PlaceableObjectProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                            Vector3 characterPosition) const {
    // The position is local, so for a placeable with a parent both offset and Position count from
    // that parent.
    placeable.GetTransform().SetLocalPosition(offset + Position);
    placeable.GroupHash = GroupHash;
}

GameController& PlaceableObject::Game() {
    return *GameController::Instance();
}

RunnerStateData& PlaceableObject::Run() {
    return *Game().RunnerStateData;
}

CharacterPathKinematics& PlaceableObject::Runner() {
    return *Game().CharacterPathKinematics;
}

void PlaceableObject::ShowRenderers(std::span<const Ref<Engine::Renderer>> renderers, bool visible) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void PlaceableObject::OnSpawn(TemplatePoolManager& pools) {
    ActivatablePoolTemplateBase::OnSpawn(pools);
    // The instance is reused, and it may have been despawned while the runner was still inside its
    // trigger.
    IsTriggerEntered = false;
    if (HasAddons()) {
        Game().PlaceablesForUpdate.Add(this);
        _joinedUpdateList = true;
    }
    for (const auto& addOn : AddOns) addOn->OnSpawn();
    ReskinIfNeeded();
}

void PlaceableObject::StartUpdating() {
    // The exchange makes this harmless after OnSpawn has already joined the list for the add-ons,
    // and on repeated calls.
    if (!std::exchange(_joinedUpdateList, true)) Game().AddToPlaceablesForUpdate(*this);
}

void PlaceableObject::OnDeSpawn(TemplatePoolManager& pools) {
    ActivatablePoolTemplateBase::OnDeSpawn(pools);
    if (std::exchange(_joinedUpdateList, false)) Game().PlaceablesForUpdate.Remove(this);
}

void PlaceableObject::OffsetWorld(Vector3 offset) {
    // Children move along with their parent's transform, so a group needs no loop over its
    // members.
    GetTransform().SetPosition(Position() + offset);
}

void PlaceableObject::OnCustomTriggerEnter(CollidableObject& collidable) {
    IsTriggerEntered = true;
    for (const auto& addOn : AddOns) addOn->OnCustomTriggerEnter(collidable);
}

void PlaceableObject::OnCustomTriggerExit(CollidableObject& collidable) {
    IsTriggerEntered = false;
    for (const auto& addOn : AddOns) addOn->OnCustomTriggerExit(collidable);
}

void PlaceableObject::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    for (const auto& addOn : AddOns) addOn->OnUpdate(deltaTime, runner);
}

// Does its work only when the active reskin differs from CurrentReskinID. That id outlives a
// despawn, so a pooled instance keeps its skin object until the season changes. A subclass hears
// of an unchanged skin through HandleNoSkinChange, and of a change through HandleBeforeSkinChange,
// which runs while the old skin objects still exist.
void PlaceableObject::ReskinIfNeeded() {
    if (ReskinConfigurations.empty()) return;

    const RunnerReskins reskin = RunnerReskinManager::GetCurrentActiveReskin();
    if (reskin == CurrentReskinID) {
        if (reskin != RunnerReskins::None) HandleNoSkinChange();
        return;
    }

    HandleBeforeSkinChange();
    // Stays None unless a configuration matches. If the active reskin has none here, the usual
    // meshes return, ResetSkin runs, and the next call takes this path again.
    CurrentReskinID = RunnerReskins::None;
    bool disableDefaultSkin = false;
    for (ReskinConfig& config : ReskinConfigurations) {
        // Every configuration drops its old object, matching or not, and the emptied reference
        // keeps later code such as Prop::SetRenderFlipX away from a destroyed one.
        Engine::Destroy(std::exchange(config.InstantiatedTemplate, nullptr));
        if (config.Id != reskin) continue;
        config.InstantiatedTemplate = ApplySkin(config);
        // Several configurations may share an id, and all of them are applied; one that asks to
        // hide the main mesh is enough.
        disableDefaultSkin = disableDefaultSkin || config.DisableMainMesh;
        CurrentReskinID = reskin;
    }
    // Also runs when nothing matched, with false, which brings back meshes that the previous skin
    // had hidden.
    AdjustSkinVisuals(disableDefaultSkin);
    if (CurrentReskinID == RunnerReskins::None) ResetSkin();
}

Ref<Engine::SceneObject> PlaceableObject::ApplySkin(const ReskinConfig& config) {
    return ResourcesHelper::LoadInstance(config.AssetReference, SkinParent());
}

void PlaceableObject::AdjustSkinVisuals(bool disableDefaultSkin) {
    ShowRenderers(MainMeshRenderers, !disableDefaultSkin);
    ShowRenderers(Shadows, !disableDefaultSkin);
}

} // namespace Korvalen::Brisklane
