#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/CollidableObject.h"

namespace Korvalen::Brisklane {

class PickupObjectType;

enum class MusicState;

/// A trigger that plays a sound and may change the music.
class AudioTrigger : public CollidableObject {
public:
    /// None leaves the music alone.
    std::optional<Brisklane::MusicState> MusicState;
    Audio::AudioEventObject AudioEventOnTrigger;

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    Vector3 DeSpawnPosition() const override { return ApplyDespawnSoonerOffset(Position()); }
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

class PickupProxyReference : public PlaceableObjectProxyReference {
public:
    /// Percent.
    float ChanceToSpawn = 100;

    bool CanSpawn() const override;
    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

struct PickupEntry {
    Ref<PickupObjectType> Pickup;
    /// A weight.
    float Chance = 100;
};

/// Something to collect, which grants one of its payloads.
class Pickup : public AudioTrigger {
public:
    std::vector<PickupEntry> Entries;
    float ChanceToSpawn = 100;

    /// It is hidden as soon as it is collected.
    virtual bool DeactivateImeddiately() const { return true; }

    const std::type_info& CorrespondingType() const override { return typeid(PickupProxyReference); }
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    /// None without entries.
    Ref<PickupObjectType> GetRandomPickup() const;
};

/// A pick-up that the magnet pulls in.
class MagneticPickup : public Pickup {
public:
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;

protected:
    /// When to change its look, so that a change sweeps along the track from the runner.
    float SweepDelay() const;

private:
    bool IsPulledBy(const CharacterPathKinematics& runner) const;
    void UpdateCoinVacuumPosition(const CharacterPathKinematics& runner);

    PlaceableLocation _location = PlaceableLocation::Low;
    bool _inMagnetAnimation = false;
    bool _pickedUp = false;
};

} // namespace Korvalen::Brisklane
