/*
 * Two components that size their own element when layout reaches it. ContentSizeFitter asks
 * Layout::Measure what the element wants and caps the answer; groups also call its FittedSize
 * ahead of time, to reserve the right room. AspectRatioFitter derives one side from the other or
 * from the parent, and refits on size and parent changes as well as in layout passes.
 */
#include "engine/canvas/layout/Fitters.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);
DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

DESCRIBE(ContentSizeFitter, UiBehaviour) {
    type.Property("HorizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit);
    type.Property("VerticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
    type.Property("MaxSize", &ContentSizeFitter::MaxSize, &ContentSizeFitter::SetMaxSize);
    type.Key("fit", [](ContentSizeFitter& fitter, const Node& node, LoadContext&) {
        const std::string& axes = node.Text();
        if (axes != "width" && axes != "height" && axes != "both") node.Fail("expected width, height or both");
        // Each test rules out just the opposite axis, so "both" passes the two of them. An axis
        // that is not named keeps its mode.
        if (axes != "height") fitter.SetHorizontalFit(FitMode::PreferredSize);
        if (axes != "width") fitter.SetVerticalFit(FitMode::PreferredSize);
    });
    type.Shorthand({"fit"});
}

DESCRIBE(AspectRatioFitter, UiBehaviour) {
    type.Property("Mode", &AspectRatioFitter::Mode, &AspectRatioFitter::SetMode);
    type.Property("AspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
    type.Shorthand({"Mode", "AspectRatio"});
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (Assign(_horizontalFit, mode)) SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (Assign(_verticalFit, mode)) SetDirty();
}

void ContentSizeFitter::SetMaxSize(Vector2 size) {
    if (Assign(_maxSize, size)) SetDirty();
}

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    const FitMode mode = axis == Horizontal ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return std::nullopt;
    const LayoutSizes sizes = Layout::Measure(RectTransform(), axis);
    const float size = mode == FitMode::MinSize ? sizes.Min : sizes.Preferred;
    // The cap comes last and so wins even over the minimum size.
    return _maxSize[axis] > 0 ? std::min(size, _maxSize[axis]) : size;
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
    if (const std::optional<float> size = FittedSize(axis)) RectTransform().SetSize(axis, *size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(RectTransform());
}

void AspectRatioFitter::SetMode(AspectMode mode) {
    if (Assign(_mode, mode)) Refit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (Assign(_ratio, ratio)) Refit();
}

void AspectRatioFitter::Fit(Engine::RectTransform& element, AspectMode mode, float ratio) {
    // Leaving on a ratio of zero or less keeps the divisions below valid.
    if (mode == AspectMode::None || ratio <= 0) return;
    if (mode == AspectMode::WidthControlsHeight) return element.SetSize(Vertical, element.Width() / ratio);
    if (mode == AspectMode::HeightControlsWidth) return element.SetSize(Horizontal, element.Height() * ratio);

    const Vector2 room = element.ParentRect() ? element.ParentRect()->Size() : Vector2(0);
    // Take a parent of 200x100 and a ratio of 1. FitInParent takes the parent's height, and a size
    // delta of (-100, 0) makes 100x100; EnvelopeParent takes its width, and (0, 100) makes
    // 200x200.
    const bool takesWidth = (room.y * ratio < room.x) != (mode == AspectMode::FitInParent);
    // With anchors stretched over the parent, the size delta is the difference from the parent's
    // size, hence the subtractions below.
    element.SetAnchors(Vector2(0), Vector2(1));
    element.SetAnchoredPosition(Vector2(0));
    element.SetSizeDelta(takesWidth ? Vector2(0, room.x / ratio - room.y) : Vector2(room.y * ratio - room.x, 0));
}

void AspectRatioFitter::Refit() {
    if (!IsActiveAndEnabled() || _isFitting) return;
    // Fit changes the size, and OnRectSizeChanged leads back here; the flag stops that from
    // recursing.
    _isFitting = true;
    Fit(RectTransform(), _mode, _ratio);
    _isFitting = false;
}

} // namespace Korvalen::Engine
