/*
 * Evaluates a tween's shape, either a named ease or a curve, and reads it from content.
 */
#include "engine/anim/timeline/TweenCurve.h"

#include "engine/assets/Codec.h"

namespace Korvalen::Engine {

float TweenCurve::Evaluate(float time) const {
    if (const Curve* curve = std::get_if<Curve>(&Shape)) return curve->Evaluate(time);
    // Only an ease has its time clamped here; a curve gets it as given.
    return Eased(std::get<Ease>(Shape), Math::Clamp01(time));
}

void ReadValue(TweenCurve& value, const Node& node, LoadContext& context) {
    // Numbers and unknown names go to the curve reader.
    if (const auto ease = node.IsScalar() && !node.TryNumber() ? ParseEnum<Ease>(node.Text()) : std::nullopt)
        value.Shape = *ease;
    else
        value.Shape = Read<Curve>(node, context);
}

} // namespace Korvalen::Engine
