#pragma once

#include "data/run/ExtractionCharacterPartType.h"
#include "runner/placeables/pickups/Pickup.h"
#include "runner/placeables/pickups/PickupObjectType.h"

#include <vector>

namespace Korvalen::Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A part of the extraction event's character, one or two of them, as the run counts it.
class PickupObjectExtractionCharacterPart : public PickupObjectType {
public:
    ExtractionCharacterPartType CharacterPartType = ExtractionCharacterPartType::Type0;
    bool SpawnDouble = false;

    int RewardAmount() const { return SpawnDouble ? 2 : 1; }
    void GetPickedUpBy(CharacterBoostController& boosts) override;
};

/// A part of the extraction event's character, on the track in the look of the event that the run plays.
class ExtractionCharacterPartPickup : public Pickup {
public:
    Ref<Engine::ParticleSystem> PickupVfx;
    Ref<Engine::SceneObject> MeshPnl;
    std::vector<Ref<Engine::MeshRenderer>> CharacterPartMeshes;

    bool DeactivateImeddiately() const override { return false; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;

private:
    void TryApplyMesh();

    bool _meshApplied = false;
};

} // namespace Korvalen::Brisklane
