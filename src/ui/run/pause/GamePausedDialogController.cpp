/*
 * Runs the pause dialog, which shows either the mission list with its buttons or a small panel.
 * SetMissionDialogControllerData makes that choice, and OnUpdate follows it by reading the list's
 * active flag. Claims and updates for the missions go on to the nested MissionDialogController.
 */
#include "ui/run/pause/GamePausedDialogController.h"

#include "ui/run/missions/MissionCellData.h"
#include "ui/run/missions/MissionDialogController.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(GamePausedDialogController, DialogController) {
    REQUIRED(ContinueButton);
    REQUIRED(TapAnywhereButton);
    REQUIRED(GiveUpButton);
    REQUIRED(ExitButton);
    REQUIRED(IntroSequence);
    REQUIRED(MissionDialogController);
    REQUIRED(ButtonPanels);
    REQUIRED(NoMissionsDialog);
}

void GamePausedDialogController::OnCreated() {
    DialogController::OnCreated();
    GiveUpButton->RegisterClick(DialogAction::Confirm);
    for (const auto& button : {ContinueButton, TapAnywhereButton, ExitButton})
        button->RegisterClick(DialogAction::Close);
}

void GamePausedDialogController::SetMissionDialogControllerData(const MissionDialogData& data, bool showMissions) {
    // One mission of type Null is enough to hide the whole list. With showMissions false the data
    // is not looked at, so its cells may then be unset.
    const bool hasMissions = showMissions && !data.ContainsNullMissions();
    MissionDialogController->Owner().SetActive(hasMissions);
    ButtonPanels->SetActive(hasMissions);
    NoMissionsDialog->SetActive(!hasMissions);
    if (!hasMissions) return;
    MissionDialogController->SetData(data, true);
    // A locked mystery mission is left out of the pause: its cell is switched off after SetData
    // has filled it.
    MissionDialogController->SetMysteryMissionForPauseState(
        !data.MysteryMissionCellData->MissionController->IsLocked());
}

void GamePausedDialogController::PlayIntroTween() {
    IntroSequence->Play();
}

// A difficulty outside the three cells makes the nested dialog throw.
void GamePausedDialogController::ClaimCellReward(MissionDifficulty difficulty) {
    MissionDialogController->HandleClaimRewardAnimation(difficulty);
}

void GamePausedDialogController::OnUpdate() {
    // A hidden list is not updated, since SetData may not have given it an end time yet.
    if (MissionDialogController->Owner().IsActiveSelf()) MissionDialogController->OnUpdate();
}

} // namespace Korvalen::Brisklane
