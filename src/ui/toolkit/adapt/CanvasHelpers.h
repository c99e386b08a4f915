#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Brisklane {

/// Once, makes the scaler of its canvas match the width or the height, whichever suits the camera's shape.
class CanvasSetter : public Engine::UiBehaviour {
public:
    /// The canvas's own unless set.
    Ref<Engine::Camera> UiCamera;

    virtual Ref<Engine::Camera> WorldCamera() const { return GetComponent<Engine::Canvas>()->WorldCamera; }

protected:
    void OnCreated() override;
};

/// The same by the screen's shape.
class OverlayCanvasSetter : public Engine::UiBehaviour {
public:
    void SetCanvasValues();

protected:
    void OnCreated() override { SetCanvasValues(); }
};

/// Switches its canvas's camera off while the canvas shows nothing.
class CanvasCameraEnabler : public Engine::UiBehaviour {
protected:
    void OnCreated() override;
};

/// Shrinks its element, and fades the first label on or below it, with the distance from another object.
class CenterDistanceResizer : public Engine::UiBehaviour {
public:
    Ref<Engine::Transform> Parent;
    /// Times the camera's aspect, the distance in the world at which nothing is left.
    float MaxDistanceFactor = 2;
    /// From the nearness to the scale, both from 0 to 1.
    std::optional<Engine::Curve> AnimationCurve;
    /// Blends the label from `FromLerp` in the middle to `ToLerp` instead of fading it.
    bool ColorLerp = false;
    Color FromLerp;
    Color ToLerp;

    void SetParent(const Ref<Engine::Transform>& parent) { Parent = parent; }
    void UpdateScale(bool force = false);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

private:
    Ref<Engine::Text> _text;
    float _maxDistance = 1;
    float _diffDistance = -1;
};

} // namespace Korvalen::Brisklane
