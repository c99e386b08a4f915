#pragma once

#include "flow/states/DynamicStateData.h"
#include "ui/toolkit/tween/TweenEvent.h"

namespace Korvalen::Brisklane {

/// Slides the common frame's content in and out, and announces the start and the end of each slide.
class DynamicStateAnimator : public Engine::Component {
public:
    DynamicAnimationEvent* AnimationEvent = nullptr;
    Ref<PositionTweenEvent> TweenEnterEvent;
    Ref<TweenEvent> TweenExitEvent;
    Ref<Engine::CanvasGroup> CanvasGroup;

    /// While it is true, no pop-up opens by itself.
    static bool InAnimation();
    /// These two follow animated slides only.
    static Event<>& OnEnterAnimationEnd();
    static Event<>& OnExitAnimationEnd();

    /// Without `animate`, the start and the end are announced at once.
    void OnEnter(bool animate);
    void OnExit(bool animate);

private:
    void Slide(bool animate, TweenEvent& tween, DynamicAnimationEvent::AnimationType start,
               const std::function<void()>& finish);
    void EnterCallback();
    void ExitCallback();
};

} // namespace Korvalen::Brisklane
