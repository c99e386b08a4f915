/*
 * Describes the lane curve types and their fields, and computes points and directions on straight
 * pieces.
 */
#include "foundation/game/ParametricCurve.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(ParametricCurvePath::PathType, Continious, Connected, Free, ClosedContinuous, ClosedConnected);

DESCRIBE(ParametricCurveReference) {
    FIELD(StartPoint);
    FIELD(EndPoint);
}

DESCRIBE(LinearCurveReference, ParametricCurveReference) {}

DESCRIBE(ParametricCurvePath) {
    FIELD(SpawnT);
    FIELD(SpawnCurve);
    FIELD(SpawnPath);
    FIELD(Type);
    FIELD(Curves2);
}

DESCRIBE(ParametricCurveSection) {
    FIELD(CurvePaths);
}

LinearCurveReference::LinearCurveReference(Vector3 start, Vector3 end) {
    StartPoint = start;
    EndPoint = end;
}

Vector3 LinearCurveReference::Evaluate(float t) const {
    // Between (0, 0, 0) and (10, 0, 0), t = 0.25 gives (2.5, 0, 0).
    return Math::Lerp(StartPoint, EndPoint, t);
}

Vector3 LinearCurveReference::EvaluateTangent(float) const {
    // A straight piece has the same direction throughout, so t is not needed. The length of the
    // piece is lost in the result.
    return Math::Normalized(EndPoint - StartPoint);
}

} // namespace Korvalen::Enterprise
