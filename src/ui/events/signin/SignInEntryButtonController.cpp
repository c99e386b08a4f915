/*
 * Joins the sign-in button to home's template and finds it there again. Both steps use the name
 * SignInEntryButton, so changing one string without the other leaves SignInEntryButtonOf looking
 * under a name the button was not joined by.
 */
#include "ui/events/signin/SignInEntryButtonController.h"

#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Brisklane {

namespace {

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<SignInEntryButtonController>(&HomeUiController::Joined, "SignInEntryButton");

} // namespace

DESCRIBE(SignInEntryButtonController, HomeEntryButton) {}

void SignInEntryButtonController::OnCreated() {
    SetGameAction(GameAction::SignIn);
}

void SignInEntryButtonController::UpdateCountdown() {
    ShowShortCountdown();
}

SignInEntryButtonController& SignInEntryButtonOf(const HomeUiController& home) {
    return Need(home.Joined.Find<SignInEntryButtonController>("SignInEntryButton"));
}

} // namespace Korvalen::Brisklane
