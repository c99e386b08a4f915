/*
 * Maps each easing to a plain function that computes a tween's progress from its TweenData. Of
 * looks the function up in TweenTypes, whose entries are small adapters that unpack the data and
 * call the shape functions below. The linear, power and sine entries use only time and duration
 * and run from 0 to 1, while the bounce, back and elastic ones also apply Beginning and Change.
 * Nothing here keeps state, and the divisions by duration need it to be other than zero.
 */
#include "ui/toolkit/tween/TweenScaleFunctions.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/math/Math.h"
#include "foundation/util/FloatingPointUtils.h"

namespace Korvalen::Brisklane {

namespace {

using Enterprise::FloatingPointUtils::AreAlmostEqual;

// Compared with the elapsed time itself, not with the fraction of the duration.
constexpr float ElasticRestTime = 0.001f;
constexpr float ElasticPeriod = 0.3f;

float ProgressOf(const TweenData& data) {
    return data.Time / data.Duration;
}

// The shape and the power are template arguments, so each pair becomes a function of its own that
// fits in a ScaleFunction without captured state.
template <float (*Shape)(float, int), int Power>
float PowerEase(const TweenData& data) {
    return Shape(ProgressOf(data), Power);
}

template <int Power>
constexpr ScaleFunction In = &PowerEase<&TweenScaleFunctions::EaseInPower, Power>;
template <int Power>
constexpr ScaleFunction Out = &PowerEase<&TweenScaleFunctions::EaseOutPower, Power>;
template <int Power>
constexpr ScaleFunction InOut = &PowerEase<&TweenScaleFunctions::EaseInOutPower, Power>;

template <float (*Shape)(float, float, float, float)>
float Ranged(const TweenData& data) {
    return Shape(data.Time, data.Beginning, data.Change, data.Duration);
}

template <float (*Shape)(float, float, float, float, float)>
float Back(const TweenData& data) {
    return Shape(data.Time, data.Beginning, data.Change, data.Duration, EaseFunctions::DefaultOvershoot);
}

// The one easing here that reads Param1 and Param2: the period and the phase divisor of the wave.
float EaseOutElastic(const TweenData& data) {
    return EaseFunctions::ElasticEaseOut(data.Time, data.Beginning, data.Change, data.Duration, data.Param1,
                                         data.Param2);
}

// The last quarter of a sine's rise, lifted by 1: progress 0 gives 0, 0.5 gives about 0.29 and 1
// gives 1.
float SineEaseIn(const TweenData& data) {
    return std::sin((ProgressOf(data) - 1) * Math::Pi / 2) + 1;
}
float SineEaseOut(const TweenData& data) {
    return std::sin(ProgressOf(data) * Math::Pi / 2);
}
float SineEaseInOut(const TweenData& data) {
    return (std::sin((ProgressOf(data) - 0.5f) * Math::Pi) + 1) / 2;
}

/// From 0 to 1, dipping below 0 first.
float BackIn(float progress, float overshoot) {
    // Negative until progress reaches overshoot / (overshoot + 1), about 0.63 for an overshoot of
    // 1.70158. At progress 0.5 that overshoot gives about -0.088.
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

// A sine moved right by period / phaseDivisor. With a divisor of 4 it is -1 at time 0, and the
// elastic easings rely on that to meet their end points.
float Wave(float time, float period, float phaseDivisor = 4) {
    return std::sin((time - period / phaseDivisor) * 2 * Math::Pi / period);
}

} // namespace

DESCRIBE_ENUM(PlayMode, Once, Loop, PingPong);
DESCRIBE_ENUM(Ease, Linear, QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut, BounceIn, BounceOut, EaseInBack,
              EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic, CubicEaseIn, CubicEaseOut,
              CubicEaseInOut, QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut, QuinticEaseIn, QuinticEaseOut,
              QuinticEaseInOut, SineEaseIn, SineEaseOut, SineEaseInOut);

// clang-format off
const std::array<ScaleFunction, 24> TweenScaleFunctions::TweenTypes = {
    &ProgressOf,
    In<2>, Out<2>, InOut<2>,
    &Ranged<&EaseFunctions::BounceEaseIn>, &Ranged<&EaseFunctions::BounceEaseOut>,
    &Back<&EaseFunctions::EaseInBack>, &Back<&EaseFunctions::EaseOutBack>, &Back<&EaseFunctions::EaseInOutBack>,
    &Ranged<&EaseFunctions::ElasticEaseIn>, &EaseOutElastic, &Ranged<&EaseFunctions::ElasticEaseInOut>,
    In<3>, Out<3>, InOut<3>,
    In<4>, Out<4>, InOut<4>,
    In<5>, Out<5>, InOut<5>,
    &SineEaseIn, &SineEaseOut, &SineEaseInOut,
};
// clang-format on

ScaleFunction TweenScaleFunctions::Of(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // A negative value becomes a huge index, so this one comparison covers both ends of the range.
    if (index >= TweenTypes.size()) throw Engine::OutOfRangeError("There is no easing {}", static_cast<int>(ease));
    return TweenTypes[index];
}

float TweenScaleFunctions::EaseInPower(float progress, int power) {
    return std::pow(progress, static_cast<float>(power));
}

// EaseInPower turned by half a circle: with power 2, progress 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float TweenScaleFunctions::EaseOutPower(float progress, int power) {
    return 1 - EaseInPower(1 - progress, power);
}

float TweenScaleFunctions::EaseInOutPower(float progress, int power) {
    // Each half is an ease at double speed and half height, and both give 0.5 in the middle. With
    // power 2, progress 0.25 gives 0.125 and 0.75 gives 0.875.
    return progress < 0.5f ? EaseInPower(2 * progress, power) / 2 : 1 - EaseInPower(2 - 2 * progress, power) / 2;
}

float EaseFunctions::BounceEaseOut(float time, float beginning, float change, float duration) {
    // One parabola of the bounce: it applies below End and has its minimum, Lowest, at Middle.
    // Neighbouring hops both reach 1 where they meet, so a change to one number breaks the curve
    // unless the others follow.
    struct Hop {
        float End;
        float Middle;
        float Lowest;
    };
    constexpr float Span = 2.75f;
    constexpr Hop Hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};

