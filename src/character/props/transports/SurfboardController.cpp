/*
 * Ties the wake and the sounds of the surfboard to the character that rides it. The first PlayFX
 * hangs the trail holder on the root joint and subscribes to the particle controller, whose
 * landing and leaving events then lead to PlayFX and StopFX. Attach has to come before that, as it
 * supplies the root joint. Hide takes the whole arrangement apart, while Stop halts the wake and
 * leaves it attached.
 */
#include "character/props/transports/SurfboardController.h"

#include "character/model/Character3DReference.h"
#include "character/props/transports/SurfboardParticleSystemController.h"
#include "engine/assets/Describe.h"
#include "media/audio/AudioEventManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(SurfboardController, CharacterPropAnimationController) {
    REQUIRED(PropFXController);
    FIELD(OnLandAudio);
    FIELD(OnCrashAudio);
    REQUIRED(WaterTrailHolder);
    REQUIRED(WaterTrailHolderParent);
}

void SurfboardController::Attach(Character3DReference& characterData) {
    CharacterPropAnimationController::Attach(characterData);
    _rootTransform = characterData.RootJoint;
    PropFXController->SetVFXAllowed(false);
}

bool SurfboardController::Stop(std::string_view name) {
    if (!CharacterPropAnimationController::Stop(name)) return false;
    // The listeners stay subscribed, so the next landing can start the wake again without a new
    // AttachFX.
    StopFX(false);
    return true;
}

void SurfboardController::Hide() {
    CharacterPropAnimationController::Hide();
    // The wake hangs on the character, and would go on without the board.
    StopFX(true);
}

void SurfboardController::AttachFX() {
    // With a reference missing, _isBoardAttached stays false, so the next PlayFX tries again.
    if (_isBoardAttached || !WaterTrailHolder || !_rootTransform || !PropFXController) return;

    WaterTrailHolder->Owner().SetActive(true);
    WaterTrailHolder->SetParent(_rootTransform);
    WaterTrailHolder->SetLocalPosition(Math::Zero);
    WaterTrailHolder->SetRotation(Math::Identity);

    // Both listeners are in place before SetVFXAllowed(true), which is what lets the foam start.
    PropFXController->OnEnableWaterFX.Add(this, &SurfboardController::OnEnableWaterTrailFX);
    PropFXController->OnDisableWaterFX.Add(this, &SurfboardController::OnDisableWaterTrailFX);
    PropFXController->Init();
    PropFXController->SetVFXAllowed(true);
    _isBoardAttached = true;
}

void SurfboardController::DetachFX() {
    WaterTrailHolder->Owner().SetActive(false);
    WaterTrailHolder->SetParent(WaterTrailHolderParent);

    // AttachFX adds both listeners anew each time, so they have to go here.
    PropFXController->OnEnableWaterFX.RemoveAll(this);
    PropFXController->OnDisableWaterFX.RemoveAll(this);
    PropFXController->DeInit();
    PropFXController->SetVFXAllowed(false);
    _isBoardAttached = false;
}

void SurfboardController::PauseFX() {
    if (_isBoardAttached) PropFXController->PauseWaterTrail();
}

void SurfboardController::PlayFX(bool fromPauseOrEnter) {
    // The first call just attaches; PlayWaterTrail follows on the landing event, which comes back
    // here through OnEnableWaterTrailFX.
    if (!_isBoardAttached) return AttachFX();

    WaterTrailHolder->SetParent(_rootTransform);
    PropFXController->PlayWaterTrail(fromPauseOrEnter);
}

void SurfboardController::StopFX(bool runEnd) {
    if (!_isBoardAttached) return;
    PropFXController->StopWaterTrail();
    if (runEnd) DetachFX();
}

void SurfboardController::OnEnableWaterTrailFX() {
    PlayFX(false);
    PlayAudioEvent(OnLandAudio);
}

void SurfboardController::PlayAudioEvent(Audio::AudioEventData* sound) {
    if (sound) Audio::AudioEventManager::PlayOneShot(sound);
}

} // namespace Korvalen::Brisklane
