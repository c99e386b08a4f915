#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/events/PointerEvent.h"
#include "flow/GameAction.h"

namespace Korvalen::Brisklane {

/// Turns a quick sideways swipe into the actions `Left` and `Right`, and a tap into `PressAction`.
/// A finger that moves to the right brings in what is on the left.
class ScreenSwipeController : public Engine::UiBehaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IDragHandler {
public:
    /// The sideways pixels that tell a tap from a swipe.
    static constexpr float ClickDragThreshold = 60;

    GameAction PressAction = GameAction::None;
    bool IsSwipeInteractable = true;
    bool AreButtonsInteractable = true;
    bool IsSwipeLeftEnabled = true;
    bool IsSwipeRightEnabled = true;

    /// The edges are outside.
    static bool IsRectPressed(Vector2 screenPoint, const Engine::RectTransform& rect, const Engine::Camera* uiCamera);

    void OnPointerDown(Engine::PointerEvent& event) override { StartingPoint = event.Position; }
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent&) override {}
    void OnEndDrag(Engine::PointerEvent& event) override;

protected:
    virtual void DidPressButton(Engine::PointerEvent& event);
    virtual void OnLeft();
    virtual void OnRight();

    Vector2 StartingPoint{0};

private:
    float _swipeDeadline = 0;
};

/// Fires the dialog actions of the left and right arrow keys instead.
class DialogScreenSwipeController : public ScreenSwipeController {
protected:
    void OnLeft() override;
    void OnRight() override;
};

} // namespace Korvalen::Brisklane
