/*
 * Reads tween settings from content and evaluates their ends and curves. The form of a node
 * decides its meaning: for an end, a map is a range, a list or number is an absolute value, and
 * anything else is a reference to another transform. The reader of a whole channel falls back to
 * the present value for each key that is left out.
 */
#include "media/timeline/tracks/TransformTweenData.h"

#include "engine/assets/Codec.h"
#include "engine/core/math/Random.h"

namespace Korvalen::Timeline {

using Engine::LoadContext;
using Engine::Node;

namespace {

Vector3 ReadVector(const Node& node, LoadContext& context) {
    // A list of two, such as [3, 4], becomes (3, 4, 0), which lets rectangles leave out z.
    const bool isFlat = node.IsList() && node.Items().size() == 2;
    return isFlat ? Vector3(Engine::Read<Vector2>(node, context), 0) : Engine::Read<Vector3>(node, context);
}

} // namespace

Vector3 TweenEnd::Draw() const {
    if (Source != TransformTweenSource::RangeValue) return Value;
    Vector3 drawn;
    // Each axis is drawn on its own, so the result can lie anywhere in the box between the two
    // corners.
    for (int axis = 0; axis < 3; ++axis) drawn[axis] = Engine::Random::Range(Value[axis], MaxValue[axis]);
    return drawn;
}

Vector3 AxisCurves::Evaluate(Vector3 time) const {
    // A shared curve looks at time.x alone and gives its result to all three axes.
    if (!IsSeparated) return Vector3(Curves[0].Evaluate(time.x));
    return {Curves[0].Evaluate(time.x), Curves[1].Evaluate(time.y), Curves[2].Evaluate(time.z)};
}

void ReadValue(TweenEnd& end, const Node& node, LoadContext& context) {
    if (node.IsMap()) {
        node.AllowKeys({"Min", "Max"});
        end = {TransformTweenSource::RangeValue, ReadVector(node.At("Min"), context),
               ReadVector(node.At("Max"), context)};
    } else if (node.IsList() || node.TryNumber()) {
        end = {TransformTweenSource::AbsoluteValue, ReadVector(node, context)};
    } else {
        end.Source = TransformTweenSource::OtherTransform;
        ReadValue(end.Transform, node, context);
    }
}

void ReadValue(AxisCurves& curves, const Node& node, LoadContext& context) {
    curves.IsSeparated = node.IsMap();
    if (!curves.IsSeparated) return ReadValue(curves.Curves[0], node, context);
    node.AllowKeys({"X", "Y", "Z"});
    for (int axis = 0; const char* key : {"X", "Y", "Z"}) {
        // An axis that is left out keeps the curve it had before.
        curves.Curves[axis] = Engine::ReadOr(node[key], curves.Curves[axis]);
        ++axis;
    }
}

void ReadValue(TransformTweenData& data, const Node& node, LoadContext&) {
    node.AllowKeys({"From", "To", "Ease", "Offset", "Axes", "Additive"});
    // Being present in content is what switches a channel on.
    data.Enabled = true;
    data.From = Engine::ReadOr(node["From"], data.From);
    data.To = Engine::ReadOr(node["To"], data.To);
    data.Interpolation = Engine::ReadOr(node["Ease"], data.Interpolation);
    data.Offset = Engine::ReadOr(node["Offset"], data.Offset);
    data.IsAdditive = Engine::ReadOr(node["Additive"], data.IsAdditive);

    const auto axes = Engine::ReadOr<std::string>(node["Axes"], "xyz");
    if (axes.find_first_not_of("xyz") != std::string::npos)
        node["Axes"].Fail("expected some of the letters x, y and z");
    // Order and repeats do not matter: "zx" gives (true, false, true), and leaving the key out
    // gives all three.
    for (int axis = 0; axis < 3; ++axis) data.UseAxes[axis] = axes.find("xyz"[axis]) != std::string::npos;
}

} // namespace Korvalen::Timeline
