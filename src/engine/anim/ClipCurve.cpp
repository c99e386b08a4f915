/*
 * Evaluates keyed curves and prepares their keys. A curve maps the time asked for to the time of
 * its keys, a binary search finds the next key, and that key's `Arrival` shapes the way from the
 * one before. Smooth segments also need slopes, so `ComputeSlopes` belongs after the last change
 * to the keys, and after `CloseLoop`, whose copies give the end keys neighbours.
 */
#include "engine/anim/ClipCurve.h"

#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"

#include <algorithm>

namespace Korvalen::Engine {

DESCRIBE_ENUM(Ease, Smooth, Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic);

namespace {

float EaseInBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three rebounds, each half as long as the one before.
float EaseOutBounce(float t) {
    // The fall lands at 1 and the rebounds at 2, 2.5 and 2.75. The first rebound has a half width
    // of 0.5, so its apex lies at 3 - 1.5 = 1.5, where the value dips to 0.75.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float halfWidth = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    const float fromApex = time - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromApex * fromApex;
}

float Hermite(const ClipKey& from, const ClipKey& to, float t) {
    const float span = to.Time - from.Time;
    // Slopes are per second, hence the factor `span`. From 0 to 1 in 2 seconds with both slopes
    // 0.5, `t` = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = t * (1 - t) * span * ((1 - t) * from.Slope - t * to.Slope);
    return Math::LerpUnclamped(from.Value, to.Value, Eased(Ease::InOut, t)) + bend;
}

float SlopeBetween(const ClipKey& from, const ClipKey& to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

} // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return t < 1 ? 0 : 1;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InBack: return EaseInBack(t);
    case Ease::OutBack: return 1 - EaseInBack(1 - t);
    case Ease::OutBounce: return EaseOutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-8 * t) * (1 - t) * std::cos(t * 6.5f * Math::Pi);
    case Ease::Smooth:
    case Ease::InOut: break;
    }
    return t * t * (3 - 2 * t);
}

float EvaluateKeys(std::span<const ClipKey> keys, float time) {
    return EvaluateKeys(keys, KeyAfter(keys, time), time);
}

size_t KeyAfter(std::span<const ClipKey> keys, float time) {
    // A key exactly at `time` counts as passed, so a step takes its new value at that very moment.
    return std::ranges::upper_bound(keys, time, {}, &ClipKey::Time) - keys.begin();
}

float EvaluateKeys(std::span<const ClipKey> keys, size_t next, float time) {
    if (next >= keys.size()) return keys.empty() ? 0 : keys.back().Value;
    const ClipKey& to = keys[next];
    if (next == 0) return to.Value;
    const ClipKey& from = keys[next - 1];
    // `next` must belong to this `time`. Then `time` lies before `to` and not before `from`, so
    // the divisor is positive and `t` stays below 1.
    const float t = (time - from.Time) / (to.Time - from.Time);
    if (to.Arrival == Ease::Smooth) return Hermite(from, to, t);
    return Math::LerpUnclamped(from.Value, to.Value, Eased(to.Arrival, t));
}

float ClipCurve::Evaluate(float time) const {
    return EvaluateKeys(Keys, TimeOffset + TimeScale * time);
}

void ClipCurve::SetKey(ClipKey key) {
    // Replacing a key at the same time keeps the times strictly ascending, without which a segment
    // could have no length to divide by.
    const auto place = std::ranges::lower_bound(Keys, key.Time, {}, &ClipKey::Time);
    if (place != Keys.end() && place->Time == key.Time)
        *place = key;
    else
        Keys.insert(place, key);
}

void ClipCurve::CloseLoop(float length) {
    if (Keys.size() < 2) return;
    if (Keys.back().Time - Keys.front().Time >= length) {
        // Different values at the two ends are a jump that is meant, as in a full turn.
        if (Keys.back().Value != Keys.front().Value) return;
        // The copy of the first key will stand where the last one stood, so it must arrive in the
        // same way. With keys at 0, 1, 2 and a length of 2, the result has keys from -2 to 3.
        Keys.front().Arrival = Keys.back().Arrival;
        Keys.pop_back();
    }
    const std::vector<ClipKey> cycle = Keys;
    for (const float shift : {-length, length}) {
        for (ClipKey key : cycle) {
            key.Time += shift;
            SetKey(key);
        }
    }
}

void ClipCurve::ComputeSlopes() {
    for (size_t index = 1; index + 1 < Keys.size(); ++index) {
        const float before = SlopeBetween(Keys[index - 1], Keys[index]);
        const float after = SlopeBetween(Keys[index], Keys[index + 1]);
        // The harmonic mean keeps each segment between its two values.
        Keys[index].Slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

} // namespace Korvalen::Engine
