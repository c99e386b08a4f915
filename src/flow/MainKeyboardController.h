#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Payload.h"

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskGameStateManager;

/// In the PC store group, turns Space, W, A, S and D into actions for the open dialog, or else the game state.
class MainKeyboardController : public Engine::Trackable {
public:
    enum class Keys { Space, LeftArrow, RightArrow, UpArrow, DownArrow };

    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskDialogStateManager> DialogStateManager;

    /// Whether a game or dialog action may have come from a key, so that a state with no use for it ignores it.
    static bool IsThisKeyboardInput(const Payload& action);
    static bool AreInputsAllowed();
    static constexpr bool IsInEditor() { return false; }

    void ApplyProperties(Dep<BrskGameStateManager> gameStateManager, Dep<BrskDialogStateManager> dialogStateManager);
    void OnSceneLoaded() { _blockFirstKeyboardInputs = true; }
    void OnUpdate();
    void FireAction(Keys key);

private:
    bool _blockFirstKeyboardInputs = true;
};

} // namespace Korvalen::Brisklane
