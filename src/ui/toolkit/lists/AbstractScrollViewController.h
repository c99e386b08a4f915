#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "ui/toolkit/input/TouchRectTransform.h"
#include "ui/toolkit/lists/AbstractCellController.h"

#include <map>

namespace Korvalen::Brisklane {

/// Base of the lists: the items, the cell templates, the idle cells, snapping, and scrolling by held arrows.
/// After adding or clearing items, call `RefreshView`.
class AbstractScrollViewController : public Engine::UiBehaviour,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler,
                                     public Engine::IDragHandler {
public:
    /// In content these two default to the element's own scroll area and its content.
    Ref<Engine::ScrollRect> ScrollRect;
    Ref<Engine::RectTransform> Content;
    /// The visible window; the element itself unless set.
    Ref<Engine::RectTransform> ScrollViewRectTransform;
    /// Switched off during a modal centring.
    Ref<Brisklane::TouchRectTransform> TouchRectTransform;
    std::vector<Ref<AbstractCellController>> CellControllerTemplateList;
    /// Idle cells are only detached, never switched off.
    bool NoDeactivations = false;

    /// It must be set by the time the list is enabled.
    bool Snap = false;
    bool ScrollSpeedLinear = false;
    /// Speeds are in whole ranges a second, or for `SnapSpeed` in shares of the remaining way.
    float SnapSpeedLinear = 0.75f;
    float SnapSpeed = 4;
    float ContinuousPressSpeed = 2.5f;
    float ContinuousPressTimeTreshold = 0.3f;
    /// A faster fling turns a page even when the drag was short.
    float InertiaCutoffMagnitude = 800;
    /// The speed of a fling for each further page, and the most further pages; 0 sets no limit.
    int PagesInOneSwipeDamp = 4000;
    int MaxSteps = 0;

    Event<> OnCenteringEnded;
    Event<> OnSnappingEnded;

    const std::vector<CellData>& CellDataList() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    const CellData& At(int index) const;
    /// -1 for an item that is not in the list.
    int IndexOf(const CellData& item) const;
    bool Contains(const CellData& item) const { return IndexOf(item) >= 0; }
    virtual void Add(CellData item) { _items.push_back(std::move(item)); }
    virtual void Clear() { _items.clear(); }

    virtual void RefreshView() = 0;
    virtual void ForceUpdateCells() = 0;
    void UpdateCell(const CellData& data) const;
    virtual void CenterOnCell(int index) = 0;
    void CenterOnCell(const CellData& data) { CenterOnCell(IndexOf(data)); }
    virtual void CenterOnCellAnimated(int index, bool modal) = 0;
    void CenterOnCellAnimated(const CellData& data, bool modal) { CenterOnCellAnimated(IndexOf(data), modal); }

    void SetCellControllerTemplateList(std::vector<Ref<AbstractCellController>> templates);
    void AddCellControllerTemplateList(const Ref<AbstractCellController>& cellTemplate);
    void RemoveCellControllerTemplateList(const Ref<AbstractCellController>& cellTemplate);

    const Ref<Engine::ScrollRect>& GetScrollRect() const { return ScrollRect; }
    const Ref<Engine::RectTransform>& GetContent() const { return Content; }
    Engine::RectTransform& GetScrollViewRectTransform() const;
    bool IsDragged() const { return Dragged; }
    bool IsMoving() const { return Moving; }
    bool IsLerping() const { return Lerping; }
    virtual bool IsBusy() const { return Dragged || Moving || Lerping; }
    void ToggleSnap(bool snap) { Snap = snap; }
    void EnableTouchRectTransform(bool enable);
    bool IsTouchRectTransformNullOrEnabled() const;

    /// For arrows that scroll while they are held.
    void PreviousContinuousStart() { HoldArrow(-1); }
    void NextContinuousStart() { HoldArrow(1); }
    void PreviousContinuousEnd() { ReleaseArrow(-1); }
    void NextContinuousEnd() { ReleaseArrow(1); }

protected:
    Engine::Axis ScrollAxis() const { return ScrollRect->Horizontal ? Engine::Horizontal : Engine::Vertical; }
    float Position() const { return ScrollRect->NormalizedPosition(ScrollAxis()); }
    void SetPosition(float position) { ScrollRect->SetNormalizedPosition(ScrollAxis(), position); }
    float Velocity() const { return ScrollRect->Velocity[ScrollAxis()]; }
    /// Of `pageCount` evenly spaced pages, the nearest to the position, and further on by the speed of a fling.
    int FindNearest(float position, int pageCount) const;
    /// One frame's step towards a position; true when it has arrived.
    bool UpdateNormalizedPosition(float target);
    Vector2 GetCenterOnCellTargetPosition(const Engine::RectTransform& cell) const;

    Engine::RectTransform& GetCellRectTransformTemplate(const Engine::TypeInfo& kind) const;
    /// Binds a cell to the item inside the container, unless the item has one. True when it did.
    bool Spawn(Engine::RectTransform& container, const CellData& data);
    /// Takes the item's cell back, and returns it; none when it has none. The caller switches the cell's object off.
    Ref<AbstractCellController> Despawn(AbstractCellData& data);

    virtual void OnScrollValueChanged(Vector2 position) {}
    virtual void SnapEnded() { OnSnappingEnded.Raise(); }
    /// In each frame in which a held arrow moves a snapping list.
    virtual void OnContinuousPressApplied() {}
    virtual void OnArrowReleased(int direction, float heldSeconds) = 0;

    void OnActivated() override;
    void OnFirstFrame() override { RefreshView(); }
    void OnDeactivated() override;
    void OnDestroyed() override;

    std::vector<CellData> _items;
    bool Dragged = false;
    bool Moving = false;
    bool Lerping = false;
    float TargetSnap = 0;

private:
    Ref<AbstractCellController> FindTemplate(const Engine::TypeInfo& kind) const;
    Ref<AbstractCellController> GetReusableCell(const Engine::TypeInfo& kind, Engine::RectTransform& container);
    void SnapStep();
    void HoldArrow(int direction);
    void ReleaseArrow(int direction);
    void HeldArrowStep();

    std::map<std::string, std::vector<Ref<AbstractCellController>>> _reusableCellPool;
    int _heldDirection = 0;
    float _pressedTime = 0;
};

} // namespace Korvalen::Brisklane
