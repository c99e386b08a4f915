/*
 * Turns key presses into actions for whichever state machine should hear them. Each update finds
 * the first bound key that was pressed, and its meaning is then looked up in the same table to get
 * the dialog's or the game's action.
 */
#include "flow/MainKeyboardController.h"

#include "engine/input/Input.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

namespace {

using Keys = MainKeyboardController::Keys;

struct Binding {
    Engine::Key Key;
    Keys Meaning;
    DialogAction InDialog;
    GameAction InGame;
};

/// Of several keys in one frame, the first of these counts.
constexpr std::array<Binding, 5> Bindings = {{
    {Engine::Key::Space, Keys::Space, DialogAction::SpaceKey, GameAction::SpaceKey},
    {Engine::Key::D, Keys::RightArrow, DialogAction::RightArrowKey, GameAction::RightArrowKey},
    {Engine::Key::A, Keys::LeftArrow, DialogAction::LeftArrowKey, GameAction::LeftArrowKey},
    {Engine::Key::W, Keys::UpArrow, DialogAction::UpArrowKey, GameAction::UpArrowKey},
    {Engine::Key::S, Keys::DownArrow, DialogAction::DownArrowKey, GameAction::DownArrowKey},
}};

template <class Action>
bool IsBound(const Payload& payload, Action Binding::* column) {
    // A payload holding another action type yields nothing here, which is why the caller tries
    // both columns. BackButton counts as keyboard input although no row binds it.
    const std::optional<Action> action = payload.TryAs<Action>();
    return action && (action == Action::BackButton || std::ranges::count(Bindings, *action, column) > 0);
}

} // namespace

bool MainKeyboardController::IsThisKeyboardInput(const Payload& action) {
    return AreInputsAllowed() && (IsBound(action, &Binding::InGame) || IsBound(action, &Binding::InDialog));
}

bool MainKeyboardController::AreInputsAllowed() {
    return Publishing::Group() == StoreGroup::GooglePlayPc;
}

void MainKeyboardController::ApplyProperties(Dep<BrskGameStateManager> gameStateManager,
                                             Dep<BrskDialogStateManager> dialogStateManager) {
    GameStateManager = gameStateManager;
    DialogStateManager = dialogStateManager;
}

void MainKeyboardController::OnUpdate() {
    // Keys stay ignored until the post-loading dialog has been closed; the flag is cleared before
    // it is tested, so keys count from that same update.
    if (DialogStateManager->PostLoadingDialogState->WasClosed()) _blockFirstKeyboardInputs = false;
    if (_blockFirstKeyboardInputs) return;
    const auto pressed = std::ranges::find_if(Bindings, &Engine::Input::KeyPressed, &Binding::Key);
    if (pressed != Bindings.end() && AreInputsAllowed()) FireAction(pressed->Meaning);
}

void MainKeyboardController::FireAction(Keys key) {
    // The result is used unchecked, so each meaning passed in needs a row in the table.
    const Binding& binding = *std::ranges::find(Bindings, key, &Binding::Meaning);
    // An active dialog takes the key alone: W sends it DialogAction::UpArrowKey and the game state
    // hears nothing. With neither machine active the key is dropped.
    if (DialogStateManager->IsActive())
        DialogStateManager->FireAction(binding.InDialog);
    else if (GameStateManager->IsActive())
        GameStateManager->FireAction(binding.InGame);
}

} // namespace Korvalen::Brisklane
