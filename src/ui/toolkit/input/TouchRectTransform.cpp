/*
 * Decides whether a touch at a screen point is caught or goes on to what lies behind. The base
 * class asks only whether the area is active and enabled; the derived class puts its own switches
 * and a physics ray before that question.
 */
#include "ui/toolkit/input/TouchRectTransform.h"

#include "engine/assets/Describe.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "ui/toolkit/input/ScreenSwipeController.h"

namespace Korvalen::Brisklane {

DESCRIBE(TouchRectTransform, Engine::TouchArea) {}

DESCRIBE(BrskTouchRectTransform, TouchRectTransform) {
    FIELD(InvalidateAllRaycastingLocations);
    FIELD(CheckForPhysicsRaycasts);
    FIELD(PhysicsCamera);
    FIELD(UseHelperRectWithAllowedTouches);
    FIELD(RectTransformWithAllowedTouches);
}

bool TouchRectTransform::IsRaycastLocationValid(Vector2, Engine::Camera*) const {
    return IsActiveAndEnabled();
}

bool BrskTouchRectTransform::IsRaycastLocationValid(Vector2 screenPoint, Engine::Camera* eventCamera) const {
    if (InvalidateAllRaycastingLocations) return false;
    // The ray is cast only when the check is on and the point is outside the allowed area, so
    // PhysicsCamera may stay unset while the check is off. A hit means that the touch is not
    // caught here.
    const bool passesThrough = CheckForPhysicsRaycasts && !IsInAllowedArea(screenPoint, eventCamera) &&
                               Engine::Physics::Raycast(PhysicsCamera->ScreenPointToRay(screenPoint));
    return !passesThrough && TouchRectTransform::IsRaycastLocationValid(screenPoint, eventCamera);
}

bool BrskTouchRectTransform::IsInAllowedArea(Vector2 screenPoint, const Engine::Camera* eventCamera) const {
    // The switch is tested first, so the helper area may be unset while it is off. Only the
    // helper's active state and rectangle count, not its own switches.
    return UseHelperRectWithAllowedTouches && RectTransformWithAllowedTouches->IsActiveAndEnabled() &&
           ScreenSwipeController::IsRectPressed(screenPoint, RectTransformWithAllowedTouches->RectTransform(),
                                                eventCamera);
}

} // namespace Korvalen::Brisklane
