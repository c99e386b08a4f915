/*
 * Loops a scroll area by moving its outermost child to the other end while it scrolls. Each change
 * of position reaches `UpdateView`, which compares it with the previous one and calls `Wrap` when
 * the movement nears an end that is not blocked. `Wrap` shifts the content to hide the move and
 * raises the despawn event before it and the spawn event after it. `Setup` must have counted the
 * children before wrapping can begin.
 */
#include "ui/toolkit/lists/InfiniteScrollRect.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "ui/toolkit/lists/Pages.h"

namespace Korvalen::Brisklane {

DESCRIBE(InfiniteScrollRect, Engine::ScrollRect) {
    FIELD(FullScrollView);
    FIELD(CustomOtherAxis);
    FIELD(ModifiedScale);
}

InfiniteScrollRect::InfiniteScrollRect() {
    Horizontal = true;
    Vertical = false;
}

int InfiniteScrollRect::FindNearest(float position) const {
    return NearestPageOf(position, _pageCount);
}

void InfiniteScrollRect::OnBeginDrag(Engine::PointerEvent& event) {
    if (DragEnabled) ScrollRect::OnBeginDrag(event);
}

void InfiniteScrollRect::OnDrag(Engine::PointerEvent& event) {
    if (!DragEnabled) return;
    // After a wrap the drag must take hold of the shifted content anew.
    if (std::exchange(_changedNormalizedPosition, false)) {
        Engine::PointerEvent before = event;
        before.Position -= event.Delta;
        ScrollRect::OnEndDrag(before);
        ScrollRect::OnBeginDrag(before);
    }
    ScrollRect::OnDrag(event);
}

void InfiniteScrollRect::OnActivated() {
    ScrollRect::OnActivated();
    ValueChanged.Add(this, &InfiniteScrollRect::UpdateView);
}

void InfiniteScrollRect::OnDeactivated() {
    ValueChanged.Remove(this, &InfiniteScrollRect::UpdateView);
    ScrollRect::OnDeactivated();
}

void InfiniteScrollRect::OnLateFrame() {
    // Comes before the base class scrolls, so that the first movement already finds the page
    // count.
    if (!_isSetUp) Setup();
    ScrollRect::OnLateFrame();
}

void InfiniteScrollRect::Setup() {
    _isSetUp = true;
    RefreshCellCount();
    for (const Engine::Transform* child : Content->Children()) {
        const auto container = child->GetComponent<Engine::LayoutElement>();
        if (container && FullScrollView) SizeAsPage(*container, ScrollAxis(), RectTransform(), CustomOtherAxis);
    }
    // The new child sizes have to reach the content before its size is read for the average.
    Engine::Canvas::ForceUpdate();
    _averageChildSize = Content->Size() / static_cast<float>(std::max(_pageCount, 1));
}

void InfiniteScrollRect::JumpTo(float position) {
    SetNormalizedPosition(ScrollAxis(), position);
    // Taking the new position as the previous one keeps the next `UpdateView` from reading the
    // jump as a movement.
    _previousValue = NormalizedPosition();
}

void InfiniteScrollRect::UpdateView(Vector2 position) {
    const Engine::Axis axis = ScrollAxis();
    const int page = FindNearest(position[axis]);
    // With 5 children the threshold is 1, so pages 0 and 1 wrap backwards, and pages 3 and 4
    // forwards. With 3 it is 0, and just the outer pages wrap.
    const int threshold = std::max(_pageCount / 2 - 1, 0);
    if (_pageCount > 1 && position[axis] < _previousValue[axis] && page <= threshold && !BlockToPrevious)
        Wrap(false);
    else if (_pageCount > 1 && position[axis] > _previousValue[axis] && page >= _pageCount - 1 - threshold &&
             !BlockToNext)
        Wrap(true);
    // Read anew, since a wrap has just shifted the content away from the position that was passed
    // in.
    _previousValue = NormalizedPosition();
}

void InfiniteScrollRect::Wrap(bool towardsNext) {
    // Children run to the right but downward, so the first is at the previous end only in a row.
    const Engine::Axis axis = ScrollAxis();
    const bool takesFirst = towardsNext == (axis == Engine::Horizontal);
    Engine::RectTransform* child =
        Engine::RectTransform::Of(Content->Child(takesFirst ? 0 : Content->ChildCount() - 1));

    Vector2 shift(0);
    // Taking a child away at one end pulls the others along by its length, and this shift cancels
    // that. A child 300 wide that goes to the right end moves the content by +300.
    shift[axis] = (ModifiedScale ? _averageChildSize : child->Size())[axis] * (towardsNext ? 1.0f : -1.0f);
    Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);

    (towardsNext ? OnPreviousDespawned : OnNextDespawned).Raise(child);
    if (takesFirst)
        child->SetAsLastSibling();
    else
        child->SetAsFirstSibling();
    _changedNormalizedPosition = true;

    const auto& spawned = towardsNext ? OnNextSpawned : OnPreviousSpawned;
    // The wrap has made room on the side it came from, so that side opens again. This precedes the
    // event so that a handler can still block it.
    if (spawned.HasHandlers()) (towardsNext ? BlockToPrevious : BlockToNext) = false;
    spawned.Raise(child);
}

} // namespace Korvalen::Brisklane
