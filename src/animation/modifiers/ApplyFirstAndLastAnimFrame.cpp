/*
 * Samples the current clip onto the animator's owner, at time 0 on entry and at its full length on
 * exit, with `AnimClip` carrying it from one call to the other.
 */
#include "animation/modifiers/ApplyFirstAndLastAnimFrame.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ApplyFirstAndLastAnimFrame, Engine::StateBehaviour) {}

void ApplyFirstAndLastAnimFrame::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                              int layerIndex) {
    AnimClip = animator.GetCurrentClip(layerIndex);
    if (AnimClip) AnimClip->Sample(animator.Owner(), 0);
}

void ApplyFirstAndLastAnimFrame::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Emptying `AnimClip` here makes a second exit without an entry do nothing.
    if (const Engine::AnimationClip* clip = std::exchange(AnimClip, nullptr))
        clip->Sample(animator.Owner(), clip->Length);
}

} // namespace Korvalen::Brisklane
