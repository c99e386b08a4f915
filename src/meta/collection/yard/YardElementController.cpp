/*
 * Shows a yard element at its current level and plays the step to the next one. An animated
 * upgrade draws the new level beside the old one and triggers the state machine; the clip's
 * closing call comes back as an event, which hides the old level, tells the character and restarts
 * the robber. While it runs, the character can be pinned to an animated joint. Init has to come
 * first, because stepping uses the upgrade controller unchecked, and a bundle or character set
 * earlier does not reach it. The spark's flight and the glow run independently of this sequence.
 */
#include "meta/collection/yard/YardElementController.h"

#include "animation/clips/AnimationManager.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/util/Assert.h"
#include "foundation/util/Interpolation.h"
#include "media/audio/AudioEventData.h"
#include "media/audio/AudioEventManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardRobberRootAnimationController.h"

namespace Korvalen::Brisklane {

namespace {

/// The control point of the spark's arc, which bulges away from the middle of the screen.
Vector3 ArcControlPoint(Vector3 start, Vector3 target, bool startsOnTheLeft) {
    // The control point lies a quarter of the way along the straight line and 2 units to its side,
    // whatever the distance. A start on the left at (0, 0) with a target at (0, -8) gives half (0,
    // -4), a sideways direction of (-1, 0) and the point (-2, -2). The side also depends on the
    // direction of flight: upwards to (0, 8) it is (2, 2).
    const Vector3 half = (target - start) * 0.5f;
    const Vector3 across = Vector3(half.y, -half.x, 0) * (startsOnTheLeft ? 1.0f : -1.0f);
    return start + half * 0.5f + 2.0f * Math::Normalized(across);
}

void Place(Engine::Graphic& image, Vector3 position, float alpha, float scale) {
    image.GetTransform().SetPosition(position);
    image.GetTransform().SetLocalScale(Vector3(scale));
    image.SetAlpha(alpha);
}

} // namespace

DESCRIBE(YardUpgradeAnimationController, Engine::Component) {
    REQUIRED(AnimationStateMachine);
    METHOD(Play);
    METHOD(PlayIndex);
    METHOD(PlayOneShotAudioEvent);
    METHOD(UpgradeAnimationFinished);
}

DESCRIBE(YardUpgradeFlight) {
    REQUIRED(Target);
    REQUIRED(Image);
    REQUIRED(SmallImage);
    FIELD(Particles);
    FIELD(Progress);
    FIELD(Alpha);
    FIELD(Scale);
    FIELD(SmallAlpha);
    FIELD(SmallScale);
}

DESCRIBE(YardElementUpgradeVfxController) {
    FIELD(VfxPivot);
    FIELD(ImageScale);
    FIELD(ImageScaleSmall);
}

DESCRIBE(YardElementController::ElementLevelData) {
    FIELD(Renderers);
    type.Shorthand({"Renderers"});
}

DESCRIBE(YardElementController, Engine::Component) {
    REQUIRED(Levels);
    REQUIRED(Animation);
    FIELD(GlowableRenderers);
    FIELD(CharacterTransform);
    FIELD(UpgradeVfxController);
    FIELD(CurrentLevel);
}

// YardUpgradeAnimationController

void YardUpgradeAnimationController::OnCreated() {
    AnimationStateMachine->UpdateTime = false;
    // Bundle is read when a clip is asked for, not here, so one that is set after creation still
    // decides where later clips come from.
    AnimationStateMachine->Callbacks.OnLoadAnimationClipInfo = [this](const std::string& name, auto priority) {
        const float score = Animation::MachineState::GetPlayScoreFromStatePriority(priority);
        return Bundle ? Animation::AnimationManager::LoadFromBundle(Bundle, name, score)
                      : Animation::AnimationManager::LoadFromResources(name, score);
    };
}

void YardUpgradeAnimationController::SetUpgrade(int level) {
    AnimationStateMachine->SetIntTriggerParameter(AnimationStateMachine->FindParameterIndex("UpgradeIndex"), level);
    // A step of no time lets the machine take up the trigger at once, and sampling then applies
    // the pose. The caller has just switched on the new level's renderers, which would otherwise
    // wait for the next step to be posed.
    AnimationStateMachine->CustomUpdate(0);
    AnimationStateMachine->TargetAnimation->Sample();
}

void YardUpgradeAnimationController::OnUpdate() {
    AnimationStateMachine->CustomUpdate(Engine::Time::Delta());
}

void YardUpgradeAnimationController::Play(const std::string& name) {
    // The clips that call this and PlayIndex need ActiveCharacter to be set before they play.
    ActiveCharacter->MainCharacterAnimationController->SetCustomTrigger(name);
}

void YardUpgradeAnimationController::PlayIndex(const std::string& name, int index) {
    ActiveCharacter->MainCharacterAnimationController->SetCustomTriggerIndex(name, index);
}

void YardUpgradeAnimationController::PlayOneShotAudioEvent(Engine::Asset* audioEventData) {
    Audio::AudioEventManager::PlayOneShot(Engine::CastTo<Audio::AudioEventData>(audioEventData));
}

// YardElementUpgradeVfxController

void YardElementUpgradeVfxController::Start(const YardUpgradeFlight& flight, const Engine::Camera& uiCamera,
                                            const Engine::Camera& yardCamera) {
    // _flight stays empty here, so OnUpdate has nothing to move.
    if (!VfxPivot) return;
    const Vector3 target = flight.Target->Position();

    Vector3 seenAt = yardCamera.WorldToViewportPoint(VfxPivot->Position());
    // Both cameras share viewport coordinates, but the depth belongs to the yard's camera. Taking
    // the target's depth under the screen's camera puts the start at the same depth as the target.
    seenAt.z = uiCamera.WorldToViewportPoint(target).z;
    _startPosition = uiCamera.ViewportToWorldPoint(seenAt);
    _midPoint = ArcControlPoint(_startPosition, target, seenAt.x <= 0.5f);
    _flight = flight;
    _time = 0;

    for (const auto& image : {flight.Image, flight.SmallImage}) {
        // Placed and made transparent before being enabled, so that neither image shows up where
        // its last flight ended.
        Place(*image, _startPosition, 0, 1);
        image->SetEnabled(true);
    }
    for (const auto& particles : flight.Particles) particles->Play();
}

void YardElementUpgradeVfxController::OnUpdate() {
    if (!_flight) return;
    const YardUpgradeFlight& flight = *_flight;
    // The target is read anew at each step, so the end of the path follows it if it moves; the
    // start and the control point stay as Start computed them.
    const Vector3 position = Interpolation::BezierQuadraticCurve(_startPosition, _midPoint, flight.Target->Position(),
                                                                 flight.Progress.Evaluate(_time));
    Place(*flight.Image, position, flight.Alpha.Evaluate(_time), flight.Scale.Evaluate(_time) * ImageScale);
    Place(*flight.SmallImage, position, flight.SmallAlpha.Evaluate(_time),
          flight.SmallScale.Evaluate(_time) * ImageScaleSmall);

    // Tested after drawing and before time advances, so the end of the curves is drawn once: from
    // 0.99 a step of 0.03 is cut to 1, the next step draws at 1 and then ends the flight. The
    // reset also ends the life of what the local reference points to, so nothing may use it
    // afterwards.
    if (_time >= 1) {
        flight.Image->SetEnabled(false);
        flight.SmallImage->SetEnabled(false);
        _flight.reset();
    }
    _time = std::min(_time + Engine::Time::Delta(), 1.0f);
}

// YardElementController

void YardElementController::Init(const Ref<YardUpgradeAnimationController>& upgrade,
                                 const Ref<YardRobberRootAnimationController>& robber) {
    _upgradeAnimation = upgrade;
    _robber = robber;
    upgrade->AnimationStateMachine->SetTargetAnimation(Animation);
    upgrade->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    // The clip's last call reaches this element through the event, and that is what completes an
    // upgrade.
    upgrade->OnUpgradingAnimationFinished.Add(this, &YardElementController::UpgradingAnimationFinished);
}

void YardElementController::SetActiveCharacter(const Ref<CharacterInstance>& character) {
    _activeCharacter = character;
    if (_upgradeAnimation) _upgradeAnimation->ActiveCharacter = character;
}

void YardElementController::SetBundle(std::shared_ptr<Korvalen::Animation::AssetManager::Bundle> bundle) {
    if (_upgradeAnimation) _upgradeAnimation->Bundle = std::move(bundle);
}

void YardElementController::OnUpdate() {
    UpgradeVfxController.OnUpdate();
    _upgradeAnimation->OnUpdate();
}

void YardElementController::OnLateFrame() {
    // Without a joint the character stays where it is. With one it takes over the joint's world
    // position and rotation, but its local scale.
    if (!_isUpgrading || !CharacterTransform) return;
    Assert::NotNull(_activeCharacter, "ActiveCharacter");
    Engine::Transform& character = _activeCharacter->CharacterData->GetTransform();
    character.SetPositionAndRotation(CharacterTransform->Position(), CharacterTransform->Rotation());
    character.SetLocalScale(CharacterTransform->LocalScale());
}

void YardElementController::ChangeLevelVisiblity(int level, bool visible) {
    for (const auto& renderer : Levels.at(level).Renderers) renderer->SetEnabled(visible);
}

void YardElementController::SetLevelVisibility(int level) {
    // The old level must go off before the new one comes on. A renderer listed in both levels 2
    // and 3 is switched off and on again; in the opposite order it would end up hidden.
    ChangeLevelVisiblity(CurrentLevel, false);
    CurrentLevel = level;
    ChangeLevelVisiblity(level, true);
}

void YardElementController::InstantUpgrade() {
    // At the top level the same renderers are simply shown again.
    SetLevelVisibility(std::min(CurrentLevel + 1, YardManager::MaxElementLevel));
}

void YardElementController::Downgrade() {
    SetLevelVisibility(std::max(CurrentLevel - 1, 0));
}

void YardElementController::UpgradeWithAnimation() {
    Assert::NotNull(_upgradeAnimation, "YardUpgradeAnimationController");
    // The level counts as reached from the start. Going from 2, CurrentLevel becomes 3, 3 is sent
    // to the machine, and level 2 stays drawn until the end event hides CurrentLevel - 1.
    CurrentLevel = std::min(CurrentLevel + 1, YardManager::MaxElementLevel);
    ChangeLevelVisiblity(CurrentLevel, true);
    _upgradeAnimation->SetUpgrade(CurrentLevel);
    _isUpgrading = true;
}

void YardElementController::UpgradingAnimationFinished() {
    UpdateGlowColor(_glowColor2);
    ChangeLevelVisiblity(CurrentLevel - 1, false);
    // Switches back on the renderers that the new level shares with the one just hidden.
    ChangeLevelVisiblity(CurrentLevel, true);

    _activeCharacter->MainCharacterAnimationController->SetAnimationBuildAction(
        MainCharacterAnimationController::BuildAction::Upgraded);
    // A character that took part starts the effect from its own celebration.
    if (!CharacterTransform) _activeCharacter->CharacterAnimationEvents->OnStartCelebrationVfx.Raise();
    // From here OnLateFrame leaves the character alone.
    _isUpgrading = false;
    _robber->Reset(YardRobberRootAnimationController::StartAction::YardUpgrade);
}

void YardElementController::UseMaterial(const Engine::Material& original) {
    // One clone serves all the glowing renderers of this element, so a single write tints them
    // together and leaves other elements as they are.
    _material = original.Clone();
    for (const auto& renderer : GlowableRenderers) renderer->SetSharedMaterial(_material.get());
}

void YardElementController::SwitchToGlowMaterial(const Engine::Material& glowMaterial, Color glowColor2) {
    // Only kept for now; it becomes the tint when an upgrade animation finishes.
    _glowColor2 = glowColor2;
    UseMaterial(glowMaterial);
}

void YardElementController::SwitchMaterialToNormal(const Engine::Material& defaultMaterial) {
    UseMaterial(defaultMaterial);
    _material = nullptr;
}

void YardElementController::UpdateGlow(float amount) {
    // There is a material to tint only between SwitchToGlowMaterial and SwitchMaterialToNormal; at
    // other times both glow updates do nothing.
    if (_material) _material->SetFloat("_TintAmount", amount);
}

void YardElementController::UpdateGlowColor(Color color) {
    if (_material) _material->SetColor("_Tint", color);
}

} // namespace Korvalen::Brisklane
