#pragma once

#include "engine/anim/Animator.h"

namespace Korvalen::Brisklane {

/// Shows the first frame of a state's clip when the state is entered, and the last when it is left.
class ApplyFirstAndLastAnimFrame : public Engine::StateBehaviour {
public:
    Engine::AnimationClip* AnimClip = nullptr;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
};

} // namespace Korvalen::Brisklane
