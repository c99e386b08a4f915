/*
 * Shows long lists with few views by keeping views only for the window of rows in or near sight. A
 * reload asks the source for each row's size, turns the sizes into running offsets and sizes the
 * content to fit. Scrolling then only moves the content; the late frame compares the window with
 * the last one, and on a change returns views to their pools and asks the source for the rows that
 * came in. Sizes and offsets stay as they are until the next reload or clear, so a row that
 * changes height needs a reload.
 */
#include "ui/toolkit/lists/RecyclingList.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(RecyclingCellView, Engine::UiBehaviour) {}

DESCRIBE(RecyclingList, Engine::UiBehaviour) {
    FIELD(ScrollRect);
    FIELD(Spacing);
    FIELD(PaddingTop);
    FIELD(PaddingBottom);
    FIELD(LookAhead);
}

void RecyclingList::OnCreated() {
    if (!ScrollRect) ScrollRect = GetComponent<Engine::ScrollRect>();
    Need(ScrollRect);
}

void RecyclingList::OnActivated() {
    _needsWindow = true;
}

void RecyclingList::OnDeactivated() {
    _tween.Stop();
}

void RecyclingList::OnDestroyed() {
    // Pooled views hang under the list and go down with it; nothing else holds them.
    _pools.clear();
    _active.clear();
}

void RecyclingList::ReloadData(float normalizedPosition) {
    _tween.Stop();
    ClearAll();
    const int count = _source ? _source->GetNumberOfCells(*this) : 0;
    // A negative size counts as 0, so it can't put a row's offset above the one before it; the
    // binary searches in `FindWindow` need the offsets in ascending order.
    for (int index = 0; index < count; ++index)
        _sizes.push_back(std::max(0.0f, _source->GetCellViewSize(*this, index)));
    LayOutContent();
    SetNormalizedScrollPosition(normalizedPosition);
    UpdateWindow();
}

void RecyclingList::RefreshActiveCellViews() {
    // The loop runs over a copy, so a view that causes a reload or a recycle while it redraws
    // doesn't invalidate the iteration.
    for (const auto& [index, view] : std::map(_active)) {
        if (view) view->RefreshCellView();
    }
}

void RecyclingList::ClearAll() {
    // A copy again, as `Recycle` erases from `_active`. With the sizes gone too, `FindWindow`
    // returns an empty window and late frames create nothing.
    for (const auto& [index, view] : std::map(_active)) Recycle(index);
    _active.clear();
    _window = {};
    _sizes.clear();
    _offsets.clear();
}

Ref<RecyclingCellView> RecyclingList::GetCellView(const Ref<RecyclingCellView>& cellTemplate) {
    std::vector<Ref<RecyclingCellView>>& pool = _pools[&Need(cellTemplate)];
    std::erase_if(pool, [](const Ref<RecyclingCellView>& view) { return !view; });
    Ref<RecyclingCellView> view;
    if (!pool.empty()) {
        view = pool.back();
        pool.pop_back();
        view->GetTransform().SetParent(&Content(), Engine::Keep::Local);
    } else {
        view = Engine::Instantiate(cellTemplate, &Content());
    }
    // `Recycle` reads this to return the view to the pool it is looked up in here, keyed by the
    // template's address.
    view->_template = cellTemplate.Get();
    view->Owner().SetActive(true);
    return view;
}

Ref<RecyclingCellView> RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = _active.find(dataIndex);
    return found == _active.end() ? nullptr : found->second;
}

Engine::RectTransform& RecyclingList::Content() const {
    return Need(ScrollRect->Content);
}

float RecyclingList::ScrollPosition() const {
    return Content().AnchoredPosition().y;
}

void RecyclingList::SetScrollPosition(float position) {
    const Vector2 anchored = Content().AnchoredPosition();
    // This leaves a running tween alone, because `Tween` itself moves the list through here;
    // callers that want to end one stop it first.
    Content().SetAnchoredPosition({anchored.x, ClampedPosition(position)});
    ScrollRect->StopMovement();
    _needsWindow = true;
}

float RecyclingList::NormalizedScrollPosition() const {
    // Content that fits the view has a scroll size of 0, and reports position 0 instead of
    // dividing by it.
    const float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

void RecyclingList::SetNormalizedScrollPosition(float position) {
    SetScrollPosition(ScrollSize() * Math::Clamp01(position));
}

float RecyclingList::ScrollSize() const {
    return std::max(0.0f, Content().Height() - ViewSize());
}

float RecyclingList::ViewSize() const {
    return ScrollRect->ViewRect().Height();
}

float RecyclingList::GetScrollPositionForDataIndex(int dataIndex, CellEdge edge) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells())
        throw Engine::OutOfRangeError("The list has no row {} of {}", dataIndex, NumberOfCells());
    return edge == CellEdge::Near ? _offsets[dataIndex] : _offsets[dataIndex] + _sizes[dataIndex];
}

Vector2 RecyclingList::Velocity() const {
    return ScrollRect->Velocity;
}

