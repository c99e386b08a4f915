#pragma once

#include "ui/toolkit/tween/Tween.h"

#include <string_view>

namespace Korvalen::Brisklane {

/// The ends of a tween, and what it shows while its delay runs.
template <class T>
struct TweenValues {
    T Start;
    T End;
    T Delayed;
};

/// Runs all tweens on the engine's frame time, and counts for each caller those that have not completed.
struct TweenFactory {
    static void Init();
    /// Once a frame. The newest tween goes first, so of two that drive one property the older has the last word.
    static void OnUpdate();

    /// For the six value types of Tween.h. `completion` must take the tween off the caller's count.
    template <class T>
    static std::shared_ptr<Brisklane::Tween<T>>
    Tween(int callerId, std::string_view key, const TweenValues<T>& values, const TweenData& data,
          ScaleFunction scaleFunc, typename Brisklane::Tween<T>::Progress progress, std::function<void()> completion);

    /// Returns the new count; 0, and no change, for a caller that has none running.
    static int AdjustTweenCount(int callerId, int adjustment);

    /// These stop a tween and unlist it; false when it was not running. Of several with the key, the newest goes.
    static bool RemoveTween(TweenBase& tween, TweenStopBehavior behavior);
    static bool RemoveTweenKey(std::string_view key, TweenStopBehavior behavior);
};

} // namespace Korvalen::Brisklane
