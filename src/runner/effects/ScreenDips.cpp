/*
 * Covers the screen by feeding curve values to a mesh renderer. The dip to black has no clock of
 * its own: its caller supplies the progress and ends it with Stop. The dip to white is started by
 * Fade and then timed by OnUpdate, with the enabled renderer marking it as running.
 */
#include "runner/effects/ScreenDips.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {

DESCRIBE(DipToBlackController, Engine::Component) {
    REQUIRED(DipToBlackAC);
    REQUIRED(MeshRenderer);
}

DESCRIBE(DipToWhiteController, Engine::Component) {
    REQUIRED(DipToBlackAC);
    REQUIRED(MeshRenderer);
    FIELD(KeepStateAfterFinish);
}

void DipToBlackController::UpdateTransition(float progress) {
    MeshRenderer->SetEnabled(true);
    MeshRenderer->Properties.SetFloat("_DipToBlackValue", DipToBlackAC.Evaluate(1 - progress));
}

void DipToBlackController::Stop() {
    MeshRenderer->SetEnabled(false);
}

void DipToWhiteController::Fade(float speed, float peakTime, std::function<void()> atPeak) {
    Paused = false;
    _timer = 0;
    _speed = speed;
    _delegateTime = peakTime;
    _peakDelegate = std::move(atPeak);
    MeshRenderer->SetEnabled(true);
    MeshRenderer->SetIntensity(DipToBlackAC.Evaluate(0));
}

void DipToWhiteController::OnUpdate() {
    if (!MeshRenderer->IsEnabled() || Paused) return;
    // The timer counts shares of the flash, not seconds: with a speed of 2 and a peak time of 0.5,
    // the callback runs after about 0.25 s and the flash ends after about 0.5 s.
    _timer += Engine::Time::Delta() * _speed;
    MeshRenderer->SetIntensity(DipToBlackAC.Evaluate(_timer));
    // The member is emptied before the callback runs, so the callback may itself call Fade and set
    // a new one. That also returns _timer to 0, and the check below then lets the new flash go on.
    if (_timer >= _delegateTime && _peakDelegate) std::exchange(_peakDelegate, nullptr)();
    if (_timer > 1 && !KeepStateAfterFinish) ForceStopFade();
}

void DipToWhiteController::ForceStopFade() {
    MeshRenderer->SetEnabled(false);
}

} // namespace Korvalen::Brisklane
