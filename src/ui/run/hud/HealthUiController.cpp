/*
 * Shows the remaining health as a bar with a glow at its end, warns when it runs low, and sends
 * off the icons of a checkpoint's water one by one. OnUpdate reads the health from the run's data
 * each time, so nobody has to report changes. SetCheckpointWaterGain only stores a count and a
 * timer, which later updates work off.
 */
#include "ui/run/hud/HealthUiController.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/GameController.h"
#include "runner/boosts/HealthController.h"
#include "ui/run/RunnerUiController.h"
#include "ui/run/hud/RunnerUiAnimationController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float SecondsBetweenIcons = 0.1f;

} // namespace

DESCRIBE(HealthUiController, Engine::Component) {
    REQUIRED(RunnerUiAnimationController);
    REQUIRED(ProgressBarImage);
    REQUIRED(ProgressBarGlow);
    REQUIRED(ProgressPS);
    FIELD(AudioEventObjectAlmostEmpty);
    FIELD(BlinkingHealthTreshold);
    METHOD(PlayHealthBlinkingSFX);
}

DESCRIBE(HealthPickUpUIController, Engine::Component) {}

void HealthUiController::OnUpdate() {
    // While the bar is off, waiting checkpoint icons are held back too and go on when it returns.
    if (!IsActiveAndEnabled()) return;
    const float health = GameController->RunnerStateData->RaceData.CurrentHealth;
    SetProgress(Math::Clamp01(health / HealthController::MaxHealth));
    SetBlinking(health < BlinkingHealthTreshold);
    if (_checkpointWaterCount > 0) FlyCheckpointWater();
}

void HealthUiController::SetCheckpointWaterGain(float amount) {
    // The timer starts full, so the first icon leaves at the next active update. A new gain
    // replaces what was left of the last.
    _checkpointTimer = SecondsBetweenIcons;
    _checkpointWaterCount = amount;
}

void HealthUiController::SetProgress(float progress) {
    if (Math::Approximately(progress, ProgressBarImage->FillAmount())) return;
    ProgressBarImage->SetFillAmount(progress);
    // Both anchors get the same x, which keeps the glow at the end of the filled part.
    ProgressBarGlow->SetAnchors({progress, 0.5f}, {progress, 0.5f});
    if (progress > 0 && !ProgressPS->IsPlaying()) ProgressPS->Play();
}

void HealthUiController::SetBlinking(bool blinking) {
    // Only a change passes, so the sound plays once for each drop below the threshold. Reset
    // clears the flag, and health that is still low then counts as a change again.
    if (std::exchange(_healthBlinking, blinking) == blinking) return;
    RunnerUiAnimationController->SetHealthBlinking(blinking);
    if (blinking) PlayHealthBlinkingSFX();
}

void HealthUiController::FlyCheckpointWater() {
    if (_checkpointTimer >= SecondsBetweenIcons) {
        // Subtracting instead of zeroing keeps the surplus: at 0.12 an icon leaves and 0.02 counts
        // towards the next.
        _checkpointTimer -= SecondsBetweenIcons;
        --_checkpointWaterCount;
        GameController->UiController->CreateHealthFly(true);
    }
    _checkpointTimer += Engine::Time::Delta();
}

} // namespace Korvalen::Brisklane
