/*
 * Measures how far the pointer has moved from StartingPoint and fires an action for it. A press
 * sets that point, the start of a drag sets it again along with a time limit, and the click or the
 * end of the drag is compared with it. Taps and swipes have separate switches.
 */
#include "ui/toolkit/input/ScreenSwipeController.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/ActionTarget.h"

namespace Korvalen::Brisklane {

DESCRIBE(ScreenSwipeController, Engine::UiBehaviour) {
    FIELD(PressAction);
    FIELD(IsSwipeInteractable);
    FIELD(AreButtonsInteractable);
    FIELD(IsSwipeLeftEnabled);
    FIELD(IsSwipeRightEnabled);
    type.Shorthand({"PressAction"});
}

DESCRIBE(DialogScreenSwipeController, ScreenSwipeController) {}

bool ScreenSwipeController::IsRectPressed(Vector2 screenPoint, const Engine::RectTransform& rect,
                                          const Engine::Camera* uiCamera) {
    const Rect area = rect.ToScreenRect(rect.LocalRect(), uiCamera);
    // The comparisons are strict, so a rectangle without width or height is never pressed.
    return glm::all(glm::greaterThan(screenPoint, area.Min())) && glm::all(glm::lessThan(screenPoint, area.Max()));
}

void ScreenSwipeController::OnPointerClick(Engine::PointerEvent& event) {
    // Only sideways travel counts, so a press that slid up or down can still be a tap. A tap needs
    // less than 60 pixels and a swipe more, so exactly 60 is neither.
    if (AreButtonsInteractable && std::abs(event.Position.x - StartingPoint.x) < ClickDragThreshold)
        DidPressButton(event);
}

void ScreenSwipeController::OnBeginDrag(Engine::PointerEvent& event) {
    constexpr float LongestSwipeSeconds = 2;
    // The time runs from the start of the drag, not from the press.
    _swipeDeadline = Engine::Time::Now() + LongestSwipeSeconds;
    // A swipe may start on a button, which then took the press.
    StartingPoint = event.PressPosition;
}

void ScreenSwipeController::OnEndDrag(Engine::PointerEvent& event) {
    if (!IsSwipeInteractable || Engine::Time::Now() >= _swipeDeadline) return;
    const Vector2 travel = event.Position - StartingPoint;
    // Sideways travel must be the greater part: 80 across and 90 up does nothing, while 80 to the
    // right and 30 up calls OnLeft if that side is enabled.
    if (std::abs(travel.x) <= std::abs(travel.y)) return;
    if (travel.x > ClickDragThreshold && IsSwipeLeftEnabled)
        OnLeft();
    else if (travel.x < -ClickDragThreshold && IsSwipeRightEnabled)
        OnRight();
}

void ScreenSwipeController::DidPressButton(Engine::PointerEvent&) {
    if (PressAction != GameAction::None) ActionTarget<GameAction>::Fire(PressAction);
}

void ScreenSwipeController::OnLeft() {
    ActionTarget<GameAction>::Fire(GameAction::Left);
}

void ScreenSwipeController::OnRight() {
    ActionTarget<GameAction>::Fire(GameAction::Right);
}

// Only the swipes differ in this class; a tap still fires the GameAction in PressAction.
void DialogScreenSwipeController::OnLeft() {
    ActionTarget<DialogAction>::Fire(DialogAction::LeftArrowKey);
}

void DialogScreenSwipeController::OnRight() {
    ActionTarget<DialogAction>::Fire(DialogAction::RightArrowKey);
}

} // namespace Korvalen::Brisklane
