#include "modes/race/RaceRun.h"

#include "data/run/RunnerStateData.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RaceRunState.h"
#include "runner/GameController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldStreamingController.h"

namespace Korvalen::Brisklane {

namespace {

/// Pads alone never make a race faster than this; only the overdrive does.
constexpr float MaximumBoostedRaceSpeed = 28;

} // namespace

void RaceLikeRun::Play(RunHome& home, bool restart) const {
    home.OpenConsumableSelectionUi(Kind(), restart);
}

void RaceLikeRun::StartRecording(GameController& game) const {
    game.RunnerStateData->RaceData.Ranking = RaceRunState::GetAverageRanking();
}

void RaceLikeRun::GiveUp(BrskGameStateManager& states, RunnerManager&) const {
    states.FireAction(GameAction::Home);
}

float RaceLikeRun::RunnerSpeed(const CharacterPathKinematics& runner) const {
    using Kinematics = CharacterPathKinematics;
    if (runner.RaceCrashController->IsCrashEffectActive()) return Kinematics::MinimumRaceSpeed;
    if (runner.OverdriveController->IsOverdriveEffectActive()) return Kinematics::MaximumRaceSpeed;
    return Math::Clamp(runner.RunningSpeed + runner.SpeedBoosterController->SpeedCorrection(),
                       Kinematics::MinimumRaceSpeed, MaximumBoostedRaceSpeed);
}

void RaceRun::Play(RunHome& home, bool restart) const {
    if (home.CheckCanRace()) RaceLikeRun::Play(home, restart);
}

WorldConfig* RaceRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->RaceWorld;
}

void RaceRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    run.RaceData.BotCharacters = runs.Character3DManager->GetLoadedBotInstances();
    RaceLikeRun::Prepare(runs, run);
}

std::unique_ptr<RunModeState> RaceRun::CreateState(GameController& game) const {
    return std::make_unique<RaceRunState>(game);
}

void RaceRun::Bind(GameController& game) const {
    const Dep<MultiplayerManager>& races = RaceRunState::Of(game).MultiplayerManager;
    races->IsMultiplayer = true;
    if (!game.CharacterPathKinematics->MultiplayerManager) game.CharacterPathKinematics->MultiplayerManager = races;
}

void RaceRun::StartStreaming(GameController& game) const {
    game.WorldStreamingController->SetRandomRaceTrackIndex();
}

void RaceRun::StartRecording(GameController& game) const {
    RaceLikeRun::StartRecording(game);
    const int track = game.WorldStreamingController->CurrentStageIndex;
    RaceRunState::Of(game).MultiplayerManager->StartRun(track);
    game.RunnerStateData->RaceData.TrackIndex = track;
}

void RaceRun::EndRun(GameController& game) const {
    const RaceRunState* race = RaceRunState::Find(game);
    if (race && race->MultiplayerManager) race->MultiplayerManager->EndRun();
}

void RaceRun::SettleTutorials(RunnerManager& runs) const {
    if (runs.MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::Completed)
        runs.MultiplayerManager->SetTutorialState(MultiplayerTutorialState::Completed);
}

void RaceRun::PayResult(RunnerManager& runs) const {
    RaceLikeRun::PayResult(runs);
    runs.GiveRaceRewards();
}

} // namespace Korvalen::Brisklane
