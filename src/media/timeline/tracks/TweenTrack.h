#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <functional>

namespace Korvalen::Timeline {

/// A shared asset through which a value-tween track drives any value: its owner sets the ends and the callback.
class TweenTrack : public Engine::Asset {
public:
    /// `currentTime` runs from 0 at the start value to 1 at the final one, and may overshoot.
    virtual void InterpolateValue(float currentTime) = 0;
};

template <class Value>
class TypedTweenTrack : public TweenTrack {
public:
    std::function<void(Value)> UpdateDelegate;
    Value FinalValue{};
    Value StartValue{};

    void InterpolateValue(float currentTime) override {
        if (UpdateDelegate) UpdateDelegate(Math::LerpUnclamped(StartValue, FinalValue, currentTime));
    }
};

class ColorTweenTrack : public TypedTweenTrack<Color> {};
class FloatTweenTrack : public TypedTweenTrack<float> {};
class Vector2TweenTrack : public TypedTweenTrack<Vector2> {};
class Vector3TweenTrack : public TypedTweenTrack<Vector3> {};

} // namespace Korvalen::Timeline
