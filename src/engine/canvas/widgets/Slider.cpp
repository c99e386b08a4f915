/*
 * Turns finger positions into the values of sliders and scrollbars, and values into the anchors of
 * their fill and handle. A drag becomes a share of the track in FingerShare, passes through a
 * setter that limits it, and ends in ShowValue. Direction is dealt with in the helpers, so the
 * widgets count from the start of the track whichever way it runs. Values set on an inactive
 * widget are kept and shown on activation.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {
namespace {

Axis AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? Horizontal : Vertical;
}

/// Converts between a share of the way along the direction and a fraction of the rectangle; it is its own inverse.
float Oriented(SlideDirection direction, float share) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom ? 1 - share : share;
}

// A reversed direction swaps the two ends, hence min and max: from 0 to 0.25 with RightToLeft
// gives the anchors 0.75 and 1. The other axis keeps its anchors.
void AnchorBetween(RectTransform& part, SlideDirection direction, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    min[AxisOf(direction)] = std::min(Oriented(direction, from), Oriented(direction, to));
    max[AxisOf(direction)] = std::max(Oriented(direction, from), Oriented(direction, to));
    part.SetAnchors(min, max);
}

/// How far along the part's track the finger is, where 1 is the end.
std::optional<float> FingerShare(const Ref<RectTransform>& part, SlideDirection direction, const PointerEvent& event) {
    const RectTransform* track = part ? part->ParentRect() : nullptr;
    if (!track) return std::nullopt;
    const std::optional<Vector2> point = track->ScreenToLocalPoint(event.Position, event.PressCamera.Get());
    const Rect rect = track->LocalRect();
    const Axis axis = AxisOf(direction);
    // A track without length gives no answer, which also keeps the division below from dividing by
    // zero.
    if (!point || rect.Size()[axis] <= 0) return std::nullopt;
    // Below 0 or above 1 when the finger is off the track; limiting is left to the setters.
    const float shown = (*point - rect.Min())[axis] / rect.Size()[axis];
    return Oriented(direction, axis == Horizontal ? part->ShownFraction(shown) : shown);
}

} // namespace

DESCRIBE_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

DESCRIBE(Slider, Selectable) {
    FIELD(Fill);
    FIELD(Handle);
    FIELD(Direction);
    FIELD(WholeNumbers);
    type.Property("MinValue", &Slider::MinValue, &Slider::SetMinValue);
    type.Property("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    // Uses the silent setter, so a value from content does not raise ValueChanged.
    type.Property("Value", &Slider::Value, &Slider::SetValueWithoutNotify);
}

DESCRIBE(Scrollbar, Selectable) {
    REQUIRED(Handle);
    FIELD(Direction);
    type.Property("Value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify);
    type.Property("Size", &Scrollbar::Size, &Scrollbar::SetSize);
}

// Limited at each reading, because the stored value may lie outside the range. A 5 set while
// inactive reads as 1 in the range 0..1, and as 5 once the maximum is 10.
float Slider::Value() const {
    return Constrain(_value);
}

float Slider::NormalizedValue() const {
    return Math::InverseLerp(_min, _max, Value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Math::Lerp(_min, _max, value));
}

// A new limit can change what Value returns, but ValueChanged is not raised for it.
void Slider::SetMinValue(float value) {
    if (Assign(_min, value)) ShowValue();
}

void Slider::SetMaxValue(float value) {
    if (Assign(_max, value)) ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const std::optional<float> share = FingerShare(Handle ? Handle : Fill, Direction, event);
    if (share && AcceptsInput()) SetNormalizedValue(*share);
}

void Slider::OnActivated() {
    Selectable::OnActivated();
    ShowValue();
}

float Slider::Constrain(float value) const {
    return Math::Clamp(WholeNumbers ? Math::Round(value) : value, _min, _max);
}

void Slider::Set(float value, bool notify) {
    const float before = Value();
    // Content may give the value before the range.
    _value = IsActiveAndEnabled() ? Constrain(value) : value;
    // Compares the values as read, not as stored, so a change that the range hides raises nothing.
    if (Value() == before) return;
    ShowValue();
    if (notify) ValueChanged.Raise(Value());
}

void Slider::ShowValue() {
    if (!IsActiveAndEnabled()) return;
    const float share = NormalizedValue();
    // Equal anchors pin the handle to one point along the track.
    if (Handle) AnchorBetween(*Handle, Direction, share, share);
    if (!Fill) return;
    const Ref<Engine::Image> image = Fill->GetComponent<Engine::Image>();
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        AnchorBetween(*Fill, Direction, 0, share);
    }
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so a drag on past the end raises nothing more.
    if (_value != before) ValueChanged.Raise(_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    if (Assign(_value, Math::Clamp01(value))) ShowValue();
}

void Scrollbar::SetSize(float size) {
    if (Assign(_size, Math::Clamp01(size))) ShowValue();
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The handle stays under the finger where it was grabbed; a press beside it fetches it.
    const float offset = FingerShare(Handle, Direction, event).value_or(0) - HandleCentre();
    // At size 0.2 and value 0.5 the centre is 0.5. A press at 0.55 is within 0.1 of it and keeps
    // its offset of 0.05, so the value stays. A press at 0.9 has its offset dropped, and the
    // handle centres there.
    _grabOffset = std::abs(offset) <= _size / 2 ? offset : 0;
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    const std::optional<float> share = FingerShare(Handle, Direction, event);
    // HandleCentre solved for the value. A handle as long as the track has no room to move, and 1
    // - _size would be zero.
    if (share && _size < 1 && AcceptsInput()) SetValue((*share - _grabOffset - _size / 2) / (1 - _size));
}

void Scrollbar::OnActivated() {
    Selectable::OnActivated();
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (Handle && IsActiveAndEnabled())
        AnchorBetween(*Handle, Direction, HandleCentre() - _size / 2, HandleCentre() + _size / 2);
}

} // namespace Korvalen::Engine
