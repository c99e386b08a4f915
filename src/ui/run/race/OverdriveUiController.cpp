/*
 * Turns the run's pick-up count into a meter each frame, and swaps the full meter for a button
 * with its effects and sound. OnUpdate feeds SetProgress, which acts only on a changed value and
 * passes the full or not full state to SetButtonVisible, which in turn acts only when that state
 * flips. The bar's fill and the button's active flag serve as the memory of what was last shown.
 * GameController must be set before the first update.
 */
#include "ui/run/race/OverdriveUiController.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/run/GameTime.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/effects/ParticleSystem.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "runner/GameController.h"
#include "ui/run/hud/RunnerUiAnimationController.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float TutorialHandDelay = 3.5f;
/// A meter that is full this early was bought in the lobby, and gets no fanfare.
constexpr float QuietSecondsAtStart = 1;

} // namespace

DESCRIBE(OverdriveUiController, Engine::Component) {
    REQUIRED(RunnerUiAnimationController);
    REQUIRED(ProgressBarBackground);
    REQUIRED(ProgressBarImage);
    REQUIRED(ProgressBarGlow);
    REQUIRED(ToggleButton);
    REQUIRED(EnabledPS);
    REQUIRED(ActivatedPS);
    REQUIRED(CameraPS);
    REQUIRED(ProgressPS);
    FIELD(AudioEventOnOverdriveEnabled);
    FIELD(AudioEventOnOverdriveActivated);
    FIELD(AudioEventOnOverdriveFinished);
    FIELD(ProgressGlowDuration);
    FIELD(CameraFov);
}

void OverdriveUiController::OnCreated() {
    ToggleButton->RegisterClick(GameAction::Overdrive);
}

void OverdriveUiController::OnUpdate() {
    if (!IsActiveAndEnabled()) return;
    // The cast keeps the division from being a whole-number one, which would give 0 until the 65th
    // pick-up; 13 pick-ups give 0.2.
    SetProgress(static_cast<float>(GameController->RunnerStateData->RaceData.OverdrivePickupsCollected) /
                PickupsToFill);
    // A timer at or below zero means that the glow is already off, so the switch-off below is sent
    // once per glow.
    if (_progressGlowTimer <= 0) return;
    _progressGlowTimer -= GameTime::DeltaTime();
    if (_progressGlowTimer <= 0) RunnerUiAnimationController->SetOverdriveProgressGlow(false);
}

// Reads the ready effect and not the meter, so a full meter whose effect was stopped does not
// count.
bool OverdriveUiController::IsOverDriveAvailableAndVisible() const {
    return EnabledPS->Owner().IsActiveInHierarchy() && EnabledPS->IsEmitting();
}

void OverdriveUiController::PlayOverdriveCameraPS() {
    CameraPS->Play();
}

void OverdriveUiController::StopOverdriveCameraPS() {
    CameraPS->Stop();
}

void OverdriveUiController::PlayOverdriveEnabledPSIfNeeded() {
    // The ready effect belongs to a visible button; a call while the meter is still filling does
    // nothing.
    if (!ToggleButton->Owner().IsActiveSelf()) return;
    if (!EnabledPS->IsPlaying()) EnabledPS->Play();
    SetCharacterGlow(true);
}

void OverdriveUiController::StopOverdriveEnabledPS() {
    EnabledPS->Stop();
    SetCharacterGlow(false);
}

void OverdriveUiController::HideTutorialHand() {
    TutorialHandHelper::HideHand();
}

void OverdriveUiController::SetProgress(float progress) {
    progress = Math::Clamp01(progress);
    // Most frames end here. Without this check the glow would restart every frame and never time
    // out.
    if (Math::Approximately(progress, ProgressBarImage->FillAmount())) return;

    ProgressBarImage->SetFillAmount(progress);
    ProgressBarGlow->SetAnchors({progress, 0.5f}, {progress, 0.5f});
    ProgressBarBackground->SetActive(progress < 1);
    // 64 of 65 pick-ups give about 0.98 and keep the bar; the 65th gives 1 and brings the button,
    // and further ones are clamped to 1.
    SetButtonVisible(progress >= 1);
    RunnerUiAnimationController->SetOverdriveProgressGlow(true);
    _progressGlowTimer = ProgressGlowDuration;
    if (progress > 0) ProgressPS->Play();
}

void OverdriveUiController::SetButtonVisible(bool visible) {
    if (ToggleButton->Owner().IsActiveSelf() == visible) return;
    // Must precede PlayOverdriveEnabledPSIfNeeded below, which returns early while the button is
    // inactive.
    ToggleButton->Owner().SetActive(visible);
    if (!visible) {
        StopOverdriveEnabledPS();
        return;
    }
    // Reads and clears the flag in one step, so the hand is shown once for each time that the flag
    // is set.
    if (std::exchange(CanShowTutorialHand, false)) {
        TutorialHandHelper::SetData(&ToggleButton->GetTransform(), {-120, 140}, 256, true, -1);
        TutorialHandHelper::ShowHandWithDelay(TutorialHandDelay);
    }
    // A meter full 0.5 seconds after the start shows the button alone; the ready effect and the
    // character's glow then wait for an outside call to PlayOverdriveEnabledPSIfNeeded.
    if (GameTime::Time() - GameController->RunnerStateData->RaceData.GameTimeAtStart > QuietSecondsAtStart) {
        PlayOverdriveEnabledPSIfNeeded();
        ActivatedPS->Play();
        AudioEventOnOverdriveEnabled.Play();
    }
}

void OverdriveUiController::SetCharacterGlow(bool on) {
    const Ref<CharacterInstance>& character = GameController->RunnerStateData->ActiveCharacter;
    // The run may have no active character, and then there is nothing to light.
    if (!character) return;
    on ? character->CharacterData->PlayOverdriveGlowPS() : character->CharacterData->StopOverdriveGlowPS();
}

} // namespace Korvalen::Brisklane