void RecyclingList::SetVelocity(Vector2 velocity) {
    ScrollRect->Velocity = velocity;
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, float seconds,
                                    std::function<void()> onComplete) {
    _tween.Stop();
    // A row with its top at 400 and a height of 100, to be centred (both offsets 0.5) in a view of
    // 600, gives 450 - 300 = 150. Near either end the clamp wins, and the row rests off the wanted
    // point.
    const float cellPoint = GetScrollPositionForDataIndex(dataIndex, CellEdge::Near) + _sizes[dataIndex] * cellOffset;
    const float target = ClampedPosition(cellPoint - ViewSize() * scrollerOffset);
    if (seconds <= 0 || !Owner().IsActiveInHierarchy()) {
        SetScrollPosition(target);
        UpdateWindow();
        if (onComplete) onComplete();
        return;
    }
    _tween = StartRoutine(Tween(target, seconds, std::move(onComplete)));
}

Engine::Task<> RecyclingList::Tween(float target, float seconds, std::function<void()> onComplete) {
    const float start = ScrollPosition();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        // Clamping makes the last step land on the target however long the frame was. The ease is
        // slow at both ends: a quarter of the time covers about 0.16 of the way.
        const float t = Math::Clamp01(elapsed / seconds);
        SetScrollPosition(Math::Lerp(start, target, t * t * (3 - 2 * t)));
    }
    if (onComplete) onComplete();
}

void RecyclingList::OnBeginDrag(Engine::PointerEvent&) {
    _tween.Stop();
    UserBeganDrag.Raise();
}

void RecyclingList::OnLateFrame() {
    // Checked each frame, since the scroll rect moves the content on its own and reports it only afterwards.
    if (_needsWindow || FindWindow().First != _window.First || FindWindow().End != _window.End) UpdateWindow();
}

float RecyclingList::ClampedPosition(float position) const {
    return std::clamp(position, 0.0f, ScrollSize());
}

void RecyclingList::LayOutContent() {
    // With a top padding of 10, a spacing of 5 and rows of 50 and 30, the offsets are 10, 65 and
    // 95. No gap follows the last row, so the last entry is its bottom edge.
    _offsets.assign(1, PaddingTop);
    for (size_t index = 0; index < _sizes.size(); ++index) {
        const float gap = index + 1 < _sizes.size() ? Spacing : 0;
        _offsets.push_back(_offsets.back() + _sizes[index] + gap);
    }
    Engine::RectTransform& content = Content();
    // Anchored and pivoted at the top, the content has an anchored y equal to the distance
    // scrolled, which `ScrollPosition` relies on.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, _offsets.back() + FootRoom(_sizes)});
}

RecyclingList::Window RecyclingList::FindWindow() const {
    if (_sizes.empty()) return {};
    const float top = ScrollPosition() - LookAhead;
    const float bottom = ScrollPosition() + ViewSize() + LookAhead;
    const auto tops = std::span(_offsets).first(_sizes.size());
    // The first row whose bottom is below the view's top, and the first whose top is below the view's bottom.
    int first = static_cast<int>(std::ranges::upper_bound(tops, top) - tops.begin()) - 1;
    // The search gives -1 when the view's top lies in the padding above row 0. When it lies in a
    // gap, the search gives the row before, which the loop skips: with rows at 10 to 60 and 65 to
    // 95, a top of 62 finds row 0 and moves on to row 1.
    first = std::max(first, 0);
    while (first < NumberOfCells() && _offsets[first] + _sizes[first] <= top) ++first;
    const int end = static_cast<int>(std::ranges::lower_bound(tops, bottom) - tops.begin());
    // `End` is exclusive, and never less than `First`, even when only a gap or padding is in view.
    return {first, std::max(first, end)};
}

void RecyclingList::UpdateWindow() {
    // Cleared before the work, so a request made by the source or a listener during the update
    // still counts on the next late frame.
    _needsWindow = false;
    if (!_source) return;
    const Window window = FindWindow();
    const Window old = std::exchange(_window, window);
    // Views are taken back first, so that they can serve the rows that come into sight.
    for (int index = old.First; index < old.End; ++index) {
        if (!window.Contains(index)) Recycle(index);
    }
    for (int index = window.First; index < window.End; ++index) {
        if (const auto found = _active.find(index); found != _active.end()) {
            // A view that stays keeps its row, but its place shifts when the window's first row
            // changes.
            if (found->second) found->second->_cellIndex = index - window.First;
            continue;
        }
        // The view's own indices are set only after this call, so while binding, the source must
        // use the indices passed to it.
        const Ref<RecyclingCellView> view = _source->GetCellView(*this, index, index - window.First);
        Need(view)._dataIndex = index;
        view->_cellIndex = index - window.First;
        Place(*view, index);
        // Registered before the event, so listeners can already find the view by its row.
        _active[index] = view;
        CellViewVisibilityChanged.Raise(*view, true);
    }
}

void RecyclingList::Recycle(int dataIndex) {
    const auto found = _active.find(dataIndex);
    if (found == _active.end()) return;
    const Ref<RecyclingCellView> view = found->second;
    _active.erase(found);
    if (!view) return;
    // Listeners told of the removal see -1 here and no longer find the view by its row, so they
    // must know it by the reference they are given.
    view->_dataIndex = view->_cellIndex = -1;
    CellViewVisibilityChanged.Raise(*view, false);
    view->Owner().SetActive(false);
    view->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    _pools[view->_template].push_back(view);
}

void RecyclingList::Place(RecyclingCellView& view, int dataIndex) const {
    Engine::RectTransform& rect = view.RectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, _sizes[dataIndex]});
    // Canvas y points up, so a row that lies 65 below the content's top sits at -65.
    rect.SetAnchoredPosition({0, -_offsets[dataIndex]});
}

} // namespace Korvalen::Brisklane
