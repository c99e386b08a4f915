/*
 * Derives ratios, minimum sizes, scales and content sizes for UI elements from the screen, a
 * container or a limit. Apart from AspectRatioScaler, which works once at creation, the classes
 * with code here react to a change of their rectangle's size. The content fitter only marks its
 * element for a rebuild then, and sets the size in ApplyLayout, one axis per call.
 */
#include "ui/toolkit/adapt/LayoutFitters.h"

#include "engine/input/Screen.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/adapt/CameraAspectRatio.h"

namespace Korvalen::Brisklane {

DESCRIBE(AspectRatioFitterWithoutDelay, Engine::AspectRatioFitter) {}

DESCRIBE(DynamicAspectRatioFitter, Engine::AspectRatioFitter) {
    FIELD(AspectRatioCurve);
}

DESCRIBE(LayoutDistributionAspectRatioFitter::LayoutSizeWrapper) {
    REQUIRED(LayoutElement);
    REQUIRED(Size);
    FIELD(KeepAspect);
    type.Shorthand({"LayoutElement", "Size", "KeepAspect"});
}

DESCRIBE(LayoutDistributionAspectRatioFitter, Engine::UiBehaviour) {
    OwnUnlessSet(type, "Container", &LayoutDistributionAspectRatioFitter::Container);
    FIELD(IsHorizontal);
    REQUIRED(ReferenceSize);
    FIELD(LayoutsList);
}

DESCRIBE(AspectRatioScaler, Engine::UiBehaviour) {
    FIELD(Ratio);
    FIELD(UnderRatioSize);
    FIELD(UnderRatioTop);
    FIELD(OverRatioSize);
    FIELD(OverRatioTop);
}

DESCRIBE(EmbeddedContentSizeFitter, Engine::UiBehaviour) {
    type.Property("HorizontalFit", &EmbeddedContentSizeFitter::HorizontalFit,
                  &EmbeddedContentSizeFitter::SetHorizontalFit);
    type.Property("VerticalFit", &EmbeddedContentSizeFitter::VerticalFit, &EmbeddedContentSizeFitter::SetVerticalFit);
    FIELD(SizeTemplateRectTransform);
}

void DynamicAspectRatioFitter::UpdateAspectRatio() {
    // While inactive the ratio stays as it is; OnActivated runs this again through
    // OnRectSizeChanged.
    if (IsActiveAndEnabled()) SetAspectRatio(AspectRatioCurve.Evaluate(CameraAspectRatioFix::AspectRatio()));
}

void DynamicAspectRatioFitter::OnRectSizeChanged() {
    // The ratio has to be current before the base class handles the new size.
    UpdateAspectRatio();
    AspectRatioFitter::OnRectSizeChanged();
}

Engine::Task<> LayoutDistributionAspectRatioFitter::AfterTransformation() {
    co_await Engine::EndOfFrame();
    for (const auto& [element, reference, keepAspect] : LayoutsList) {
        const Vector2 size = element->RectTransform().Size();
        const float ratio = reference.x / reference.y;
        // Both sides are worked out, but SetMinSize uses one. With a reference of 200 by 100 the
        // ratio is 2: an element of 150 by 100 gets a minimum width of 200 if horizontal, or a
        // minimum height of 75 if not.
        if (keepAspect && !Math::Approximately(size.x / size.y, ratio))
            SetMinSize(*element, {size.y * ratio, size.x / ratio});
    }
}

void LayoutDistributionAspectRatioFitter::OnRectSizeChanged() {
    // _lastSize starts as ReferenceSize, so a container that has this size from the start leaves
    // the elements' own minimums alone.
    if (Math::Approximately(CurrentSize(), _lastSize)) return;
    _lastSize = CurrentSize();
    // Scales from the reference sizes and not from the current minimums, so errors don't build up:
    // 200 at a reference of 1000 becomes 100 in a container of 500.
    for (const LayoutSizeWrapper& wrapper : LayoutsList)
        SetMinSize(*wrapper.LayoutElement, wrapper.Size * _lastSize / ReferenceSize);
}

void LayoutDistributionAspectRatioFitter::SetMinSize(Engine::LayoutElement& element, Vector2 size) const {
    if (IsHorizontal)
        element.SetMinWidth(size.x);
    else
        element.SetMinHeight(size.y);
}

void AspectRatioScaler::SetCanvasValues() {
    const bool isWider = Engine::Screen::Aspect() > Ratio;
    Engine::RectTransform& rect = RectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, isWider ? OverRatioTop : UnderRatioTop});
    rect.SetLocalScale({Vector2(isWider ? OverRatioSize : UnderRatioSize), rect.LocalScale().z});
}

void EmbeddedContentSizeFitter::SetHorizontalFit(bool fit) {
    if (Assign(_horizontalFit, fit)) SetDirty();
}

void EmbeddedContentSizeFitter::SetVerticalFit(bool fit) {
    if (Assign(_verticalFit, fit)) SetDirty();
}

Vector2 EmbeddedContentSizeFitter::MaximumSize() {
    // Zero stands for not yet measured. The first size found is kept, so a later fit that shrinks
    // the element doesn't lower the limit.
    if (_maximumSize == Vector2(0)) _maximumSize = RectTransform().Size();
    return _maximumSize;
}

Rect EmbeddedContentSizeFitter::MaximumSizeRect() {
    const Vector2 center = GetTransform().Position();
    return Rect::FromCorners(center - MaximumSize() / 2.0f, center + MaximumSize() / 2.0f);
}

void EmbeddedContentSizeFitter::ApplyLayout(Engine::Axis axis) {
    if (!(axis == Engine::Horizontal ? _horizontalFit : _verticalFit)) return;
    // Read before SetSize, since the first call of MaximumSize has to see the unfitted size. With
    // a limit of 200, a preferred 300 becomes 200 and a preferred 120 stays.
    const Vector2 limit = SizeTemplateRectTransform ? SizeTemplateRectTransform->Size() : MaximumSize();
    RectTransform().SetSize(axis, std::min(Engine::Layout::PreferredSize(RectTransform(), axis), limit[axis]));
}

void EmbeddedContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) Engine::Layout::MarkForRebuild(RectTransform());
}

} // namespace Korvalen::Brisklane
