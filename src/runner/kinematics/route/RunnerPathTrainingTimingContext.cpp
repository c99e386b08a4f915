/*
 * Holds one shared set of overrides for trigger poses, encounter phase and simulation speed, which
 * the setters write and the getters read through Current. An unset optional means no override, so
 * a forced untriggered pose stays distinct from none. A phase has to be set before its poses are
 * marked frozen, because setting it drops the mark.
 */
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"

#include "engine/core/Static.h"
#include <algorithm>

namespace Korvalen::Brisklane::RunnerPathTrainingTimingContext {
namespace {

constexpr float MinimumPeriodSeconds = 0.0001f;

struct Overrides {
    std::optional<bool> ForcedTriggerObstaclePose;
    std::optional<EncounterPhase> Phase;
    bool ArePosesFrozen = false;
    float SimulationSpeed = 0;
};

Overrides& Current() {
    return Engine::Static<Overrides>();
}

} // namespace

void SetTriggerObstaclesEnabled(bool enabled) {
    Current().ForcedTriggerObstaclePose = enabled;
}

std::optional<bool> TryGetForcedTriggerObstaclePose() {
    return Current().ForcedTriggerObstaclePose;
}

void SetTimedObstacleEncounterPhase(int phaseSample, int phaseSampleCount, float timingPeriodSeconds) {
    // A count of at least 1 keeps the clamp's bounds in order and the division below off zero.
    const int count = std::max(phaseSampleCount, 1);
    const int sample = std::clamp(phaseSample, 0, count - 1);
    const float period = std::max(timingPeriodSeconds, MinimumPeriodSeconds);
    // Sample 1 of 4 over 6 seconds gets age 1.5 * 6 / 4 = 2.25, the middle of 1.5 to 3.
    Current().Phase = {sample, count, period, (sample + 0.5f) * period / count};
    Current().ArePosesFrozen = false;
}

std::optional<EncounterPhase> TryGetTimedObstacleEncounterPhase() {
    return Current().Phase;
}

std::optional<float> TryGetTimedObstacleEncounterAge() {
    return Current().Phase ? std::optional(Current().Phase->Age) : std::nullopt;
}

bool HasTimedObstacleEncounterPhase() {
    return Current().Phase.has_value();
}

void MarkTimedObstaclePosesFrozen() {
    Current().ArePosesFrozen = true;
}

bool HasFrozenTimedObstaclePoses() {
    return Current().ArePosesFrozen;
}

void ClearTimedObstacleEncounterPhase() {
    Current().Phase.reset();
    Current().ArePosesFrozen = false;
}

float SimulationSpeedOverride() {
    return Current().SimulationSpeed;
}

void SetSimulationSpeedOverride(float speed) {
    Current().SimulationSpeed = speed;
}

void ClearSimulationSpeedOverride() {
    SetSimulationSpeedOverride(0);
}

// Also drops the forced pose and the speed, which clearing the phase leaves alone.
void Clear() {
    Current() = {};
}

} // namespace Korvalen::Brisklane::RunnerPathTrainingTimingContext
