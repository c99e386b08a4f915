/*
 * Places or sizes UI elements by blending values listed for several screen aspects. Each
 * SetCorrect method takes the current aspect, blends the lists with BlendByAspect and writes the
 * result to the RectTransform, leaving alone the axis that is not selected. The fraction
 * interpolator also moves from a starting position towards the blended target, and does so again
 * when its fraction changes.
 */
#include "ui/toolkit/tween/UiInterpolators.h"

#include "engine/assets/Describe.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/util/Assert.h"
#include "ui/toolkit/adapt/AspectBands.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::array FractionAspects = {0.5625f, 0.6f, 0.624f, 0.6666f, 0.75f, 0.8f};
// Widths divided by heights, in ascending order. Each belongs to the value at the same place in
// Locations: 0.5625 is 9:16 and takes the first.
constexpr std::array PositionAspects = {0.5625f, 0.6666f, 0.748f, 0.8f};
constexpr std::array SizeAspects = {0.5625f, 0.6666f, 0.75f, 0.8f};

float AspectOf(const Ref<Engine::Camera>& camera) {
    // Position and size fall back to the screen without a camera, whereas the fraction
    // interpolator does nothing.
    return camera ? camera->Aspect() : Engine::Screen::Aspect();
}

/// A single axis, also the vertical one, takes the first value.
Vector2 WithAxes(Vector2 current, AxisType axis, float first, float vertical) {
    switch (axis) {
    case AxisType::Horizontal: return {first, current.y};
    case AxisType::Vertical: return {current.x, first};
    default: return {first, vertical};
    }
}

} // namespace

DESCRIBE_ENUM(AxisType, Horizontal, Vertical, Both);

DESCRIBE(UiFractionPositionInterpolator, Engine::UiBehaviour) {
    FIELD(Locations);
    FIELD(VerticalLocations);
    FIELD(UiCamera);
    FIELD(Axis);
    FIELD(InterpolationFraction);
    FIELD(OverrideX);
    FIELD(XOverrideValue);
    FIELD(OverrideY);
    FIELD(YOverrideValue);
    FIELD(ForceUpdate);
    FIELD(MoveFromLastPosition);
    METHOD(OnFractionChanged);
}

DESCRIBE(UiFractionPositionInterpolatorStartPos, UiFractionPositionInterpolator) {
    FIELD(UseStartingPosition);
    FIELD(StartingPosition);
}

DESCRIBE(UiPositionInterpolator, AbstractViewportBehaviour) {
    FIELD(Locations);
    FIELD(UiCamera);
    FIELD(Axis);
    type.Shorthand({"Axis", "Locations"});
}

DESCRIBE(UiSizeInterpolator, AbstractViewportBehaviour) {
    FIELD(Locations);
    FIELD(VerticalLocations);
    FIELD(UiCamera);
    FIELD(Axis);
    type.Shorthand({"Axis", "Locations", "VerticalLocations"});
}

void UiFractionPositionInterpolator::SetCorrectSize() {
    if (!UiCamera) return;
    const Vector2 current = RectTransform().AnchoredPosition();
    // Each call then covers a fraction of the way that is left. From 0 to 100, fractions of 0.5
    // and then 0.75 give 50 and 87.5, where a fixed start would give 75.
    if (MoveFromLastPosition) InitialPos = current;

    const float aspect = UiCamera->Aspect();
    Vector2 target = WithAxes(current, Axis, BlendByAspect(FractionAspects, Locations, aspect),
                              BlendByAspect(FractionAspects, VerticalLocations, aspect));
    // The overrides replace the target and not the result, so the fraction still applies to them.
    if (OverrideX) target.x = XOverrideValue;
    if (OverrideY) target.y = YOverrideValue;
    RectTransform().SetAnchoredPosition(Math::Lerp(InitialPos, target, InterpolationFraction));
}

void UiFractionPositionInterpolator::OnCreated() {
    InitialPos = RectTransform().AnchoredPosition();
}

void UiFractionPositionInterpolator::OnFrame() {
    // Compared with the last fraction applied and not with the last frame's, so slow changes add
    // up: in steps of 0.0004 the third one moves the element.
    if (std::abs(InterpolationFraction - _lastInterpolationFraction) >= 0.001f) {
        SetCorrectSize();
        _lastInterpolationFraction = InterpolationFraction;
    }
    // Comes last so that it wins over the interpolation. It sets both axes, whatever OverrideX and
    // OverrideY say.
    if (ForceUpdate) RectTransform().SetAnchoredPosition({XOverrideValue, YOverrideValue});
}

void UiFractionPositionInterpolatorStartPos::SetCorrectSize() {
    // The base method returns at once without a camera, so the search comes first and is repeated
    // on each call until one is found.
    FindCamera();
    // Holds only while MoveFromLastPosition is off, because the base method then overwrites
    // InitialPos with the current position.
    if (UseStartingPosition) InitialPos = StartingPosition;
    UiFractionPositionInterpolator::SetCorrectSize();
}

void UiFractionPositionInterpolatorStartPos::OnCreated() {
    UiFractionPositionInterpolator::OnCreated();
    FindCamera();
    Assert::NotNull(UiCamera, "UiCamera", "UI Camera on the Canvas not set!");
}

void UiFractionPositionInterpolatorStartPos::FindCamera() {
    if (UiCamera) return;
    if (const auto tagged = Engine::Scenes::FindWithTag("UiCamera")) UiCamera = tagged->GetComponent<Engine::Camera>();
}

void UiPositionInterpolator::SetNewPositions(float location916, float location23, float location34, float location45) {
    // The order has to match PositionAspects.
    Locations = {location916, location23, location34, location45};
    SetCorrectPosition();
}

void UiPositionInterpolator::SetCorrectPosition() {
    const float location = BlendByAspect(PositionAspects, Locations, AspectOf(UiCamera));
    // With both axes selected, x and y get the same location, as there is only one list.
    RectTransform().SetAnchoredPosition(WithAxes(RectTransform().AnchoredPosition(), Axis, location, location));
}

void UiSizeInterpolator::SetCorrectSize() {
    const float aspect = AspectOf(UiCamera);
    RectTransform().SetSizeDelta(WithAxes(RectTransform().SizeDelta(), Axis,
                                          BlendByAspect(SizeAspects, Locations, aspect),
                                          BlendByAspect(SizeAspects, VerticalLocations, aspect)));
}

} // namespace Korvalen::Brisklane
