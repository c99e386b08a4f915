#include "events/lava/FloorIsLavaRun.h"

#include "data/run/IRunnerHud.h"
#include "data/run/RunnerEntryData.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/run/PauseDialogStates.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "runner/GameController.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Brisklane {

WorldConfig* FloorIsLavaRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->FloorIsLavaWorld;
}

void FloorIsLavaRun::PrepareRecord(RunnerState& state, RunnerStateData& run, const RunnerEntryData& entry) const {
    run.IsFreeFloorIsLavaRun = entry.IsFreeFloorIsLavaRun;
    run.IsUsingFloorIsLavaPassCharacter = entry.IsUsingFloorIsLavaPassCharacter;
    state.FloorIsLavaManager->SetTotalRuns(state.FloorIsLavaManager->TotalRuns() + 1);
}

void FloorIsLavaRun::PlayMusic(GameAudioEventManager& audio) const {
    audio.SetAndPlayMusicState(MusicState::Play);
}

void FloorIsLavaRun::OnCheckpoint(GameController& game) const {
    game.UiController->TryIncreaseDifficulty(++game.RunnerStateData->Difficulty);
    for (const auto& placeable : game.PlaceablesForUpdate) placeable->OnCheckpointTriggerEnter();
}

void FloorIsLavaRun::OnUpdate(RunnerState& state, RunnerStateData& run) const {
    state.LogicController()->UiController->TryUpdateFloorIsLavaProgressBar(
        state.FloorIsLavaManager->GetCurrentTokensAmount() + run.LavaTokensCollected);
}

void FloorIsLavaRun::GiveUp(GamePausedDialogState& pause) const {
    pause.GameStateManager->FireAction(GameAction::OpenLavaProgression);
}

void FloorIsLavaRun::StartHud(RunnerState& state, IRunnerHud& hud) const {
    const FloorIsLavaManager& lava = *state.FloorIsLavaManager;
    hud.TryInitFloorIsLavaUi(lava.FirstMilestone().get(), lava.LastUnlockedMilestone().get(),
                             lava.GetCurrentTokensAmount(), lava.IsLavaPassBought(), lava.FloorIsLavaThemeConfig());
}

void FloorIsLavaRun::EndHud(IRunnerHud& hud) const {
    hud.TryDeInitFloorIsLavaUi();
}

BaseGameState* FloorIsLavaRun::NextState(const RunnerState& state, const RunnerStateData& run) const {
    return state.FloorIsLavaManager->GetFirstFloorIsLavaState(run.LavaTokensCollected);
}

void FloorIsLavaRun::OnSettle(RunnerState& state, RunnerStateData&) const {
    state.FloorIsLavaManager->SetTotalFinishedRuns(state.FloorIsLavaManager->TotalFinishedRuns() + 1);
}

void FloorIsLavaRun::PayCollected(RunnerManager& runs, bool isSettling) const {
    runs.GiveEarnedGoldBars();
    runs.TryGiveLavaTokens(isSettling);
}

} // namespace Korvalen::Brisklane
