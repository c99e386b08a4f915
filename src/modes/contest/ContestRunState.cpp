/*
 * Reacts to checkpoints during a contest run, reading and changing the race data that the game
 * controller holds. A time trial checkpoint compares times and changes no race data; a survival
 * one refills health and advances the count that later decides the prizes.
 */
#include "modes/contest/ContestRunState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "runner/GameController.h"
#include "runner/boosts/HealthController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"

#include <cmath>

namespace Korvalen::Brisklane {

ContestRunState& ContestRunState::Of(const GameController& game) {
    auto* contest = Engine::CastTo<ContestRunState>(&game.ModeState());
    if (!contest) throw Engine::InvalidOperationError("The run is not a run of the daily contest");
    return *contest;
}

void ContestRunState::OnTimeTrialCheckpointHit(const PlaceableObject& checkpoint) {
    const RaceData& race = _game.RunnerStateData->RaceData;
    const float elapsed = GameTime::Time() - race.GameTimeAtStart;
    const float progress = (checkpoint.Position().z - _game.CharacterPathKinematics->InitialZOffset) / race.TrackLength;
    // The time to beat is spread evenly over the track. At progress 0.52, 2.08 rounds to 2
    // quarters, so a 120 second target gives 60; arriving at exactly 60 is not cheered.
    const float target = std::nearbyint(progress * 4) / 4 * race.TimeToBeat();
    if (target > elapsed) _game.CharacterAnimation().SetAnimationCheckpoint();
    _game.UiController->ShowIntermediateTime(elapsed, target);
}

void ContestRunState::OnSurvivalCheckpointHit() {
    constexpr float ShownWaterGain = 4;
    // A run already lost must not be revived by a late checkpoint.
    if (_game.CharacterPathKinematics->GameOver) return;
    RaceData& race = _game.RunnerStateData->RaceData;
    race.CurrentHealth = HealthController::MaxHealth;
    ++race.NumberOfSurvivalCheckpointPassed;
    _game.CharacterAnimation().SetAnimationCheckpoint();
    _game.UiController->SetCheckpointWaterGain(ShownWaterGain);
}

void ContestRunState::OnTimeTrialPause() {
    _game.UiController->ResetIntermediateTime();
}

} // namespace Korvalen::Brisklane