    const float place = time / duration * Span;
    // The search leaves out the last hop, which is therefore the result when nothing matches, as
    // at the very end where place equals Span. Halfway, place is 1.375, which picks the second hop
    // and gives 0.015625 + 0.75 = 0.765625 of the change.
    const Hop* hop =
        std::find_if(std::begin(Hops), std::end(Hops) - 1, [place](const Hop& each) { return place < each.End; });
    return beginning + change * ((place - hop->Middle) * (place - hop->Middle) + hop->Lowest);
}

float EaseFunctions::BounceEaseIn(float time, float beginning, float change, float duration) {
    // The bounce out played backwards and upside down. It starts from 0 there because beginning is
    // already added here.
    return beginning + change - BounceEaseOut(duration - time, 0, change, duration);
}

float EaseFunctions::EaseOutBack(float time, float beginning, float change, float duration, float overshoot) {
    return beginning + change * (1 - BackIn(1 - time / duration, overshoot));
}

float EaseFunctions::EaseInBack(float time, float beginning, float change, float duration, float overshoot) {
    return beginning + change * BackIn(time / duration, overshoot);
}

float EaseFunctions::EaseInOutBack(float time, float beginning, float change, float duration, float overshoot) {
    const float halves = time / (duration / 2);
    const float stronger = overshoot * 1.525f;
    // BackIn covers the first half and its mirror image the second; both give 1 at the middle,
    // which is beginning + change / 2.
    return beginning + change / 2 * (halves < 1 ? BackIn(halves, stronger) : 2 - BackIn(2 - halves, stronger));
}

float EaseFunctions::ElasticEaseIn(float time, float beginning, float change, float duration) {
    // The formula only comes near beginning at time 0, where exp2(-10) still lets through up to
    // 1/1024 of the change.
    if (time <= ElasticRestTime) return beginning;
    if (AreAlmostEqual(time / duration, 1.0f)) return beginning + change;
    const float fromEnd = time / duration - 1;
    // The swing grows from 1/1024 of the change to all of it. Wave ends at -1, so the subtraction
    // lands on beginning + change.
    return beginning - change * std::exp2(10 * fromEnd) * Wave(fromEnd, ElasticPeriod);
}

float EaseFunctions::ElasticEaseOut(float time, float beginning, float change, float duration, float periodFactor,
                                    float phaseDivisor) {
    if (time <= ElasticRestTime) return beginning;
    const float progress = time / duration;
    if (AreAlmostEqual(progress, 1.0f)) return beginning + change;
    // Zero stands for a value that was not given, and is replaced before Wave would divide by it.
    const float wave = Wave(progress, AreAlmostEqual(periodFactor, 0.0f) ? ElasticPeriod : periodFactor,
                            AreAlmostEqual(phaseDivisor, 0.0f) ? 4 : phaseDivisor);
    // The swing fades by half with every tenth of the duration: halfway it is at most 1/32 of the
    // change.
    return beginning + change + change * std::exp2(-10 * progress) * wave;
}

float EaseFunctions::ElasticEaseInOut(float time, float beginning, float change, float duration) {
    if (time <= ElasticRestTime) return beginning;
    const float fromMiddle = time / (duration / 2) - 1;
    if (AreAlmostEqual(fromMiddle, 1.0f)) return beginning + change;
    // fromMiddle runs from -1 to 1, so this period of 0.45 is 0.225 of the whole duration. In the
    // middle the swing is -change / 2, and both branches below give beginning + change / 2.
    const float swing = change / 2 * std::exp2(-10 * std::abs(fromMiddle)) * Wave(fromMiddle, ElasticPeriod * 1.5f);
    return fromMiddle < 0 ? beginning - swing : beginning + change + swing;
}

} // namespace Korvalen::Brisklane
