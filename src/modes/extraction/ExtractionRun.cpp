/*
 * Gives a run the rules of the extraction mode: its world, its state, its tutorials, its HUD and
 * the ways on from its end. The tutorial flags make a round trip: Prepare copies them from the
 * tutorial manager into the run, the run changes its own copies, and SettleTutorials writes the
 * finished ones back. Each update refreshes the loot panel and then looks for an entered
 * extraction point. The methods keep nothing here; what changes lives in the run data, the game
 * and the mode's state.
 */
#include "modes/extraction/ExtractionRun.h"

#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/IExtractionModeHud.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/extraction/ExtractionModeRunnerPanel.h"
#include "modes/extraction/ExtractionPointTutorialController.h"
#include "modes/extraction/ExtractionRunState.h"
#include "player/TutorialManager.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/generation/ExtractionModeWorldGenerator.h"

namespace Korvalen::Brisklane {

WorldConfig* ExtractionRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->ExtractionModeWorld;
}

void ExtractionRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    RunMode::Prepare(runs, run);
    // The run works on these copies, so a tutorial finished during it reaches the tutorial manager
    // only through SettleTutorials.
    run.IsExtractionPointTutorialDone = runs.TutorialManager->IsExtractionPointTutorialDone();
    run.IsExtractionJackpotTutorialDone = runs.TutorialManager->IsExtractionJackpotTutorialDone();
}

bool ExtractionRun::NeedsTutorialHand(const RunnerStateData& run) const {
    // The jackpot tutorial has no say here.
    return !run.IsExtractionPointTutorialDone;
}

std::unique_ptr<RunModeState> ExtractionRun::CreateState(GameController& game) const {
    return std::make_unique<ExtractionRunState>(game);
}

bool ExtractionRun::TryPauseTutorialOnTrigger(GameController& game) const {
    // False means that the trigger was not used. True means that the tutorial took it, even if the
    // player's lane made it skip the prompt.
    if (game.RunnerStateData->IsExtractionPointTutorialDone) return false;
    ExtractionRunState::Of(game).ExtractionPointTutorialController->TryToPauseTutorialStepOnCollision();
    return true;
}

void ExtractionRun::OnUpdate(RunScreen& screen, RunnerStateData& run) const {
    UpdateLootPanel(screen, run);
    // The panel is updated before this check, so the loot it shows is current when the exit dialog
    // opens.
    if (!run.ExtractionPointEntered) return;
    screen.Game()->CharacterPathKinematics->DescendIntoSubway = false;
    screen.Dialogs().OpenDialog(screen.Dialogs().JoinedExitFrom(Kind()));
}

// Copies the run's counts to the panel. With 12 gold bars collected and credited and 5 still in
// flight, the counter shows 7 until the animation's amount drops.
void ExtractionRun::UpdateLootPanel(RunScreen& screen, const RunnerStateData& run) {
    ExtractionModeRunnerPanel& panel = Need(screen.Hud().FindPart<IExtractionModeHud>()).ExtractionPanel();
    // A hidden panel gets no updates; the first update after it is shown sets all its counts.
    if (!panel.Owner().IsActiveInHierarchy()) return;
    panel.SetCharacterPartType0Amount(run.ExtractionCharacterPartType0CollectedUi);
    panel.SetCharacterPartType1Amount(run.ExtractionCharacterPartType1CollectedUi);
    // The bars that a reward's animation is still flying to the counter are not shown yet.
    panel.SetGoldBrickAmount(run.GoldBarsCollectedAndCredited() - run.PreAnimationRewardAmount);
    panel.SetDiamondAmount(run.DiamondCollected);
    // With no generator of this kind, the progress bar keeps its last value.
    if (const auto* generator =
            Engine::CastTo<ExtractionModeWorldGenerator>(screen.Game()->SpecialModeWorldGenerator()))
        panel.SetExtractionProgress(generator->GetPlayerExtractingProgress());
}

void ExtractionRun::SettleTutorials(RunnerManager& runs) const {
    TutorialManager& tutorials = *runs.TutorialManager;
    // Only sets a tutorial as done and never clears one, so an unfinished run leaves the stored
    // state as it was.
    if (runs.RunnerStateData->IsExtractionPointTutorialDone)
        tutorials.SetTutorialDone(TutorialSecondaryStage::ExtractionPointTutorial);
    if (runs.RunnerStateData->IsExtractionJackpotTutorialDone)
        tutorials.SetTutorialDone(TutorialSecondaryStage::ExtractionJackpotTutorial);
}

void ExtractionRun::StartHud(RunScreen& screen, IRunnerHud& hud) const {
    const auto event = ExtractionRunState::Of(*screen.Game()).ExtractionEvent();
    // Without an event the panel is given null in place of the theme.
    Need(hud.FindPart<IExtractionModeHud>()).TryInitExtractionModePanel(event ? event->ThemeAssets.get() : nullptr);
}

bool ExtractionRun::TakeAction(RunScreen& screen, GameAction action, const Engine::Payload&) const {
    // True tells the caller that the action was handled here; other actions give false and change
    // nothing.
    switch (action) {
    case GameAction::ExtractionModeContinue: RunOn(*screen.Game(), *screen.Runs().RunnerStateData); return true;
    case GameAction::OpenExtractionMode:
        screen.EndRunAndChangeState(screen.States().JoinedScreen(GameAction::OpenExtractionMode));
        return true;
    default: return false;
    }
}

void ExtractionRun::RunOn(GameController& game, const RunnerStateData& run) {
    game.PayToContinue(run.ActiveCharacter);
    // A reference, so the position and rotation below are read after PayToContinue, and the camera
    // resets to where the player is by then.
    const CharacterPathKinematics& player = *game.CharacterPathKinematics;
    game.CameraFollowPlayer->HardResetToRunningMode(player.WorldSpacePosition, player.WorldspaceRotation);
}

} // namespace Korvalen::Brisklane
