/*
 * Takes placeables off the road after a crash, before a jetpack landing or all at once, and closes
 * holes in the road. An area clearing puts its bounds in a `ClearArea` and has `DespawnWhere` ask
 * `RemoveObstacle` about one placeable after another. Ramps that stay leave notes in
 * `RampOnProlongued` and `ClearObstacleZBlockDistance`, and these decide what happens to the
 * placeables beyond them. `ClearObstacle` works without an area: it removes one object together
 * with what stands on it.
 */
#include "runner/GameController.h"
#include "engine/core/Cast.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/placeables/pickups/Pickup.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

namespace {

/// How far ahead the road is cleared, in seconds of running.
constexpr float HelmetClearSeconds = 2;
constexpr float ContinueClearSeconds = 3;
/// Half the width that counts as the runner's lane, in lanes.
constexpr float LaneBand = 0.4f;
/// A ramp that is nearer would come too suddenly.
constexpr float NearRampDistance = 15;
constexpr float RaisedRampHeight = 0.5f;

/// The group that a placeable is a member of, or none.
Ref<PlaceableObject> GroupOf(const Engine::Transform& transform) {
    // Looks at the direct parent alone, so a placeable nested deeper does not find the group.
    return transform.Parent() ? transform.Parent()->GetComponent<PlaceableObject>() : nullptr;
}

// Height is judged by a share: on an obstacle 4 high, the upper one must sit at least 3.2 above
// the lower one's position. An object does not stand on itself.
bool StandsOn(const PlaceableObject& top, const PlaceableObject& below) {
    constexpr float Tolerance = 0.2f;
    constexpr float MinimumHeightShare = 0.8f;
    const Vector3 apart = top.Position() - below.Position();
    return &top != &below && std::abs(apart.x) < Tolerance && apart.y >= MinimumHeightShare * below.ObstacleSize.y &&
           apart.z < Tolerance && apart.z + top.ObstacleSize.z - below.ObstacleSize.z < Tolerance;
}

} // namespace

struct GameController::ClearArea {
    /// Goes in any case.
    const Engine::SceneObject* Hit = nullptr;
    /// All lanes are cleared from here for `Distance`, and the runner's own up to `EndOfSegmentZ`.
    float PlayerZ = 0;
    float Distance = 0;
    float EndOfSegmentZ = 0;
    float LaneCenterX = 0;
    float LaneWidth = 0;
    bool IsSingleLane = false;
};

void GameController::ResetClearingMechanic() {
    RampOnProlongued = false;
    // The largest float means that no ramp has stayed yet, so no placeable can lie beyond one.
    ClearObstacleZBlockDistance = std::numeric_limits<float>::max();
}

void GameController::ClearObstacles(float clearDistance, LevelBlockBehaviour& levelBlockToClear,
                                    Engine::SceneObject* hit) {
    ClearObstaclesIn({&NearObstacles, &LowFarAwayObjects, &HighFarAwayObjects}, clearDistance, levelBlockToClear, hit);
}

void GameController::ClearObstaclesIn(std::initializer_list<PlaceableList*> lists, float clearDistance,
                                      LevelBlockBehaviour& levelBlockToClear, Engine::SceneObject* hit) {
    // Done once for all the lists, not between them: a ramp noted in the near list still governs
    // the roofs in the far ones.
    ResetClearingMechanic();
    // A member stands for its whole group, whose owner is what `RemoveObstacle` then compares
    // with.
    if (const auto group = hit ? GroupOf(hit->GetTransform()) : nullptr) hit = &group->Owner();

    const WorldConfig& world = CurrentWorld();
    const float laneWidth = world.ExtrudeMeshData->ExtrudeMeshWidth;
    const ClearArea area{.Hit = hit,
                         .PlayerZ = CharacterPathKinematics->WorldSpacePosition.z,
                         .Distance = clearDistance,
                         .EndOfSegmentZ = levelBlockToClear.EndZ(),
                         .LaneCenterX = laneWidth * (CharacterPathKinematics->CurrentLane - world.NumberOfLanes / 2),
                         .LaneWidth = laneWidth,
                         .IsSingleLane = levelBlockToClear.LaneMeshes.Count() < 2};
    for (PlaceableList* list : lists)
        DespawnWhere(*list, [&](PlaceableObject& placeable) { return RemoveObstacle(placeable, area); });

    // A crash into a subway closes the holes even where the block's world does not clear subways.
    if ((hit && hit->GetComponent<Subway>()) || levelBlockToClear.WorldConfig->CanClearSubways)
        CloseHoles(levelBlockToClear);
}

