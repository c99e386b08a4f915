/*
 * Spawns placeables ahead of the runner, moves them between lists as they come near and removes
 * them once left behind. Spawning walks the road blocks, and in flight the sky blocks too, from
 * cursors that outlive the call. Placeables wait in a far list until `PromoteWithinReach` moves
 * them to `NearObstacles`, which the runner and the opponents share. `RemoveObstaclesFromTracking`
 * depends on that promotion, since it does not sweep the active far list.
 */
#include "runner/GameController.h"
#include "data/run/GameTime.h"
#include "runner/RunMode.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

namespace {

/// From the sky, more of the road is in view.
constexpr float JetPackViewDistance = 240;
/// The reach allows for a frame at this speed, and this distance more.
constexpr float ReachSpeed = 24;
constexpr float ReachAllowance = 1;

// Signed along the heading: positive ahead, negative behind, with any sideways offset ignored.
float DistanceAhead(Vector3 point, Vector3 position, Quaternion rotation) {
    return glm::dot(Math::Normalized(rotation * Math::Forward), point - position);
}

} // namespace

float GameController::JetPackLandPositionWithOffset() const {
    // Adding a speed to a position moves it by one second's run, so this lies past the bare
    // landing point.
    return CharacterPathKinematics->JetPackLandPosition.z + LevelBlockBehaviour::PlayerSpeedOnSpawningLevelBlock();
}

void GameController::TryToSpawnPlaceables() {
    if (BuildConfig::IsDevel && DontSpawnPlaceables) return;

    const float viewDistance = CurrentWorld().MaxViewDistance;
    if (InJetpack && !BossFightController->IsPlayerLandingWithJetpack()) {
        // Generated first, so that the spawning on the next line has blocks to walk up to the view
        // distance.
        GenerateJetPackBlock(CharacterPathKinematics->WorldSpacePosition.z + viewDistance);
        TryToSpawnJetPackLevelBlockPlaceables();
    }
    TryToSpawnLevelBlockPlaceables(InJetpack ? JetPackViewDistance : viewDistance);
}

void GameController::TryToSpawnLevelBlockPlaceables(float maxViewDistance) {
    const auto& runner = *CharacterPathKinematics;
    SpawnInterval withoutPickups;
    SpawnInterval landing;
    if (InJetpack) {
        withoutPickups = Vector2(std::numeric_limits<float>::lowest(), JetPackLandPositionWithOffset());
        landing = Vector2(runner.JetPackFlyEndPosition.z, JetPackLandPositionWithOffset());
    }

    // A reference to the member, so each step to the next block is kept and the next call resumes
    // at the block that was not done.
    Ref<LevelBlockBehaviour>& block = CurrentSpawningLevelBlockBehaviour;
    while (block) {
        const bool isDone = block->SpawnPlaceables(maxViewDistance, runner.WorldSpacePosition, withoutPickups, landing);
        // Runs before the return, so that a block spawned only in part has its landing cleared as
        // well.
        if (InJetpack) ClearLandingForJetpack(*block);
        if (!isDone) return;
        block = block->Next();
    }
}

void GameController::TryToSpawnJetPackLevelBlockPlaceables() {
    const auto& runner = *CharacterPathKinematics;
    const Vector2 afterFlight(runner.JetPackFlyEndPosition.z, std::numeric_limits<float>::max());
    Ref<JetPackLevelBlockBehaviour>& block = CurrentJetPackSpawning;
    // The walk also ends when the next block is not a jetpack block, since the cast then gives
    // null.
    while (block && block->SpawnPlaceables(CurrentWorld().MaxViewDistance, runner.WorldSpacePosition, afterFlight, {}))
        block = block->Next().As<JetPackLevelBlockBehaviour>();
}

void GameController::MoveObstaclesToNearObstaclesPool() {
    PromoteWithinReach(CharacterPathKinematics->WorldSpacePosition, CharacterPathKinematics->WorldspaceRotation);
}

