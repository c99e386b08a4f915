#include "modes/extraction/ExtractionRun.h"

#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/modes/ExtractionDialogStates.h"
#include "dialogs/run/PauseDialogStates.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionRunState.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "states/modes/ExtractionGameOverState.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Brisklane {

WorldConfig* ExtractionRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->ExtractionModeWorld;
}

bool ExtractionRun::NeedsTutorialHand(const RunnerStateData& run) const {
    return !run.IsExtractionPointTutorialDone;
}

std::unique_ptr<RunModeState> ExtractionRun::CreateState(GameController& game) const {
    return std::make_unique<ExtractionRunState>(game);
}

bool ExtractionRun::TryPauseTutorialOnTrigger(GameController& game) const {
    if (game.RunnerStateData->IsExtractionPointTutorialDone) return false;
    ExtractionRunState::Of(game).ExtractionPointTutorialController->TryToPauseTutorialStepOnCollision();
    return true;
}

void ExtractionRun::OnUpdate(RunnerState& state, RunnerStateData& run) const {
    if (!run.ExtractionPointEntered) return;
    state.LogicController()->CharacterPathKinematics->DescendIntoSubway = false;
    state.DialogStateManager->OpenDialog(
        state.DialogStateManager->Joined<ExtractionModeExtractingConfirmDialogState>());
}

void ExtractionRun::StartHud(RunnerState& state, IRunnerHud& hud) const {
    const auto event = state.ExtractionModeManager->ExtractionModeConfig();
    hud.TryInitExtractionModePanel(event ? event->ThemeAssets.get() : nullptr);
}

BaseGameState* ExtractionRun::NextState(const RunnerState& state, const RunnerStateData&) const {
    return state.GameStateManager->Joined<ExtractionGameOverState>();
}

BaseDialogState* ExtractionRun::PauseDialog(const RunnerState& state) const {
    return state.DialogStateManager->Joined<ExtractionPauseDialogState>();
}

} // namespace Korvalen::Brisklane
