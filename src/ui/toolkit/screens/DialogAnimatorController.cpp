/*
 * Plays a dialog's exit animation and reports its end. PlayExitAnimation sets the trigger and
 * keeps the callback; OnUpdate then counts down the animation's length and calls
 * AnimationFinished.
 */
#include "ui/toolkit/screens/DialogAnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

DESCRIBE(DialogAnimatorController, Engine::Component) {
    OwnUnlessSet(type, "DialogAnimator", &DialogAnimatorController::DialogAnimator);
    METHOD(AnimationFinished);
}

void DialogAnimatorController::Init(std::string_view controllerPath) {
    DialogAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(controllerPath));
}

void DialogAnimatorController::PlayExitAnimation(std::function<void()> onFinished) {
    DialogAnimator->SetTrigger("MissionDialogExit");
    _onExitAnimFinished = std::move(onFinished);
    _shouldPlayExitAnimation = true;
    _timerSet = false;
}

void DialogAnimatorController::OnUpdate() {
    if (!_shouldPlayExitAnimation) return;
    if (!std::exchange(_timerSet, true)) {
        // Advancing by no time lets the animator take up the trigger, so that the length read next
        // is that of the state it enters.
        DialogAnimator->Update(0);
        _timer = DialogAnimator->GetCurrentStateInfo().Length;
    }
    _timer -= Engine::Time::Delta();
    if (_timer < 0) AnimationFinished();
}

void DialogAnimatorController::AnimationFinished() {
    _shouldPlayExitAnimation = false;
    // Cleared before it is called, so a second call does nothing and the callback may start
    // another exit.
    if (const auto finished = std::exchange(_onExitAnimFinished, nullptr)) finished();
}

} // namespace Korvalen::Brisklane
