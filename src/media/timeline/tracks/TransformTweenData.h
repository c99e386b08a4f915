#pragma once

#include "engine/anim/timeline/ExposedReference.h"
#include "engine/anim/timeline/TweenCurve.h"

#include <array>

namespace Korvalen::Timeline {

enum class TransformTweenSource { CurrentValue, OtherTransform, AbsoluteValue, RangeValue };

/// Where a tween starts or ends. In content: a vector, the path of a transform, or `{Min: .., Max: ..}`.
struct TweenEnd {
    TransformTweenSource Source = TransformTweenSource::CurrentValue;
    /// Also the minimum of a range.
    Vector3 Value{0};
    Vector3 MaxValue{0};
    Engine::ExposedReference Transform;

    bool IsGiven() const {
        return Source == TransformTweenSource::AbsoluteValue || Source == TransformTweenSource::RangeValue;
    }
    /// The absolute value, or a fresh draw from the range.
    Vector3 Draw() const;
};

/// One curve for all axes, or `{X: .., Y: .., Z: ..}`.
struct AxisCurves {
    std::array<Engine::TweenCurve, 3> Curves;
    bool IsSeparated = false;

    Vector3 Evaluate(Vector3 time) const;
};

/// One channel of a transform or rectangle tween. A channel that content leaves out is not animated.
struct TransformTweenData {
    bool Enabled = false;
    glm::bvec3 UseAxes{true};
    TweenEnd From;
    TweenEnd To;
    AxisCurves Interpolation;
    /// Added afterwards; its time is the eased one.
    AxisCurves Offset{{Engine::TweenCurve::Zero(), Engine::TweenCurve::Zero(), Engine::TweenCurve::Zero()}};
    /// A rotation between two absolute values comes on top of the target's own.
    bool IsAdditive = true;
};

void ReadValue(TweenEnd& end, const Engine::Node& node, Engine::LoadContext& context);
void ReadValue(AxisCurves& curves, const Engine::Node& node, Engine::LoadContext& context);
void ReadValue(TransformTweenData& data, const Engine::Node& node, Engine::LoadContext& context);

} // namespace Korvalen::Timeline
