/*
 * Takes breath from the race's health on each update and raises RanOutOfBreath once it reaches
 * zero. Reset must run first, because updates do nothing until it has met a run mode that drains
 * breath.
 */
#include "runner/boosts/HealthController.h"

#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

DESCRIBE(HealthController, Engine::Component) {
    REQUIRED(GameController);
}

void HealthController::Reset(const RunnerStateData& run) {
    RanOutOfBreath = false;
    _survivalActive = run.RunMode->DrainsBreath();
}

void HealthController::OnUpdate(float deltaTime) {
    if (!_survivalActive || RanOutOfBreath) return;
    RaceData& race = GameController->RunnerStateData->RaceData;
    if (race.DidBeatSurvival) return;

    // No checkpoint passed uses stage 1, one or two use stage 2, and three or more use stage 3.
    const int checkpoints = race.NumberOfSurvivalCheckpointPassed;
    const float rate = checkpoints == 0  ? Configuration->SurvivalHealthDepletionStage1
                       : checkpoints < 3 ? Configuration->SurvivalHealthDepletionStage2
                                         : Configuration->SurvivalHealthDepletionStage3;
    race.CurrentHealth = std::max(race.CurrentHealth - rate * deltaTime, 0.0f);
    RanOutOfBreath = race.CurrentHealth <= 0;
}

} // namespace Korvalen::Brisklane
