#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

/// Flies an element along a curve of local positions, after a delay.
class QuadraticBezierCurve : public Engine::Component {
public:
    Ref<Engine::Transform> TargetTransform;
    /// Starts from where the element is instead of from `StartPoint`.
    bool UseStartTargetPosition = false;
    float Duration = 1;
    float Delay = 0;
    Vector2 StartPoint{0};
    Vector2 EndPoint{0};
    Vector2 ControlPoint{0};

    void Play();
    Vector3 Evaluate() const;
    float GetNormalizedTimer() const { return 1 - _timer / Duration; }
    /// One coordinate of such a curve.
    static float GetPointPosition(float t, float start, float control, float end);

private:
    void OnFrame() override;

    float _timer = 0;
    bool _isDelayCompleted = false;
};

} // namespace Korvalen::Brisklane
