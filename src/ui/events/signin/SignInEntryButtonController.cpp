#include "ui/events/signin/SignInEntryButtonController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(SignInEntryButtonController, HomeEntryButton) {}

void SignInEntryButtonController::OnCreated() {
    SetGameAction(GameAction::SignIn);
}

void SignInEntryButtonController::UpdateCountdown() {
    ShowShortCountdown();
}

} // namespace Korvalen::Brisklane
