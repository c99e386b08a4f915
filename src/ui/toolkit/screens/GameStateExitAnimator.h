#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

/// Plays a main screen's exit, and then switches its object off.
class GameStateExitAnimator : public Engine::Component, public IGameStateExitAnimator {
public:
    Ref<Brisklane::TweenSequencer> TweenSequencer;
    Ref<Engine::CanvasGroup> CanvasGroup;

    void OnStateChange() override;
    void DeactivateScene();
};

} // namespace Korvalen::Brisklane
