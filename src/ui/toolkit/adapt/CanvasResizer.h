#pragma once

#include "engine/canvas/Canvas.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// On a screen's root canvas: scales it to the screen, and keeps its content panel inside the total area.
class CanvasResizer : public Engine::UiBehaviour, public ICanvasResizer {
public:
    /// While false the panel keeps its margins, so that a screen on its way out does not jump.
    bool AllowTotalAreaResizing = true;
    /// Matches the height on screens of 2:3 and wider; otherwise `MatchWidthOrHeight` stays as it is.
    bool AspectRatioScalingSwitch = true;
    Ref<Engine::RectTransform> ContentPanel;
    Vector2 ReferenceResolution{960, 1440};
    float ReferencePixelsPerUnit = 100;
    float MatchWidthOrHeight = 0;

    void SetAllowTotalAreaResizing(bool allow) override { AllowTotalAreaResizing = allow; }

    /// The `MatchWidthOrHeight` that keeps a portrait design whole on a screen of this width over height.
    static float MatchFor(float aspect) { return aspect > 0.6666666f ? 1 : 0; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetReferences();
    void SetCanvasValues();
    void CheckRenderMode();
    void EnsureContentPanelIntegrity();
    void HandleScaleWithScreenSize(const Rect&);
    void Follow(Event<float>& offsetChanged, float& panelOffset, Engine::Axis axis, float direction);
    void ApplyTransformChanges();

    Ref<Engine::Canvas> _canvas;
    Vector2 _contentPanelOffsetMin{0};
    Vector2 _contentPanelOffsetMax{0};
};

} // namespace Korvalen::Brisklane
