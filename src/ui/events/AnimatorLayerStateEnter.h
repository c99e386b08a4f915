#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

/// Put on the states of an animation controller, it tells screen code which state a layer has just entered, by the
/// hash of the state's short name.
class AnimatorLayerStateEnter : public Engine::StateBehaviour {
public:
    Event<int> StateEntered;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
};

} // namespace Korvalen::Brisklane
