#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

/// Places its object between two others by a fraction that a clip drives, bent off the straight line by a curve.
class AnchoredInterpolator : public Engine::Component {
public:
    Ref<Engine::Transform> StartPosition;
    Ref<Engine::Transform> EndPosition;
    float InterpolationFraction = 0;
    Engine::Curve OffsetCurve;
    Vector3 OffsetVector{0};

    void ResetPosition();
    void SetOffsetVector(Vector3 offset) { OffsetVector = offset; }
    void OnFractionChanged();

private:
    void OnFrame() override;

    float _lastInterpolationFraction = 0;
};

} // namespace Korvalen::Brisklane
