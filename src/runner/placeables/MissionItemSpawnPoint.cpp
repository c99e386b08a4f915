/*
 * Chooses what to spawn when a mission point is placed. A mode that puts its own loot there takes
 * precedence; otherwise the first item-fetching mission that is ready gets the place, and an event
 * token is tried if there is none. The choice ends in `SpawnMember`, which is given the hash id of
 * the item.
 */
#include "runner/placeables/MissionItemSpawnPoint.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "modes/missions/ItemFetchMissionController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/generation/ExtractionModeWorldGenerator.h"

namespace Korvalen::Brisklane {

DESCRIBE(MissionItemSpawnPointProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(MissionItemSpawnPoint, ObstacleGroup) {}

void MissionItemSpawnPoint::OnPlaced(PlaceableLocation location) {
    ObstacleGroup::OnPlaced(location);
    if (Run().RunMode->PlacesLootAtMissionPoints()) return TrySpawnExtractionItem();

    for (const auto& mission : Run().CurrentMissions) {
        auto* itemFetch = Engine::CastTo<ItemFetchMissionController>(mission.get());
        if (!CanSpawnMissionItem(itemFetch)) continue;
        // An id of 0 spawns nothing, but the mission still uses up the place: the return below
        // keeps a token from filling it.
        if (const int hashId = itemFetch->GetItemHashId()) SpawnMember(hashId);
        return;
    }
    TrySpawnToken();
}

bool MissionItemSpawnPoint::CanSpawnMissionItem(ItemFetchMissionController* mission) {
    if (!mission || mission->IsLocked() || mission->CheckIfMissionProgressIsCompleted()) return false;
    // Test mode waives the wait for enough segments, but not the checks above.
    return mission->EnoughSegmentsRan() || GameController::TestMode;
}

void MissionItemSpawnPoint::TrySpawnToken() {
    TokenSpawnController& tokens = Run().TokenSpawnController;
    // Must be set before `CanSpawn`, so that the answer rests on the current probability.
    tokens.SpawnProbability = Game().RunnerManager->GetSpawnProbability();
    if (tokens.CanSpawn()) SpawnMember(tokens.Pickup->GetComponent<PlaceableObject>()->HashId);
}

void MissionItemSpawnPoint::TrySpawnExtractionItem() {
    const auto* generator = Engine::CastTo<ExtractionModeWorldGenerator>(Game().SpecialModeWorldGenerator());
    // Without an extraction generator there is no stage to choose loot for, so the place stays
    // empty.
    if (!generator) return;
    if (const auto pickup = Game().ModeState().MissionPointLoot(generator->PlayerCurrentStage()))
        SpawnMember(pickup->HashId);
}

} // namespace Korvalen::Brisklane
