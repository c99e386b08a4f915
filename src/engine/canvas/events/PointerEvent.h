#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

enum class PointerButton { Primary, Secondary, Middle };

/// One finger's dealings with the screen's elements. Positions are pixels from the bottom left.
struct PointerEvent {
    int PointerId = 0;
    PointerButton Button = PointerButton::Primary;
    Vector2 Position{0};
    /// Since the previous frame.
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    Vector2 ScrollDelta{0};

    /// The topmost graphic's object under the finger, now and when it came down.
    Ref<SceneObject> Hit;
    Ref<SceneObject> PressHit;
    /// The event cameras of their canvases; null for an overlay.
    Ref<Engine::Camera> Camera;
    Ref<Engine::Camera> PressCamera;
    /// The elements that took the press and that get the drag.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> Dragged;

    /// Unscaled seconds: when the run of quick taps on this spot that the press belongs to began, which for a first
    /// tap is when the finger came down. An element that appeared since did not exist when the player aimed.
    float TapRunStart = 0;

    bool Dragging = false;
    /// A handler may clear this to prevent the click.
    bool EligibleForClick = false;
    /// A handler may clear this before the drag to have it start with the first movement.
    bool UseDragThreshold = true;
    /// For handlers on one element to tell each other that the event is dealt with.
    bool Used = false;
};

// An event goes to the nearest element, from the one that was hit upwards, that has an enabled component with the
// matching interface, and there to every such component.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the element that took the press, also when a drag on another element takes the finger over.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Enter and exit go to the element that is hit and to all its ancestors.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The finger is down and may come to drag this element.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// The Enter key, for the selected element.
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    /// Every frame while selected.
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

} // namespace Korvalen::Engine
