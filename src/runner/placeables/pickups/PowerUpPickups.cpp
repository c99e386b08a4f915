/*
 * Gives pick-ups their spin, their extra effects and the look of the active character's gear.
 * Spinning ones ask for updates when they spawn and turn their mesh on each one; health and
 * overdrive add an effect after the shared collection has run. The helmet and plane pick-ups copy
 * meshes and pick-up materials at spawn time, so the run's active character and its data must be
 * set before they spawn.
 */
#include "runner/placeables/pickups/PowerUpPickups.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/AirplaneController.h"
#include "data/collection/CharacterData.h"
#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "runner/GameController.h"
#include "runner/effects/AttachedEffects.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

// The mesh comes from the worn original, but the material is passed in, since a pick-up uses its
// own.
void CopyLook(Engine::MeshRenderer& copy, const Engine::MeshRenderer& original, Engine::Material* material) {
    copy.SetMesh(original.GetMesh());
    copy.SetSharedMaterial(material);
}

/// The second mesh of a helmet or plane, which not all have.
void CopyProp(Engine::MeshRenderer& copy, const Ref<Engine::MeshRenderer>& original, Engine::Material* material,
              Vector3 position) {
    // Set on each spawn in both directions, so that a prop hidden for one character shows again
    // for another that has one.
    copy.Owner().SetActive(original && original->GetMesh());
    if (!copy.Owner().IsActiveSelf()) return;
    CopyLook(copy, *original, material);
    copy.GetTransform().SetLocalPosition(position);
}

} // namespace

DESCRIBE(SpinningPickup, Pickup) {
    REQUIRED(Mesh);
}

DESCRIBE(HealthPickup, SpinningPickup) {}
DESCRIBE(OverdrivePickup, SpinningPickup) {}

DESCRIBE(HelmetPickup, Pickup) {
    REQUIRED(HelmetMesh);
    REQUIRED(HelmetPropMesh);
}

DESCRIBE(JetPackPickup, Pickup) {
    REQUIRED(AirplaneMesh);
    REQUIRED(AirplanePropMesh);
}

void SpinningPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    // The turning happens in OnUpdate, so the object has to ask for updates.
    StartUpdating();
}

void SpinningPickup::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Pickup::OnUpdate(deltaTime, runner);
    // Scaling by the time step keeps the spin independent of the frame rate: 0.02 seconds turn it
    // by 2 degrees.
    Mesh->Rotate({0, RotationSpeed * deltaTime, 0});
}

void HealthPickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    // Leaves before the base call, so after the end of the run the water makes no sound, grants
    // nothing and stays visible.
    if (Runner().GameOver) return;
    SpinningPickup::OnCustomTriggerEnter(collidable);
    Game().VfxController->PickupVfxController->PlayWaterVfx();
}

void OverdrivePickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    SpinningPickup::OnCustomTriggerEnter(collidable);
    Game().VfxController->PickupVfxController->PlayOverdriveVfx();
}

void HelmetPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    const CharacterInstance& character = *Run().ActiveCharacter;
    const HelmetAddOnController& helmet = *character.CharacterData->Helmet;

    CopyLook(*HelmetMesh, *helmet.MainMeshRenderer, helmet.MainMeshPickupMaterial.get());
    HelmetMesh->GetTransform().SetLocalPosition(helmet.HelmetPickupPosition);
    HelmetMesh->GetTransform().SetLocalScale(helmet.HelmetPickupScale);
    // The prop's position comes from the character's customization data, while the main mesh takes
    // its place and scale from the helmet.
    CopyProp(*HelmetPropMesh, helmet.PropMeshRenderer, helmet.PropMeshPickupMaterial.get(),
             character.CharacterCustomizationData->HelmetPickupPropPosition);
}

void JetPackPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    const CharacterInstance& character = *Run().ActiveCharacter;
    const AirplaneController& plane = *character.CharacterData->AirplaneController;

    // Only the look is copied here; the main mesh keeps the position and scale it already has.
    CopyLook(*AirplaneMesh, *plane.MainMeshRenderer, plane.MainMeshPickupMaterial.get());
    CopyProp(*AirplanePropMesh, plane.PropMeshRenderer, plane.PropMeshPickupMaterial.get(),
             character.CharacterCustomizationData->AirplanePickupPropPosition);
}

} // namespace Korvalen::Brisklane
