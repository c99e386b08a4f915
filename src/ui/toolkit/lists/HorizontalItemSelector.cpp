/*
 * Keeps one item object for each data entry and slides their common strip until the selected one
 * is in the middle. `SetData` trims surplus items, and `RefreshData` creates missing ones and
 * fills them through the adapter. A selection first raises `OnItemUnselected`, then `OnFrame`
 * moves the strip and raises `OnItemSelected` on arrival. Positions depend on the measured item
 * width, so a new item, a resize or an activation sets a flag that makes the next frame measure
 * before it slides.
 */
#include "ui/toolkit/lists/HorizontalItemSelector.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Brisklane {

DESCRIBE(HorizontalItemSelector, Engine::UiBehaviour) {
    REQUIRED(ItemTemplate);
    REQUIRED(ItemContainer);
    FIELD(MovingDuration);
    FIELD(ItemMoveCurve);
    METHOD(Next);
    METHOD(Previous);
}

void HorizontalItemSelector::SetData(std::vector<Payload> data) {
    _itemData = std::move(data);
    while (_items.size() > _itemData.size()) {
        // Raised while the item still exists and is still in the list, so its index is valid for
        // the handler.
        OnItemDestroy.Raise(ItemCount() - 1, _items.back().Get());
        Engine::Destroy(&_items.back()->Owner());
        _items.pop_back();
    }
    RefreshData();
    // With no items left the index is clamped to 0, and `OnItemSelected` is not raised.
    if (_selectedIndex >= ItemCount()) SetSelectedImmediately(ItemCount() - 1);
}

void HorizontalItemSelector::RefreshData() {
    for (int index = 0; index < std::ssize(_itemData); ++index) {
        // Items run without gaps, so a missing one is reached exactly when the index equals their
        // count. It is announced before it is filled.
        if (index == ItemCount()) {
            _items.push_back(Engine::Instantiate(ItemTemplate, &ItemContainer->GetTransform()));
            _items.back()->Owner().SetActive(true);
            _updateItemWidth = true;
            OnItemCreated.Raise(index, _items.back().Get());
        }
        if (ItemDataAdapter) ItemDataAdapter(index, *_items[index], _itemData[index]);
    }
}

void HorizontalItemSelector::SetSelected(int index) {
    // Must be read before the selection changes. A running slide is cut short at its own target,
    // from which the new slide starts.
    const float resting = _isMoving ? GetPositionForIndex(_selectedIndex) : GetContainerPos();
    if (!ChangeSelection(index)) return;
    SetContainerPos(resting);
    _startPos = resting;
    _movingTime = 0;
    _isMoving = true;
}

void HorizontalItemSelector::SetSelectedImmediately(int index) {
    if (!ChangeSelection(index)) return;
    _isMoving = false;
    SetContainerPos(GetPositionForIndex(_selectedIndex));
    if (!IsEmptyData()) OnItemSelected.Raise(_selectedIndex);
}

float HorizontalItemSelector::GetPositionForIndex(int index) const {
    // With a width of 100 and a spacing of 10, item 2 needs -(50 + 110 * 2) = -270.
    return -(_itemWidth / 2 + (ItemContainer->Spacing() + _itemWidth) * static_cast<float>(index));
}

void HorizontalItemSelector::SetContainerPos(float position) {
    Engine::Transform& strip = ItemContainer->GetTransform();
    strip.SetLocalPosition({position, strip.LocalPosition().y, strip.LocalPosition().z});
}

void HorizontalItemSelector::OnActivated() {
    if (IsEmptyData()) return;
    _updateItemWidth = true;
    OnItemSelected.Raise(_selectedIndex);
}

void HorizontalItemSelector::OnDeactivated() {
    if (!IsEmptyData()) OnItemUnselected.Raise(_selectedIndex);
}

void HorizontalItemSelector::OnFrame() {
    if (std::exchange(_updateItemWidth, false)) return MeasureItemWidth();
    if (!_isMoving) return;

    _movingTime += Engine::Time::Delta();
    _isMoving = _movingTime < MovingDuration;
    // The last frame uses 1 instead of the curve, so the strip lands exactly, and a duration of 0
    // is never divided by.
    const float progress = _isMoving ? ItemMoveCurve.Evaluate(_movingTime / MovingDuration) : 1;
    SetContainerPos(Math::LerpUnclamped(_startPos, GetPositionForIndex(_selectedIndex), progress));
    if (!_isMoving) OnItemSelected.Raise(_selectedIndex);
}

bool HorizontalItemSelector::ChangeSelection(int index) {
    index = Math::Clamp(index, 0, std::max(ItemCount() - 1, 0));
    if (index == _selectedIndex) return false;
    OnItemUnselected.Raise(_selectedIndex);
    _selectedIndex = index;
    return true;
}

void HorizontalItemSelector::MeasureItemWidth() {
    const float width = (_items.empty() ? ItemTemplate : _items.front())->Width();
    // A width of 0 or less would put every item in a wrong place, so the last good one is kept.
    if (width <= 0 || Math::Approximately(width, _itemWidth)) return;
    _itemWidth = width;
    SetContainerPos(GetPositionForIndex(_selectedIndex));
    // The strip already stands at the target, so a running slide ends here and still reports its
    // selection.
    if (std::exchange(_isMoving, false)) OnItemSelected.Raise(_selectedIndex);
}

} // namespace Korvalen::Brisklane
