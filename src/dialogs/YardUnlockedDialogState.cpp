/*
 * Shows the picture of the current yard and, once the player confirms, closes the dialog and asks
 * the game state manager for a run. The controller turns button clicks into dialog actions, and
 * the state answers them in OnAction. The game state that arrives in the payload of OnEnter ties
 * the steps together: both OnAction and OnExit compare it with home and with the current state
 * before they start a run or touch home's screen.
 */
#include "dialogs/YardUnlockedDialogState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/tutorial/GoControllers.h"
#include "foundation/logging/KvLog.h"
#include "meta/collection/YardManager.h"
#include "states/home/HomeState.h"
#include "ui/toolkit/buttons/DialogActionButton.h"

namespace Korvalen::Brisklane {

// OnCreated, SetData and DisableGoButton use these references without a null check, so each one
// has to be listed here.
DESCRIBE(YardUnlockedDialogController, DialogController) {
    REQUIRED(CloseButton);
    REQUIRED(BackgroundButton);
    REQUIRED(GoButton);
    REQUIRED(GoButtonController);
    REQUIRED(ImageParent);
}

void YardUnlockedDialogController::OnCreated() {
    DialogController::OnCreated();
    CloseButton->RegisterClick(DialogAction::Close);
    BackgroundButton->RegisterClick(DialogAction::Close);
    GoButton->RegisterClick(DialogAction::Confirm);
}

void YardUnlockedDialogController::SetData(const YardData& yardData) {
    // An invalid asset or a failed load throws before anything is instantiated, so ImageParent is
    // left as it was.
    if (!yardData.UIAsset.IsValid())
        throw Engine::ArgumentError("yardData.UiAsset.TemplatePath is null or empty{}", yardData.CharacterUnlockID);
    Engine::SceneObject* picture = yardData.UIAsset.Load<Engine::SceneObject>();
    if (!picture)
        throw Engine::InvalidOperationError("Unable to load UI asset for yard: {}", yardData.Customization.Id);

    // Call SetData once per controller: nothing clears ImageParent, so a second call would put
    // another picture beside the first.
    Engine::Instantiate(picture, ImageParent)->GetTransform().SetLocalScale(Vector3(0.7f));
    GoButtonController->SetInternationalOrChineseImage();
}

void YardUnlockedDialogController::DisableGoButton() {
    GoButton->SetInteractable(false);
}

void YardUnlockedDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    KvLog::Report.LeaveBreadcrumb("YardUnlockedDialogState OnEnter");
    // Kept only to compare addresses in OnAction and OnExit; it is not dereferenced, so it need
    // not outlive the dialog.
    _fromState = data.Pointer<BaseGameState>();
    // Cleared on each entry, or a run started from an earlier showing would keep OnExit from
    // restoring home.
    _startedRun = false;
    DialogController()->SetData(YardManager->CurrentYardData());
}

void YardUnlockedDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::Close:
    case DialogAction::BackButton: ChangeState(nullptr); break;
    case DialogAction::Confirm:
        // Disabled before the change of state, so that a second press cannot confirm again while
        // the dialog is still visible.
        DialogController()->DisableGoButton();
        ChangeState(nullptr);
        // Only home, where the player was welcomed to the yard, starts its run; another screen cannot take the action.
        if (_fromState == GameStateManager->HomeState.Get() && GameStateManager->CurrentState() == _fromState)
            _startedRun = GameStateManager->FireAction(GameAction::PlayGame);
        break;
    default: CommonDialogState::OnAction(action, data);
    }
}

void YardUnlockedDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    KvLog::Report.LeaveBreadcrumb("YardUnlockedDialogState OnExit");
    HomeState& home = *GameStateManager->HomeState;
    // A state that the player reached under the dialog may close it after home has let go of its screen.
    if (_startedRun || _fromState != &home || GameStateManager->CurrentState() != &home) return;
    home.UiController()->SetUiVisible(true);
    home.CheckAndShowCharacterUpgradeAvailable(true, false);
}

} // namespace Korvalen::Brisklane
