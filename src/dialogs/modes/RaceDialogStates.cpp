#include "dialogs/modes/RaceDialogStates.h"

#include "modes/race/MultiplayerManager.h"

namespace Korvalen::Brisklane {

void MultiplayerUnlockedDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    MultiplayerManager->DoTutorialShowAnalytics();
}

void MultiplayerUnlockedDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close && action != DialogAction::BackButton)
        return CommonDialogState::OnAction(action, data);
    MultiplayerManager->SetTutorialState(MultiplayerTutorialState::MultiplayerYardButton);
    ChangeState(nullptr);
}

std::string MultiplayerUnlockedDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                               MasterPopupResolution& resolution) {
    resolution = MasterPopupResolution::GameCriteria;
    if (!MultiplayerManager->IsMultiplayerEnabled) return "Multiplayer is not enabled yet!";
    if (MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::MultiplayerUnlocked)
        return "MultiplayerManager.MultiplayerTutorialState != MultiplayerTutorialState.MultiplayerUnlocked";
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

void MultiplayerUnlockInfoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    DialogController()->SetRunsLeft(MultiplayerManager->NumberOfRunsLeftToShowMultiplayer());
}

void MultiplayerUnlockInfoDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close && action != DialogAction::BackButton)
        return CommonDialogState::OnAction(action, data);
    ChangeState(nullptr);
}

} // namespace Korvalen::Brisklane
