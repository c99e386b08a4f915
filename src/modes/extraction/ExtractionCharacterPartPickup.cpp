/*
 * Counts a collected extraction part into the run and dresses its pickup in the event's mesh. Each
 * spawn shows the panel and, until one attempt succeeds, looks for the event's look; entering the
 * trigger hides the panel and plays the effect, while the reward itself is added in GetPickedUpBy.
 */
#include "modes/extraction/ExtractionCharacterPartPickup.h"

#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/IExtractionModeHud.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "foundation/cache/CachedMesh.h"
#include "runner/GameController.h"
#include "runner/RunModeState.h"

namespace Korvalen::Brisklane {

namespace {

GameController& Game() {
    return *GameController::Instance();
}

} // namespace

DESCRIBE(PickupObjectExtractionCharacterPart, PickupObjectType) {
    FIELD(CharacterPartType);
    FIELD(SpawnDouble);
}

DESCRIBE(ExtractionCharacterPartPickup, Pickup) {
    REQUIRED(PickupVfx);
    REQUIRED(MeshPnl);
    REQUIRED(CharacterPartMeshes);
}

void PickupObjectExtractionCharacterPart::GetPickedUpBy(CharacterBoostController&) {
    RunnerStateData& run = *Game().RunnerStateData;
    // The reference picks the counter, so one addition serves both: a double part takes a counter
    // of 5 to 7. Any type but Type0 counts as Type1.
    int& collected = CharacterPartType == ExtractionCharacterPartType::Type0
                         ? run.ExtractionCharacterPartType0Collected
                         : run.ExtractionCharacterPartType1Collected;
    collected += RewardAmount();
    Need(Game().UiController->FindPart<IExtractionModeHud>())
        .CreateExtractionCharacterPartFly(CharacterPartType, SpawnDouble);
}

void ExtractionCharacterPartPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    // The trigger hid the panel, so an object that is spawned again must show it anew.
    MeshPnl->SetActive(true);
    if (!_meshApplied) TryApplyMesh();
}

void ExtractionCharacterPartPickup::TryApplyMesh() {
    // The first entry alone decides the look, even when the pickup holds more.
    const auto part = Entries.empty() ? nullptr : Entries[0].Pickup.As<PickupObjectExtractionCharacterPart>();
    const auto event = Game().ModeState().ExtractionEvent();
    if (!part || !event || !event->ThemeAssets) return;

    const ExtractionModeCharacterPartAsset& look = event->ThemeAssets->PartAsset(part->CharacterPartType);
    // Returning with _meshApplied still false lets the next spawn try again.
    if (!look.PlaceableMesh || !look.PlaceableMesh->Mesh) return;
    for (const auto& renderer : CharacterPartMeshes) renderer->SetMesh(look.PlaceableMesh->Mesh.Get());
    _meshApplied = true;
}

void ExtractionCharacterPartPickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    Pickup::OnCustomTriggerEnter(collidable);
    MeshPnl->SetActive(false);
    PickupVfx->Play();
}

} // namespace Korvalen::Brisklane
