#pragma once

#include "runner/placeables/pickups/Pickup.h"

namespace Korvalen::Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A pick-up whose mesh turns.
class SpinningPickup : public Pickup {
public:
    /// Degrees a second.
    static constexpr float RotationSpeed = 100;

    Ref<Engine::Transform> Mesh;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

/// Water, which refills the breath of a survival run.
class HealthPickup : public SpinningPickup {
public:
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

class OverdrivePickup : public SpinningPickup {
public:
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

/// Looks like the running character's own helmet.
class HelmetPickup : public Pickup {
public:
    Ref<Engine::MeshRenderer> HelmetMesh;
    Ref<Engine::MeshRenderer> HelmetPropMesh;

    void OnSpawn(TemplatePoolManager& pools) override;
};

/// Looks like the running character's own plane.
class JetPackPickup : public Pickup {
public:
    Ref<Engine::MeshRenderer> AirplaneMesh;
    Ref<Engine::MeshRenderer> AirplanePropMesh;

    void OnSpawn(TemplatePoolManager& pools) override;
};

} // namespace Korvalen::Brisklane
