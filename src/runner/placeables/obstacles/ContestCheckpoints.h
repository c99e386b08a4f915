#pragma once

#include "runner/placeables/obstacles/Checkpoint.h"

namespace Korvalen::Brisklane {

/// A checkpoint of a survival run: passing it fills the runner's water up and counts, and it shows the reward of the
/// survival offer that the checkpoint earns, which the run pays at its end. The second and fourth show none.
class SurvivalCheckpoint : public CheckpointWithReward {
public:
    bool CheckpointHit = false;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

protected:
    std::optional<CheckpointReward> GetCheckpointReward() override;
    void TriggerCheckpointReward() override { HideRewards(); }
};

/// A gate at a quarter of a time trial's track, where the split time is shown.
class TimeTrialCheckpoint : public CheckpointBase {
public:
    bool Triggered = false;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

} // namespace Korvalen::Brisklane
