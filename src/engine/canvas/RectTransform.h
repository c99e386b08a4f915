#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>

namespace Korvalen::Engine {

class Camera;

/// The transform of a screen element: a rectangle tied to its parent's by two anchors, with y up.
///
/// Anchors are fractions of the parent's rectangle and the pivot is a fraction of this one. The anchored position, the
/// size difference, the offsets and the local and world positions are views of the same rectangle: write any of
/// them, and the others follow at once.
///
/// For a language that reads from the right, screens are laid out mirrored: each element takes the place of its mirror
/// image in its parent, while what it draws (text, pictures) is not turned round. Anchors, pivot, anchored position and
/// offsets stay as authored, for reading from the left; the local rectangle, the positions and the corners are what is
/// shown. So layout groups, tweens and code that place elements by their anchored positions are mirrored with them.
class RectTransform : public Transform {
public:
    RectTransform() : Transform(HearsPositionSets{}) {}

    /// Null when the object has a plain transform.
    static RectTransform* Of(Transform& transform) { return Engine::CastTo<RectTransform>(&transform); }
    static RectTransform* Of(const SceneObject& object) { return Of(object.GetTransform()); }

    /// Changing an anchor or the pivot keeps the anchored position and the size difference, so the rectangle moves.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Of the pivot, from the point between the anchors that the pivot's fractions pick.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// The size less the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);
    /// Stretches over the whole parent.
    void Fill();

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Null when the parent is no RectTransform; that counts as a parent of no size.
    RectTransform* ParentRect() const;

    /// `camera` is the canvas's event camera: null for an overlay. None when the point's ray misses the plane.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 screenPoint, const Camera* camera) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    static Vector2 WorldToScreenPoint(Vector3 world, const Camera* camera);
    /// The pixels around a rectangle of its own space.
    Rect ToScreenRect(const Rect& local, const Camera* camera) const;

    /// Whether screens are laid out from the right. Changing it lays out every canvas again.
    static bool RightToLeft();
    static void SetRightToLeft(bool rightToLeft);
    /// Keeps the children where they are authored, reading from the left, while the element itself is still placed
    /// mirrored: for digits, a picture made of parts, or controls that sit beside something of the 3-D view.
    bool KeepsLeftToRight() const { return _keepsLeftToRight; }
    void SetKeepsLeftToRight(bool keeps);
    /// Places the children in the language's reading order again, under an element that keeps left to right: a row
    /// of read-outs among controls that stay where they are.
    bool FollowsReading() const { return _followsReading; }
    void SetFollowsReading(bool follows);
    /// Whether the children are placed mirrored; also whether text in this element is aligned from the right.
    bool MirrorsChildren() const;
    /// Whether this element is placed mirrored in its parent.
    bool IsMirrored() const;
    /// The anchored position as the screen shows it, with x turned round while the element is placed mirrored. For
    /// positions worked out from what is shown: a touch, a glyph, the corners of another element.
    Vector2 ShownAnchoredPosition() const { return Shown(_anchoredPosition); }
    void SetShownAnchoredPosition(Vector2 position) { SetAnchoredPosition(Shown(position)); }
    /// A horizontal fraction of the parent, or a distance along x, as shown; turning it round twice gives it back.
    float ShownFraction(float fraction) const { return IsMirrored() ? 1 - fraction : fraction; }
    Vector2 Shown(Vector2 vector) const { return IsMirrored() ? Vector2(-vector.x, vector.y) : vector; }
    Vector2 ShownPivot() const { return {ShownFraction(_pivot.x), _pivot.y}; }

    void OnCloned(const Component& original, const CloneMap& clones) override;

protected:
    void OnLocalPositionSet() override;
    void OnReparented(Keep keep) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void Refresh();
    /// Places this element and everything below it again, and has their components look at their rectangles.
    void RefreshTree();
    void NotifySizeChanged();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
    bool _keepsLeftToRight = false;
    bool _followsReading = false;
    /// The rectangle that the children and components know of.
    Rect _announcedRect{-50, -50, 100, 100};
};

/// The first component of an element that is a `T` and is enabled on an active object, or null.
template <class T>
T* FindRunning(const Transform& element) {
    for (const auto& component : element.Owner().Components()) {
        if (T* found = component->IsActiveAndEnabled() ? CastTo<T>(component.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

/// Calls `visit` with each of them. It may add components, and destroy them.
template <class T, class Visitor>
void ForEachRunning(const Transform& element, Visitor visit) {
    for (size_t index = 0; index < element.Owner().Components().size(); ++index) {
        Component* component = element.Owner().Components()[index].get();
        if (T* found = component->IsActiveAndEnabled() ? CastTo<T>(component) : nullptr) {
            visit(*found);
        }
    }
}

} // namespace Korvalen::Engine
