/*
 * Runs a gold bar's spin, its single or double look and its drop from the robber, and the van's
 * variant of it. Spawning resets a pooled bar, placement sets its angle from its position, and
 * each update advances the drop, the look and the spin in turn. The drop moves RenderGroup while
 * the spin turns Mesh, so the two do not overwrite each other. CoinVan adds a clip that is held at
 * its start until the van has passed.
 */
#include "runner/placeables/pickups/Coin.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/Material.h"
#include "media/audio/AudioEventData.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/IntroController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/environment/EnvironmentShaderController.h"

namespace Korvalen::Brisklane {

namespace {

/// Where the mesh of a dropped bar lies in its group.
constexpr Vector3 DroppedMeshPosition{-0.01f, -0.122f, -0.008f};
/// A bar that nobody drops joins the animation this close to its end.
constexpr float AlmostDropped = 0.95f;
constexpr float EndOfClip = 0.99f;
constexpr float DoubledBrightness = 0.3f;

/// The bars of a frame turn by the same angle, worked out once for them all.
struct FrameTurn {
    float Degrees = 0;
    Quaternion Turn = Math::Identity;
};

Quaternion TurnBy(float degrees) {
    FrameTurn& turn = Engine::Static<FrameTurn>();
    // Bars with the same speed in the same frame ask for the same angle and reuse the result. The
    // exact comparison is enough for that, and the initial pair of 0 degrees and identity is
    // already a valid entry.
    if (turn.Degrees != degrees) turn = {.Degrees = degrees, .Turn = Math::Euler({0, degrees, 0})};
    return turn.Turn;
}

} // namespace

DESCRIBE(Coin, MagneticPickup) {
    REQUIRED(Mesh);
    FIELD(RenderGroup);
    FIELD(GlowMesh);
    FIELD(RotationSpeed);
    FIELD(RotationOffset);
    FIELD(DroppedSpeed);
    FIELD(DroppedStartScale);
    FIELD(DroppedHeight);
    FIELD(DroppedPower);
    FIELD(MaxDropHeight);
    FIELD(DoubleCoinsAnimation);
    FIELD(SingleToDoubleClipName);
    FIELD(DoubleToSingleClipName);
    FIELD(CoinMaterial);
    FIELD(AudioEventDataSingleGoldBar);
    FIELD(AudioEventDataDoubleGoldBar);
}

DESCRIBE(CoinVan, Coin) {
    REQUIRED(Animation);
    FIELD(AnimationClipName);
}

void Coin::OnInit(TemplatePoolManager& pools) {
    MagneticPickup::OnInit(pools);
    // Taken once, before a drop has moved the group; later spawns put the group back here.
    if (RenderGroup) _restPosition = RenderGroup->LocalPosition();
}

void Coin::OnSpawn(TemplatePoolManager& pools) {
    MagneticPickup::OnSpawn(pools);
    _canAnimateDrop = !Game().BossFightController->IsPlayerLandingWithJetpack() && Game().CurrentWorld().RobberActive;
    _wasDropped = false;
    _droppedBlend = 0;

    Mesh->SetLocalPosition(_canAnimateDrop ? DroppedMeshPosition : Math::Zero);
    if (RenderGroup) {
        RenderGroup->SetLocalPosition(_restPosition);
        // The x scale is close to zero, so the bar is practically invisible until its drop starts.
        RenderGroup->SetLocalScale(Vector3(DroppedStartScale.x));
    }
    // Starting near the clip's end shows the finished look at once, without the sweep that a
    // running change plays.
    PlayLook(Game().CharacterBoostController->DoubleGoldBarsOn ? State::Double : State::Single, EndOfClip);
    if (GlowMesh) GlowMesh->SetActive(true);
}

void Coin::OnPlaced(PlaceableLocation location) {
    MagneticPickup::OnPlaced(location);
    ResetRotation();
}

void Coin::ResetRotation() {
    // The angle follows from the place, so neighbouring bars form a steady twist. At z = 30 with
    // an offset of 20, 600 degrees wraps to 240.
    Mesh->SetLocalEulerAngles({0, std::fmod(Position().z * RotationOffset, 360.0f), 0});
}

void Coin::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    UpdateDropped(deltaTime);
    MagneticPickup::OnUpdate(deltaTime, runner);
    UpdateLook(deltaTime);
    // Normalizing each time keeps rounding errors from building up in a rotation that is
    // multiplied every update.
    Mesh->SetLocalRotation(glm::normalize(Mesh->LocalRotation() * TurnBy(RotationSpeed * deltaTime)));
}

void Coin::OnCustomTriggerEnter(CollidableObject& collidable) {
    const bool isDoubled = Game().CharacterBoostController->DoubleGoldBarsOn;
    // The doubler is read at the moment of pickup, so a change since the spawn still picks the
    // right sound.
    AudioEventOnTrigger.AudioEventData = isDoubled ? AudioEventDataDoubleGoldBar : AudioEventDataSingleGoldBar;
    MagneticPickup::OnCustomTriggerEnter(collidable);
}

