/*
 * Scales a canvas from its reference resolution and turns the offsets of the total area into
 * margins of the content panel. Activation prepares the canvas and panel, scales once and then
 * subscribes to later changes. Each offset event only stores its margin; the panel moves when the
 * area system reports that its calculation is complete.
 */
#include "ui/toolkit/adapt/CanvasResizer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Log.h"
#include "foundation/util/Assert.h"
#include "services/device/ResolutionDetectionSystem.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE(CanvasResizer, Engine::UiBehaviour) {
    FIELD(ContentPanel);
    FIELD(AllowTotalAreaResizing);
    FIELD(AspectRatioScalingSwitch);
    FIELD(ReferenceResolution);
    FIELD(ReferencePixelsPerUnit);
    FIELD(MatchWidthOrHeight);
    type.Shorthand({"ContentPanel"});
}

void CanvasResizer::OnActivated() {
    // This comes first because the steps below use the canvas that it finds.
    SetReferences();
    CheckRenderMode();
    EnsureContentPanelIntegrity();
    HandleScaleWithScreenSize({});

    SaferAreaSystem::AreaEvents& total = SaferAreaSystem::TotalArea();
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &CanvasResizer::HandleScaleWithScreenSize);
    total.Changed.Add(this, &CanvasResizer::HandleScaleWithScreenSize);
    Follow(total.TopOffsetChanged, _contentPanelOffsetMax.y, Engine::Vertical, -1);
    Follow(total.BottomOffsetChanged, _contentPanelOffsetMin.y, Engine::Vertical, 1);
    Follow(total.RightOffsetChanged, _contentPanelOffsetMax.x, Engine::Horizontal, -1);
    Follow(total.LeftOffsetChanged, _contentPanelOffsetMin.x, Engine::Horizontal, 1);
    SaferAreaSystem::CalculationComplete().Add(this, &CanvasResizer::ApplyTransformChanges);
    // Requested last, when the handlers above are in place to receive the current offsets.
    SaferAreaSystem::ForceCallbacksNextCheck();
}

void CanvasResizer::OnDeactivated() {
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    SaferAreaSystem::Unsubscribe(this);
}

void CanvasResizer::SetReferences() {
    _canvas = GetComponent<Engine::Canvas>();
    if (_canvas->Mode != Engine::RenderMode::Overlay)
        Assert::NotNull(_canvas->WorldCamera, "WorldCamera", "World Camera on the Canvas not set!");
}

void CanvasResizer::SetCanvasValues() {
    const Vector2 view = _canvas->PixelRect().Size();
    // While the switch is on, this overwrites any MatchWidthOrHeight from content, with 1 or 0.
    if (AspectRatioScalingSwitch) MatchWidthOrHeight = MatchFor(view.x / view.y);
}

void CanvasResizer::CheckRenderMode() {
    if (!_canvas->IsRoot() || _canvas->Mode != Engine::RenderMode::World) return;
    _canvas->Mode = Engine::RenderMode::Camera;
    Engine::Log::Error("Canvas Resizer is not meant to work with World Space setups. Use a plain Canvas for those.");
}

void CanvasResizer::EnsureContentPanelIntegrity() {
    if (!ContentPanel) return;
    // Stretched over its whole parent, the panel has offsets that act as margins, which
    // ApplyTransformChanges relies on.
    ContentPanel->SetAnchors(Vector2(0), Vector2(1));
    ContentPanel->SetPivot(Vector2(0.5f));
    ContentPanel->SetLocalPosition({Vector2(ContentPanel->LocalPosition()), 0});
    ContentPanel->SetLocalScale(Math::One);
}

void CanvasResizer::HandleScaleWithScreenSize(const Rect&) {
    SetCanvasValues();
    // Blending logarithms makes opposite ratios cancel out: 1920 by 720 against 960 by 1440 gives
    // 1 and -1, so a match of 0.5 yields a scale of 1. A match of 0 gives the plain width ratio, 1
    // the height ratio.
    const Vector2 octaves = glm::log2(SaferAreaSystem::GetResolution() / ReferenceResolution);
    _canvas->SetScaleFactor(std::exp2(Math::Lerp(octaves.x, octaves.y, MatchWidthOrHeight)));
    _canvas->ReferencePixelsPerUnit = ReferencePixelsPerUnit;
    _canvas->FitToScreen();
}

// The direction is -1 for top and right, whose offsets must be negative to move the edge inward.
// Pixels become canvas units: on a screen 2400 pixels high with a canvas of 2133 units, a top
// offset of 90 pixels stores about -80.
void CanvasResizer::Follow(Event<float>& offsetChanged, float& panelOffset, Engine::Axis axis, float direction) {
    offsetChanged.Add(this, [this, &panelOffset, axis, direction](float pixels) {
        if (AllowTotalAreaResizing)
            panelOffset = direction * pixels * RectTransform().Size()[axis] / SaferAreaSystem::GetResolution()[axis];
    });
}

void CanvasResizer::ApplyTransformChanges() {
    if (ContentPanel) ContentPanel->SetOffsets(_contentPanelOffsetMin, _contentPanelOffsetMax);
}

} // namespace Korvalen::Brisklane