/// Notes the ramps that stay, so placeables must be asked about from near to far.
bool GameController::RemoveObstacle(const PlaceableObject& placeable, const ClearArea& area) {
    // Comes before the other tests, so the hit object goes even past the segment's end or with
    // `DontClear`. Without a hit the pointer is null and matches no placeable.
    if (&placeable.Owner() == area.Hit) return true;
    const Vector3 point = placeable.ClearPosition();
    if (point.z > area.EndOfSegmentZ) return false;
    if (placeable.ForceClear()) return true;

    const bool isInLane = std::abs(area.LaneCenterX - point.x) < LaneBand * area.LaneWidth;
    if (Engine::CastTo<const Ramp>(&placeable)) {
        const Vector3 foot = placeable.Position();
        // Holds for ramps in every lane: with the runner at 100, a foot at 110 goes, while one at
        // 115 passes on to the next tests. A block with a single lane skips this.
        if (foot.z - area.PlayerZ < NearRampDistance && !area.IsSingleLane) return true;
        if (foot.y >= RaisedRampHeight) return !RampOnProlongued;
        // It stays, and so must the roofs that it leads to.
        RampOnProlongued = RampOnProlongued || isInLane;
        ClearObstacleZBlockDistance = foot.z;
    }
    if (placeable.DontClear()) return false;

    // Beyond a ramp that stayed, the other lanes are left alone. The runner's lane is still
    // cleared of all but pickups, unless a ramp that stayed is in that lane and its roofs are
    // needed.
    if (point.z > ClearObstacleZBlockDistance)
        return isInLane && !RampOnProlongued && !Engine::CastTo<const Pickup>(&placeable);
    // The end of the placeable counts, not its start: with the runner at 100 and a distance of 36,
    // the test for all lanes takes one that ends at 136 but not one that ends at 137.
    const float endZ = placeable.DeSpawnPosition().z;
    return (isInLane && endZ - area.EndOfSegmentZ <= area.PlayerZ) || endZ - area.Distance <= area.PlayerZ;
}

void GameController::CloseHoles(LevelBlockBehaviour& block) {
    // `exchange` sets the mark and yields the old one, so repeated calls clear the holes once per
    // block, while the road meshes are switched on at each call.
    if (!std::exchange(block.LevelBlockRebuilded, true)) block.ClearAllHoles();
    EnableRoadMeshesOnPropsWithRoad(block);
}

void GameController::EnableRoadMeshesOnPropsWithRoad(const LevelBlockBehaviour& block) {
    for (const PlaceableList* list : {&NearObstacles, &LowFarAwayObjects}) {
        for (const auto& placeable : *list) {
            const auto prop = placeable.As<PropWithRoad>();
            if (prop && prop->Position().z < block.EndZ()) prop->EnableRoadsOnCrash();
        }
    }
}

void GameController::ClearObstaclesByDistance() {
    // Seconds times speed gives a length: 3 seconds at a speed of 12 clear 36 units.
    ClearObstacles(ContinueClearSeconds * CharacterPathKinematics->RunningSpeed, *ActiveLevelBlockBehaviour,
                   LastCollidedObject ? &LastCollidedObject->Owner() : nullptr);
}

void GameController::ClearObstaclesWithHelmet() {
    RunMode().ClearObstaclesAhead(*this, HelmetClearSeconds);

    CameraFollowPlayer->DipToWhiteController->Fade();
    ForEachMission([](BaseMissionController& mission) { mission.CrashedWithHelmet(); });
    CharacterPathKinematics->ResetMissionLogicFromCurrentPosition();
}

