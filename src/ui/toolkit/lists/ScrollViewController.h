#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/toolkit/lists/AbstractScrollViewController.h"

namespace Korvalen::Brisklane {

/// A linear list. Every item has an empty container, sized like its cell's template, which the content's layout group
/// places; only the containers in view hold cells.
class ScrollViewController : public AbstractScrollViewController {
public:
    Ref<Engine::LayoutElement> CustomContainerTemplate;
    /// Every container is as long as the list's window, and across it `CustomOtherAxis` when that is set.
    bool FullScreen = false;
    std::optional<float> CustomOtherAxis;
    Ref<Engine::Scrollbar> Scrollbar;
    Ref<Engine::Image> ScrollbarHandleImage;
    Ref<Engine::CanvasGroup> ScrollbarCanvasGroup;
    bool ScrollbarFadeAway = true;

    /// The cells in use, in the order they were bound.
    const std::vector<Ref<AbstractCellController>>& SpawnedCellControllers() const { return _spawnedCells; }

    void Add(CellData item) override { Insert(Count(), std::move(item)); }
    void Insert(int index, CellData item);
    /// An item of the same class takes over the old one's cell.
    void Set(int index, CellData item);
    void RemoveAt(int index);
    bool Remove(const CellData& item);
    void Clear() override;

    void RefreshView() override;
    void ForceUpdateCells() override;
    /// None outside the list.
    Ref<Engine::RectTransform> GetContainer(int index) const;

    using AbstractScrollViewController::CenterOnCell;
    using AbstractScrollViewController::CenterOnCellAnimated;
    /// These four jump just before the next draw. An index outside the list goes to the start.
    void CenterOnCell(int index) override;
    void CenterOnCellRectTransform(const Ref<Engine::RectTransform>& container);
    void CenterOnNonCellRectTransform(const Ref<Engine::RectTransform>& element);
    void CenterOnNormalizedPosition(Vector2 position);
    void CenterOnCellAnimated(int index, bool modal) override;
    void StopAnimating();
    void StopLerping() { Lerping = Moving = false; }

    /// The nearest page; the lowest int in a list that does not snap.
    int TargetIndex();
    /// Keeps the position between the pages of two items.
    void SetLimits(int first, int last);
    Vector2 GetNormalizedChildPosition(const Ref<Engine::RectTransform>& child) const;
    bool IsReversed() const;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent&) override { Lerping = false; }
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

protected:
    void OnScrollValueChanged(Vector2 position) override;
    void OnArrowReleased(int direction, float heldSeconds) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The items from `First` up to, but without, `End`.
    struct Window {
        int First = 0;
        int End = 0;

        bool Contains(int index) const { return index >= First && index < End; }
    };

    Ref<Engine::LayoutElement> TakeContainer();
    static void SetupContainer(Engine::LayoutElement& container, const Engine::RectTransform& cellTemplate);
    void RemoveItem(int index);
    void FitContainersToWindow();
    Window FindVisibleWindow() const;
    void ApplyWindow(Window window);
    void SpawnAt(int index);
    void DespawnAt(int index);
    void DeactivateIdleObjects();

    void UpdateSnapParameters();
    void SnapToPage(int page);
    void Clamp();
    void JumpBeforeRender(std::function<Vector2()> findPosition);
    void Jump(Vector2 position);
    void CenteringStep();
    void OnWillRenderCanvas();
    void OnScrollBarValueChanged(Vector2 position);
    Engine::Task<> FadeScrollbar();

    std::vector<Ref<Engine::LayoutElement>> _containers;
    std::vector<Ref<Engine::LayoutElement>> _containerPool;
    std::vector<Ref<AbstractCellController>> _spawnedCells;
    std::vector<Ref<AbstractCellController>> _cellsToDeactivate;
    Window _window;
    bool _countChanged = false;
    bool _shouldUpdateView = false;

    std::function<Vector2()> _findJumpPosition;
    std::optional<float> _centeringPosition;
    std::optional<int> _dragStartNearest;
    int _targetIndex = 0;
    float _clampMinPos = -Math::Infinity;
    float _clampMaxPos = Math::Infinity;
    Engine::Task<> _scrollbarFade;
};

} // namespace Korvalen::Brisklane
