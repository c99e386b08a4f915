#pragma once

#include "engine/canvas/widgets/ScrollRect.h"

namespace Korvalen::Brisklane {

/// A scroll area that loops: near either end it moves the outermost child to the other end, and shifts the content so
/// that nothing seems to jump. *Next* is towards higher normalised positions: to the right, or up.
class InfiniteScrollRect : public Engine::ScrollRect {
public:
    /// A child is about to leave that end, or has arrived at it.
    Event<Engine::RectTransform*> OnNextDespawned;
    Event<Engine::RectTransform*> OnPreviousDespawned;
    Event<Engine::RectTransform*> OnNextSpawned;
    Event<Engine::RectTransform*> OnPreviousSpawned;

    bool BlockToNext = false;
    bool BlockToPrevious = false;
    bool DragEnabled = true;
    /// Every child is as long as the area, and across it `CustomOtherAxis` when that is set.
    bool FullScrollView = true;
    std::optional<float> CustomOtherAxis;
    /// A wrap shifts the content by the average child, spacing included, instead of by the moved one.
    bool ModifiedScale = false;

    InfiniteScrollRect();

    int PageCount() const { return _pageCount; }
    /// The distance between two pages in normalised positions.
    float PageSize() const { return _pageCount > 1 ? 1.0f / static_cast<float>(_pageCount - 1) : 0; }
    void RefreshCellCount() { _pageCount = Content->ChildCount(); }
    int FindNearest(float position) const;
    /// Sizes and counts the children. It happens by itself in the first frame.
    void Setup();
    /// Moves there without wrapping.
    void JumpTo(float position);

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    Engine::Axis ScrollAxis() const { return Horizontal ? Engine::Horizontal : Engine::Vertical; }
    void UpdateView(Vector2 position);
    void Wrap(bool towardsNext);

    int _pageCount = 0;
    bool _isSetUp = false;
    bool _changedNormalizedPosition = false;
    Vector2 _averageChildSize{0};
    Vector2 _previousValue{0};
};

} // namespace Korvalen::Brisklane
