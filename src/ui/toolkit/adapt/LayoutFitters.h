#pragma once

#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Brisklane {

/// The engine's fitter never waits for a layout pass, which is all that this name promises.
class AspectRatioFitterWithoutDelay : public Engine::AspectRatioFitter {};

/// A fitter whose ratio follows a curve over the screen's height to width.
class DynamicAspectRatioFitter : public Engine::AspectRatioFitter {
public:
    Engine::Curve AspectRatioCurve = Engine::Curve::Constant(1);

    void UpdateAspectRatio();
    void OnRectSizeChanged() override;

protected:
    void OnActivated() override { OnRectSizeChanged(); }
};

/// Scales the minimum sizes of layout elements with a container, along one axis.
class LayoutDistributionAspectRatioFitter : public Engine::UiBehaviour {
public:
    struct LayoutSizeWrapper {
        Ref<Engine::LayoutElement> LayoutElement;
        /// While the container has its reference size.
        Vector2 Size{0};
        bool KeepAspect = false;
    };

    Ref<Engine::RectTransform> Container;
    bool IsHorizontal = true;
    float ReferenceSize = 1;
    std::vector<LayoutSizeWrapper> LayoutsList;

    float CurrentSize() const { return IsHorizontal ? Container->Width() : Container->Height(); }
    /// At the end of the frame, gives the elements that keep their aspect their reference shape again.
    Engine::Task<> AfterTransformation();
    void OnRectSizeChanged() override;

protected:
    void OnCreated() override { _lastSize = ReferenceSize; }

private:
    void SetMinSize(Engine::LayoutElement& element, Vector2 size) const;

    float _lastSize = 0;
};

/// Once, picks one of two scales and heights for its element by the screen's width to height.
class AspectRatioScaler : public Engine::UiBehaviour {
public:
    float Ratio = 0.666f;
    float UnderRatioSize = 1;
    float UnderRatioTop = 170;
    float OverRatioSize = 0.75f;
    float OverRatioTop = 170;

    void SetCanvasValues();

protected:
    void OnCreated() override { SetCanvasValues(); }
};

/// Fits its element to its content, but never beyond a limit.
class EmbeddedContentSizeFitter : public Engine::UiBehaviour, public Engine::ILayoutSelfController {
public:
    /// The limit; without it, the size that the element has at first.
    Ref<Engine::RectTransform> SizeTemplateRectTransform;

    bool HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(bool fit);
    bool VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(bool fit);
    Vector2 MaximumSize();
    /// Around the element's position in the world.
    Rect MaximumSizeRect();

    void ApplyLayout(Engine::Axis axis) override;
    void OnRectSizeChanged() override { SetDirty(); }

protected:
    void OnActivated() override { SetDirty(); }

private:
    void SetDirty();

    bool _horizontalFit = false;
    bool _verticalFit = false;
    Vector2 _maximumSize{0};
};

} // namespace Korvalen::Brisklane
