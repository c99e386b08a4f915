/*
 * Holds the settings and the completion callback that tween components and assets share.
 * CompleteTween's closures read the callback through a shared pointer when a tween ends, so a
 * function set later also reaches tweens already running.
 */
#include "ui/toolkit/tween/TweenSettings.h"

#include "ui/toolkit/tween/TweenFactory.h"

namespace Korvalen::Brisklane {

void TweenSettings::SetCompletionFunction(const Engine::Trackable* owner, std::function<void()> completion) {
    if (completion && owner) completion = Engine::Guarded(owner, std::move(completion));
    *_completionFunction = std::move(completion);
}

TweenData TweenSettings::MakeData(float delay, float duration) const {
    return {.Delay = delay,
            .PlayMode = PlayMode,
            .LoopCount = LoopCount,
            .Beginning = Beginning,
            .Change = Change,
            .Duration = duration,
            .Param1 = Param1,
            .Param2 = Param2};
}

std::function<void()> TweenSettings::CompleteTween(int callerId) const {
    return [stored = _completionFunction, callerId] {
        // It is forgotten before the call, which may play the tween again with another.
        const std::function<void()> completion = *stored;
        // The count goes down before the completion runs, so a replay from there starts without
        // this tween in it.
        if (TweenFactory::AdjustTweenCount(callerId, -1) < 1) *stored = nullptr;
        if (completion) completion();
    };
}

} // namespace Korvalen::Brisklane
