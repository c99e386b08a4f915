/*
 * Spawns and handles several pooled placeables as one. A proxy writes its data into a group, which
 * takes each member from the pool, makes it a child of its own transform and lists it in
 * CollidableObjects; OnPlaced and OnDeSpawn then pass through that list. The group's near and far
 * ends are read from its members. A spawn point adds one more step at placing: it rolls its chance
 * and may draw one further member, with the last drawn id shared by all spawn points.
 */
#include "runner/placeables/ObstacleGroup.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "foundation/util/StaticRandom.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int MaxDraws = 101;

struct LastChoice {
    // Starts at 0, so a first draw of an item whose hash is 0 counts as a repeat.
    int HashId = 0;
};

} // namespace

DESCRIBE(ObstacleGroupProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(SpawnPointProxyReference, ObstacleGroupProxyReference) {
    FIELD(ChanceToSpawn);
    FIELD(SelectionGroupMode);
}

DESCRIBE(ObstacleGroup, PlaceableObject) {}

DESCRIBE(SpawnPoint, ObstacleGroup) {}

// The placeable has to be an ObstacleGroup. A member whose pool is missing is skipped, so the
// group can end up with fewer members than proxies.
void ObstacleGroupProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                          Vector3 characterPosition) const {
    PlaceableObjectProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto& group = Engine::Need(Engine::CastTo<ObstacleGroup>(&placeable));
    group.LastColliderIndex = LastColliderIndex;
    for (const auto& proxy : CollidableProxy) {
        if (const auto member = group.SpawnMember(proxy->HashId))
            proxy->WriteTo(*member, Math::Zero, Math::Identity, characterPosition);
    }
}

void ObstacleGroup::OnInit(TemplatePoolManager& pools) {
    PlaceableObject::OnInit(pools);
    _pools = &pools;
}

// Needs the pools that OnInit stored. The member is listed at once, so OnDeSpawn returns it.
Ref<PlaceableObject> ObstacleGroup::SpawnMember(int hashId) {
    const auto member = _pools->Spawn<PlaceableObject>(hashId);
    if (!member) return nullptr;

    CollidableObjects.push_back(member);
    member->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    member->GetTransform().SetLocalPosition(Math::Zero);
    return member;
}

void ObstacleGroup::OnPlaced(PlaceableLocation location) {
    PlaceableObject::OnPlaced(location);
    for (const auto& member : CollidableObjects) member->OnPlaced(location);
}

void ObstacleGroup::OnDeSpawn(TemplatePoolManager& pools) {
    PlaceableObject::OnDeSpawn(pools);
    for (const auto& member : CollidableObjects) pools.Despawn(*member);
    // The group itself is reused, and its next WriteTo appends to this list; members left here
    // would be despawned a second time.
    CollidableObjects.clear();
}

Vector3 ObstacleGroup::NearPoolMovePosition() const {
    return CollidableObjects.empty() ? Position() : CollidableObjects.front()->Position();
}

Vector3 ObstacleGroup::DeSpawnPosition() const {
    if (CollidableObjects.empty()) return ApplyDespawnSoonerOffset(Position());
    // The index is clamped because members may have been skipped: index 4 with three members picks
    // the one at 2. The end uses that member's size but the group's own DespawnSoonerOffset.
    const PlaceableObject& last = *CollidableObjects[std::min<size_t>(LastColliderIndex, CollidableObjects.size() - 1)];
    return ApplyDespawnSoonerOffset(last.Position() + last.ObstacleSize);
}

void SpawnPointProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                       Vector3 characterPosition) const {
    ObstacleGroupProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto& point = Engine::Need(Engine::CastTo<SpawnPoint>(&placeable));
    point.ChanceToSpawn = ChanceToSpawn;
    point.SpawnPlaceables.SelectionMode = SelectionGroupMode;
    // A pooled point still holds the items of its last use.
    point.SpawnPlaceables.SelectionItems.clear();
    for (const SpawnPointProxyItemData& data : Items) {
        PlaceableSpawnItem& item = point.SpawnPlaceables.SelectionItems.emplace_back();
        item.SpawnHashID = data.SpawnHashID;
        item.NumRepeats = data.NumRepeats;
        item.RandomWeight = data.RandomWeight;
    }
}

int& SpawnPoint::SpawnPointLastHashId() {
    return Engine::Static<LastChoice>().HashId;
}

void SpawnPoint::OnPlaced(PlaceableLocation location) {
    ObstacleGroup::OnPlaced(location);
    // With a chance of 30, a roll of 45 leaves the point without a drawn member and a roll of 30
    // still draws.
    if (StaticRandom::NextFloat(0, 100) > ChanceToSpawn) return;
    if (const PlaceableSpawnItem* item = DrawItem()) SpawnMember(item->SpawnHashID);
}

const PlaceableSpawnItem* SpawnPoint::DrawItem() {
    const auto hasWeight = [](const PlaceableSpawnItem& item) { return item.Weight() > 0; };
    // With fewer than two weighted items there is nothing to alternate with, so a repeat is
    // allowed and the last id stays as it was.
    if (std::ranges::count_if(SpawnPlaceables.SelectionItems, hasWeight) < 2)
        return SpawnPlaceables.SelectionItems.empty() ? nullptr : SpawnPlaceables.GetItem();

    for (int draw = 0; draw < MaxDraws; ++draw) {
        const PlaceableSpawnItem* item = SpawnPlaceables.GetItem();
        // Stores the drawn id and compares it with the one before: after 7, the draws 7, 7, 9
        // return 9, which becomes the new last id. The limit on draws ends the loop when the same
        // id keeps coming, for instance when the weighted items share one hash; nothing is spawned
        // then.
        if (std::exchange(SpawnPointLastHashId(), item->SpawnHashID) != item->SpawnHashID) return item;
    }
    return nullptr;
}

} // namespace Korvalen::Brisklane
