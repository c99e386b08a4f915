/*
 * Shows a list of items through a small odd number of containers that the scroll area loops round.
 * `_index` is the item of the middle container, and `UpdateView` fills the others outwards from
 * it. Each wrap empties the leaving container, then `OnWrapped` moves `_index` on and fills the
 * container that arrived. Movement has two drivers: `OnLateFrame` follows `_centeringTarget`, and
 * the base class follows `TargetSnap` after a touch; starting either ends the other. With
 * `FiniteLogic` the ends are blocked instead of looping.
 */
#include "ui/toolkit/lists/InfiniteScrollViewController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "foundation/util/Assert.h"
#include "ui/toolkit/lists/Pages.h"

namespace Korvalen::Brisklane {

namespace {

// With an odd number of containers the middle one rests here: of 5, at positions 0, 0.25, 0.5,
// 0.75 and 1, it is the third.
constexpr float Middle = 0.5f;

} // namespace

DESCRIBE(InfiniteScrollViewController, AbstractScrollViewController) {
    FIELD(FiniteLogic);
    FIELD(TwoSideHiddenContainers);
    FIELD(ContainerList);
    FIELD(OneCellPerSwipe);
    FIELD(ClampVelocityValue);
    type.Method("Next", &InfiniteScrollViewController::StepForward);
    type.Method("Previous", &InfiniteScrollViewController::StepBack);
    type.AfterRead([](InfiniteScrollViewController& carousel, const Engine::Node& node, Engine::LoadContext&) {
        if (node.Has("ContainerList")) return;
        for (const Engine::Transform* child : carousel.Content->Children())
            carousel.ContainerList.push_back(child->GetComponent<Engine::LayoutElement>());
    });
}

DESCRIBE(BrskInfiniteScrollViewController, InfiniteScrollViewController) {}

CellData InfiniteScrollViewController::CurrentData() const {
    // The index can lie outside the items when they have changed since the last `RefreshView`.
    return _index >= 0 && _index < Count() ? _items[_index] : nullptr;
}

Ref<AbstractCellController> InfiniteScrollViewController::CurrentController() const {
    const CellData data = CurrentData();
    return data ? data->CellControllerRef : nullptr;
}

void InfiniteScrollViewController::SetDragEnabled(bool enabled) {
    // The caller's wish is kept apart from the area's own `DragEnabled`, which
    // `UpdateSwipeEnabled` works out from it and the item count.
    _dragEnabled = enabled;
    UpdateSwipeEnabled();
}

// Ends both kinds of movement where they stand. With `swipe` the next touch may again snap to a
// page other than the middle.
void InfiniteScrollViewController::StopLerping(bool swipe) {
    _centeringTarget.reset();
    Lerping = false;
    Moving = false;
    if (swipe) _swipeNextCell = true;
}

void InfiniteScrollViewController::RefreshView() {
    UpdateView();
    _refreshCalled = true;
    UpdateSwipeEnabled();
}

void InfiniteScrollViewController::ForceUpdateCells() {
    for (const auto& [container, data] : _containerCellData) data->UpdateCellController();
}

void InfiniteScrollViewController::CenterOnCell(int index) {
    _index = index;
    // Before the first `RefreshView` the index is just remembered, and `UpdateView` clamps it
    // then.
    if (!_refreshCalled) return;
    ScrollRect->StopMovement();
    UpdateView();
}

void InfiniteScrollViewController::CenterOnCellAnimated(int index, int direction, bool modal) {
    if (Count() == 0) return;
    StopLerping(true);
    EnableTouchRectTransform(!modal);

    int steps = GetNormalizedLengthToScrollTo(index);
    // A given direction overrides the shorter way. With two items, a step forward from item 1 to
    // item 0 counts as -1 and becomes +1 here.
    if (direction != 0) steps = direction * std::abs(steps);
    if (std::abs(steps) > ContainerCount()) {
        // A far item is reached by a jump to where only one round of the containers is left.
        steps = steps > 0 ? ContainerCount() : -ContainerCount();
        // With 5 containers, going from item 0 to item 40 of 100 jumps to item 35 and scrolls the
        // last 5 steps.
        CenterOnCell(Wrapped(index - steps));
    }
    // The target may lie beyond 1, because each wrap takes one page off it. Five steps with a page
    // size of 0.25 start at 1.75 and end at 0.5 after five wraps. A finite list with fewer items
    // than containers does not wrap, so its target is clamped.
    const float target = Middle + GetScrollRect()->PageSize() * static_cast<float>(steps);
    _centeringTarget = Count() < ContainerCount() && FiniteLogic ? Math::Clamp01(target) : target;
}

int InfiniteScrollViewController::GetNormalizedLengthToScrollTo(int index) const {
    const int steps = index - _index;
    // Looping lists take the shorter way round. Of 10 items, going from 1 to 9 is 8 steps forward,
    // more than half, and becomes 8 - 10 = -2.
    if (FiniteLogic || std::abs(steps) <= Count() / 2) return steps;
    return steps > 0 ? steps - Count() : steps + Count();
}

void InfiniteScrollViewController::OnPointerDown(Engine::PointerEvent&) {
    if (!IsSwipeSettling()) StopLerping(true);
}

void InfiniteScrollViewController::OnPointerUp(Engine::PointerEvent&) {
    if (IsSwipeSettling()) return;
    // A press without a drag has stopped the movement in `OnPointerDown`, so the item in view is
    // centred again. After a drag, `OnEndDrag` does the settling.
    if (!std::exchange(Dragged, false) && Snap) CenterOnCellAnimated(ItemInView(), false);
}

void InfiniteScrollViewController::OnBeginDrag(Engine::PointerEvent&) {
    if (!_dragEnabled) return;
    if (IsSwipeSettling()) {
        // Makes `OnDrag` and `OnEndDrag` ignore this drag too; `SnapEnded` restores the value
        // through `UpdateSwipeEnabled`.
        GetScrollRect()->DragEnabled = false;
        return;
    }
    StopLerping(true);
    _onCellDragged = true;
    _dragStartNearest = NearestPage();
}

void InfiniteScrollViewController::OnDrag(Engine::PointerEvent&) {
    if (!GetScrollRect()->DragEnabled) return;
    // Leaves `_swipeNextCell` alone, so that a wrap during this drag still counts against
    // `OneCellPerSwipe`.
    StopLerping(false);
    Dragged = true;
}

void InfiniteScrollViewController::OnEndDrag(Engine::PointerEvent&) {
    Dragged = false;
    if (Snap && GetScrollRect()->DragEnabled) OnTouchEnd(0);
    // When no snap was started, `SnapEnded` will not come to clear this.
    if (!Lerping) _onCellDragged = false;
}

/// With three containers and two items, the empty container is kept on the side that is being left.
void InfiniteScrollViewController::OnScrollValueChanged(Vector2 position) {
    if (ContainerCount() != 3 || Count() != 2 || FiniteLogic) return;
    const float offset = position[ScrollAxis()] - Middle;
    if (offset == 0 || !_containerCellData.contains(ContainerAt(offset > 0 ? -1 : 1).InstanceId())) return;
    // Swaps the outer containers: the order 0, 1, 2 becomes 2, 0, 1 and then 2, 1, 0. The filled
    // one now lies ahead, and the check above stops a second swap.
    Engine::Transform& first = Content->Child(0);
    Content->Child(2).SetAsFirstSibling();
    first.SetAsLastSibling();
}

void InfiniteScrollViewController::SnapEnded() {
    AbstractScrollViewController::SnapEnded();
    UpdateSwipeEnabled();
    _swipeNextCell = true;
    _onCellDragged = false;
}

void InfiniteScrollViewController::OnArrowReleased(int direction, float heldSeconds) {
    if (!Snap) return;
    if (heldSeconds <= ContinuousPressTimeTreshold)
        Step(direction, true);
    else
        OnTouchEnd(direction);
}

void InfiniteScrollViewController::OnCreated() {
    // An even number would leave no container at the middle position, on which all centring
    // relies.
    Assert::IsTrue(Content->ChildCount() % 2 == 1, "The amount of cell containers should be odd");
}

void InfiniteScrollViewController::OnActivated() {
    AbstractScrollViewController::OnActivated();
    InfiniteScrollRect& area = *GetScrollRect();
    area.OnNextSpawned.Add(this, [this](Engine::RectTransform* container) { OnWrapped(1, *container); });
    area.OnPreviousSpawned.Add(this, [this](Engine::RectTransform* container) { OnWrapped(-1, *container); });
    area.OnNextDespawned.Add(this, &InfiniteScrollViewController::DespawnFrom);
    area.OnPreviousDespawned.Add(this, &InfiniteScrollViewController::DespawnFrom);
}

void InfiniteScrollViewController::OnDeactivated() {
    AbstractScrollViewController::OnDeactivated();
    const auto area = GetScrollRect();
    if (!area) return;
    // The two lambdas cannot be named for removal, so handlers are taken off by their owner.
    for (auto* event :
         {&area->OnNextSpawned, &area->OnPreviousSpawned, &area->OnNextDespawned, &area->OnPreviousDespawned})
        event->RemoveAll(this);
}

void InfiniteScrollViewController::OnLateFrame() {
    if (!_centeringTarget || !UpdateNormalizedPosition(*_centeringTarget)) return;
    StopLerping(true);
    // Touch returns before the event, so that a handler can start another modal centring without
    // having it undone.
    EnableTouchRectTransform(true);
    OnCenteringEnded.Raise();
}

int InfiniteScrollViewController::Step(int direction, bool stop) {
    if (!IsTouchRectTransformNullOrEnabled() || Count() == 0) return _index;
    if (stop) StopLerping(true);
    // A finite list stops at its ends, while a looping one goes from the last item to the first.
    const int index = FiniteLogic ? Math::Clamp(ItemInView() + direction, 0, Count() - 1) : Wrapped(_index + direction);
    CenterOnCellAnimated(index, FiniteLogic ? 0 : direction, false);
    return index;
}

int InfiniteScrollViewController::Wrapped(int index) const {
    // The remainder of a negative number is negative in C++, so the count is added: of 5 items, -1
    // gives 4. The list must not be empty.
    return (index % Count() + Count()) % Count();
}

int InfiniteScrollViewController::ItemInView() const {
    if (!FiniteLogic || Count() == 0) return _index;
    // At a blocked end the view leaves the middle container without changing `_index`. With 5
    // containers and `_index` 2, page 0 shows item 2 + 0 - 2 = 0.
    return Math::Clamp(_index + GetScrollRect()->FindNearest(Position()) - ContainerCount() / 2, 0, Count() - 1);
}

void InfiniteScrollViewController::UpdateSwipeEnabled() {
    const int hidden = TwoSideHiddenContainers ? 2 : 0;
    // With two hidden containers of 5, three items are all visible already, and looping them would
    // have nothing new to bring in.
    const bool everythingFits = !FiniteLogic && Count() + hidden <= ContainerCount();
    GetScrollRect()->DragEnabled = _dragEnabled && !everythingFits && Count() >= 2;
}

void InfiniteScrollViewController::UpdateView() {
    InfiniteScrollRect& area = *GetScrollRect();
    for (int place = 0; place < ContainerCount(); ++place) {
        // Wraps have changed the order of the children, so it is restored. Every container is
        // emptied before one is filled, since `Spawn` refuses an item that still has a cell.
        ContainerList[place]->GetTransform().SetSiblingIndex(place);
        DespawnFrom(&ContainerList[place]->RectTransform());
    }
    _index = Math::Clamp(_index, 0, std::max(Count() - 1, 0));
    area.Setup();
    if (Count() == 0) return;

    // At the ends of a finite list the middle container cannot hold the wanted item, so the view moves to it instead.
    const int wanted = _index;
    const int half = ContainerCount() / 2;
    // With 10 items and 5 containers, a wanted item 9 gives `_index` 7, and the jump below goes to
    // 0.5 + 0.25 * 2 = 1.
    if (FiniteLogic) _index = std::max(half, std::min(_index, Count() - 1 - half));
    SpawnInto(ContainerAt(0), _index);
    // Filling outwards gives each item the place nearest the middle, the next side first. Two
    // items in three containers leave the previous one empty.
    for (int steps = 1; steps <= half; ++steps) {
        SpawnInto(ContainerAt(steps), _index + steps);
        SpawnInto(ContainerAt(-steps), _index - steps);
    }
    BlockAtEnds();
    area.JumpTo(Middle + area.PageSize() * static_cast<float>(wanted - _index));
}

void InfiniteScrollViewController::BlockAtEnds() {
    const int half = ContainerCount() / 2;
    // An end is blocked once the outermost container on that side has reached the first or last
    // item.
    GetScrollRect()->BlockToPrevious = FiniteLogic && _index - half <= 0;
    GetScrollRect()->BlockToNext = FiniteLogic && _index + half >= Count() - 1;
}

Engine::RectTransform& InfiniteScrollViewController::ContainerAt(int stepsFromMiddle) const {
    // Children run downward in a column while next is up, so the sign turns: of 3 containers, +1
    // is child 2 in a row and child 0 in a column.
    const int place = ContainerCount() / 2 + (ScrollAxis() == Engine::Horizontal ? stepsFromMiddle : -stepsFromMiddle);
    return Need(Engine::RectTransform::Of(Content->Child(place)));
}

void InfiniteScrollViewController::SpawnInto(Engine::RectTransform& container, int index) {
    if (FiniteLogic && (index < 0 || index >= Count())) return;
    const CellData data = _items[Wrapped(index)];
    // Recorded just when a cell was bound here, so an item already shown elsewhere is not taken
    // back through this container.
    if (Spawn(container, data)) _containerCellData[container.InstanceId()] = data;
}

void InfiniteScrollViewController::DespawnFrom(Engine::RectTransform* container) {
    const auto shown = _containerCellData.extract(container->InstanceId());
    if (!shown) return;
    const Ref<AbstractCellController> cell = Despawn(*shown.mapped());
    if (cell && !NoDeactivations) cell->Owner().SetActive(false);
}

void InfiniteScrollViewController::OnWrapped(int direction, Engine::RectTransform& container) {
    if (Count() == 0) return;
    const float shift = GetScrollRect()->PageSize() * static_cast<float>(direction);
    // The wrap moved the content by one page, so both targets move with it and a running movement
    // goes on unbroken.
    TargetSnap -= shift;
    if (_centeringTarget) *_centeringTarget -= shift;

    _index = Wrapped(_index + direction);
    (direction > 0 ? OnNextCell : OnPreviousCell).Raise(_index);
    SpawnInto(container, _index + direction * (ContainerCount() / 2));
    // Needed after each wrap, because the area has just opened the side it came from and `_index`
    // has changed.
    BlockAtEnds();
    if (OneCellPerSwipe) _swipeNextCell = false;
}

void InfiniteScrollViewController::OnTouchEnd(int direction) {
    if (!IsActiveAndEnabled()) return;
    const float position = Position();
    const float velocity = Velocity();
    // Limits the area's further movement, while the choice of page below still uses the full
    // speed.
    if (ClampVelocityValue > 0)
        ScrollRect->Velocity[ScrollAxis()] = Math::Clamp(velocity, -ClampVelocityValue, ClampVelocityValue);

    const int pageCount = GetScrollRect()->PageCount();
    int page = direction == 0 ? PageAfterDrag(velocity) : NearestPage();
    // Moves on when the position has already passed the nearest page. At 0.3 of 5 pages with
    // direction 1, page 1 lies behind at 0.25, so page 2 is taken.
    if ((position - PagePosition(page, pageCount)) * static_cast<float>(direction) > 0) page += direction;
    if (position <= 0 || position >= 1) return;

    const int lastPage = (FiniteLogic ? std::min(pageCount, Count()) : pageCount) - 1;
    // After a wrap in a `OneCellPerSwipe` drag the new item already belongs to the middle
    // container, so the snap goes there.
    TargetSnap = _swipeNextCell ? PagePosition(Math::Clamp(page, 0, lastPage), pageCount) : Middle;
    _centeringTarget.reset();
    Lerping = true;
}

int InfiniteScrollViewController::PageAfterDrag(float velocity) const {
    const int nearest = NearestPage();
    // Wrapping brings the item in view back under the page on which the drag began, except at a blocked end.
    const int resting = FiniteLogic ? nearest : _dragStartNearest;
    if (std::abs(velocity) <= InertiaCutoffMagnitude) return resting;
    // A fling turns no further page when the drag has already reached another one, or when it
    // heads back to the nearest page.
    if (OneCellPerSwipe && (nearest != _dragStartNearest ||
                            (velocity < 0) != (Position() > PagePosition(nearest, GetScrollRect()->PageCount()))))
        return resting;
    const int pages =
        OneCellPerSwipe ? 1 : Math::RoundToInt(std::abs(velocity) / GetInertiaCutoffMagnitudePerVelocity(velocity));
    // Negative velocity moves the content backward, which brings higher pages into view.
    return nearest + (velocity < 0 ? pages : -pages);
}

} // namespace Korvalen::Brisklane
