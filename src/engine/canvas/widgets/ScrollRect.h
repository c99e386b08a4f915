#pragma once

#include "engine/canvas/widgets/Slider.h"

namespace Korvalen::Engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves a content element behind a viewport by drags and the wheel. It needs a graphic under the finger to be hit,
/// and a RectMask to cut the content off.
class ScrollRect : public UiBehaviour, public IDragHandler, public IScrollHandler {
public:
    Ref<Engine::RectTransform> Content;
    /// The element itself unless set.
    Ref<Engine::RectTransform> Viewport;
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Roughly the seconds that it takes to spring back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of the speed that is left after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units for a notch of the wheel.
    float ScrollSensitivity = 120;
    /// Of the content, in canvas units a second.
    Vector2 Velocity{0};

    /// With the normalised position, in the late update of a frame in which the content moved or a size changed.
    Event<Vector2> ValueChanged;

    /// x: 0 shows the left end; y: 1 shows the top. Beyond 0..1 while stretched past an end.
    Vector2 NormalizedPosition() const {
        return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)};
    }
    void SetNormalizedPosition(Vector2 position);
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    void StopMovement() { Velocity = Vector2(0); }
    bool IsDragging() const { return _isDragging; }
    /// Whether a drag or the wheel has moved the content since the list was switched on: until then it rests where its
    /// screen set it, and a row that it shows cut is cut as the screen opens.
    bool IsMovedByPlayer() const { return _isMovedByPlayer; }
    Engine::RectTransform& ViewRect() const;

    void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Inertia, springing back and `ValueChanged`.
    void OnLateFrame() override;

private:
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? Horizontal : Vertical; }
    Rect ContentBounds() const;
    Vector2 Overshoot(Vector2 movement) const;
    void MoveContentTo(Vector2 position);
    void Coast(float seconds);
    void ReportChanges();
    void UpdateScrollbar(Scrollbar& scrollbar, Axis axis) const;

    bool _isDragging = false;
    bool _isMovedByPlayer = false;
    int _dragPointer = 0;
    Vector2 _dragStartPoint{0};
    Vector2 _dragStartContent{0};
    Vector2 _lastPosition{0};
    Vector2 _lastViewSize{0};
    Vector2 _lastContentSize{0};
};

} // namespace Korvalen::Engine
