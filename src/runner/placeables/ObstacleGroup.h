#pragma once

#include "foundation/util/collections/SelectionGroup.h"
#include "runner/placeables/PlaceableObject.h"

namespace Korvalen::Brisklane {

class ObstacleGroupProxyReference : public PlaceableObjectProxyReference {
public:
    /// The members, placed relative to the group.
    std::vector<std::shared_ptr<PlaceableObjectProxyReference>> CollidableProxy;
    uint8_t LastColliderIndex = 0;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// Placeables that are spawned, moved and despawned as one.
class ObstacleGroup : public PlaceableObject {
public:
    /// Its members, nearest first.
    std::vector<Ref<PlaceableObject>> CollidableObjects;
    /// The member whose end is the group's end.
    uint8_t LastColliderIndex = 0;

    const std::type_info& CorrespondingType() const override { return typeid(ObstacleGroupProxyReference); }
    void OnInit(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    Vector3 DeSpawnPosition() const override;
    Vector3 NearPoolMovePosition() const override;

    /// Adds a member at the group's own position. None when there is no such pool.
    Ref<PlaceableObject> SpawnMember(int hashId);

private:
    Dep<TemplatePoolManager> _pools;
};

struct SpawnPointProxyItemData {
    int SpawnHashID = 0;
    int NumRepeats = 1;
    int RandomWeight = 10;
};

class SpawnPointProxyReference : public ObstacleGroupProxyReference {
public:
    /// Percent.
    float ChanceToSpawn = 100;
    Enterprise::SelectionGroupMode SelectionGroupMode = Enterprise::SelectionGroupMode::Probability;
    std::vector<SpawnPointProxyItemData> Items;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

struct PlaceableSpawnItem : SelectionItemBase {
    int SpawnHashID = 0;
};

/// A place where, by chance, one of several placeables appears; never the same one twice in a row.
class SpawnPoint : public ObstacleGroup {
public:
    float ChanceToSpawn = 100;
    SelectionGroup<PlaceableSpawnItem> SpawnPlaceables;

    /// What any spawn point chose last.
    static int& SpawnPointLastHashId();

    const std::type_info& CorrespondingType() const override { return typeid(SpawnPointProxyReference); }
    void OnPlaced(PlaceableLocation location) override;

private:
    const PlaceableSpawnItem* DrawItem();
};

} // namespace Korvalen::Brisklane
