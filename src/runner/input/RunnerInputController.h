#pragma once

#include "runner/input/SwipeRecognizer.h"
#include "runner/input/TouchController.h"

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class GameController;

/// Turns the player's swipes into moves of the runner, while it is enabled.
class RunnerInputController : public TouchController {
public:
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    SwipeRecognizer Swipes;
    /// Set from the developer menu.
    bool EnableDebug = false;

    bool HandleTouch(const TouchWrapper& touch) override;
    /// With the special settings there are only swipes up and down.
    void SetSwipeSwipeSettings(bool special) { Swipes.VerticalOnly = special; }
    void Reset();
    void ToggleInputDebug() { EnableDebug = !EnableDebug; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Takes the swipes' place during the robber fight, in which every tap is a hit.
class FightInputController : public RunnerInputController {
public:
    Ref<Brisklane::GameController> GameController;

    /// Does nothing while the run is paused or lost.
    void Enable();
    bool HandleTouch(const TouchWrapper& touch) override;
};

} // namespace Korvalen::Brisklane
