#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Korvalen::Brisklane {

/// An invisible area that catches touches while it is enabled.
class TouchRectTransform : public Engine::TouchArea, public Engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Engine::Camera* eventCamera) const override;
};

/// A touch area that can let touches through to the 3-D objects behind it.
class BrskTouchRectTransform : public TouchRectTransform {
public:
    bool InvalidateAllRaycastingLocations = false;
    bool CheckForPhysicsRaycasts = false;
    Ref<Engine::Camera> PhysicsCamera;
    /// Inside that other area, touches are caught even over an object.
    bool UseHelperRectWithAllowedTouches = false;
    Ref<BrskTouchRectTransform> RectTransformWithAllowedTouches;

    bool IsRaycastLocationValid(Vector2 screenPoint, Engine::Camera* eventCamera) const override;

private:
    bool IsInAllowedArea(Vector2 screenPoint, const Engine::Camera* eventCamera) const;
};

} // namespace Korvalen::Brisklane
