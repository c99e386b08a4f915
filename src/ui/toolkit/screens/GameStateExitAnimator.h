#pragma once

#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

/// Plays a main screen's exit, and then switches its object off.
class GameStateExitAnimator : public Engine::Component {
public:
    Ref<Brisklane::TweenSequencer> TweenSequencer;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Event<> DeactivatedScene;

    void OnStateChange();
    void DeactivateScene();
};

} // namespace Korvalen::Brisklane
