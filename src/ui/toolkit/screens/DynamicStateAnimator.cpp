/*
 * Runs one slide of the frame in or out: input is switched, the start is announced, and the end
 * follows when the tween calls back, or at once when nothing animates. The flag kept in
 * DynamicStateSlide goes up before the tween plays and comes down after the static end event.
 */
#include "ui/toolkit/screens/DynamicStateAnimator.h"

#include "engine/core/Static.h"
#include "flow/states/DynamicStateSlide.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

namespace {

using AnimationType = DynamicAnimationEvent::AnimationType;

struct Slides {
    Event<> EnterEnded;
    Event<> ExitEnded;
};

// Without animation the flag is down and nothing is raised. With it, the flag is still up while
// the listeners run, and falls once they return.
void EndSlide(const Event<>& ended) {
    if (!DynamicStateAnimator::InAnimation()) return;
    ended.Raise();
    DynamicStateSlide::SetInAnimation(false);
}

} // namespace

DESCRIBE(DynamicStateAnimator, Engine::Component) {
    AssetUnlessSet(type, "AnimationEvent", &DynamicStateAnimator::AnimationEvent, "UI/DynamicFrame/AnimationEvent");
    REQUIRED(TweenEnterEvent);
    REQUIRED(TweenExitEvent);
    REQUIRED(CanvasGroup);
}

bool DynamicStateAnimator::InAnimation() {
    return DynamicStateSlide::InAnimation();
}

Event<>& DynamicStateAnimator::OnEnterAnimationEnd() {
    return Engine::Static<Slides>().EnterEnded;
}

Event<>& DynamicStateAnimator::OnExitAnimationEnd() {
    return Engine::Static<Slides>().ExitEnded;
}

void DynamicStateAnimator::OnEnter(bool animate) {
    CanvasGroup->SetInteractable(true);
    Slide(animate, *TweenEnterEvent, AnimationType::EntryStart, [this] { EnterCallback(); });
}

void DynamicStateAnimator::OnExit(bool animate) {
    CanvasGroup->SetInteractable(false);
    Slide(animate, *TweenExitEvent, AnimationType::ExitStart, [this] { ExitCallback(); });
}

void DynamicStateAnimator::Slide(bool animate, TweenEvent& tween, AnimationType start,
                                 const std::function<void()>& finish) {
    if (animate) {
        DynamicStateSlide::SetInAnimation(true);
        tween.Play(this, finish);
    }
    // The flag is already up when listeners hear of an animated start. Without `animate`, start
    // and end follow each other within this call.
    AnimationEvent->Call(start);
    if (!animate) finish();
}

void DynamicStateAnimator::EnterCallback() {
    AnimationEvent->Call(AnimationType::EntryEnd);
    EndSlide(OnEnterAnimationEnd());
}

void DynamicStateAnimator::ExitCallback() {
    AnimationEvent->Call(AnimationType::ExitEnd);
    EndSlide(OnExitAnimationEnd());
}

} // namespace Korvalen::Brisklane
