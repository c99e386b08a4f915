/*
 * Folds a list of timed height blends into one camera height, oldest first. The first entry is the
 * base the others pull on, so the list must never be empty; the constructor puts it there and
 * removals always leave one.
 */
#include "runner/camera/CameraBlendingController.h"

#include "data/run/GameTime.h"
#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

CameraBlendingController::CameraBlendingController(Engine::Curve easing) : _easing(std::move(easing)) {
    AddBlendState(0, 0);
}

void CameraBlendingController::AddBlendState(float height, float seconds) {
    if (_blends.Count() < MaxNumberOfBlendingStates) _blends.Add({height, seconds});
}

void CameraBlendingController::HardReset(float height) {
    while (_blends.Count() > 1) _blends.RemoveAt(_blends.Count() - 1);
    // The old base stays until the next step, when this zero-second blend finishes at once and
    // replaces it.
    AddBlendState(height, 0);
}

float CameraBlendingController::UpdateBlendStep() {
    float height = _blends[0].Height;
    for (int index = 1; index < _blends.Count(); ++index) {
        BlendState& blend = _blends[index];
        // Zero seconds counts as finished, which also avoids dividing by zero.
        blend.Progress = blend.Seconds > 0 ? std::min(blend.Progress + GameTime::DeltaTime() / blend.Seconds, 1.0f) : 1;
        height = Math::LerpUnclamped(height, blend.Height, _easing.Evaluate(blend.Progress));
        // A finished blend hides whatever came before it.
        if (blend.Progress >= 1) _blends.RemoveAt(--index);
    }
    return CurrentHeight = height;
}

} // namespace Korvalen::Brisklane
