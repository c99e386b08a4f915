#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Brisklane {

/// Plays a mission dialog's exit clip and calls back when it has run its length.
class DialogAnimatorController : public Engine::Component {
public:
    Ref<Engine::Animator> DialogAnimator;

    void Init(std::string_view controllerPath);
    void PlayExitAnimation(std::function<void()> onFinished);
    void OnUpdate();
    void AnimationFinished();

private:
    std::function<void()> _onExitAnimFinished;
    float _timer = 0;
    bool _timerSet = false;
    bool _shouldPlayExitAnimation = false;
};

} // namespace Korvalen::Brisklane
