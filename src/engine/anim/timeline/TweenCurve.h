#pragma once

#include "engine/anim/ClipCurve.h"
#include "engine/core/math/Curve.h"

#include <variant>

namespace Korvalen::Engine {

class LoadContext;
class Node;

/// The shape of a tween over its normalised time. In content: an `Ease` by name, or a curve.
struct TweenCurve {
    std::variant<Ease, Curve> Shape = Ease::Linear;

    static TweenCurve Zero() { return {Curve()}; }
    float Evaluate(float time) const;
};

void ReadValue(TweenCurve& value, const Node& node, LoadContext& context);

} // namespace Korvalen::Engine
