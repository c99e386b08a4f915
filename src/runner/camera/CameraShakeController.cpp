/*
 * Plays the camera's two disturbances by reading curves at a time that runs from 0 to 1. Each
 * update takes its sample before it steps the time, so the frame after Shake shows the curve's
 * start, and a second update in one frame would use the disturbance up faster.
 */
#include "runner/camera/CameraShakeController.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CameraDisturbance, Engine::Component) {
    REQUIRED(ShakeX_AC);
    FIELD(ShakeLength);
    FIELD(ShakeIntensity);
}

DESCRIBE(CameraShakeController, CameraDisturbance) {}

DESCRIBE(CameraWobbleController, CameraDisturbance) {
    REQUIRED(ShakeY_AC);
}

void CameraDisturbance::Advance() {
    // With a ShakeLength of 0.5, a frame of 0.1 s adds 0.2, so five frames reach the cap of 1.
    AnimationTime = std::min(AnimationTime + GameTime::DeltaTime() / ShakeLength, 1.0f);
}

Vector3 CameraShakeController::UpdateShakeController() {
    const Vector3 offset(ShakeX_AC.Evaluate(AnimationTime), 0, 0);
    Advance();
    return offset * ShakeIntensity;
}

Vector3 CameraWobbleController::UpdateWobbleController() {
    const Vector3 tilt(-ShakeX_AC.Evaluate(AnimationTime), ShakeY_AC.Evaluate(AnimationTime), 0);
    Advance();
    return tilt * ShakeIntensity;
}

} // namespace Korvalen::Brisklane
