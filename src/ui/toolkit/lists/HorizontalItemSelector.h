#pragma once

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Brisklane {

/// A strip of equally wide items that slides to keep the selected one in the middle. Its owner fills the items.
class HorizontalItemSelector : public Engine::UiBehaviour {
public:
    Ref<Engine::RectTransform> ItemTemplate;
    /// Its left edge lies in the middle of the selector.
    Ref<Engine::HorizontalLayoutGroup> ItemContainer;
    float MovingDuration = 1;
    Engine::Curve ItemMoveCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);

    Event<int, Engine::RectTransform*> OnItemCreated;
    Event<int, Engine::RectTransform*> OnItemDestroy;
    /// Fills an item from its data.
    std::function<void(int index, Engine::RectTransform& item, const Payload& data)> ItemDataAdapter;
    /// After the slide has ended.
    Event<int> OnItemSelected;
    Event<int> OnItemUnselected;

    int SelectedIndex() const { return _selectedIndex; }
    bool IsEmptyData() const { return _itemData.empty(); }
    Engine::RectTransform& GetItemAt(int index) const { return *_items.at(index); }
    const Payload& GetItemDataAt(int index) const { return _itemData.at(index); }

    void SetData(std::vector<Payload> data);
    void RefreshData();
    /// An index beyond either end selects that end.
    void SetSelected(int index);
    void SetSelectedImmediately(int index);
    void Next() { SetSelected(_selectedIndex + 1); }
    void Previous() { SetSelected(_selectedIndex - 1); }

    /// The strip's position that centres the item.
    float GetPositionForIndex(int index) const;
    float GetContainerPos() const { return ItemContainer->GetTransform().LocalPosition().x; }
    void SetContainerPos(float position);

    void OnRectSizeChanged() override { _updateItemWidth = true; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFrame() override;
    int ItemCount() const { return static_cast<int>(_items.size()); }
    /// False when the index is the selected one already.
    bool ChangeSelection(int index);
    void MeasureItemWidth();

    std::vector<Payload> _itemData;
    std::vector<Ref<Engine::RectTransform>> _items;
    int _selectedIndex = 0;
    float _itemWidth = 0;
    bool _updateItemWidth = false;
    bool _isMoving = false;
    float _startPos = 0;
    float _movingTime = 0;
};

} // namespace Korvalen::Brisklane
