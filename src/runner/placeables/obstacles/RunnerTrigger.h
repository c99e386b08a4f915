#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/RunnerTriggerType.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// An invisible gate that tells the run's controller that the runner has passed.
class RunnerTrigger : public Obstacle {
public:
    using TriggerType = RunnerTriggerType;

    TriggerType Trigger = TriggerType::Tutorial;
    Audio::AudioEventObject AudioEventOnTrigger;

    const std::type_info& CorrespondingType() const override;
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    /// True for the gates that end a ride, which must never be missed.
    bool DontClear() const override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

class RunnerTriggerProxyReference : public ObstacleProxyReference {
public:
    /// None keeps the template's.
    std::optional<RunnerTrigger::TriggerType> Trigger;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

class FinishLine : public RunnerTrigger {
public:
    /// For a race, and for a contest that was beaten.
    Audio::AudioEventObject AudioEventOnCrossed;

    bool DontClear() const override { return true; }
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