void Coin::OnDoubleCoins(bool start) {
    // A waiting state counts as the look it leads to, so a repeated call in the same direction
    // does not restart the delay.
    const bool isHeadingForDouble = _state == State::Double || _state == State::WaitingForDoubleAnimation;
    if (start == isHeadingForDouble) return;
    _state = start ? State::WaitingForDoubleAnimation : State::WaitingForSingleAnimation;
    _lookDelay = SweepDelay();
}

void Coin::UpdateLook(float deltaTime) {
    if (_state == State::Single || _state == State::Double) return;
    _lookDelay -= deltaTime;
    if (_lookDelay < 0) PlayLook(_state == State::WaitingForDoubleAnimation ? State::Double : State::Single, 0);
}

void Coin::PlayLook(State look, float normalizedTime) {
    // The state is set before the animation check, so a bar without an animation still leaves its
    // waiting state.
    _state = look;
    if (!DoubleCoinsAnimation) return;

    const bool isDouble = look == State::Double;
    if (CoinMaterial) {
        // The brightness belongs to the material, so it changes for whatever else uses the same
        // material.
        CoinMaterial->SetVector(EnvironmentShaderController::CoinBrightnessVariableName,
                                Vector4(isDouble ? DoubledBrightness : 0));
    }
    const std::string& clip = isDouble ? SingleToDoubleClipName : DoubleToSingleClipName;
    DoubleCoinsAnimation->Play(clip);
    DoubleCoinsAnimation->State(clip)->SetNormalizedTime(normalizedTime);
}

void Coin::TryToStartDrop() {
    if (Position().y > MaxDropHeight || !Game().CurrentWorld().RobberActive) {
        _wasDropped = true;
        // At the default speed the remaining 0.05 takes a twentieth of a second. Start and rest
        // are the same point, so the bar mainly grows into place.
        _droppedBlend = AlmostDropped;
        _droppedFrom = _restPosition;
        return;
    }
    const Vector3 robber = Game().RobberController->GetTransform().Position();
    // The robber must be further along z than the bar; until then this is tried again in each
    // update.
    _wasDropped = robber.z > Position().z;
    // The start is kept in the bar's own space, the same space that the group's rest position is
    // blended in.
    if (_wasDropped) _droppedFrom = GetTransform().InverseTransformPoint(robber);
}

void Coin::UpdateDropped(float deltaTime) {
    if (!RenderGroup) return;
    if (!_wasDropped) TryToStartDrop();
    if (!_wasDropped || _droppedBlend >= 1) return;

    _droppedBlend = std::min(_droppedBlend + DroppedSpeed * deltaTime, 1.0f);
    // A power of 0.5 makes the start fast: a blend of 0.25 eases to 0.5. With the defaults, the
    // bar is then halfway, at the top of its 1.5 arc and at a scale of 0.75.
    const float eased = Math::Clamp01(std::pow(_droppedBlend, DroppedPower));
    if (_canAnimateDrop) {
        const Vector3 arc = Math::Up * std::sin(eased * Math::Pi) * DroppedHeight;
        RenderGroup->SetLocalPosition(Math::Lerp(_droppedFrom, _restPosition, eased) + arc);
    }
    RenderGroup->SetLocalScale(Vector3(Math::Lerp(DroppedStartScale.y, DroppedStartScale.z, eased)));
}

void CoinVan::OnSpawn(TemplatePoolManager& pools) {
    Coin::OnSpawn(pools);
    Animation->SetEnabled(true);
    Animation->Play(AnimationClipName, Engine::ClipPlayer::PlayMode::StopAll);
    _drop = Animation->State(AnimationClipName);
    _drop->Time = 0;
    _drop->Speed = 0;
    // OnUpdate detects the end by the normalized time reaching 1, so the clip must not wrap round
    // to its start.
    _drop->Wrap = Engine::WrapMode::ClampForever;
    _playing = false;
}

bool CoinVan::HasVanPassed() const {
    const IntroController& intro = *Game().IntroController;
    // A negative z in the intro's space means that the bar lies behind the van. Without an active
    // intro the answer is false and the bar keeps waiting.
    return intro.IsActiveAndEnabled() && intro.IntroTransform->InverseTransformPoint(Position()).z < 0;
}

void CoinVan::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    if (_drop && !_playing && HasVanPassed()) {
        _drop->Speed = 1;
        _playing = true;
    }
    if (_drop && _drop->NormalizedTime() >= 1) {
        Animation->SetEnabled(false);
        // Clearing the state ends both checks above until the next spawn fetches it again.
        _drop = nullptr;
    }
    Coin::OnUpdate(deltaTime, runner);
}

} // namespace Korvalen::Brisklane
