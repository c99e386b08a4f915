#pragma once

namespace Korvalen::Brisklane {

enum class TweenState { Running, Paused, Stopped };
enum class PlayMode { Once, Loop, PingPong };
enum class TweenStopBehavior { DoNotModify, Complete };

/// The timing of one tween and the parameters of its easing. Times are in seconds.
struct TweenData {
    float Time = 0;
    float Delay = 0;
    Brisklane::PlayMode PlayMode = Brisklane::PlayMode::Once;
    /// Passes, or out-and-back passes; 0 counts as 1.
    int LoopCount = 0;
    /// The bounce, back and elastic easings run from `Beginning` over `Change`.
    float Beginning = 0;
    float Change = 1;
    /// Of one pass; never 0. A negative one plays from the end value to the start value.
    float Duration = 1;
    /// The period factor and the phase divisor of `EaseOutElastic`; 0 picks the usual ones.
    float Param1 = 0;
    float Param2 = 0;
};

using ScaleFunction = float (*)(const TweenData& data);

/// The easings, in the order of `TweenScaleFunctions::TweenTypes`.
enum class Ease {
    Linear,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    BounceIn,
    BounceOut,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuarticEaseIn,
    QuarticEaseOut,
    QuarticEaseInOut,
    QuinticEaseIn,
    QuinticEaseOut,
    QuinticEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
};

} // namespace Korvalen::Brisklane