void GameController::MoveObstaclesToBotNearObstaclesPool() {
    _modeState->ForEachOpponent(
        [this](Vector3 position, Quaternion rotation) { PromoteWithinReach(position, rotation); });
}

void GameController::PromoteWithinReach(Vector3 position, Quaternion rotation) {
    const Vector3 box = CollisionController->BoxExtents;
    // With a largest extent of 1 and a frame of 1/60 second, the reach is 1 + 0.4 + 1 = 2.4. It
    // grows with the frame time, so a long frame does not carry a runner at `ReachSpeed` past an
    // obstacle still in the far list.
    const float reach = std::max({box.x, box.y, box.z}) + ReachSpeed * GameTime::DeltaTime() + ReachAllowance;
    const Vector3 forward = Math::Normalized(rotation * Math::Forward);

    PlaceableList& far = *ActiveFarAwayObjects;
    for (int i = 0; i < far.Count(); ++i) {
        // What is already behind has a negative distance and moves over too, so it can be
        // despawned from the near list.
        if (glm::dot(forward, far[i]->NearPoolMovePosition() - position) >= reach) continue;
        NearObstacles.Add(far[i]);
        // The next entry slides into this slot, so the index steps back or that entry would be
        // skipped.
        far.RemoveAt(i--);
    }
}

void GameController::RemoveObstaclesFromTracking() {
    // With a despawn distance of 10, a placeable whose despawn point is 10.5 behind gives -10.5
    // and goes.
    const auto isLeftBehind = [this](PlaceableObject& placeable) {
        const auto& runner = *CharacterPathKinematics;
        return DistanceAhead(placeable.DeSpawnPosition(), runner.WorldSpacePosition, runner.WorldspaceRotation) <
               -CurrentWorld().DespawnDistance;
    };
    DespawnWhere(NearObstacles, isLeftBehind);
    // What falls behind in the active far list has come within reach first.
    DespawnWhere(ActiveFarAwayObjects == &LowFarAwayObjects ? HighFarAwayObjects : LowFarAwayObjects, isLeftBehind);
}

// Asks about the entries in list order, which `RemoveObstacle` needs for its notes on ramps. An
// entry leaves the list before `Despawn`, so nothing that call sets off finds it here.
void GameController::DespawnWhere(PlaceableList& list, const std::function<bool(PlaceableObject&)>& condition) {
    for (int i = 0; i < list.Count(); ++i) {
        PlaceableObject& placeable = *list[i];
        if (!condition(placeable)) continue;
        list.RemoveAt(i--);
        TemplatePoolManager->Despawn(placeable);
    }
}

void GameController::DespawnAll(PlaceableList& list) {
    DespawnWhere(list, [](PlaceableObject&) { return true; });
}

// If the update at index 3 leaves 2 entries, the next index is min(3, 2) - 1 = 1, which is still
// inside the list.
void GameController::OnUpdatePlacables() {
    // Backwards, since a placeable may take itself or others off the list.
    for (int i = PlaceablesForUpdate.Count() - 1; i >= 0; i = std::min(i, PlaceablesForUpdate.Count()) - 1)
        PlaceablesForUpdate[i]->OnUpdate(GameTime::DeltaTime(), *CharacterPathKinematics);
}

void GameController::AddToPlaceablesForUpdate(PlaceableObject& placeable) {
    if (!placeable.HasAddons()) PlaceablesForUpdate.Add(&placeable);
}

void GameController::ClearPlaceablesForUpdateExceptCheckpointsAndSubway() {
    // Going backwards, a removal shifts only entries that were already checked.
    for (int i = PlaceablesForUpdate.Count() - 1; i >= 0; --i) {
        if (!PlaceablesForUpdate[i]->KeepsUpdatingOffRoad()) PlaceablesForUpdate.RemoveAt(i);
    }
}

} // namespace Korvalen::Brisklane
