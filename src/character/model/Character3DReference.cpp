/*
 * Loads a character's model with its effects, add-ons, helmet, magnet and airplane, and manages
 * them while the model lives. `Load` creates the model and settles its effects; the other loading
 * methods are then called one by one for the pieces that are wanted. Helmet and jet pack events
 * are handed on to each entry of `LoadedAddOns`. Material copies are kept in `_dynamicObjects` and
 * disposed of with the model.
 */
#include "character/model/Character3DReference.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/model/CharacterOutlineController.h"
#include "character/model/CharacterRimLightController.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/AirplaneController.h"
#include "character/props/PowerupBlinking.h"
#include "data/collection/AirplaneCustomizationData.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/util/ResourcesHelper.h"

namespace Korvalen::Brisklane {
namespace {

using Particles = Ref<Engine::ParticleSystem>;

constexpr float SpeedEffectSeconds = 1;

void Play(const Particles& particles) {
    if (particles) particles->Play();
}

// Leaves a running effect alone, so it can be called again and again while the effect is meant to
// last.
void KeepPlaying(const Particles& particles) {
    if (particles && !particles->IsPlaying()) particles->Play();
}

void Stop(const Particles& particles) {
    if (particles) particles->Stop();
}

} // namespace

DESCRIBE(Character3DReference, Engine::Component) {
    REQUIRED(Animation);
    FIELD(PlayerGraphics);
    FIELD(CharacterAudioIndex);
    FIELD(CharacterAnimationIndex);
    REQUIRED(RootJoint);
    FIELD(HelmetTransform);
    FIELD(GlassesTransform);
    FIELD(AspectRatioFitter);
    FIELD(RootJoinChildren);
    FIELD(BodyRenderer);
    FIELD(FaceRenderer);
    FIELD(HandsRoot);
    FIELD(SkinJointsRootParent);
    FIELD(LowFidelityCharacterMaterial);
    FIELD(RopeObject);
    FIELD(RopeASM);
    REQUIRED(CharacterRigController);
    FIELD(RimLightController);
    FIELD(CharacterOutlineController);
    FIELD(SpeedPS);
    FIELD(UnderwaterSpeedPs);
    FIELD(OverdrivePS);
    FIELD(OverdriveGlowPS);
}

Ref<Character3DReference> Character3DReference::Load(const AssetReference& characterReference, bool loadRunnerVfx) {
    const auto model = ResourcesHelper::LoadInstance<Character3DReference>(characterReference);
    model->InstantiateRunnerVfx(loadRunnerVfx);
    return model;
}

void Character3DReference::InstantiateRunnerVfx(bool isWanted) {
    // Writes null when effects are not wanted or the template is missing. The template is thus
    // never left in the field, and the play and stop helpers check for null for this reason.
    const auto replace = [isWanted](Particles& effect, const Ref<Engine::Transform>& parent) {
        effect = isWanted && effect ? Engine::Instantiate(effect, parent) : nullptr;
    };
    replace(SpeedPS, &GetTransform());
    replace(OverdrivePS, &GetTransform());
    // The glow hangs from the root joint and so follows the animated body, while the other three
    // follow the model's own transform.
    replace(OverdriveGlowPS, RootJoint);
    replace(UnderwaterSpeedPs, &GetTransform());
}

void Character3DReference::SetLowFidelity(bool isLow) {
    IsLowFidelity = isLow;
    if (CharacterRigController) CharacterRigController->SetLowFidelity(isLow);

    if (isLow) {
        InstantiateLowFidelityMaterial();
    } else if (CharacterRigController) {
        CharacterRigController->SetLowFidelityMaterial(nullptr);
    }
}

void Character3DReference::InstantiateLowFidelityMaterial() {
    // The copy is made once. Later calls skip this block and just hand the existing copy to the
    // rig controller again.
    if (!LowFidelityCharacterMaterialInstance) {
        if (!LowFidelityCharacterMaterial || !BodyRenderer) return;

        const auto copy = LowFidelityCharacterMaterial->Clone();
        const Engine::Material* eyes = CharacterRigController ? CharacterRigController->EyeMaterial : nullptr;
        // The eye texture is carried over only when the rig has an eye material with a texture and
        // the copied material has a property to take it; otherwise the copy keeps what it was
        // cloned with.
        if (eyes && eyes->MainTexture() && copy->HasProperty(EyeTextureProperty))
            copy->SetTexture(EyeTextureProperty, eyes->MainTexture());
        BodyRenderer->SetSharedMaterial(copy.get());
        // Body and face share one copy, so a texture set on it later by
        // `TrySetLowFidelityMainTexture` shows on both.
        if (FaceRenderer) FaceRenderer->SetSharedMaterial(copy.get());
        LowFidelityCharacterMaterialInstance = copy.get();
        _dynamicObjects.Add(copy);
    }
    if (CharacterRigController) CharacterRigController->SetLowFidelityMaterial(LowFidelityCharacterMaterialInstance);
}

// On false nothing has been changed, so the caller can still apply the material in another way.
bool Character3DReference::TrySetLowFidelityMainTexture(const Engine::Material* material) {
    if (!IsLowFidelity || !LowFidelityCharacterMaterialInstance || !material || !material->MainTexture()) return false;

    LowFidelityCharacterMaterialInstance->SetTexture(MainTextureProperty, material->MainTexture());
    return true;
}

void Character3DReference::LoadAddOns(const std::vector<AssetReference>& references) {
    LoadedAddOns.clear();
    for (const AssetReference& reference : references) {
        const auto addOn = ResourcesHelper::LoadInstance<AddOnController>(reference);
        // The add-on has to be loaded before this can be asked, because `RequiresHandsRoot` is
        // virtual and the answer depends on its class. A skipped one never reaches `Init` or the
        // list, and so gets no helmet or jet pack calls.
        if (ShouldSkipAddOn(*addOn)) {
            addOn->Owner().SetActive(false);
            Engine::Destroy(&addOn->Owner());
            continue;
        }
        addOn->Init(*this);
        LoadedAddOns.push_back(addOn);
    }
}

bool Character3DReference::ShouldSkipAddOn(const AddOnController& addOn) const {
    return IsLowFidelity && addOn.RequiresHandsRoot();
}

void Character3DReference::InstantiateAirPlane(const AssetReference& reference) {
    AirplaneController = ResourcesHelper::LoadInstance<Brisklane::AirplaneController>(reference);
    AirplaneController->CreatePickupMaterials();
    AirplaneAnimationController = AirplaneController->AirplaneAnimationController;
    // Only the animated part moves under the model, not the controller it came from. The
    // customization data is looked up on that same part.
    AirplaneAnimationController->GetTransform().SetParent(&GetTransform());
    AirplaneCustomization = AirplaneAnimationController->GetComponent<AirplaneCustomizationData>();
}

void Character3DReference::InstantiateHelmet(const AssetReference& reference) {
    Helmet = ResourcesHelper::LoadInstance<HelmetAddOnController>(reference);
    Helmet->Init(*this);
}

void Character3DReference::InstantiateMagnet(const AssetReference& reference) {
    Magnet = ResourcesHelper::LoadInstance<MagnetPowerupEffectsController>(reference);
    Magnet->GetTransform().SetParent(&GetTransform());
}

void Character3DReference::OnDestroyed() {
    // A run parks these two outside the model.
    if (Magnet) Engine::Destroy(&Magnet->Owner());
    // Null when no airplane was loaded for this model.
    if (AirplaneAnimationController) Engine::Destroy(&AirplaneAnimationController->Owner());
    _dynamicObjects.Dispose();
}

void Character3DReference::OnHelmetShow() {
    for (const auto& addOn : LoadedAddOns) addOn->OnHelmetShow();
}

void Character3DReference::OnHelmetHide(bool suitHasGlasses) {
    for (const auto& addOn : LoadedAddOns) addOn->OnHelmetHide(suitHasGlasses);
}

void Character3DReference::OnJetPackStart() {
    for (const auto& addOn : LoadedAddOns) addOn->OnJetPackStart();
}

void Character3DReference::OnJetPackEnd() {
    for (const auto& addOn : LoadedAddOns) addOn->OnJetPackEnd();
}

void Character3DReference::SetAddonsVisible(bool visible, const std::type_info* filter) {
    for (const auto& loaded : LoadedAddOns) {
        // Bound to the object itself because `typeid` on a polymorphic reference gives the real
        // class. An add-on derived from the filter's class therefore does not match.
        AddOnController& addOn = *loaded;
        if (!filter || typeid(addOn) == *filter) addOn.SetActive(visible);
    }
}

void Character3DReference::SetBodyRendererActive(bool active) {
    BodyRenderer->SetEnabled(active);
    if (FaceRenderer) FaceRenderer->SetEnabled(active);
}

void Character3DReference::SetHandsActive(bool active) {
    if (HandsRoot) HandsRoot->SetActive(active);
}

Engine::Transform& Character3DReference::PropAttachmentRoot() const {
    // Without a separate parent for the joints, props attach to the model's root.
    return SkinJointsRootParent ? *SkinJointsRootParent : GetTransform();
}

void Character3DReference::PlayOrExtendSpeedPS() {
    if (!SpeedPS) return;
    KeepPlaying(SpeedPS);
    // Sets the time afresh instead of adding to it: calls at 0 s and 0.6 s let the effect run to
    // about 1.6 s, not 2 s.
    _speedPSTimer = SpeedEffectSeconds;
}

void Character3DReference::StopSpeedPS() {
    // Zeroing the timer makes `OnUpdate` idle, so it will not stop the effect a second time.
    _speedPSTimer = 0;
    Stop(SpeedPS);
}

void Character3DReference::PlayUnderwaterSpeedPs() {
    Play(UnderwaterSpeedPs);
}

void Character3DReference::StopUnderwaterSpeedPs() {
    Stop(UnderwaterSpeedPs);
}

void Character3DReference::PlayOverdrivePS() {
    Play(OverdrivePS);
}

void Character3DReference::StopOverdrivePS() {
    Stop(OverdrivePS);
}

void Character3DReference::PlayOverdriveGlowPS() {
    KeepPlaying(OverdriveGlowPS);
}

void Character3DReference::StopOverdriveGlowPS() {
    Stop(OverdriveGlowPS);
}

void Character3DReference::OnUpdate(float deltaTime) {
    // Zero or less means that no countdown is running. From 1 s with steps of 0.4 s the timer goes
    // 0.6, 0.2, -0.2, and the effect stops in the third update.
    if (_speedPSTimer <= 0) return;
    _speedPSTimer -= deltaTime;
    if (_speedPSTimer <= 0) Stop(SpeedPS);
}

} // namespace Korvalen::Brisklane
