/*
 * Lends cells to the items of a list from a pool and moves the scroll position frame by frame.
 * `Spawn` takes an idle cell by class name or clones a template, and `Despawn` puts it back, with
 * the item's `CellControllerRef` as the link between them. A derived list starts a snap by setting
 * `TargetSnap` and `Lerping`; `SnapStep` then drives it before rendering until
 * `UpdateNormalizedPosition` reports arrival. Held arrows use the same render event through
 * `HeldArrowStep`, and deactivation takes both handlers off.
 */
#include "ui/toolkit/lists/AbstractScrollViewController.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/ClassName.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/lists/Pages.h"

namespace Korvalen::Brisklane {

using Engine::Canvas;

DESCRIBE(AbstractScrollViewController, Engine::UiBehaviour) {
    OwnUnlessSet(type, "ScrollRect", &AbstractScrollViewController::ScrollRect);
    FIELD(Content);
    FIELD(ScrollViewRectTransform);
    OwnUnlessSet(type, "TouchRectTransform", &AbstractScrollViewController::TouchRectTransform);
    type.Field("Cells", &AbstractScrollViewController::CellControllerTemplateList);
    FIELD(NoDeactivations);
    FIELD(Snap);
    FIELD(ScrollSpeedLinear);
    FIELD(SnapSpeedLinear);
    FIELD(SnapSpeed);
    FIELD(ContinuousPressSpeed);
    FIELD(ContinuousPressTimeTreshold);
    FIELD(InertiaCutoffMagnitude);
    FIELD(PagesInOneSwipeDamp);
    FIELD(MaxSteps);
    METHOD(PreviousContinuousStart);
    METHOD(PreviousContinuousEnd);
    METHOD(NextContinuousStart);
    METHOD(NextContinuousEnd);
    type.Shorthand({"Cells"});
    type.AfterRead([](AbstractScrollViewController& list, const Engine::Node& node, Engine::LoadContext&) {
        // Runs after the fields are read, so a `Content` given in the node wins over that of the
        // scroll area.
        if (!list.Content && list.ScrollRect) list.Content = list.ScrollRect->Content;
        if (!list.Content) node.Fail("a list needs a ScrollRect, written before it");
    });
}

const CellData& AbstractScrollViewController::At(int index) const {
    if (index < 0 || index >= Count()) throw Engine::OutOfRangeError("The list has no item {}", index);
    return _items[index];
}

int AbstractScrollViewController::IndexOf(const CellData& item) const {
    // Compares pointers, so an equal item in another object is not found, and of duplicates the
    // first index is returned.
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void AbstractScrollViewController::UpdateCell(const CellData& data) const {
    if (Need(data).CellControllerRef) data->CellControllerRef->UpdateCell(data);
}

void AbstractScrollViewController::SetCellControllerTemplateList(std::vector<Ref<AbstractCellController>> templates) {
    CellControllerTemplateList = std::move(templates);
}

void AbstractScrollViewController::AddCellControllerTemplateList(const Ref<AbstractCellController>& cellTemplate) {
    CellControllerTemplateList.push_back(cellTemplate);
}

void AbstractScrollViewController::RemoveCellControllerTemplateList(const Ref<AbstractCellController>& cellTemplate) {
    // Idle cells of this kind stay in the pool, and `GetReusableCell` goes on handing them out
    // before it looks for a template.
    std::erase(CellControllerTemplateList, cellTemplate);
}

Engine::RectTransform& AbstractScrollViewController::GetScrollViewRectTransform() const {
    return ScrollViewRectTransform ? *ScrollViewRectTransform : RectTransform();
}

void AbstractScrollViewController::EnableTouchRectTransform(bool enable) {
    if (TouchRectTransform) TouchRectTransform->SetEnabled(enable);
}

bool AbstractScrollViewController::IsTouchRectTransformNullOrEnabled() const {
    return !TouchRectTransform || TouchRectTransform->IsEnabled();
}

// With a damp of 4000, a fling at speed 9000 adds 9000 / 4000 = 2 pages to the nearest one, unless
// `MaxSteps` is lower. The result stays within 0 and the last page, and is 0 when there are no
// pages.
int AbstractScrollViewController::FindNearest(float position, int pageCount) const {
    const float velocity = Velocity();
    int steps =
        PagesInOneSwipeDamp > 0 ? std::min(Math::ToInt(std::abs(velocity)) / PagesInOneSwipeDamp, pageCount) : 0;
    if (MaxSteps > 0) steps = std::min(steps, MaxSteps);
    // Content that moves forward brings the start into view.
    return Math::Clamp(NearestPageOf(position, pageCount) + (velocity > 0 ? -steps : steps), 0,
                       std::max(pageCount - 1, 0));
}

bool AbstractScrollViewController::UpdateNormalizedPosition(float target) {
    // The linear way covers the same distance each second, while the other covers a share of what
    // is left and so slows down near the target. Its result is held within 0 to 1 even when the
    // target lies outside.
    const float position = ScrollSpeedLinear
                               ? Math::MoveTowards(Position(), target, SnapSpeedLinear * Engine::Time::Delta())
                               : Math::Clamp01(Math::Lerp(Position(), target, SnapSpeed * Engine::Time::SmoothDelta()));
    // Content that fits its window has no positions to move between.
    const bool canScroll = Content->Size()[ScrollAxis()] > ScrollRect->ViewRect().Size()[ScrollAxis()];
    // The easing way would come ever closer without arriving, so less than 0.001 of the range
    // counts as there and the exact target is set.
    Moving = canScroll && std::abs(position - target) >= 0.001f;
    SetPosition(Moving ? position : target);
    return !Moving;
}

Vector2 AbstractScrollViewController::GetCenterOnCellTargetPosition(const Engine::RectTransform& cell) const {
    // Sizes and positions are read below, so pending layout has to be applied first.
    Canvas::ForceUpdate();
    Vector2 center = cell.LocalRect().Center();
    // Adds up local positions from the cell to the content, which gives the centre in the
    // content's space. Scale and rotation of the levels between are not applied.
    for (const Engine::Transform* level = &cell; level && level != Content.Get(); level = level->Parent().Get())
        center += Vector2(level->LocalPosition());

    const Vector2 window = RectTransform().Size();
    const Vector2 range = Content->Size() - window;
    // How far the window's near edge must travel to have the cell in its middle. With content 1000
    // wide, a window of 200 and a centre 300 from the left edge, it is 300 - 100 = 200 of a range
    // of 800, so the position is 0.25.
    const Vector2 passed = center - Content->LocalRect().Min() - window / 2.0f;
    Vector2 position = ScrollRect->NormalizedPosition();
    // An axis that does not scroll keeps its position. Content no larger than the window gets 0
    // across and 1 upwards, which are the left and the top end.
    if (ScrollRect->Horizontal) position.x = range.x > 0 ? Math::Clamp01(passed.x / range.x) : 0;
    if (ScrollRect->Vertical) position.y = range.y > 0 ? Math::Clamp01(passed.y / range.y) : 1;
    return position;
}

Engine::RectTransform& AbstractScrollViewController::GetCellRectTransformTemplate(const Engine::TypeInfo& kind) const {
    if (const auto cellTemplate = FindTemplate(kind)) return cellTemplate->RectTransform();
    throw Engine::InvalidOperationError("CellRectTransform of type {} not found", kind.Name);
}

bool AbstractScrollViewController::Spawn(Engine::RectTransform& container, const CellData& data) {
    if (data->CellControllerRef) return false;
    const Ref<AbstractCellController> cell = GetReusableCell(data->CellControllerType(), container);
    // The item gets its reference after the cell has been filled and before `OnSpawn`, so a
    // handler can reach the finished cell through the item.
    cell->UpdateCell(data);
    data->CellControllerRef = cell;
    if (data->OnSpawn) data->OnSpawn(*data);
    return true;
}

Ref<AbstractCellController> AbstractScrollViewController::Despawn(AbstractCellData& data) {
    const Ref<AbstractCellController> cell = data.CellControllerRef;
    if (!cell) return nullptr;
    // The pool key is the cell's own class name, the same name by which `GetReusableCell` looks it
    // up.
    _reusableCellPool[Engine::ClassNameOf(*cell)].push_back(cell);
    cell->GetTransform().SetParent(NoDeactivations ? nullptr : &GetTransform(), Engine::Keep::Local);
    cell->SetEnabled(false);
    // The reference is cleared after the handler has run, so that `OnDespawn` can still reach the
    // cell. Until it is cleared, `Spawn` refuses the item.
    if (data.OnDespawn) data.OnDespawn(data);
    data.CellControllerRef = nullptr;
    return cell;
}

void AbstractScrollViewController::OnActivated() {
    // `Snap` is read here once, so a later `ToggleSnap` neither adds nor removes this handler.
    if (Snap) Canvas::BeforeRender().Add(this, &AbstractScrollViewController::SnapStep);
    ScrollRect->ValueChanged.Add(this, &AbstractScrollViewController::OnScrollValueChanged);
}

void AbstractScrollViewController::OnDeactivated() {
    // Taken off whatever `Snap` says now, since it may have changed since activation. An arrow may
    // also still be held.
    Canvas::BeforeRender().Remove(this, &AbstractScrollViewController::SnapStep);
    Canvas::BeforeRender().Remove(this, &AbstractScrollViewController::HeldArrowStep);
    if (ScrollRect) ScrollRect->ValueChanged.RemoveAll(this);
}

void AbstractScrollViewController::OnDestroyed() {
    // Detached cells have no parent to go down with.
    for (const auto& [kind, cells] : _reusableCellPool) {
        for (const Ref<AbstractCellController>& cell : cells) {
            // Without `NoDeactivations`, `Despawn` made the idle cells children of the list, and
            // they go with it.
            if (cell && NoDeactivations) Engine::Destroy(&cell->Owner());
        }
    }
}

Ref<AbstractCellController> AbstractScrollViewController::FindTemplate(const Engine::TypeInfo& kind) const {
    for (const Ref<AbstractCellController>& cellTemplate : CellControllerTemplateList) {
        // The name must match exactly, so a template of a derived class does not stand in for its
        // base. The first match wins.
        if (Engine::ClassNameOf(*cellTemplate) == kind.Name) return cellTemplate;
    }
    return nullptr;
}

Ref<AbstractCellController> AbstractScrollViewController::GetReusableCell(const Engine::TypeInfo& kind,
                                                                          Engine::RectTransform& container) {
    Ref<AbstractCellController> cell;
    // The cell put back last is taken first. Looking up a new kind leaves an empty entry in the
    // pool, which does no more than lead on to the templates.
    if (auto& idle = _reusableCellPool[kind.Name]; !idle.empty()) {
        cell = idle.back();
        idle.pop_back();
        cell->GetTransform().SetParent(&container, Engine::Keep::Local);
    } else if (const auto cellTemplate = FindTemplate(kind)) {
        cell = Engine::Instantiate(cellTemplate, &container);
    } else {
        throw Engine::InvalidOperationError(
            "Did not find CellController - check if the cells are linked in CellControllerList");
    }
    // Both switches are needed: `Despawn` turned the component off, and its caller may have turned
    // the object off.
    cell->SetEnabled(true);
    cell->Owner().SetActive(true);
    return cell;
}

void AbstractScrollViewController::SnapStep() {
    if (!Lerping || !UpdateNormalizedPosition(TargetSnap)) return;
    // Cleared before the event, so that a handler can start the next snap without having it
    // cancelled here.
    Lerping = false;
    SnapEnded();
}

void AbstractScrollViewController::HoldArrow(int direction) {
    if (!IsTouchRectTransformNullOrEnabled() || !IsActiveAndEnabled()) return;
    _heldDirection = direction;
    _pressedTime = Engine::Time::Now();
    // Removed first so that a second press without a release does not register the step twice and
    // double the speed.
    Canvas::BeforeRender().Remove(this, &AbstractScrollViewController::HeldArrowStep);
    Canvas::BeforeRender().Add(this, &AbstractScrollViewController::HeldArrowStep);
}

void AbstractScrollViewController::ReleaseArrow(int direction) {
    Canvas::BeforeRender().Remove(this, &AbstractScrollViewController::HeldArrowStep);
    OnArrowReleased(direction, Engine::Time::Now() - _pressedTime);
}

void AbstractScrollViewController::HeldArrowStep() {
    if (Snap) {
        // A snapping list waits out the threshold, because a shorter press may mean a single step;
        // without snapping the list moves from the first frame.
        if (Engine::Time::Now() - _pressedTime <= ContinuousPressTimeTreshold) return;
        OnContinuousPressApplied();
    }
    // At the default speed of 2.5 the whole range takes 1 / 2.5 = 0.4 seconds.
    SetPosition(Math::Clamp01(Position() +
                              static_cast<float>(_heldDirection) * ContinuousPressSpeed * Engine::Time::SmoothDelta()));
}

} // namespace Korvalen::Brisklane
