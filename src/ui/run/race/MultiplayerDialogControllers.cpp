#include "ui/run/race/MultiplayerDialogControllers.h"

#include "engine/assets/Describe.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(MultiplayerUnlockInfoDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(CloseButton);
    FIELD(Caption);
    REQUIRED(CaptionLocalizer);
}

DESCRIBE(MultiplayerUnlockedDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(CloseButton);
}

void MultiplayerUnlockInfoDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CloseButton->RegisterClick(DialogAction::Close);
}

void MultiplayerUnlockInfoDialogController::SetRunsLeft(int runsLeft) {
    CaptionLocalizer->Localize(runsLeft == 1 ? "multiplayer.unlock_info_one" : "multiplayer.unlock_info", runsLeft);
}

void MultiplayerUnlockedDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CloseButton->RegisterClick(DialogAction::Close);
}

} // namespace Korvalen::Brisklane
