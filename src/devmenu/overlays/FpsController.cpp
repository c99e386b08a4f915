/*
 * Counts frames against unscaled time and shows the averaged rate; a second overlay runs on the
 * same kind of countdown for its own number. Each of the two polls a static switch every frame and
 * touches its content only when the switch differs from the remembered value, so the switch can be
 * flipped without a reference to the overlay. The last rate is static too and can be read without
 * the component.
 */
#include "devmenu/overlays/FpsController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "services/debug/MiscDebugSettings.h"
#include "ui/toolkit/text/ImageTextController.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

struct FpsState {
    int CurrentFps = 0;
};

FpsState& Fps() {
    return Engine::Static<FpsState>();
}

void Show(const Ref<Engine::SceneObject>& content, bool shown) {
    if (content) content->SetActive(shown);
}

} // namespace

DESCRIBE(FpsController, Engine::Component) {
    FIELD(ImageTextController);
    FIELD(Content);
    FIELD(UpdateInterval);
}

bool FpsController::ShowFpsPing() {
    return MiscDebugSettings::Switches().ShowFpsPing;
}

void FpsController::SetShowFpsPing(bool show) {
    MiscDebugSettings::Switches().ShowFpsPing = show;
}

int FpsController::CurrentFps() {
    return Fps().CurrentFps;
}

void FpsController::SetCurrentFps(int fps) {
    Fps().CurrentFps = fps;
}

// The caller must rule out zero seconds, for which the quotient has no int value. In the default
// rounding mode 61 frames in 2 s, or 30.5, give 30.
int FpsController::RateOf(int frames, float seconds) {
    return static_cast<int>(std::nearbyint(static_cast<float>(frames) / seconds));
}

void FpsController::OnCreated() {
    _timeLeft = UpdateInterval;
    SetCurrentFps(0);
    _prevFpsPing = ShowFpsPing();
    Show(Content, _prevFpsPing);
}

void FpsController::OnFrame() {
    if (ShowFpsPing() != _prevFpsPing) {
        _prevFpsPing = ShowFpsPing();
        Show(Content, _prevFpsPing);
    }
    // While hidden nothing is counted, and a half-filled window keeps its sums until the overlay
    // is shown again.
    if (!_prevFpsPing) return;
    const float delta = Engine::Time::UnscaledDelta();
    _timeLeft -= delta;
    _accumulated += delta;
    ++_frames;
    if (_timeLeft > 0) return;
    // Divides by the time that really passed, not by the interval, since a window ends on the
    // first frame that reaches or passes it: 31 frames in 0.516 s give 60.
    _lastFps = _accumulated > 0 ? RateOf(_frames, _accumulated) : 0;
    SetCurrentFps(_lastFps);
    _timeLeft = UpdateInterval;
    _accumulated = 0;
    _frames = 0;
    if (ImageTextController) ImageTextController->SetValue(_lastFps);
}

DESCRIBE(DrawCallsController, Engine::Component) {
    FIELD(ImageTextController);
    FIELD(Content);
    FIELD(UpdateInterval);
}

bool& DrawCallsController::ShowDrawCalls() {
    // The local struct is a type of its own, so this switch does not share storage with the
    // equally named one in `ShowText`.
    struct Switch {
        bool Value = false;
    };
    return Engine::Static<Switch>().Value;
}

void DrawCallsController::OnCreated() {
    _timeLeft = UpdateInterval;
    _prevDrawCalls = ShowDrawCalls();
    Show(Content, _prevDrawCalls);
}

void DrawCallsController::OnFrame() {
    if (ShowDrawCalls() != _prevDrawCalls) {
        _prevDrawCalls = ShowDrawCalls();
        Show(Content, _prevDrawCalls);
    }
    if (!_prevDrawCalls) return;
    _timeLeft -= Engine::Time::UnscaledDelta();
    if (_timeLeft > 0) return;
    _timeLeft = UpdateInterval;
    if (ImageTextController) ImageTextController->SetValue(GetDrawCallsValue());
}

DESCRIBE(DevBeTextController, Engine::Component) {
    FIELD(Text);
}

bool& DevBeTextController::ShowText() {
    struct Switch {
        bool Value = false;
    };
    return Engine::Static<Switch>().Value;
}

DESCRIBE(TimeScaleEditorController, Engine::Component) {}

} // namespace Korvalen::Brisklane
