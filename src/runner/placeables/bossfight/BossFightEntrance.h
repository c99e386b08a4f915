#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// The gate of the boss fight. Once it is spawned the run turns into the boss-fight world, and when the runner has
/// passed it the truck comes.
class BossFightEntrance : public Obstacle {
public:
    static constexpr const char* LogTag = "BossFightEntrance";

    bool Triggered = false;
    /// How far past it the runner is when the truck is called.
    float TriggerOffset = 0;
    std::string SourceWorldName;

    /// Not from a subway or a flight.
    bool CanSwitchToBossFight() const;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    bool DontClear() const override { return true; }
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void StartTruckSequence();
};

} // namespace Korvalen::Brisklane