void GameController::ClearLandingForJetpack(LevelBlockBehaviour& block) {
    const float landingZ = JetPackLandPositionWithOffset();
    // The start is excluded and the end included, so a landing exactly between two blocks picks
    // the earlier one. Other blocks leave the value as it was.
    if (block.StartZ() < landingZ && landingZ <= block.EndZ()) EndOfJetpackSegment = block.EndZ();

    // The landing point takes the runner's place. `LaneCenterX` stays 0, so the lane around x = 0
    // is treated as the runner's.
    const ClearArea area{.PlayerZ = landingZ,
                         .Distance = ContinueClearSeconds * CharacterPathKinematics->RunningSpeed,
                         .EndOfSegmentZ = EndOfJetpackSegment,
                         .LaneWidth = CurrentWorld().ExtrudeMeshData->ExtrudeMeshWidth};
    DespawnWhere(LowFarAwayObjects, [&](PlaceableObject& placeable) {
        // The position is tested first, so a ramp before the landing point is neither removed nor
        // noted.
        return placeable.NearPoolMovePosition().z > landingZ && RemoveObstacle(placeable, area);
    });
    ClearHolesForJetPackLanding(block);
}

void GameController::ClearHolesForJetPackLanding(LevelBlockBehaviour& block) {
    const float landingZ = CharacterPathKinematics->JetPackLandPosition.z;
    // Only the road: the other lists hold the gold of the flight.
    if (block.WorldConfig->CanClearSubways && block.StartZ() <= landingZ && landingZ <= block.EndZ())
        ClearObstaclesIn({&LowFarAwayObjects}, block.EndZ() - block.StartZ(), block, nullptr);
}

void GameController::ClearObstacle(PlaceableObject* hitObject) {
    if (!hitObject) return;
    if (const auto group = GroupOf(hitObject->GetTransform())) hitObject = group.Get();

    // The first entry is null when nothing stands on the object. Either may be in any of the three
    // lists, so removal is tried on all of them before the despawn.
    for (const Ref<PlaceableObject>& placeable :
         {GetPlaceableObjectOnObject(*hitObject), Ref<PlaceableObject>(hitObject)}) {
        if (!placeable) continue;
        for (PlaceableList* list : {&NearObstacles, &LowFarAwayObjects, &HighFarAwayObjects}) list->Remove(placeable);
        TemplatePoolManager->Despawn(*placeable);
    }
}

Ref<PlaceableObject> GameController::GetPlaceableObjectOnObject(const PlaceableObject& below) const {
    for (const PlaceableList* list : {&LowFarAwayObjects, &NearObstacles}) {
        for (const auto& placeable : *list) {
            if (StandsOn(*placeable, below)) return placeable;
        }
    }
    return nullptr;
}

bool GameController::IsLastCollidedPlaceable(const PlaceableObject& placeable) const {
    if (!LastCollidedObject) return false;
    const Engine::Transform& hit = LastCollidedObject->GetTransform();
    // Either can be the ancestor: the hit object may be a part of the placeable, or the placeable
    // a member of what was hit.
    return hit.IsChildOf(placeable.GetTransform()) || placeable.GetTransform().IsChildOf(hit);
}

void GameController::ClearAllObstacles() {
    ResetClearingMechanic();
    for (PlaceableList* list : {&NearObstacles, &LowFarAwayObjects, &HighFarAwayObjects}) DespawnAll(*list);
    for (auto block = ActiveLevelBlockBehaviour; block; block = block->Next()) {
        if (block->WorldConfig->CanClearSubways) CloseHoles(*block);
    }
}

void GameController::ClearAllObstaclesInAllLevelBlocks() {
    // Must come before the marks below: `CloseHoles` would skip the holes of a block already
    // marked as rebuilt.
    ClearAllObstacles();
    for (auto block = ActiveLevelBlockBehaviour; block; block = block->Next()) {
        block->StopSpawningRemainingPlaceables();
        block->LevelBlockRebuilded = true;
    }
}

void GameController::ClearSubwayObstacle() {
    // The field is emptied first, so it does not go on naming a subway that has been despawned. If
    // it was null, `ClearObstacle` returns at once and the holes are still cleared.
    ClearObstacle(std::exchange(CurrentActiveSubway, nullptr).Get());
    ActiveLevelBlockBehaviour->ClearAllHoles();
}

} // namespace Korvalen::Brisklane
