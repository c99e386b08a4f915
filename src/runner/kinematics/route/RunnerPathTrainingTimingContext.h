#pragma once

#include <optional>

namespace Korvalen::Brisklane {

/// Overrides for the timing of obstacles, so that every pass of the path agent sees a block as its policy was trained
/// for. In an ordinary run it holds none.
namespace RunnerPathTrainingTimingContext {

/// One of the equal slices of a timing period.
struct EncounterPhase {
    int Sample = 0;
    int SampleCount = 1;
    float TimingPeriodSeconds = 6;
    /// The age of the block at which obstacles are posed: the middle of the slice.
    float Age = 0;
};

/// Makes triggered obstacles hold their triggered or untriggered pose, wherever the runner is.
void SetTriggerObstaclesEnabled(bool enabled);
std::optional<bool> TryGetForcedTriggerObstaclePose();

/// Stops looping obstacles, for the agent to pose them.
void SetTimedObstacleEncounterPhase(int phaseSample, int phaseSampleCount, float timingPeriodSeconds);
std::optional<EncounterPhase> TryGetTimedObstacleEncounterPhase();
std::optional<float> TryGetTimedObstacleEncounterAge();
bool HasTimedObstacleEncounterPhase();
void MarkTimedObstaclePosesFrozen();
bool HasFrozenTimedObstaclePoses();
void ClearTimedObstacleEncounterPhase();

/// 0 for none.
float SimulationSpeedOverride();
void SetSimulationSpeedOverride(float speed);
void ClearSimulationSpeedOverride();

void Clear();

} // namespace RunnerPathTrainingTimingContext

} // namespace Korvalen::Brisklane
