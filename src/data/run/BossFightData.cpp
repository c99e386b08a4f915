/*
 * Tracks one run's boss fight and keeps the total of wins in the preferences. Init must come
 * before the first increment, which would otherwise store a count started from 0.
 */
#include "data/run/BossFightData.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BossFightStage, Truck, Plane);

namespace {
constexpr const char* WinCountKey = "BossFightData.CumulativeBossFightWinData";
}

void BossFightData::Init() {
    CumulativeBossFightWinCount = UserPrefs::GetInt(WinCountKey);
}

// Every field but the win total returns to its default.
void BossFightData::Reset() {
    *this = {.CumulativeBossFightWinCount = CumulativeBossFightWinCount};
}

// Leaves the stage and the win flags as they are.
void BossFightData::ResetStageData() {
    BossFightObstaclesSpawned = 0;
    BossFightBombsSpawned = 0;
    BossFightBombsShot = 0;
    RunDurationUntilStageSpawn = 0;
}

// Increments first, so 4 wins become 5 both here and in the preferences.
void BossFightData::IncrementCumulativeBossFightWinCount() {
    UserPrefs::SetInt(WinCountKey, ++CumulativeBossFightWinCount);
}

} // namespace Korvalen::Brisklane
