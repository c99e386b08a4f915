#pragma once

#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"
#include "foundation/Enterprise.h"

#include <vector>

namespace Korvalen::Enterprise {

/// One piece of a lane, from t = 0 to 1.
struct ParametricCurveReference : Engine::Record {
    Vector3 StartPoint;
    Vector3 EndPoint;

    virtual Vector3 Evaluate(float t) const = 0;
    virtual Vector3 EvaluateTangent(float t) const = 0;
};

/// A straight piece. Its tangent is zero when its ends coincide.
struct LinearCurveReference : ParametricCurveReference {
    LinearCurveReference() = default;
    LinearCurveReference(Vector3 start, Vector3 end);

    Vector3 Evaluate(float t) const override;
    Vector3 EvaluateTangent(float t) const override;
};

/// One lane of a level block.
struct ParametricCurvePath {
    enum class PathType { Continious, Connected, Free, ClosedContinuous, ClosedConnected };

    float SpawnT = -1;
    int SpawnCurve = -1;
    int SpawnPath = -1;
    PathType Type = PathType::Free;
    std::vector<std::shared_ptr<ParametricCurveReference>> Curves2;
};

/// The lanes of a level block.
struct ParametricCurveSection {
    std::vector<ParametricCurvePath> CurvePaths;
};

} // namespace Korvalen::Enterprise
