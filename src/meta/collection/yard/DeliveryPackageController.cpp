/*
 * Shows the delivery package on the home yard, either falling down or already lying there, and
 * keeps its place, shadow and look up to date. `Show` picks one of the two animations, and
 * `OnUpdate` then moves the package to its yard, fades the shadow by height and advances the state
 * machine. After an activation a short countdown starts the fall or the opened effect again,
 * depending on whether the fall counts as shown. `SetYard` names the yard to follow, and
 * `ChangeType` can swap meshes and materials without touching the animation.
 */
#include "meta/collection/yard/DeliveryPackageController.h"

#include "animation/clips/AnimationManager.h"
#include "data/events/TokenEventConfig.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/yard/YardController.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

DESCRIBE(DeliveryPackageController, BaseAnimationEvents) {
    REQUIRED(ASM);
    REQUIRED(PackageRootJoint);
    REQUIRED(PackageShadowRenderer);
    REQUIRED(PackageOpenedParticleSystem);
    REQUIRED(PremiumOpenedPackageParticleSystem);
    FIELD(PositionOffset);
    FIELD(PavementHeight);
    REQUIRED(ChestMeshRenderer);
    FIELD(DefaultMaterial);
    FIELD(PremiumMaterial);
    FIELD(DoubledMaterial);
    REQUIRED(DefaultItems);
    REQUIRED(PremiumItems);
    REQUIRED(ChestProp);
    FIELD(ChestPropDefaultMaterial);
    FIELD(ChestCrownMesh);
    REQUIRED(ChestAdLabel);
    FIELD(ChestAdLabelMeshCN);
    METHOD(OnPackageFallDownEnd);
    METHOD(OnPackagedOpened);
}

void DeliveryPackageController::OnCreated() {
    BaseAnimationEvents::OnCreated();
    // Fills `_clips`, where the callback below looks first; a clip missing there is loaded from
    // the resources when it is asked for. The callback holds a plain `this`, so the state machine
    // must not ask for clips once this controller is gone.
    Animation::AnimationStateMachineHelper::PreloadAllGameStateAnimations(*ASM, _clips);
    ASM->Callbacks.OnLoadAnimationClipInfo = [this](const std::string& name, auto priority) {
        const auto preloaded = _clips.find(name);
        if (preloaded != _clips.end()) return preloaded->second;
        return Animation::AnimationManager::LoadFromResources(
            name, Animation::MachineState::GetPlayScoreFromStatePriority(priority));
    };

    const bool isChinese = L10n::IsLanguage("zh") || Publishing::Group() == StoreGroup::ChinaAndroid;
    if (isChinese && ChestAdLabelMeshCN) ChestAdLabel->SetMesh(ChestAdLabelMeshCN);
}

void DeliveryPackageController::OnActivated() {
    // Counted down in `OnUpdate`: the first update makes it 1, the second 0, and only then does
    // the package resume.
    _stepsUntilResume = 2;
}

void DeliveryPackageController::Show(bool playFallDownAnimation) {
    _isVisible = true;
    Owner().SetActive(true);
    // For the idle start the fall counts as already shown, so a later resume plays the opened
    // effect and does not drop the package again.
    _wasFallDownAnimationShown = !playFallDownAnimation;
    if (playFallDownAnimation)
        PlayFallDown();
    else
        PlayIdle();
}

void DeliveryPackageController::Hide() {
    _isVisible = false;
    // Drops a pending resume, which would otherwise start an animation on a hidden package.
    _stepsUntilResume = 0;
    Owner().SetActive(false);
    // `_isVisible` is false by now, so this call turns the shadow off.
    UpdateShadow();
}

void DeliveryPackageController::PlayFallDown() {
    // Clears the particles of an earlier opening, which would otherwise hang around a package
    // still in the air.
    PackageOpenedParticleSystem->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    ASM->SetBoolTriggerParameter(ASM->FindParameterIndex("PackageIntro"));
    _positionDelay = 0;
    _hasJustBeenShown = true;
    // A step of no time lets the state machine take up the trigger now, not at the next update.
    ASM->CustomUpdate(0);
}

