#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/layout/Layout.h"

namespace Korvalen::Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its element the size that its text, image or group asks for.
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
public:
    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    /// The most that it gives on each axis, so that a long translation shrinks its text instead; 0 sets no limit.
    Vector2 MaxSize() const { return _maxSize; }
    void SetMaxSize(Vector2 size);
    /// The size that it will set; none on an axis that it leaves alone.
    std::optional<float> FittedSize(Axis axis) const;
    void ApplyLayout(Axis axis) override;

protected:
    void OnActivated() override { SetDirty(); }

private:
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    Vector2 _maxSize{0};
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its element's width over height at a ratio.
class AspectRatioFitter : public UiBehaviour, public ILayoutSelfController {
public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);

    /// The fitting rule by itself.
    static void Fit(Engine::RectTransform& element, AspectMode mode, float ratio);

    void ApplyLayout(Axis) override { Refit(); }
    void OnRectSizeChanged() override { Refit(); }
    void OnParentChanged() override { Refit(); }

protected:
    void OnActivated() override { Refit(); }

private:
    void Refit();

    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
    bool _isFitting = false;
};

} // namespace Korvalen::Engine
