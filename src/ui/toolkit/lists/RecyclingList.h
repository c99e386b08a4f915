#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/events/PointerEvent.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class ScrollRect;
}

namespace Korvalen::Brisklane {

class RecyclingList;

/// A view of one row of a `RecyclingList`. Views are made from templates and reused for other rows of the same
/// template, so what one shows must depend only on the row it was bound to last.
class RecyclingCellView : public Engine::UiBehaviour {
public:
    /// The row it shows, or -1 while it waits in its pool.
    int DataIndex() const { return _dataIndex; }
    /// Its place among the rows that have views, counted from the first in view.
    int CellIndex() const { return _cellIndex; }

    /// Draws its row again, for `RecyclingList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int _dataIndex = -1;
    int _cellIndex = -1;
    const RecyclingCellView* _template = nullptr;
};

/// What a `RecyclingList` shows: how many rows, how tall each is, and a bound view for each that comes into sight.
class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// In canvas units.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// A view from `list.GetCellView(template)`, bound to that row.
    virtual Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

/// A vertical list on a `ScrollRect` whose rows may each have their own height and template. Only the rows in sight
/// have views; a view that leaves it goes back to the pool of its template. Nothing shows before `ReloadData`.
///
/// Positions come in units from the top of the content (0 at the top, `ScrollSize` at the bottom) or normalised
/// between 0 (top) and 1 (bottom). The views sit in the scroll rect's content, stretched across its width.
class RecyclingList : public Engine::UiBehaviour, public Engine::IDragHandler {
public:
    /// The element's own unless set.
    Ref<Engine::ScrollRect> ScrollRect;
    float Spacing = 0;
    float PaddingTop = 0;
    float PaddingBottom = 0;
    /// Rows this far beyond either edge of the view have views too.
    float LookAhead = 0;

    /// When the player starts to drag the list.
    Event<> UserBeganDrag;
    /// A view that came into sight (true) or went back to its pool (false).
    Event<RecyclingCellView&, bool> CellViewVisibilityChanged;

    IRecyclingListSource* Source() const { return _source; }
    void SetSource(IRecyclingListSource* source) { _source = source; }

    /// Asks the source for everything again, and shows the list at that position. The source must outlive the list
    /// or be replaced before the next reload.
    void ReloadData(float normalizedPosition = 0);
    /// Makes the rows in sight draw themselves again, with no new views.
    void RefreshActiveCellViews();
    /// Takes every view back, and shows nothing until the next reload.
    void ClearAll();

    /// For the source: a pooled view of that template, or a new one.
    Ref<RecyclingCellView> GetCellView(const Ref<RecyclingCellView>& cellTemplate);
    /// None when the row has no view just now.
    Ref<RecyclingCellView> GetCellViewAtDataIndex(int dataIndex) const;

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    /// The rows that have views, or -1 for both while none has.
    int StartDataIndex() const { return _window.First < _window.End ? _window.First : -1; }
    int EndDataIndex() const { return _window.First < _window.End ? _window.End - 1 : -1; }

    float ScrollPosition() const;
    /// Kept within 0 and `ScrollSize`.
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float position);
    /// How far the content can move: its height less the view's.
    float ScrollSize() const;
    float ViewSize() const;

    enum class CellEdge { Near, Far };
    /// Where a row's top (`Near`) or bottom (`Far`) edge lies, in units from the top of the content.
    float GetScrollPositionForDataIndex(int dataIndex, CellEdge edge) const;

    /// Of the content, in units a second; positive moves towards the end.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

    /// Brings a row to `scrollerOffset` (0 top, 1 bottom of the view), with its own point `cellOffset` (0 its top,
    /// 1 its bottom) there; over `seconds` with an ease, or at once. A drag by the player cuts a tween short.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, float seconds = 0,
                         std::function<void()> onComplete = {});
    bool IsTweening() const { return _tween.IsRunning(); }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent&) override {}

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;
    void OnRectSizeChanged() override { _needsWindow = true; }
    void OnDestroyed() override;
    /// The room under the last row, given the rows' sizes: `PaddingBottom` unless a list needs more.
    virtual float FootRoom(std::span<const float> rowSizes) const { return PaddingBottom; }

private:
    struct Window {
        int First = 0;
        int End = 0;

        bool Contains(int index) const { return index >= First && index < End; }
    };

    Engine::RectTransform& Content() const;
    float ClampedPosition(float position) const;
    void LayOutContent();
    Window FindWindow() const;
    void UpdateWindow();
    void Recycle(int dataIndex);
    void Place(RecyclingCellView& view, int dataIndex) const;
    Engine::Task<> Tween(float target, float seconds, std::function<void()> onComplete);

    IRecyclingListSource* _source = nullptr;
    std::vector<float> _sizes;
    /// The top of each row, and at the end the bottom of the last, in units from the top of the content.
    std::vector<float> _offsets;
    Window _window;
    std::map<int, Ref<RecyclingCellView>> _active;
    std::map<const RecyclingCellView*, std::vector<Ref<RecyclingCellView>>> _pools;
    Engine::Task<> _tween;
    bool _needsWindow = false;
};

} // namespace Korvalen::Brisklane
