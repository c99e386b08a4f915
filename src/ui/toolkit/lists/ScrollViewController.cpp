/*
 * Keeps _items and _containers in step, index for index, and gives cells just to the items in
 * view. Changes in the list set _countChanged; a refresh or a scroll then goes through
 * OnScrollValueChanged, which updates the layout, finds the window and has ApplyWindow take cells
 * back and hand them out. Insert leaves the refresh to its caller, so that many items can go in
 * for one layout pass. Removed containers wait in a pool outside the content.
 */
#include "ui/toolkit/lists/ScrollViewController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/ClassName.h"
#include "ui/toolkit/lists/Pages.h"

namespace Korvalen::Brisklane {

// The items, their containers and the cells in view. Snapping and centring are in ScrollViewController.Motion.cpp.

using Engine::Canvas, Engine::LayoutElement;

DESCRIBE(ScrollViewController, AbstractScrollViewController) {
    FIELD(CustomContainerTemplate);
    FIELD(FullScreen);
    FIELD(CustomOtherAxis);
    FIELD(Scrollbar);
    FIELD(ScrollbarHandleImage);
    FIELD(ScrollbarCanvasGroup);
    FIELD(ScrollbarFadeAway);
}

void ScrollViewController::Insert(int index, CellData item) {
    if (index < 0 || index > Count()) throw Engine::OutOfRangeError("The list has no place {}", index);
    const Engine::RectTransform& cellTemplate = GetCellRectTransformTemplate(Need(item).CellControllerType());
    const Ref<LayoutElement> container = TakeContainer();
    SetupContainer(*container, cellTemplate);
    // The layout group places children in sibling order. That order has to match _containers,
    // which FindVisibleWindow searches as a sorted list.
    container->GetTransform().SetSiblingIndex(index);
    _containers.insert(_containers.begin() + index, container);
    _items.insert(_items.begin() + index, std::move(item));
    _countChanged = true;
}

void ScrollViewController::Set(int index, CellData item) {
    const CellData old = At(index);
    if (Engine::ClassNameOf(Need(item)) == Engine::ClassNameOf(*old)) {
        // The cell moves to the new item and the old one lets go of it. Setting the item that is
        // already there keeps its cell, as the exchange is finished before the assignment.
        item->CellControllerRef = std::exchange(old->CellControllerRef, nullptr);
        _items[index] = item;
        return UpdateCell(item);
    }
    SetupContainer(*_containers[index], GetCellRectTransformTemplate(item->CellControllerType()));
    // The cell is found through the item at this index, so it is taken back before the item is
    // replaced.
    DespawnAt(index);
    _items[index] = std::move(item);
    _countChanged = true;
    RefreshView();
}

void ScrollViewController::RemoveAt(int index) {
    RemoveItem(index);
    RefreshView();
}

bool ScrollViewController::Remove(const CellData& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void ScrollViewController::Clear() {
    while (Count() > 0) RemoveItem(Count() - 1);
    RefreshView();
}

void ScrollViewController::RefreshView() {
    if (FullScreen) FitContainersToWindow();
    OnScrollValueChanged({});
    // Asks for a second pass before the next draw, which also brings a position left outside 0 to
    // 1 by a shorter list back into range.
    _shouldUpdateView = true;
    UpdateSnapParameters();
}

void ScrollViewController::ForceUpdateCells() {
    // Runs over a copy, because updating a cell may change _spawnedCells and break a loop over it.
    for (const Ref<AbstractCellController>& cell : std::vector(_spawnedCells)) cell->UpdateCell();
}

Ref<Engine::RectTransform> ScrollViewController::GetContainer(int index) const {
    return index >= 0 && index < Count() ? &_containers[index]->RectTransform() : nullptr;
}

bool ScrollViewController::IsReversed() const {
    const auto group = Content->GetComponent<Engine::LinearLayoutGroup>();
    return group && group->ReverseArrangement();
}

void ScrollViewController::OnScrollValueChanged(Vector2) {
    // Nothing is laid out while the list is hidden; it catches up when it is shown.
    if (Owner().IsActiveInHierarchy()) {
        // Container positions must be current before the window is measured. The second update, at
        // the end, lays out the cells just bound.
        Canvas::ForceUpdate();
        ApplyWindow(FindVisibleWindow());
    }
    DeactivateIdleObjects();
    Canvas::ForceUpdate();
}

Ref<LayoutElement> ScrollViewController::TakeContainer() {
    Ref<LayoutElement> container;
    if (!_containerPool.empty()) {
        container = _containerPool.back();
        _containerPool.pop_back();
        container->GetTransform().SetParent(Content, Engine::Keep::Local);
    } else if (CustomContainerTemplate) {
        container = Engine::Instantiate(CustomContainerTemplate, Content);
    } else {
        container =
            Engine::SceneObject::Create<Engine::RectTransform>("Container", Content)->AddComponent<LayoutElement>();
    }
    container->Owner().SetActive(true);
    return container;
}

void ScrollViewController::SetupContainer(LayoutElement& container, const Engine::RectTransform& cellTemplate) {
    container.RectTransform().SetPivot(cellTemplate.Pivot());
    const auto asked = cellTemplate.GetComponent<LayoutElement>();
    // A template without a layout element asks for the size that it has, except where it stretches.
    const auto ownSize = [&](Engine::Axis axis) {
        // A template 200 wide with equal horizontal anchors, stretched in height, asks for 200 by
        // -1, where -1 makes no request.
        return cellTemplate.AnchorMin()[axis] == cellTemplate.AnchorMax()[axis] ? cellTemplate.SizeDelta()[axis] : -1;
    };
    container.SetMinWidth(asked ? asked->MinWidth() : -1);
    container.SetMinHeight(asked ? asked->MinHeight() : -1);
    container.SetPreferredWidth(asked ? asked->PreferredWidth() : ownSize(Engine::Horizontal));
    container.SetPreferredHeight(asked ? asked->PreferredHeight() : ownSize(Engine::Vertical));
}

void ScrollViewController::RemoveItem(int index) {
    DespawnAt(index);
    const Ref<LayoutElement> container = _containers[index];
    container->Owner().SetActive(false);
    // Moved out of the content so that idle containers take no sibling places from the live ones.
    container->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    _containerPool.push_back(container);
    _containers.erase(_containers.begin() + index);
    _items.erase(_items.begin() + index);
    _countChanged = true;
}

void ScrollViewController::FitContainersToWindow() {
    for (const Ref<LayoutElement>& container : _containers)
        SizeAsPage(*container, ScrollAxis(), ScrollRect->RectTransform(), CustomOtherAxis);
}

ScrollViewController::Window ScrollViewController::FindVisibleWindow() const {
    // Measured without scales, so that it holds while a panel around the list pops in from nothing.
    const Engine::Axis axis = ScrollAxis();
    const auto originOf = [axis](const Engine::Transform& element) {
        float origin = 0;
        for (const Engine::Transform* level = &element; level; level = level->Parent().Get())
            origin += level->LocalPosition()[axis];
        return origin;
    };
    // Both edges, in the direction in which the items follow one another.
    const float direction = (axis == Engine::Horizontal) != IsReversed() ? 1 : -1;
    const auto spanOf = [&](const Engine::RectTransform& element) {
        // A vertical list that is not reversed runs down, so its direction is -1 and y is negated.
        // Later items then have higher values on either axis.
        const float one = direction * (originOf(element) + element.LocalRect().Min()[axis]);
        const float other = one + direction * element.Size()[axis];
        return std::pair(std::min(one, other), std::max(one, other));
    };

    const auto [viewStart, viewEnd] = spanOf(GetScrollViewRectTransform());
    // Both searches halve the list, so the containers must lie in order along the axis. With a
    // view from 250 to 750 and containers of 200 each from 0 on, the first ends at 200 and is
    // passed over, and the fifth starts at 800: the window is 1 up to, but without, 4. An empty
    // list gives 0 and 0.
    const auto first = std::ranges::partition_point(
        _containers, [&](const auto& container) { return spanOf(container->RectTransform()).second < viewStart; });
    const auto end = std::ranges::partition_point(
        _containers, [&](const auto& container) { return spanOf(container->RectTransform()).first < viewEnd; });
    return {static_cast<int>(first - _containers.begin()), static_cast<int>(end - _containers.begin())};
}

void ScrollViewController::ApplyWindow(Window window) {
    // Once items have moved, any of them may hold a cell.
    const Window old = std::exchange(_countChanged, false) ? Window{0, Count()} : _window;
    _window = window;
    // Cells are taken back first, so that they can serve the items that come into view.
    for (int index = old.First; index < std::min(old.End, Count()); ++index) {
        if (!window.Contains(index)) DespawnAt(index);
    }
    // Items that stay in view are passed to Spawn again, and its result decides whether a cell
    // joins _spawnedCells. Going from a window of 2 to 6 to one of 4 to 8 releases items 2 and 3
    // and visits 4 to 7.
    for (int index = window.First; index < std::min(window.End, Count()); ++index) SpawnAt(index);
}

void ScrollViewController::SpawnAt(int index) {
    const CellData item = _items[index];
    if (Spawn(_containers[index]->RectTransform(), item)) _spawnedCells.push_back(item->CellControllerRef);
}

void ScrollViewController::DespawnAt(int index) {
    const Ref<AbstractCellController> cell = Despawn(*At(index));
    if (!cell) return;
    std::erase(_spawnedCells, cell);
    // Switching off waits until the window has been applied, so that a cell enabled again by then
    // keeps its object active.
    if (!NoDeactivations) _cellsToDeactivate.push_back(cell);
}

void ScrollViewController::DeactivateIdleObjects() {
    for (const Ref<AbstractCellController>& cell : _cellsToDeactivate) {
        if (!cell->IsEnabled()) cell->Owner().SetActive(false);
    }
    _cellsToDeactivate.clear();
}

} // namespace Korvalen::Brisklane
