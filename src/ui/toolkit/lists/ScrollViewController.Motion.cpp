/*
 * Moves the list in three ways: a jump, an animated centring and a snap to a page. A jump is
 * stored as a function and a centring as a target in _centeringPosition; OnWillRenderCanvas
 * carries out both, after any pending view update, so that a jump is measured on a current layout.
 * A snap just sets TargetSnap and Lerping. Pressing or dragging stops centring and snapping, and
 * letting go picks the page to snap to.
 */
#include "ui/toolkit/lists/ScrollViewController.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/lists/Pages.h"

namespace Korvalen::Brisklane {

using Engine::Canvas;

void ScrollViewController::CenterOnCell(int index) {
    if (const auto container = GetContainer(index))
        CenterOnCellRectTransform(container);
    else
        CenterOnNormalizedPosition({0, 1});
}

void ScrollViewController::CenterOnCellRectTransform(const Ref<Engine::RectTransform>& container) {
    CenterOnNonCellRectTransform(container);
}

void ScrollViewController::CenterOnNonCellRectTransform(const Ref<Engine::RectTransform>& element) {
    // The target is worked out when the jump runs and not here, because the layout may still
    // change before the draw. An element that is null by then leaves the position as it is.
    JumpBeforeRender([this, element] {
        return element ? GetCenterOnCellTargetPosition(*element) : ScrollRect->NormalizedPosition();
    });
}

void ScrollViewController::CenterOnNormalizedPosition(Vector2 position) {
    JumpBeforeRender([position] { return glm::clamp(position, 0.0f, 1.0f); });
}

void ScrollViewController::CenterOnCellAnimated(int index, bool modal) {
    const auto container = GetContainer(index);
    if (!container) return;
    // A modal centring takes touches away. StopAnimating gives them back, whether the centring
    // arrives, gives way to a snap or is cut off by deactivation.
    EnableTouchRectTransform(!modal);
    ScrollRect->StopMovement();
    Lerping = false;
    _centeringPosition = GetCenterOnCellTargetPosition(*container)[ScrollAxis()];
}

void ScrollViewController::StopAnimating() {
    // The optional is tested for presence, so a target of 0 counts as running. Without a centring
    // nothing changes, and touches switched off elsewhere stay off.
    if (!std::exchange(_centeringPosition, std::nullopt)) return;
    Moving = false;
    EnableTouchRectTransform(true);
}

int ScrollViewController::TargetIndex() {
    if (!Snap) return std::numeric_limits<int>::min();
    return _targetIndex = FindNearest(Position(), Count());
}

void ScrollViewController::SetLimits(int first, int last) {
    _clampMinPos = Math::Clamp01(PagePosition(first, Count()));
    _clampMaxPos = Math::Clamp01(PagePosition(last, Count()));
    Clamp();
}

Vector2 ScrollViewController::GetNormalizedChildPosition(const Ref<Engine::RectTransform>& child) const {
    if (!child) return Vector2(0);
    // With a pivot of 0.5, a child of 100 by 40 gives (-50, 20), towards its left and upper edges,
    // or (50, -20), towards its right and lower ones, when reversed.
    const Vector2 towardsEdge = child->Size() * child->Pivot() * (IsReversed() ? Vector2(1, -1) : Vector2(-1, 1));
    const Vector2 edge = child->AnchoredPosition() + towardsEdge;
    const Rect content = Content->LocalRect();
    return {ScrollRect->Horizontal ? Math::InverseLerp(content.x, content.Max().x, edge.x) : 0,
            ScrollRect->Vertical ? Math::InverseLerp(content.y, content.Max().y, edge.y) : 0};
}

void ScrollViewController::OnPointerDown(Engine::PointerEvent&) {
    StopLerping();
    StopAnimating();
}

void ScrollViewController::OnPointerUp(Engine::PointerEvent&) {
    // A press that did not become a drag may have halted a snap, so the list is sent on to its
    // page. After a drag the choice is left to OnEndDrag.
    if (!std::exchange(Dragged, false) && Snap) SnapToPage(_targetIndex);
}

void ScrollViewController::OnDrag(Engine::PointerEvent&) {
    StopLerping();
    StopAnimating();
    Dragged = true;
    Clamp();
    // Recorded once per drag, at its first event, so that OnEndDrag can tell whether the drag
    // changed pages.
    if (Snap && !_dragStartNearest) _dragStartNearest = FindNearest(Position(), Count());
}

void ScrollViewController::OnEndDrag(Engine::PointerEvent&) {
    Dragged = false;
    Clamp();
    const std::optional<int> startPage = std::exchange(_dragStartNearest, std::nullopt);
    if (!Snap || Count() == 0) return;

    _targetIndex = FindNearest(Position(), Count());
    // A quick flick that ends nearest its starting page still turns one page. With pages 0 to 4, a
    // negative velocity leads from 2 to 3 and a positive one from 2 to 1; from 4 a negative one
    // stays at 4.
    if (_targetIndex == startPage && std::abs(Velocity()) > InertiaCutoffMagnitude) {
        _targetIndex = Math::Clamp(_targetIndex + (Velocity() < 0 ? 1 : -1), 0, Count() - 1);
    }
    // Beyond its ends the scroll area springs back by itself.
    if (Position() > 0 && Position() < 1) SnapToPage(_targetIndex);
}

void ScrollViewController::OnArrowReleased(int, float) {
    if (Snap) throw Engine::NotSupportedError("A linear list that snaps takes no held arrows");
}

void ScrollViewController::OnActivated() {
    AbstractScrollViewController::OnActivated();
    Canvas::BeforeRender().Add(this, &ScrollViewController::OnWillRenderCanvas);
    if (ScrollbarHandleImage && ScrollbarFadeAway) ScrollbarHandleImage->SetEnabled(false);
    if (Scrollbar) ScrollRect->ValueChanged.Add(this, &ScrollViewController::OnScrollBarValueChanged);
    _shouldUpdateView = true;
}

void ScrollViewController::OnDeactivated() {
    AbstractScrollViewController::OnDeactivated();
    Canvas::BeforeRender().Remove(this, &ScrollViewController::OnWillRenderCanvas);
    StopAnimating();
}

void ScrollViewController::UpdateSnapParameters() {
    if (!Snap || Count() == 0) return;
    _targetIndex = FindNearest(Position(), Count());
    Clamp();
}

void ScrollViewController::SnapToPage(int page) {
    StopAnimating();
    // A page beyond the limits snaps to the nearer limit: a page position of 0.75 with a maximum
    // of 0.5 gives 0.5.
    TargetSnap = Math::Clamp(PagePosition(page, Count()), _clampMinPos, _clampMaxPos);
    Lerping = true;
}

void ScrollViewController::Clamp() {
    const float position = Position();
    if (position < _clampMinPos || position > _clampMaxPos)
        SetPosition(Math::Clamp(position, _clampMinPos, _clampMaxPos));
}

void ScrollViewController::JumpBeforeRender(std::function<Vector2()> findPosition) {
    _findJumpPosition = std::move(findPosition);
}

void ScrollViewController::Jump(Vector2 position) {
    if (ScrollRect->Horizontal) ScrollRect->SetHorizontalNormalizedPosition(position.x);
    if (ScrollRect->Vertical) ScrollRect->SetVerticalNormalizedPosition(position.y);
    OnScrollValueChanged(position);
}

void ScrollViewController::CenteringStep() {
    if (!UpdateNormalizedPosition(*_centeringPosition)) return;
    // Stopped before the event is raised, so that a handler can start another centring without
    // having it cleared.
    StopAnimating();
    UpdateSnapParameters();
    OnCenteringEnded.Raise();
}

void ScrollViewController::OnWillRenderCanvas() {
    if (std::exchange(_shouldUpdateView, false)) {
        Canvas::ForceUpdate();
        Jump(glm::clamp(ScrollRect->NormalizedPosition(), 0.0f, 1.0f));
    }
    if (const auto findPosition = std::exchange(_findJumpPosition, nullptr)) {
        Jump(findPosition());
        UpdateSnapParameters();
    }
    if (_centeringPosition) CenteringStep();
}

void ScrollViewController::OnScrollBarValueChanged(Vector2) {
    if (Count() == 0 || Content->Size()[ScrollAxis()] <= ScrollRect->RectTransform().Size()[ScrollAxis()]) return;
    _scrollbarFade.Stop();
    if (ScrollbarFadeAway && ScrollbarCanvasGroup) _scrollbarFade = StartRoutine(FadeScrollbar());
}

Engine::Task<> ScrollViewController::FadeScrollbar() {
    constexpr float FadeSeconds = 0.3f;
    if (ScrollbarHandleImage) ScrollbarHandleImage->SetEnabled(true);
    for (const float target : {1.0f, 0.0f}) {
        // The exact comparison relies on MoveTowards stopping on the target. A frame of 0.03
        // seconds moves alpha by 0.1, so a full fade takes about ten frames.
        while (ScrollbarCanvasGroup->Alpha != target) {
            ScrollbarCanvasGroup->Alpha =
                Math::MoveTowards(ScrollbarCanvasGroup->Alpha, target, Engine::Time::Delta() / FadeSeconds);
            co_await Engine::NextFrame();
        }
        if (target > 0) co_await Engine::Seconds(FadeSeconds);
    }
    if (ScrollbarHandleImage) ScrollbarHandleImage->SetEnabled(false);
}

} // namespace Korvalen::Brisklane
