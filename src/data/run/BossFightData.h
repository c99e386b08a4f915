#pragma once

#include <cstdint>
#include <optional>

namespace Korvalen::Brisklane {

enum class BossFightStage { Truck, Plane };

/// How far the run got in the boss fight.
struct BossFightData {
    bool WasInBossFight = false;
    bool DidWinTruckStage = false;
    bool DidWinPlaneStage = false;
    std::optional<BossFightStage> CurrentStage;
    int BossFightObstaclesSpawned = 0;
    int BossFightBombsSpawned = 0;
    int BossFightBombsShot = 0;
    /// Milliseconds of device time from the run's start.
    std::int64_t RunDurationUntilStageSpawn = 0;
    /// Plane stages won over all runs; kept in the preferences.
    int CumulativeBossFightWinCount = 0;

    void Init();
    void Reset();
    void ResetStageData();
    void IncrementCumulativeBossFightWinCount();
};

} // namespace Korvalen::Brisklane
