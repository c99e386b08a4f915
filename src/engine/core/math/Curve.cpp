/*
 * Evaluates keyed curves in stages: a time outside the keys is mapped by that side's wrap mode, a
 * binary search finds the surrounding keys, and a cubic blends them. The search needs keys sorted
 * by time. AddKey keeps that order, while code that fills Keys directly must keep it itself.
 */
#include "engine/core/math/Curve.h"

#include "engine/core/math/Math.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

float WrapTime(float time, float start, float length, Curve::Wrap wrap) {
    switch (wrap) {
    case Curve::Wrap::Loop: return start + Math::Repeat(time - start, length);
    case Curve::Wrap::PingPong: return start + Math::PingPong(time - start, length);
    case Curve::Wrap::Clamp: break;
    }
    return time;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Must come before the blend, where infinity times the zero weight at a key would give NaN.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    const float slopes = span * t * rest * (rest * from.OutTangent - t * to.InTangent);
    // With flat tangents from 0 to 1, a quarter of the way gives 0.15625.
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) + slopes;
}

} // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}, {1, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const float start = Keys.front().Time;
    const float end = Keys.back().Time;
    if (end > start && (time < start || time > end))
        time = WrapTime(time, start, end - start, time < start ? BeforeStart : AfterEnd);

    // The next key is strictly later than the time, so the span is never zero. Among keys that
    // share a time, the last one wins from that moment on.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Hermite(*std::prev(next), *next, time);
}

void Curve::AddKey(CurveKey key) {
    Keys.insert(std::ranges::upper_bound(Keys, key.Time, {}, &CurveKey::Time), key);
}

} // namespace Korvalen::Engine
