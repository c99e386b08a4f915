/*
 * Shows one vault slot and animates its picture when a vault arrives or leaves. SetUnlocked clears
 * the old animation, sets the still parts and picks a clip; OnLateFrame waits out the delay and
 * plays it. The clip drives InterpolationFraction, which OnFrame turns into a position. At rest
 * the clip calls LastSlotShineDisable, which settles the slot by the stored active state.
 */
#include "ui/shop/vault/VaultSlotController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Brisklane {

namespace {

constexpr Color ShineColor = Color::White.WithAlpha(190 / 255.f);
constexpr float SmallestStep = 0.001f;
constexpr const char* ClipName = "Slot";

} // namespace

DESCRIBE(VaultSlotController, Engine::Component) {
    FIELD(IsMainSlot);
    REQUIRED(BackgroundShine);
    REQUIRED(VaultShadow);
    REQUIRED(AnimationGraphic);
    REQUIRED(AnimationComponent);
    FIELD(EntryAnimationClip);
    FIELD(ExitAnimationClip);
    FIELD(InterpolationFraction);
    REQUIRED(StartPosition);
    REQUIRED(EndPosition);
    FIELD(OffsetCurve);
    FIELD(OffsetVector);
    METHOD(LastSlotShineDisable);
}

void VaultSlotController::SetUnlocked(const Change& change, const Audio::AudioEventObject& entryAudioEvent) {
    _entryAudioEvent = entryAudioEvent;
    _isActive = change.Active;
    _animationDelay = change.Delay;
    // Has to come before a clip is chosen, because it drops the pending one.
    ResetProperties();

    if (IsMainSlot && (!change.Active || !change.Animated)) VaultShadow->SetActive(change.Active);
    if (change.Animated && !change.Unlocked) _pendingAnimationClip = ExitAnimationClip;
    // A main slot with a balance of 0 gets no entry clip, and its picture simply follows Active
    // below.
    if (change.Animated && change.Unlocked && (change.VaultBalance > 0 || !IsMainSlot))
        _pendingAnimationClip = EntryAnimationClip;

    if (_pendingAnimationClip) {
        // Until the clip starts, a leaving vault stays visible and an arriving one stays hidden;
        // PlayPendingClip then shows it.
        ShowPicture(!change.Unlocked);
    } else {
        ShowPicture(change.Active);
    }
    // An animated departure keeps its shine until the clip has ended.
    if (change.Active || !change.Animated) BackgroundShine->Owner().SetActive(change.Active);
    if (change.Active && !change.Animated) BackgroundShine->SetColor(ShineColor);
}

void VaultSlotController::LastSlotShineDisable() {
    BackgroundShine->Owner().SetActive(_isActive);
    ShowPicture(_isActive);
    _shouldResetPosition = true;
}

void VaultSlotController::ResetProperties() {
    AnimationComponent->Stop();
    InterpolationFraction = 0;
    _pendingAnimationClip = nullptr;
    _shouldResetPosition = true;
}

void VaultSlotController::ShowPicture(bool show) {
    AnimationGraphic->Owner().SetActive(show);
}

void VaultSlotController::OnFrame() {
    // The last value is stored only after a move, so small steps add up: at 0.0004 a frame, the
    // picture moves on the third.
    if (std::abs(InterpolationFraction - _lastInterpolationFraction) < SmallestStep) return;
    _lastInterpolationFraction = InterpolationFraction;
    const Vector3 along = Math::Lerp(StartPosition->Position(), EndPosition->Position(), InterpolationFraction);
    // The offset is given in the slot's own space and turned into world space, like the two
    // positions.
    const Vector3 arc = GetTransform().TransformVector(OffsetVector) * OffsetCurve.Evaluate(InterpolationFraction);
    AnimationGraphic->GetTransform().SetPosition(along + arc);
}

void VaultSlotController::OnLateFrame() {
    // Even a delay of 0 waits: one late frame takes it below zero, and the next starts the clip.
    if (_pendingAnimationClip && _animationDelay >= 0) {
        _animationDelay -= Engine::Time::Delta();
    } else if (_pendingAnimationClip) {
        PlayPendingClip();
    }
    if (!std::exchange(_shouldResetPosition, false)) return;
    // Matching the two values keeps OnFrame from moving the picture off the start again before the
    // fraction changes.
    _lastInterpolationFraction = InterpolationFraction;
    AnimationGraphic->GetTransform().SetPosition(StartPosition->Position());
    AnimationGraphic->GetTransform().SetLocalScale(Math::One);
}

void VaultSlotController::PlayPendingClip() {
    Engine::AnimationClip* clip = std::exchange(_pendingAnimationClip, nullptr);
    AnimationComponent->AddClip(*clip, ClipName);
    AnimationComponent->Play(ClipName);
    // The pose is sampled before the picture is shown, so that it doesn't appear in its old pose.
    AnimationComponent->Sample();
    ShowPicture(true);
    if (clip == EntryAnimationClip) _entryAudioEvent.Play();
}

} // namespace Korvalen::Brisklane
