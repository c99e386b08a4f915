/*
 * Hangs a looping star animation on a character's rig, and wobbles the camera too unless the
 * character is a bot. Starting and stopping are paired through _starsActive: a second start or
 * stop does nothing, which keeps the saved parent from being overwritten by the rig. While the
 * stars are active, their position is chosen anew each frame, since helmet and cart can change;
 * hiding them works on the scale alone and leaves them active.
 */
#include "runner/effects/CharacterHitStarsController.h"

#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/camera/CameraShakeController.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterHitStarsController, Engine::Component) {
    FIELD(CharacterHitStarsAnimation);
    FIELD(CameraFollowPlayer);
    FIELD(PositionDefault);
    FIELD(PositionWithHelmet);
    FIELD(OffsetHigh);
    FIELD(ScaleAnimationTime);
}

void CharacterHitStarsController::OnCreated() {
    // Taken before anything here changes the scale, as this is the size the stars grow back to.
    _defaultScale = GetTransform().LocalScale();
    if (!CharacterHitStarsAnimation) return;
    for (const auto& state : CharacterHitStarsAnimation->States()) state->Wrap = Engine::WrapMode::Loop;
}

void CharacterHitStarsController::OnFrame() {
    if (!_starsActive) return;
    const Vector3 position = HelmetOn() ? PositionWithHelmet : PositionDefault;
    // The two cases add up: with a helmet on in a cart, the stars sit at PositionWithHelmet +
    // OffsetHigh.
    GetTransform().SetLocalPosition(HighPos() ? position + OffsetHigh : position);
}

bool CharacterHitStarsController::HighPos() const {
    const auto& character = GameController::Instance()->RunnerStateData->ActiveCharacter;
    const auto props = character ? character->CharacterPropsController() : nullptr;
    // No active character, or one without props, counts as not sitting in a cart.
    return props && props->IsCartAttached;
}

bool CharacterHitStarsController::HelmetOn() const {
    return GameController::Instance()->CharacterBoostController->HelmetOn;
}

void CharacterHitStarsController::StartHitStarsAnimation(const Ref<Character3DReference>& character, bool isBot) {
    if (_starsActive || !character || !character->CharacterRigController) return;
    if (!isBot && CameraFollowPlayer) CameraFollowPlayer->CameraWobbleController->Shake();

    _starsActive = true;
    _originalParent = GetTransform().Parent();
    Owner().SetActive(true);
    GetTransform().SetParent(&character->CharacterRigController->GetTransform(), Engine::Keep::Local);
    // The stars may have been stopped while hidden, with their scale still at zero.
    GetTransform().SetLocalScale(_defaultScale);
    // Places the stars now instead of at the next frame; it does nothing unless _starsActive is
    // already set.
    OnFrame();
    if (CharacterHitStarsAnimation) CharacterHitStarsAnimation->Play();
}

void CharacterHitStarsController::StopHitStarsAnimation() {
    if (!std::exchange(_starsActive, false)) return;
    GetTransform().SetParent(_originalParent, Engine::Keep::Local);
    Owner().SetActive(false);
    if (CharacterHitStarsAnimation) CharacterHitStarsAnimation->Stop();
}

void CharacterHitStarsController::ToggleVisibility(bool visible) {
    if (!_starsActive) return;
    // Two scalings at once would both write the scale. The new one sets out from whatever size the
    // old one had reached.
    StopAllRoutines();
    StartRoutine(ScaleTo(visible ? _defaultScale : Math::Zero));
}

Engine::Task<> CharacterHitStarsController::ScaleTo(Vector3 scale) {
    const Vector3 from = GetTransform().LocalScale();
    for (float time = 0; time <= ScaleAnimationTime;) {
        time += Engine::Time::Delta();
        GetTransform().SetLocalScale(Math::Lerp(from, scale, time / ScaleAnimationTime));
        co_await Engine::NextFrame();
    }
}

} // namespace Korvalen::Brisklane
