#include "modes/contest/ContestRuns.h"

#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "flow/BrskGameStateManager.h"
#include "modes/contest/ContestRunState.h"
#include "modes/contest/DailyContestManager.h"
#include "player/TutorialManager.h"
#include "runner/GameController.h"
#include "runner/boosts/HealthController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "states/home/BaseHomeState.h"
#include "states/modes/SurvivalConsumableSelectionState.h"
#include "states/modes/SurvivalGameOverState.h"
#include "states/modes/TimeTrialConsumableSelectionState.h"
#include "states/modes/TimeTrialGameOverState.h"
#include "states/run/RunnerState.h"
namespace Korvalen::Brisklane {

void ContestRun::Play(BaseHomeState& home, bool restart) const {
    home.UiController()->DismissTutorialHands();
    RaceLikeRun::Play(home, restart);
}

void ContestRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    run.RaceData.CurrentOfferData = runs.DailyContestManager->CurrentOfferData();
    RaceLikeRun::Prepare(runs, run);
}

std::unique_ptr<RunModeState> ContestRun::CreateState(GameController& game) const {
    return std::make_unique<ContestRunState>(game);
}

void ContestRun::PrepareRecord(RunnerState& state, RunnerStateData& run, const RunnerEntryData&) const {
    if (const auto offer = state.DailyContestManager->CurrentOffer()) {
        run.RaceData.TrackIndex = offer->TrackIndex;
        run.RaceData.NumberTotalRetries = offer->NumberTotalRetries;
        run.RaceData.NumberVideoRetries = offer->NumberVideoRetries;
    }
    state.LogicController()->HealthController->Configuration = state.DailyContestManager->Configuration();
}

void ContestRun::StartStreaming(GameController& game) const {
    game.WorldStreamingController->SetStartStageIndex(game.RunnerStateData->RaceData.TrackIndex);
}

void ContestRun::SettleTutorials(RunnerManager& runs) const {
    runs.TutorialManager->SetTutorialDone(TutorialSecondaryStage::DailyContestRunTutorial);
}

WorldConfig* TimeTrialRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->TimeTrialWorld;
}

BaseGameState* TimeTrialRun::Lobby(const BaseHomeState& home) const {
    return home.GameStateManager->Joined<TimeTrialConsumableSelectionState>();
}

void TimeTrialRun::OnPause(RunnerState& state) const {
    state.LogicController()->UiController->ResetIntermediateTime();
}

bool TimeTrialRun::IsWonAtFinishLine(const RunnerStateData& run) const {
    return run.RaceData.DidBeatTimeTrial();
}

BaseGameState* TimeTrialRun::NextState(const RunnerState& state, const RunnerStateData&) const {
    return state.GameStateManager->Joined<TimeTrialGameOverState>();
}

void TimeTrialRun::PayResult(RunnerManager& runs) const {
    ContestRun::PayResult(runs);
    runs.GiveTimeTrialRewards();
}

WorldConfig* SurvivalRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->SurvivalWorld;
}

BaseGameState* SurvivalRun::Lobby(const BaseHomeState& home) const {
    return home.GameStateManager->Joined<SurvivalConsumableSelectionState>();
}

void SurvivalRun::OnFinishLine(GameController& game) const {
    RaceData& race = game.RunnerStateData->RaceData;
    race.DidBeatSurvival = !game.CharacterPathKinematics->GameOver;
    ++race.NumberOfSurvivalCheckpointPassed;
    ContestRun::OnFinishLine(game);
}

bool SurvivalRun::IsWonAtFinishLine(const RunnerStateData& run) const {
    return run.RaceData.DidBeatSurvival;
}

BaseGameState* SurvivalRun::NextState(const RunnerState& state, const RunnerStateData&) const {
    return state.GameStateManager->Joined<SurvivalGameOverState>();
}

void SurvivalRun::PayResult(RunnerManager& runs) const {
    ContestRun::PayResult(runs);
    runs.GiveSurvivalRewards();
}

} // namespace Korvalen::Brisklane
