/*
 * Runs the closing seconds of a run as a countdown. Begin fills the timer, shuts out input and
 * switches the camera to the finish view; Advance then drains the timer, starts the fade near the
 * end and reports the frame in which time runs out. That report leads the derived controller to
 * Finish, which gives input back, and then to EndRace.
 */
#include "runner/sequences/FinishSequences.h"

#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

using Action = MainCharacterAnimationController::Action;

} // namespace

DESCRIBE(FinishSequence, Engine::Component) {
    REQUIRED(GameController);
    FIELD(SequenceDuration);
    FIELD(FadeDuration);
    FIELD(FadeSpeed);
}

void FinishSequence::Reset() {
    _sequenceTimer = 0;
    _isFading = false;
}

void FinishSequence::Begin() {
    _sequenceTimer = SequenceDuration;
    GameController->CharacterPathKinematics->SetAllowedInputFilter(MoveActions::None);
    GameController->CameraFollowPlayer->CurrentFollowMode = CameraFollowMode::FinishLine;
}

bool FinishSequence::Advance(float deltaTime) {
    // A sequence that was never begun, or was Reset midway, returns false here, so EndRace isn't
    // called for it.
    if (!IsPlaying()) return false;
    _sequenceTimer -= deltaTime;
    // With the default 3 and 1 seconds, the fade starts once 2 seconds have passed. The exchange
    // sets the flag as it tests it, so later frames don't start the fade again.
    if (_sequenceTimer <= FadeDuration && !std::exchange(_isFading, true))
        GameController->CameraFollowPlayer->DipToWhiteFinishLineController->Fade(FadeSpeed);
    return !IsPlaying();
}

void FinishSequence::Finish() {
    Reset();
    GameController->CharacterPathKinematics->ClearAllowedInputFilter();
    GameController->CameraFollowPlayer->FinishLineOffsetDistance = 0;
}

DESCRIBE(FinishLineSequenceController, FinishSequence) {
    FIELD(CameraSlowDownStartTime);
    FIELD(CameraSlowDownOffset);
}

void FinishLineSequenceController::StartSequence() {
    CharacterPathKinematics& runner = *GameController->CharacterPathKinematics;
    IOverdriveHud& overdrivePanel = GameController->UiController->OverdriveHud();
    runner.OverdriveController->DeactivateOverdrive();
    overdrivePanel.StopOverdriveEnabledPS();
    overdrivePanel.HideTutorialHand();
    runner.SpeedBoosterController->DeactivateSpeedBoost();
    runner.CharacterAnimationController->SetAnimationAction(Action::RaceFinishLine);
    Begin();
}

void FinishLineSequenceController::OnUpdate(float deltaTime) {
    if (Advance(deltaTime)) EndSequence();
}

void FinishLineSequenceController::EndSequence() {
    Finish();
    GameController->EndRace();
}

} // namespace Korvalen::Brisklane
