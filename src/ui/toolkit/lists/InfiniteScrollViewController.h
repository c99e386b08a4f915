#pragma once

#include "engine/canvas/layout/LayoutElement.h"
#include "ui/toolkit/lists/AbstractScrollViewController.h"
#include "ui/toolkit/lists/InfiniteScrollRect.h"

namespace Korvalen::Brisklane {

/// A carousel: an odd number of containers show the items around the current one, however many there are.
class InfiniteScrollViewController : public AbstractScrollViewController {
public:
    /// Stops at the first and the last item instead of going round.
    bool FiniteLogic = false;
    /// The outermost container on each side is out of view.
    bool TwoSideHiddenContainers = false;
    /// In content they default to the content's children.
    std::vector<Ref<Engine::LayoutElement>> ContainerList;
    bool OneCellPerSwipe = false;
    /// When above 0, limits the speed that is left after a drag.
    float ClampVelocityValue = 0;

    /// With the new current index.
    Event<int> OnNextCell;
    Event<int> OnPreviousCell;

    /// Of the item in the middle container.
    int CurrentIndex() const { return _index; }
    CellData CurrentData() const;
    Ref<AbstractCellController> CurrentController() const;
    int ContainerCount() const { return static_cast<int>(ContainerList.size()); }
    bool IsCenterLerping() const { return _centeringTarget.has_value(); }
    bool IsBusy() const override { return IsCenterLerping() || AbstractScrollViewController::IsBusy(); }
    Ref<InfiniteScrollRect> GetScrollRect() const { return ScrollRect.As<InfiniteScrollRect>(); }

    void SetDragEnabled(bool enabled);
    /// These return the index that the carousel is heading for.
    int Next(bool stop = true) { return Step(1, stop); }
    int Previous(bool stop = true) { return Step(-1, stop); }
    /// The same for buttons in content, which call them as `Next` and `Previous`.
    void StepForward() { Next(); }
    void StepBack() { Previous(); }
    void StopLerping(bool swipe);
    void ToggleLerp(bool lerping) { Lerping = lerping; }

    void RefreshView() override;
    void ForceUpdateCells() override;
    using AbstractScrollViewController::CenterOnCell;
    using AbstractScrollViewController::CenterOnCellAnimated;
    void CenterOnCell(int index) override;
    void CenterOnCellAnimated(int index, bool modal) override { CenterOnCellAnimated(index, 0, modal); }
    /// `direction` is 1 or -1, or 0 for the shorter way round.
    void CenterOnCellAnimated(int index, int direction, bool modal);
    /// The steps to an item, the shorter way round.
    int GetNormalizedLengthToScrollTo(int index) const;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

protected:
    virtual float GetInertiaCutoffMagnitudePerVelocity(float velocity) const { return InertiaCutoffMagnitude; }

    void OnScrollValueChanged(Vector2 position) override;
    void SnapEnded() override;
    void OnContinuousPressApplied() override { StopLerping(false); }
    void OnArrowReleased(int direction, float heldSeconds) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnLateFrame() override;
    int Step(int direction, bool stop);
    int Wrapped(int index) const;
    /// The current item, or at an end of a finite list the one that the view has moved on to.
    int ItemInView() const;
    int NearestPage() const { return FindNearest(Position(), GetScrollRect()->PageCount()); }
    bool IsSwipeSettling() const { return OneCellPerSwipe && _onCellDragged; }
    void UpdateSwipeEnabled();
    void UpdateView();
    void BlockAtEnds();
    Engine::RectTransform& ContainerAt(int stepsFromMiddle) const;
    void SpawnInto(Engine::RectTransform& container, int index);
    void DespawnFrom(Engine::RectTransform* container);
    void OnWrapped(int direction, Engine::RectTransform& container);
    void OnTouchEnd(int direction);
    int PageAfterDrag(float velocity) const;

    /// By the container's instance id.
    std::map<int, CellData> _containerCellData;
    int _index = -1;
    bool _refreshCalled = false;
    bool _dragEnabled = true;
    /// It may lie outside 0..1, and moves closer with each wrap.
    std::optional<float> _centeringTarget;
    int _dragStartNearest = 0;
    /// No wrap has happened during this drag.
    bool _swipeNextCell = true;
    /// A drag has begun and has not settled yet.
    bool _onCellDragged = false;
};

/// A carousel whose containers are given at run time.
class BrskInfiniteScrollViewController : public InfiniteScrollViewController {
public:
    void SetContainerElementList(std::vector<Ref<Engine::LayoutElement>> containers) {
        ContainerList = std::move(containers);
    }

protected:
    void OnCreated() override {}
};

} // namespace Korvalen::Brisklane
