/*
 * Fills the three mission cells from one data object and keeps the time left up to date. SetData
 * stores the end time that UpdateTimer reads on each later update, and hands the reward images to
 * the cells. Calls for locking, claiming and unblocking go on to the cells, through Cells() where
 * a difficulty or all three are meant. The mission-complete dialog just passes its mission to its
 * panel.
 */
#include "ui/run/missions/MissionDialogController.h"

#include "engine/canvas/text/Text.h"
#include "engine/core/time/Countdown.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/run/missions/MissionCellData.h"
#include "ui/run/missions/MissionPanelController.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(MissionDialogController, DialogController) {
    FIELD(CloseButton);
    FIELD(TouchAnywhereButton);
    FIELD(EntrySequence);
    REQUIRED(TimeLeftLabel);
    REQUIRED(MissionTimeLeft);
    REQUIRED(MissionRewardImages);
    REQUIRED(EasyMissionCellController);
    REQUIRED(HardMissionCellController);
    REQUIRED(MysteryMissionCellController);
    FIELD(AudioRewardClaimed);
}

DESCRIBE(MissionCompleteDialogController, DialogController) {
    REQUIRED(MissionPanelController);
}

void MissionDialogController::OnCreated() {
    DialogController::OnCreated();
    // Both buttons are optional and give the same action, so the action alone does not tell which
    // one was pressed.
    if (CloseButton) CloseButton->RegisterClick(DialogAction::Confirm);
    if (TouchAnywhereButton) TouchAnywhereButton->RegisterClick(DialogAction::Confirm);
}

// All three cells have to be set in data, the mystery one included, even when that mission is
// locked.
void MissionDialogController::SetData(const MissionDialogData& data, bool isOnPauseScreen) {
    MissionEndTime = data.EndTime;
    EasyMissionCellController->SetData(Need(data.EasyMissionCellData), isOnPauseScreen, MissionRewardImages);
    HardMissionCellController->SetData(Need(data.HardMissionCellData), isOnPauseScreen, MissionRewardImages);
    MysteryMissionCellController->SetData(Need(data.MysteryMissionCellData), isOnPauseScreen, MissionRewardImages);
    TimeLeftLabel->SetSiblingIndex(L10n::IsArabicLanguage() ? 1 : 0);
    // That is already the order in which an Arabic reader sees them, so the row is not mirrored on top of it.
    if (Engine::RectTransform* row = Engine::RectTransform::Of(*TimeLeftLabel->Parent()))
        row->SetKeepsLeftToRight(true);
    // Writes the time at once, from the end time stored above, so the label does not keep its old
    // text until the next update.
    UpdateTimer();
}

void MissionDialogController::PlayEntrySequence() {
    EntrySequence->Play();
}

void MissionDialogController::SetLockedMissionPanel(bool isOnline) {
    MysteryMissionCellController->SetWatchAdPanelActive();
    MysteryMissionCellController->SetOfflineMode(isOnline);
}

// Hides the whole cell of a mystery mission that is still locked, whereas SetLockedMissionPanel
// leaves the cell's active state alone.
void MissionDialogController::SetMysteryMissionForPauseState(bool isMysteryMissionUnlocked) {
    MysteryMissionCellController->SetWatchAdPanelActive();
    MysteryMissionCellController->Owner().SetActive(isMysteryMissionUnlocked);
}

void MissionDialogController::HandleClaimRewardAnimation(MissionDifficulty difficulty) {
    const auto index = static_cast<size_t>(difficulty);
    // The difficulty doubles as the index in Cells(): 2 picks the mystery cell and 3 throws,
    // before the sound is played. A negative value turns into a huge size_t and is caught by the
    // same test.
    if (index >= Cells().size()) throw Engine::ArgumentError("Type: [{}] is invalid!", Engine::EnumName(difficulty));
    AudioRewardClaimed.Play();
    Cells()[index]->PlayClaimMissionRewardAnimation();
}

void MissionDialogController::UnblockClicks() {
    for (MissionCellController* cell : Cells()) cell->ClaimedRewardsMissionCellController->UnblockClicks();
}

// The order has to follow the values of MissionDifficulty, since HandleClaimRewardAnimation
// indexes by them.
std::array<MissionCellController*, 3> MissionDialogController::Cells() const {
    return {&*EasyMissionCellController, &*HardMissionCellController, &*MysteryMissionCellController};
}

void MissionDialogController::UpdateTimer() {
    MissionTimeLeft->SetContent(TimerTextHelper::GetFormattedTimerText(Engine::Countdown::Until(MissionEndTime)));
}

void MissionCompleteDialogController::ShowMissionCompleted(const BaseMissionController& mission) {
    MissionPanelController->ShowMissionCompleted(mission);
}

} // namespace Korvalen::Brisklane
