#pragma once

#include "events/RunnerReskins.h"
#include "foundation/util/AssetReference.h"
#include "runner/world/pools/PoolTemplateBase.h"

namespace Korvalen::Engine {
class Material;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class CollidableObject;
class GameController;
class KvBoxCollider;
class ObstacleAddOn;
class PlaceableObject;
class RunnerStateData;

/// Says which placeable a level block wants where. Subclasses carry the data of their kind of placeable.
class PlaceableObjectProxyReference {
public:
    /// The pool of the placeable's template.
    int HashId = 0;
    int64_t GroupHash = 0;
    /// From the middle of the road at the block's start.
    Vector3 Position{0};
    /// In the sky, it spawns even beyond the end of the flight.
    bool IsBoss = false;

    virtual ~PlaceableObjectProxyReference() = default;

    /// None when `CanSpawn` says no.
    Ref<PlaceableObject> SpawnPlaceableObject(TemplatePoolManager& pools, Vector3 offset, Quaternion rotation,
                                              Vector3 characterPosition) const;

    virtual Vector3 SpawnPosition() const { return Position; }
    /// It stays away from where the jetpack comes down.
    virtual bool DontSpawnUnderIgnoreSpawnInterval() const { return true; }
    virtual bool PreventSpawnOnClearedLevelBlocks() const { return false; }
    /// It heeds nothing but its own `CanSpawn`, as interactive obstacles do.
    virtual bool IgnoresSpawnIntervals() const { return false; }
    virtual bool CanSpawn() const { return true; }
    virtual void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                         Vector3 characterPosition) const;

    /// For the path agent: the placeable moves in a loop, or when the runner comes near.
    virtual bool IsRunnerPathLoopableTimingProxy() const { return false; }
    virtual bool IsRunnerPathTriggerProxy() const { return false; }
};

/// A seasonal skin of a placeable.
struct ReskinConfig {
    RunnerReskins Id = RunnerReskins::None;
    Enterprise::AssetReference AssetReference;
    /// Hides the usual meshes and shadows.
    bool DisableMainMesh = false;
    /// For a prop that is mirrored: one for each renderer of the skin.
    std::vector<Engine::Material*> NonFlippedMaterials;
    std::vector<Engine::Material*> FlipMaterials;

    Ref<Engine::SceneObject> InstantiatedTemplate;
};

/// Base of everything that a level block puts on the track. Its position is its near end, in the middle of its lane.
class PlaceableObject : public ActivatablePoolTemplateBase {
public:
    /// On the road, or in the sky of a jetpack flight.
    enum class PlaceableLocation { Low, High };

    /// How far it reaches from its position.
    Vector3 ObstacleSize{0};
    float DespawnSoonerOffset = 0;
    std::vector<Ref<Engine::Renderer>> MainMeshRenderers;
    std::vector<Ref<Engine::Renderer>> Shadows;
    std::vector<Ref<ObstacleAddOn>> AddOns;
    std::vector<ReskinConfig> ReskinConfigurations;

    int64_t GroupHash = 0;
    RunnerReskins CurrentReskinID = RunnerReskins::None;
    /// The runner is inside its trigger.
    bool IsTriggerEntered = false;

    const std::string& Name() const { return ObjectName(); }
    Vector3 Position() const { return GetTransform().Position(); }
    bool HasAddons() const { return !AddOns.empty(); }

    /// The class of proxy that stands for it in a level block.
    virtual const std::type_info& CorrespondingType() const { return typeid(PlaceableObjectProxyReference); }

    void OnSpawn(TemplatePoolManager& pools) override;
    /// After its proxy has positioned it.
    virtual void OnPlaced(PlaceableLocation location) { ReskinIfNeeded(); }
    void OnDeSpawn(TemplatePoolManager& pools) override;

    /// It survives the clearing of an area, or goes with it whatever its lane.
    virtual bool DontClear() const { return false; }
    virtual bool ForceClear() const { return false; }
    /// It stays in the update list when a flight or a subway ride starts.
    virtual bool KeepsUpdatingOffRoad() const { return false; }
    /// When this is far enough behind the runner, it returns to its pool.
    virtual Vector3 DeSpawnPosition() const { return ApplyDespawnSoonerOffset(Position() + ObstacleSize); }
    /// When this comes within the runner's reach, it is tested for collisions.
    virtual Vector3 NearPoolMovePosition() const { return Position(); }
    virtual Vector3 ClearPosition() const { return NearPoolMovePosition(); }
    virtual void OffsetWorld(Vector3 offset);

    virtual void OnCustomColliderEnter(KvBoxCollider& collider) {}
    virtual void OnCustomColliderExit(KvBoxCollider& collider) {}
    virtual void OnCustomTriggerEnter(CollidableObject& collidable);
    virtual void OnCustomTriggerExit(CollidableObject& collidable);

    /// These three reach only the placeables in the update list.
    virtual void OnUpdate(float deltaTime, CharacterPathKinematics& runner);
    virtual void OnDoubleCoins(bool start) {}
    virtual void OnCheckpointTriggerEnter() {}
    /// Before the runner's collision test, for those that the physics controller tracks.
    virtual void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {}

    void ReskinIfNeeded();

protected:
    static GameController& Game();
    static RunnerStateData& Run();
    static CharacterPathKinematics& Runner();
    static void ShowRenderers(std::span<const Ref<Engine::Renderer>> renderers, bool visible);

    /// Joins the update list until it despawns.
    void StartUpdating();
    Vector3 ApplyDespawnSoonerOffset(Vector3 position) const { return position - Math::Forward * DespawnSoonerOffset; }

    virtual Ref<Engine::Transform> SkinParent() const { return &GetTransform(); }
    virtual void HandleNoSkinChange() {}
    virtual void HandleBeforeSkinChange() {}
    virtual Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config);
    virtual void AdjustSkinVisuals(bool disableDefaultSkin);
    virtual void ResetSkin() {}

private:
    bool _joinedUpdateList = false;
};

} // namespace Korvalen::Brisklane
