/*
 * Runs three dialogs of the extraction mode: the choice at an extraction point, the rules, and the
 * pause. The choice and the pause show the run's loot and act on the run through GameStateManager,
 * where GameOver ends it and ExtractionModeContinue resumes it. The rules dialog only reads the
 * event config, which may be absent. Sound is muted from OnEnter to OnExit of the choice.
 */
#include "dialogs/modes/ExtractionDialogStates.h"

#include "data/common/CachedSprite.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/RunnerStateData.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/json/JSONNode.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "runner/GameController.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

// The choice at an extraction point

RunnerStateData& ExtractionModeExtractingConfirmDialogState::Run() const {
    // Needs a live GameController, so call this only during a run.
    return *Need(GameController::Instance()).RunnerStateData;
}

void ExtractionModeExtractingConfirmDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    GameAudioEventMng->SetGameMuteMusic(true);
    GameAudioEventMng->SetGameMuteSfxGame(true);
    ExtractionModeExtractingConfirmDialogController& dialog = *DialogController();
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    // Without an event or its theme, the character part pictures stay as they are, and the amounts
    // are still shown.
    if (event && event->ThemeAssets)
        dialog.SetCharacterPartSprite(event->ThemeAssets->CharacterPartType0Asset.SpriteAsset->Sprite(),
                                      event->ThemeAssets->CharacterPartType1Asset.SpriteAsset->Sprite());
    // Unlike the pause and save-me dialogs, this shows the gold and diamonds in every mode: they go along either way.
    const RunnerStateData& run = Run();
    ExtractionModeRewardDisplayPortalController& portal = *dialog.RewardDisplayPortalController;
    portal.SetAmount(run.GoldBarsCollectedAndCredited(), run.ExtractionCharacterPartType0Collected,
                     run.ExtractionCharacterPartType1Collected, run.DiamondCollected);
    portal.SetActive(true);
}

void ExtractionModeExtractingConfirmDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    // Pairs with the muting in OnEnter; without it the run would go on in silence.
    GameAudioEventMng->SetGameMuteMusic(false);
    GameAudioEventMng->SetGameMuteSfxGame(false);
}

void ExtractionModeExtractingConfirmDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    // Swallowed here, so that the base class does not see it.
    case DialogAction::BackButton: return;
    case DialogAction::Continue: return Continue();
    case DialogAction::Claim: return Claim();
    default: return CommonDialogState::OnAction(action, data);
    }
}

void ExtractionModeExtractingConfirmDialogState::Continue() {
    // Sent first, since the event tells a tutorial point from a manual one by the flag that is
    // cleared below.
    AddBqEvent(true);
    RunnerStateData& run = Run();
    run.ExtractionPointEntered = false;
    run.TutorialExtractionPointEntered = false;
    GameStateManager->FireAction(GameAction::ExtractionModeContinue);
    ChangeState(nullptr);
}

void ExtractionModeExtractingConfirmDialogState::Claim() {
    // Raised before GameOver is fired, so that whatever the action starts sees the new count.
    ExtractionModeManager->SetSuccessCount(ExtractionModeManager->SuccessCount() + 1);
    AddBqEvent(false);
    DialogStateManager->CloseDialogOnMainStateExit();
    GameStateManager->FireAction(GameAction::GameOver);
}

void ExtractionModeExtractingConfirmDialogState::AddBqEvent(bool continued) const {
    const RunnerStateData& run = Run();
    Enterprise::JSONClass loot;
    // The amounts go out as text: 12 diamonds become "12".
    loot["diamond"] = Engine::Format("{0}", run.DiamondCollected);
    loot["goldBar"] = Engine::Format("{0}", run.GoldBarsCollected);
    loot["characterPartType0"] = Engine::Format("{0}", run.ExtractionCharacterPartType0Collected);
    loot["characterPartType1"] = Engine::Format("{0}", run.ExtractionCharacterPartType1Collected);
    // A player who runs on from a tutorial point gives P1 "tutorial" and P2 "cancel"; one who
    // leaves at another point gives "manual" and "exit".
    BigQueryEventBuilder::Create("extraction", "extraction-point", true)
        .SetElapsedTime(run.RunDurationMs())
        .SetP1(run.TutorialExtractionPointEntered ? "tutorial" : "manual")
        .SetP2(continued ? "cancel" : "exit")
        .SetP3(run.ExtractionPointCountPlayerEntered)
        .SetP5(ExtractionModeManager->LiveOpsEventId())
        .SetCustomData(loot.ToString())
        .Add();
}

// The rules

void ExtractionRulesDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    // With no event the flag is false, which sets the dialog up for the rules other than hardcore.
    DialogController()->Setup(event && event->GameMode == ExtractionGameMode::HardcoreMode);
}

void ExtractionRulesDialogState::OnAction(DialogAction action, const Payload& data) {
    // The cast drops ChangeState's result, so that the line can return from a void function.
    if (action == DialogAction::Close || action == DialogAction::BackButton) return void(ChangeState(nullptr));
    CommonDialogState::OnAction(action, data);
}

bool ExtractionPauseDialogState::CanOpen() {
    // The base check comes first, so that Run() is not reached here when it refuses.
    return BasePauseDialogState::CanOpen() && Run().Mode == RunnerMode::Extraction;
}

void ExtractionPauseDialogState::Show(bool animate) {
    ReportEnter();
    const auto view = _controller.As<ExtractionPauseDialogController>();
    // The loot is filled in before the intro starts, and also when there is no intro.
    view->RewardDisplayPortal->ShowLootOf(Run(), *ExtractionModeManager);
    if (animate) view->PlayIntroTween();
}

void ExtractionPauseDialogState::CloseRunnerState() {
    // The same action as Claim() fires, but with no success counted and no extraction event sent.
    GameStateManager->FireAction(GameAction::GameOver);
}

} // namespace Korvalen::Brisklane
