/*
 * Turns touches, the wheel and the Enter key into events for the elements of the canvases. Once a
 * frame the current system serves the selected element, then each touch, then the wheel. A touch
 * is aimed by a raycast through the canvas items from the top down, then goes through hover,
 * press, drag and release, with its state kept in a `Pointer` per finger. Handlers may disable the
 * system while it is sending, which releases the pointers and raises `_dropCount`; that is why
 * `IsDown` and the count are checked again between steps.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/input/Screen.h"

#include <ranges>

#include <algorithm>

#include <utility>

namespace Korvalen::Engine {
namespace {

// `Enabled` has the current system in front. `Items` is one buffer that each raycast refills.
struct EventState {
    std::vector<EventSystem*> Enabled;
    std::vector<CanvasItem> Items;
};

/// The nearest element, from this one up, that handles such events.
template <class Handler>
SceneObject* FindHandler(const Ref<SceneObject>& element) {
    for (const Transform* level = element ? &element->GetTransform() : nullptr; level; level = level->Parent().Get()) {
        if (FindRunning<Handler>(*level)) return &level->Owner();
    }
    return nullptr;
}

// Reaches the running handlers on this element alone, not those of its parents; `FindHandler` does
// the climbing. An error in one handler is logged and the others still get the event. The element
// is taken by value, because a handler may change the field it came from, and the arguments by
// reference, so that handlers can alter the event.
template <class Handler, class... Args>
void Send(Ref<SceneObject> element, void (Handler::*method)(Args&...), Args&... arguments) {
    if (!element) return;
    ForEachRunning<Handler>(element->GetTransform(),
                            [&](Handler& handler) { RunLoggingErrors([&] { (handler.*method)(arguments...); }); });
}

// One refusal, on the element or on a parent, is enough. The climb ends at a canvas that overrides
// sorting, whose own filters still have their say.
bool FiltersAllow(const Transform& element, Vector2 point, Camera* camera) {
    bool allowed = true;
    for (const Transform* level = &element; level && allowed; level = level->Parent().Get()) {
        ForEachRunning<IRaycastFilter>(
            *level, [&](const IRaycastFilter& filter) { allowed &= filter.IsRaycastLocationValid(point, camera); });
        const Canvas* canvas = FindRunning<Canvas>(*level);
        if (canvas && canvas->OverrideSorting) break;
    }
    return allowed;
}

/// A target takes the touches that land on it, and so does a panel or veil that covers what is under it, whatever
/// its screen says, so that no tap reaches what a player sees covered.
bool TakesTouches(const Graphic& graphic, Vector2 local, float alpha) {
    // The three alphas multiply: a surface of 0.8 with a tint of 0.5 in an item of 0.5 counts as
    // 0.2.
    return graphic.RaycastTarget || graphic.SurfaceAlpha(local) * graphic.Tint().a * alpha >= EventSystem::VeilAlpha;
}

bool IsHit(const CanvasItem& item, Vector2 point) {
    if (!item.Graphic || !item.GroupsTakeTouches || !item.CanvasTakesTouches) return false;
    // A camera that is off, or that draws into a texture, does not show its items at this place on
    // the screen.
    if (item.Camera && (!item.Camera->IsActiveAndEnabled() || item.Camera->TargetTexture)) return false;
    if (item.Clip && !item.Clip->Contains(point)) return false;
    const RectTransform& rect = item.Graphic->RectTransform();
    const std::optional<Vector2> local = rect.ScreenToLocalPoint(point, item.Camera);
    // The touch margin widens the rectangle beyond what is drawn. The filters come last, as they
    // walk up the parents.
    return local && TakesTouches(*item.Graphic, *local, item.Alpha) &&
           item.Graphic->TouchMargin.Grow(rect.LocalRect()).Contains(*local) && FiltersAllow(rect, point, item.Camera);
}

/// Where the element's first graphic stands in the drawing order, or none when nothing of it is drawn.
std::optional<size_t> DrawnAt(const std::vector<CanvasItem>& items, const SceneObject* element) {
    for (size_t index = 0; element && index < items.size(); ++index) {
        if (items[index].Graphic && &items[index].Graphic->Owner() == element) return index;
    }
    return std::nullopt;
}

// Gives a view of the shared list, not a copy, so it holds only until the items are next
// collected.
auto ItemsFromTop() {
    std::vector<CanvasItem>& items = Static<EventState>().Items;
    CollectCanvasItems(items);
    return std::views::reverse(items);
}

// Refreshes only what depends on where the pointer is now; what the press recorded stays. Over
// nothing, the hit and the camera become null.
void Aim(PointerEvent& event, Vector2 position) {
    const Graphic* graphic = EventSystem::Raycast(position);
    event.Position = position;
    event.Hit = graphic ? &graphic->Owner() : nullptr;
    event.Camera = graphic ? graphic->Canvas()->EventCamera() : nullptr;
    event.Used = false;
}

void ProcessCurrent() {
    if (EventSystem* system = EventSystem::Current()) system->ProcessInput();
}

// Hands `ProcessCurrent` to the frame's pointer phase, so enabled systems other than the current
// one get no input.
const FrameStep pointerStep(Phase::Pointer, &ProcessCurrent);

} // namespace

DESCRIBE(EventSystem, Component) {
    FIELD(DragThreshold);
    FIELD(TapRunSeconds);
}

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& enabled = Static<EventState>().Enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

// Moves the system to the front of the list. One that is not enabled is left out, so this does
// nothing for it.
void EventSystem::SetCurrent(EventSystem& system) {
    std::vector<EventSystem*>& enabled = Static<EventState>().Enabled;
    if (std::erase(enabled, &system) > 0) enabled.insert(enabled.begin(), &system);
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    for (const CanvasItem& item : ItemsFromTop()) {
        if (IsHit(item, screenPoint)) return item.Graphic;
    }
    return nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (const CanvasItem& item : ItemsFromTop()) {
        if (IsHit(item, screenPoint)) hits.push_back(item.Graphic);
    }
    return hits;
}

SceneObject* EventSystem::Selected() const {
    return _selected.Get();
}

void EventSystem::SetSelected(SceneObject* element) {
    if (_selected == element) return;
    // The new selection is in place before `OnDeselect` runs. If that handler selects something
    // else, the nested call has already told that element, and the check below keeps this one from
    // getting an `OnSelect` that no longer holds.
    Send(std::exchange(_selected, element), &ISelectHandler::OnDeselect);
    if (_selected == element) Send(_selected, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    // Negative ids stand for the mouse. A finger that is not on the screen is over nothing.
    if (pointerId < 0) return Raycast(Input::MousePosition()) != nullptr;
    for (const Touch& touch : Input::Touches()) {
        if (touch.FingerId == pointerId) return Raycast(touch.Position) != nullptr;
    }
    return false;
}

void EventSystem::ProcessInput() {
    ProcessSelected();
    // A rise of the count means that a handler has disabled this system, and the rest of the
    // frame's touches and the wheel are then skipped.
    const int dropCount = _dropCount;
    for (const Touch& touch : Input::Touches()) {
        if (dropCount == _dropCount) ProcessTouch(touch);
    }
    if (dropCount == _dropCount) ProcessWheel();
}

void EventSystem::OnActivated() {
    Static<EventState>().Enabled.push_back(this);
}

void EventSystem::OnDeactivated() {
    std::erase(Static<EventState>().Enabled, this);
    // Raised before anything is sent, so that a `Release` or `ProcessInput` further up the call
    // stack sees it and stops short of its click or next touch.
    ++_dropCount;
    for (Pointer& pointer : _pointers) {
        if (pointer.IsDown) Release(pointer, false);
    }
    SetSelected(nullptr);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    Pointer& pointer = _pointers.at(touch.FingerId);
    if (touch.Phase == TouchPhase::Began) {
        // A press whose end was not seen is closed first, without a click.
        if (pointer.IsDown) Release(pointer, false);
        const float now = Time::Unscaled();
        if (!GoesOnTapRun(pointer, touch.Position, now)) pointer.TapRunStart = now;
        pointer.Event = {.PointerId = touch.FingerId, .Position = touch.Position, .TapRunStart = pointer.TapRunStart};
        pointer.IsDown = true;
    }
    // A finger that was already down when this system came on, or whose press was cut off, is
    // ignored until it touches down anew.
    if (!pointer.IsDown) return;

    // Must come before `Aim`, which overwrites the old position. In the frame of the press the two
    // are equal, so no drag starts there.
    pointer.Event.Delta = touch.Position - pointer.Event.Position;
    Aim(pointer.Event, touch.Position);
    Hover(pointer, pointer.Event.Hit.Get());
    if (pointer.IsDown && touch.Phase == TouchPhase::Began) Press(pointer);
    if (pointer.IsDown && pointer.Event.Delta != Vector2(0)) Drag(pointer);
    if (pointer.IsDown && touch.IsOver()) Release(pointer, touch.Phase == TouchPhase::Ended);
}

void EventSystem::ProcessWheel() {
    if (Input::ScrollDelta() == Vector2(0)) return;
    PointerEvent event{.PointerId = -1, .ScrollDelta = Input::ScrollDelta()};
    Aim(event, Input::MousePosition());
    Send(FindHandler<IScrollHandler>(event.Hit), &IScrollHandler::OnScroll, event);
}

void EventSystem::ProcessSelected() {
    Send(_selected, &ISelectHandler::OnUpdateSelected);
    if (Input::KeyPressed(Key::Enter)) Send(_selected, &ISubmitHandler::OnSubmit);
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    // Pressing elsewhere clears the selection. Selecting the pressed element is left to its
    // handlers.
    if (_selected != FindHandler<ISelectHandler>(event.Hit)) SetSelected(nullptr);
    if (!pointer.IsDown) return;

    event.PressPosition = event.Position;
    event.PressHit = event.Hit;
    event.PressCamera = event.Camera;
    event.EligibleForClick = true;
    // The three targets may differ: on a button in a list, the button takes the click and the list
    // the drag. With no handler for the press, the click target stands in, so that it can still
    // get the pointer up.
    pointer.ClickTarget = FindHandler<IPointerClickHandler>(event.Hit);
    event.Dragged = FindHandler<IDragHandler>(event.Hit);
    event.Pressed = FindHandler<IPointerDownHandler>(event.Hit);
    if (!event.Pressed) event.Pressed = pointer.ClickTarget;

    Send(event.Pressed, &IPointerDownHandler::OnPointerDown, event);
    // Sent before any movement, so a handler can still turn `UseDragThreshold` off for this press.
    if (pointer.IsDown) Send(event.Dragged, &IDragHandler::OnPotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    if (!event.Dragged) return;
    if (!event.Dragging) {
        // The threshold is in inches: 0.1 at 160 dots per inch gives 16 pixels. It is measured
        // from the press and, once passed, not asked for again.
        const float threshold = event.UseDragThreshold ? DragThreshold * Screen::Dpi() : 0;
        if (glm::distance(event.Position, event.PressPosition) < threshold) return;
        event.Dragging = true;
        Send(event.Dragged, &IDragHandler::OnBeginDrag, event);
    }
    if (pointer.IsDown && event.Pressed != event.Dragged) {
        // The drag takes the finger over, as when a list is scrolled by one of its buttons.
        event.EligibleForClick = false;
        // Emptying `Pressed` keeps `Release` and later drag steps from sending a second pointer
        // up.
        Send(std::exchange(event.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    if (pointer.IsDown) Send(event.Dragged, &IDragHandler::OnDrag, event);
}

// The pause runs from the last release to the new press. With `TapRunSeconds` at 0.4, a release at
// 10.1 and a press at 10.3 go on with the run, which keeps its first start.
bool EventSystem::GoesOnTapRun(const Pointer& pointer, Vector2 position, float now) const {
    return pointer.ReleaseTime && now - *pointer.ReleaseTime <= TapRunSeconds &&
           glm::distance(position, pointer.ReleasePosition) < DragThreshold * Screen::Dpi();
}

bool EventSystem::IsStill(const PointerEvent& event) const {
    return glm::distance(event.Position, event.PressPosition) < DragThreshold * Screen::Dpi();
}

// Collects the items anew, since the screen may have changed since the press. A pressed element at
// place 4 is covered by a hit at 9, not by one at 2. If either is no longer drawn, the answer is
// no.
bool EventSystem::IsCovered(const PointerEvent& event) {
    std::vector<CanvasItem>& items = Static<EventState>().Items;
    CollectCanvasItems(items);
    const std::optional<size_t> pressed = DrawnAt(items, event.PressHit.Get());
    const std::optional<size_t> hit = DrawnAt(items, event.Hit.Get());
    return pressed && hit && *hit > *pressed;
}

// The earliest start among the runs that another tap could still continue, or the present time
// when there are none.
float EventSystem::OpenTapRunStart() const {
    const float now = Time::Unscaled();
    float start = now;
    for (const Pointer& pointer : _pointers) {
        if (pointer.ReleaseTime && now - *pointer.ReleaseTime <= TapRunSeconds)
            start = std::min(start, pointer.TapRunStart);
    }
    return start;
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.Event;
    const int dropCount = _dropCount;
    // Cleared before anything is sent, so that a handler which disables the system does not
    // release this pointer twice.
    pointer.IsDown = false;
    pointer.ReleaseTime = Time::Unscaled();
    pointer.ReleasePosition = event.Position;
    const bool isOnTarget = pointer.ClickTarget == FindHandler<IPointerClickHandler>(event.Hit);
    // A click needs the same click target under the finger as at the press. Failing that, a finger
    // that stayed still also clicks, as when the button moved away beneath it, unless something
    // drawn later now covers the place. A click that a drag has ruled out stays ruled out.
    event.EligibleForClick &= mayClick && (isOnTarget || (IsStill(event) && !IsCovered(event)));

    Send(event.Pressed, &IPointerUpHandler::OnPointerUp, event);
    if (event.EligibleForClick && dropCount == _dropCount)
        Send(pointer.ClickTarget, &IPointerClickHandler::OnPointerClick, event);
    if (event.Dragging) Send(event.Dragged, &IDragHandler::OnEndDrag, event);
    Hover(pointer, nullptr);
}

// `Entered` runs from the outermost element inwards, so leaving starts at the back and stops at
// the first one that is around the new element. Going from a label in one row of a list to another
// row leaves the label and its row, keeps the list and enters the new row.
void EventSystem::Hover(Pointer& pointer, SceneObject* element) {
    std::vector<Ref<SceneObject>>& entered = pointer.Entered;
    const auto isAround = [element](const Ref<SceneObject>& outer) {
        return element && outer && element->GetTransform().IsChildOf(outer->GetTransform());
    };
    while (!entered.empty() && !isAround(entered.back())) {
        const Ref<SceneObject> left = entered.back();
        // Taken off before the event is sent, so that a nested release does not send the exit
        // again.
        entered.pop_back();
        Send(left, &IPointerExitHandler::OnPointerExit, pointer.Event);
    }
    if (element) Enter(pointer, *element);
}

void EventSystem::Enter(Pointer& pointer, SceneObject& element) {
    if (std::find(pointer.Entered.begin(), pointer.Entered.end(), &element) != pointer.Entered.end()) return;
    // Parents are entered first, up to one that is already entered or the root.
    if (const Ref<Transform> parent = element.GetTransform().Parent()) Enter(pointer, parent->Owner());
    // A parent's handler may have ended the press, which empties the list; an element added now
    // would get no exit.
    if (!pointer.IsDown) return;
    pointer.Entered.emplace_back(&element);
    Send(&element, &IPointerEnterHandler::OnPointerEnter, pointer.Event);
}

} // namespace Korvalen::Engine