void DeliveryPackageController::PlayIdle() {
    ASM->SetBoolTriggerParameter(ASM->FindParameterIndex("PackageIdle"));
    OnPackagedOpened();
    _positionDelay = 0;
    UpdatePosition();
    ASM->CustomUpdate(0);
    // Comes after the position and the animation step, because the shadow is placed from the joint
    // that both of them move.
    UpdateShadow();
}

void DeliveryPackageController::OnPackagedOpened() {
    PackageOpenedParticleSystem->Play();
}

void DeliveryPackageController::OnUpdate() {
    BaseAnimationEvents::OnUpdate();
    if (_stepsUntilResume > 0 && --_stepsUntilResume == 0) {
        if (_wasFallDownAnimationShown)
            OnPackagedOpened();
        else
            PlayFallDown();
    }
    UpdatePosition();
    UpdateShadow();
    ASM->CustomUpdate(Engine::Time::Delta());
}

void DeliveryPackageController::SetYard(const Ref<YardController>& yard) {
    _yard = yard;
    // Holds the package where it is for 0.3 seconds before it goes to the new yard. A null yard
    // leaves it standing in its last place.
    if (yard) _positionDelay = 0.3f;
}

void DeliveryPackageController::UpdatePosition() {
    // With updates of 0.25 seconds, a delay of 0.3 falls to 0.05 and then to -0.2, so the package
    // moves on the second one.
    if (_positionDelay > 0) _positionDelay -= Engine::Time::Delta();
    if (_positionDelay <= 0 && _yard) GetTransform().SetPosition(_yard->GetTransform().Position() + PositionOffset);
}

void DeliveryPackageController::UpdateShadow() {
    // `exchange` clears the flag as it reads it, so the shadow is held back for a single call
    // after the fall starts.
    if (std::exchange(_hasJustBeenShown, false) || !_isVisible) return PackageShadowRenderer->SetIntensity(0);
    const Vector3 joint = PackageRootJoint->Position();
    PackageShadowRenderer->GetTransform().SetPosition({joint.x, PavementHeight, joint.z});
    // Full strength with the joint at pavement height, half at 0.25 above it and nothing from 0.5
    // up.
    PackageShadowRenderer->SetIntensity(Math::SmoothStep(1, 0, (joint.y - PavementHeight) * 2));
}

void DeliveryPackageController::SetHomeScene(bool isHome) {
    ASM->SetBoolParameter(ASM->FindParameterIndex("HomeState"), isHome);
}

void DeliveryPackageController::ChangeType(bool premium, bool doubler, const TokenEventConfig* tokenEvent) {
    // A token event decides the prop alone: without a mesh of its own the prop stays empty, and
    // even a premium package gets no crown.
    if (tokenEvent)
        ChestProp->SetMesh(tokenEvent->ChestPlaceableMesh ? tokenEvent->ChestPlaceableMesh->Mesh.Get() : nullptr);
    else
        ChestProp->SetMesh(premium ? ChestCrownMesh : nullptr);
    const bool hasEventMaterial = tokenEvent && tokenEvent->ChestPlaceableMaterial;
    ChestProp->SetSharedMaterial(hasEventMaterial ? tokenEvent->ChestPlaceableMaterial : ChestPropDefaultMaterial);
    ChestProp->Owner().SetActive(tokenEvent || premium);

    DefaultItems->SetActive(!premium);
    PremiumItems->SetActive(premium);
    // The doubler wins over premium for the chest's material only, so a package that is both has
    // the doubled chest with premium items.
    ChestMeshRenderer->SetSharedMaterial(doubler ? DoubledMaterial : premium ? PremiumMaterial : DefaultMaterial);
    PremiumOpenedPackageParticleSystem->Owner().SetActive(premium);
    // Lets a package that turns premium while its opening effect is running join in with the
    // premium effect.
    if (premium && PackageOpenedParticleSystem->IsPlaying()) PremiumOpenedPackageParticleSystem->Play();
}

void DeliveryPackageController::EnableAdLabel(bool enable) {
    ChestAdLabel->Owner().SetActive(enable);
}

} // namespace Korvalen::Brisklane
