/*
 * Fits canvases and their elements to the shape of the view. Two setters choose between matching
 * width and height by the rule in CanvasResizer, one from a camera's aspect and one from the
 * screen's. The other two components hook into the event before rendering, to switch a canvas's
 * camera on or off and to scale an element by its distance from another.
 */
#include "ui/toolkit/adapt/CanvasHelpers.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/input/Screen.h"
#include "foundation/util/Assert.h"
#include "ui/toolkit/adapt/CanvasResizer.h"

namespace Korvalen::Brisklane {

namespace {

void MatchAspect(Engine::CanvasScaler& scaler, float aspect) {
    scaler.MatchWidthOrHeight = CanvasResizer::MatchFor(aspect);
}

} // namespace

DESCRIBE(CanvasSetter, Engine::UiBehaviour) {
    FIELD(UiCamera);
}

DESCRIBE(OverlayCanvasSetter, Engine::UiBehaviour) {}
DESCRIBE(CanvasCameraEnabler, Engine::UiBehaviour) {}

DESCRIBE(CenterDistanceResizer, Engine::UiBehaviour) {
    FIELD(Parent);
    FIELD(MaxDistanceFactor);
    FIELD(AnimationCurve);
    FIELD(ColorLerp);
    FIELD(FromLerp);
    FIELD(ToLerp);
}

void CanvasSetter::OnCreated() {
    if (!UiCamera) UiCamera = WorldCamera();
    Assert::NotNull(UiCamera, "UiCamera", "UI Camera on the Canvas not set!");
    MatchAspect(*GetComponent<Engine::CanvasScaler>(), UiCamera->Aspect());
}

void OverlayCanvasSetter::SetCanvasValues() {
    MatchAspect(*GetComponent<Engine::CanvasScaler>(), Engine::Screen::Aspect());
}

void CanvasCameraEnabler::OnCreated() {
    Engine::Canvas::BeforeRender().Add(this, [canvas = GetComponent<Engine::Canvas>()] {
        // The camera is looked up at each render, so one assigned to the canvas later is handled
        // too.
        if (canvas->WorldCamera) canvas->WorldCamera->SetEnabled(canvas->HasGraphics());
    });
}

void CenterDistanceResizer::UpdateScale(bool force) {
    constexpr float SmallestLegibleScale = 0.3f;
    const float distance = glm::distance(GetTransform().Position(), Parent->Position());
    if (!Assign(_diffDistance, distance) && !force) return;

    // With a maximum of 1.125, a distance of 0.45 gives a nearness of 0.6; from 1.125 on it stays
    // at 0.
    const float nearness = Math::Clamp01(1 - distance / _maxDistance);
    const float scale = AnimationCurve ? AnimationCurve->Evaluate(nearness) : nearness;
    GetTransform().SetLocalScale(Vector3(scale));
    if (!_text) return;
    // Without a curve the label vanishes below a scale of 0.3, even when ColorLerp is set.
    if (!AnimationCurve && scale < SmallestLegibleScale)
        _text->SetAlpha(0);
    else
        _text->SetColor(ColorLerp ? Math::Lerp(ToLerp, FromLerp, scale) : _text->Color().WithAlpha(scale));
}

void CenterDistanceResizer::OnCreated() {
    const auto& cameras = Engine::Camera::All();
    // The aspect is capped at 2:3, so wider views do not extend the reach: a factor of 2 gives
    // 1.125 at 9:16 and at most about 1.333.
    _maxDistance =
        MaxDistanceFactor * std::min(cameras.empty() ? Engine::Screen::Aspect() : cameras.front()->Aspect(), 0.66667f);
}

void CenterDistanceResizer::OnActivated() {
    Engine::Canvas::BeforeRender().Add(this, [this] { UpdateScale(); });
}

void CenterDistanceResizer::OnFirstFrame() {
    _text = GetComponentInChildren<Engine::Text>();
    // Forced, because an earlier update may already have stored this distance while the label was
    // still unknown.
    UpdateScale(true);
}

void CenterDistanceResizer::OnDeactivated() {
    Engine::Canvas::BeforeRender().RemoveAll(this);
}

} // namespace Korvalen::Brisklane
