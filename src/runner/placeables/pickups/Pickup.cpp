/*
 * Plays, pulls in and collects the things a runner picks up. Contact runs down a chain of
 * OnCustomTriggerEnter overrides: MagneticPickup stops repeats, Pickup draws one payload by weight
 * and hides the object, and AudioTrigger handles music and sound. The magnet joins the same chain,
 * since a pulled pick-up that arrives calls its own OnCustomTriggerEnter. OnSpawn has to run
 * before an instance is used again, because the two flags it clears decide whether updates and
 * contacts still count.
 */
#include "runner/placeables/pickups/Pickup.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "foundation/util/StaticRandom.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/effects/AttachedEffects.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/PickupObjectType.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

/// How fast the magnet pulls what is nearest.
constexpr float PullSpeed = 80;
constexpr float PullSpeedInFlight = 100;
constexpr float ArrivalTolerance = 0.01f;
constexpr float SweepSecondsPerUnit = 0.015f;

} // namespace

DESCRIBE(PickupProxyReference, PlaceableObjectProxyReference) {
    FIELD(ChanceToSpawn);
}

DESCRIBE(AudioTrigger, CollidableObject) {
    FIELD(MusicState);
    FIELD(AudioEventOnTrigger);
}

DESCRIBE(PickupEntry) {
    REQUIRED(Pickup);
    FIELD(Chance);
    type.Shorthand({"Pickup", "Chance"});
}

DESCRIBE(Pickup, AudioTrigger) {
    FIELD(Entries);
}

DESCRIBE(MagneticPickup, Pickup) {}

void AudioTrigger::OnCustomTriggerEnter(CollidableObject& collidable) {
    CollidableObject::OnCustomTriggerEnter(collidable);
    // Tests whether a value is set, not the value itself, so an enumerator equal to zero still
    // changes the music.
    if (MusicState) Game().GameAudioEventManager->SetMusicState(*MusicState);
    AudioEventOnTrigger.PlayOnPosition(&GetTransform());
}

bool PickupProxyReference::CanSpawn() const {
    // At 100 or more the draw is skipped and uses up no random number. At 25, a draw of 20 spawns
    // and a draw of 30 does not.
    return ChanceToSpawn >= 100 || StaticRandom::NextFloat(0, 100) <= ChanceToSpawn;
}

void PickupProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                   Vector3 characterPosition) const {
    PlaceableObjectProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    Engine::Need(Engine::CastTo<Pickup>(&placeable)).ChanceToSpawn = ChanceToSpawn;
}

Ref<PickupObjectType> Pickup::GetRandomPickup() const {
    float total = 0;
    for (const PickupEntry& entry : Entries) total += entry.Chance;

    // One draw is walked through the weights. With weights 30 and 70, a draw of 0.5 gives 50;
    // taking 30 leaves 20, taking 70 drops below zero, and the second entry wins.
    float rest = total * StaticRandom::NextFloat();
    for (const PickupEntry& entry : Entries) {
        rest -= entry.Chance;
        if (rest <= 0) return entry.Pickup;
    }
    // Rounding can leave a little of the rest after the last entry, which then wins.
    return Entries.empty() ? nullptr : Entries.back().Pickup;
}

void Pickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    AudioTrigger::OnCustomTriggerEnter(collidable);
    if (const auto payload = GetRandomPickup()) payload->GetPickedUpBy(*Game().CharacterBoostController);
    if (DeactivateImeddiately()) Owner().SetActive(false);
}

void MagneticPickup::OnSpawn(TemplatePoolManager& pools) {
    Pickup::OnSpawn(pools);
    _inMagnetAnimation = _pickedUp = false;
    StartUpdating();
}

void MagneticPickup::OnPlaced(PlaceableLocation location) {
    Pickup::OnPlaced(location);
    _location = location;
}

float MagneticPickup::SweepDelay() const {
    // 20 units ahead of the runner give 0.3 seconds.
    return (Position().z - Runner().WorldSpacePosition.z) * SweepSecondsPerUnit;
}

void MagneticPickup::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Pickup::OnUpdate(deltaTime, runner);
    // A pull cut short by the end of the run hides the pick-up without granting its payload.
    if (runner.GameOver && std::exchange(_inMagnetAnimation, false)) Owner().SetActive(false);
    if (_pickedUp || !Owner().IsActiveSelf()) return;

    if (!_inMagnetAnimation) _inMagnetAnimation = IsPulledBy(runner);
    if (_inMagnetAnimation) UpdateCoinVacuumPosition(runner);
}

bool MagneticPickup::IsPulledBy(const CharacterPathKinematics& runner) const {
    const CharacterBoostController& boosts = *runner.CharacterBoostController;
    // In a jet pack only pick-ups placed High are pulled; the others stay where they are.
    return boosts.MagnetInProgress && (!runner.IsInJetPack() || _location == PlaceableLocation::High) &&
           glm::distance(Position(), runner.WorldSpacePosition) <= boosts.MaxVacuumPickupDistance;
}

void MagneticPickup::UpdateCoinVacuumPosition(const CharacterPathKinematics& runner) {
    const CharacterBoostController& boosts = *runner.CharacterBoostController;
    const Vector3 target = runner.WorldSpacePosition;
    // Closer means faster: at a quarter of the range nearness is 0.75, which pulls at 60 units a
    // second, or 75 in flight.
    const float nearness = 1 - Math::Clamp01(glm::distance(Position(), target) / boosts.MaxVacuumPickupDistance);
    const float step = (boosts.Flying ? PullSpeedInFlight : PullSpeed) * nearness * GameTime::DeltaTime();
    GetTransform().SetPosition(Math::MoveTowards(Position(), target, step));
    // Only z is compared, so a pick-up level with the runner or behind it has arrived, whatever
    // its height or side.
    if (target.z + ArrivalTolerance >= Position().z) OnCustomTriggerEnter(*this);
}

void MagneticPickup::OnCustomTriggerEnter(CollidableObject& collidable) {
    // Both a touch and the magnet can end up here for one pick-up; the first sets the flag and
    // later calls grant nothing.
    if (std::exchange(_pickedUp, true)) return;
    if (std::exchange(_inMagnetAnimation, false)) Game().CharacterBoostController->CoinCollected();
    Game().VfxController->PickupVfxController->PlayCoinVfx();
    Pickup::OnCustomTriggerEnter(collidable);
}

} // namespace Korvalen::Brisklane
