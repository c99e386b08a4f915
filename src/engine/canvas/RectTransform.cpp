/*
 * Keeps a rectangle's authored values and derives from them the local position and rectangle that
 * are shown. Their setters end in Refresh, which places the element and, when its own rectangle
 * has changed, goes on to the children and tells the layout and the running behaviours. Mirroring
 * enters in the derivation, through Shown and ShownFraction, so a change of direction leaves the
 * authored values alone. Such a change, or one of a reading flag, goes through RefreshTree, which
 * does not stop at unchanged rectangles.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/render/Camera.h"

namespace Korvalen::Engine {
namespace {

struct Direction {
    bool RightToLeft = false;
};

} // namespace

bool RectTransform::RightToLeft() {
    return Static<Direction>().RightToLeft;
}

void RectTransform::SetRightToLeft(bool rightToLeft) {
    bool& current = Static<Direction>().RightToLeft;
    if (current == rightToLeft) return;
    current = rightToLeft;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->IsRoot()) {
            if (RectTransform* root = Of(canvas->GetTransform())) root->RefreshTree();
        }
    }
}

void RectTransform::SetKeepsLeftToRight(bool keeps) {
    if (_keepsLeftToRight == keeps) return;
    _keepsLeftToRight = keeps;
    RefreshTree();
}

void RectTransform::SetFollowsReading(bool follows) {
    if (_followsReading == follows) return;
    _followsReading = follows;
    RefreshTree();
}

// The nearest flag decides, from this element upwards, and keeping left to right wins where one
// element has both.
bool RectTransform::MirrorsChildren() const {
    if (!RightToLeft()) return false;
    for (const RectTransform* level = this; level; level = level->ParentRect()) {
        if (level->_keepsLeftToRight) return false;
        if (level->_followsReading) return true;
    }
    return true;
}

bool RectTransform::IsMirrored() const {
    const RectTransform* parent = RightToLeft() ? ParentRect() : nullptr;
    return parent && parent->MirrorsChildren();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

// The reverse of OffsetMin and OffsetMax. Along x, offsets of 10 and 50 with a pivot of 0.25 give
// a size difference of 40 and a position of 10 + 10 = 20.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Refresh();
}

Vector2 RectTransform::Size() const {
    return AnchorSpan() + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSize(Axis axis, float size) {
    _sizeDelta[axis] = size - AnchorSpan()[axis];
    Refresh();
}

void RectTransform::Fill() {
    _anchorMin = Vector2(0);
    _anchorMax = Vector2(1);
    SetOffsets(Vector2(0), Vector2(0));
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 pivot = ShownPivot();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

RectTransform* RectTransform::ParentRect() const {
    return Engine::CastTo<RectTransform>(Parent().Get());
}

std::optional<Vector3> RectTransform::ScreenToWorldPoint(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), Math::Forward};
    const Vector3 normal = Forward();
    const float approach = glm::dot(normal, ray.Direction);
    // A ray along the plane has no usable crossing, and dividing by a value near 0 would throw the
    // point far off.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(normal, Position() - ray.Origin) / approach;
    // With a camera the plane has to lie in front. An overlay's ray starts at z 0, so its element
    // may stand on either side.
    if (camera && distance < 0) return std::nullopt;
    return ray.At(distance);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector3> world = ScreenToWorldPoint(screenPoint, camera);
    const Vector3 scale = WorldScale();
    if (!world || scale.x == 0 || scale.y == 0) return std::nullopt;
    return Vector2(InverseTransformPoint(*world));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenToLocalPoint(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

Vector2 RectTransform::WorldToScreenPoint(Vector3 world, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Which corner lies outermost changes with rotation and perspective, so the box is taken round all
// four.
Rect RectTransform::ToScreenRect(const Rect& local, const Camera* camera) const {
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = WorldToScreenPoint(TransformPoint({local.Min() + local.Size() * corner, 0}), camera);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::OnCloned(const Component& original, const CloneMap&) {
    // The local position was copied too, but means something else under another parent.
    const auto& rect = Engine::Need(Engine::CastTo<const RectTransform>(&original));
    _keepsLeftToRight = rect._keepsLeftToRight;
    _followsReading = rect._followsReading;
    SetAnchoredPosition(rect.AnchoredPosition());
    // The flags were copied past their setters, which would have placed the children again. While
    // reading from the left they have no effect.
    if ((_keepsLeftToRight || _followsReading) && RightToLeft()) RefreshTree();
}

void RectTransform::OnLocalPositionSet() {
    // The reverse of Refresh. Mirrored, a local x of 170 with the anchor point at 200 gives -30,
    // turned round to 30.
    _anchoredPosition = Shown(Vector2(LocalPosition()) - AnchorPoint());
}

void RectTransform::OnReparented(Keep keep) {
    // The announced rectangle still has the size from before the move. A width of 300 under a new
    // span of 500 becomes a difference of -200.
    if (keep == Keep::World) _sizeDelta = _announcedRect.Size() - AnchorSpan();
    Refresh();
}

void RectTransform::OnActivated() {
    Refresh();
    // Needed even if the rectangle is as announced, as Refresh then returns without marking.
    Layout::MarkForRebuild(*this);
}

void RectTransform::OnDeactivated() {
    Layout::MarkForRebuild(*this);
}

Vector2 RectTransform::AnchorSpan() const {
    const RectTransform* parent = _anchorMin == _anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (_anchorMax - _anchorMin) : Vector2(0);
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2(0);
    const Rect frame = parent->LocalRect();
    // The pivot picks the point between the anchors: 0.25 and 0.75 with a pivot of 0 give 0.25.
    // Mirrored, that becomes 0.75 of the parent's width.
    const Vector2 share = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return frame.Min() + frame.Size() * Vector2(ShownFraction(share.x), share.y);
}

void RectTransform::Refresh() {
    const Vector3 position(AnchorPoint() + ShownAnchoredPosition(), LocalPosition().z);
    if (position != LocalPosition()) StoreLocalPosition(position);

    const Rect rect = LocalRect();
    // Children depend on the size and pivot of this rectangle, not on where it stands, so a mere
    // move ends here.
    if (rect == _announcedRect) return;
    // Stored before anyone is told, so a handler that comes back with the same rectangle stops at
    // the check above.
    _announcedRect = rect;
    for (int index = 0; index < ChildCount(); ++index) {
        if (RectTransform* child = Of(Child(index))) child->Refresh();
    }
    if (IsActiveAndEnabled()) NotifySizeChanged();
}

// A change of direction can move elements far below while the rectangles above them keep their
// size and pivot, where Refresh would stop. So this goes on regardless, and an element may be told
// more than once.
void RectTransform::RefreshTree() {
    Refresh();
    for (int index = 0; index < ChildCount(); ++index) {
        if (RectTransform* child = Of(Child(index))) child->RefreshTree();
    }
    if (IsActiveAndEnabled()) NotifySizeChanged();
}

void RectTransform::NotifySizeChanged() {
    Layout::MarkForRebuild(*this);
    ForEachRunning<UiBehaviour>(*this, [](UiBehaviour& behaviour) { behaviour.OnRectSizeChanged(); });
}

} // namespace Korvalen::Engine
