#pragma once

#include "character/model/CharacterRigController.h"
#include "engine/core/Dep.h"
#include "foundation/util/AssetReference.h"

#include <typeinfo>

namespace Korvalen::Engine {
class ClipPlayer;
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Brisklane {

class AddOnController;
class AirplaneAnimationController;
class AirplaneController;
class AirplaneCustomizationData;
class CharacterRun;
class CharacterOutlineController;
class CharacterRimLightController;
class HelmetAddOnController;
class MagnetPowerupEffectsController;

/// The root of a character's model: its joints, renderers and effects, and what was loaded onto it.
class Character3DReference : public Engine::Component {
public:
    static constexpr const char* MainTextureProperty = "_MainTex";
    static constexpr const char* EyeTextureProperty = "_EyeTexture";

    Ref<Engine::ClipPlayer> Animation;
    /// The body, hands and eyes lie below it.
    Ref<Engine::Transform> PlayerGraphics;
    /// Which of the six voices it has.
    int CharacterAudioIndex = 0;
    int CharacterAnimationIndex = 0;
    Ref<Engine::Transform> RootJoint;
    Ref<Engine::Transform> HelmetTransform;
    Ref<Engine::Transform> GlassesTransform;
    /// Switched on and off by the selection screens.
    Ref<Engine::Component> AspectRatioFitter;
    Ref<Engine::Transform> RootJoinChildren;
    Ref<Engine::SkinnedMeshRenderer> BodyRenderer;
    /// The face's parts on the front of the head, drawn apart from the body so that they can be left out where the
    /// head hides them; whatever the body is given, this is given too.
    Ref<Engine::SkinnedMeshRenderer> FaceRenderer;
    Ref<Engine::SceneObject> HandsRoot;
    Ref<Engine::Transform> SkinJointsRootParent;
    Engine::Material* LowFidelityCharacterMaterial = nullptr;
    /// The rope on which an arena bot leaves.
    Ref<Engine::SceneObject> RopeObject;
    Ref<Korvalen::Animation::AnimationStateMachineOld> RopeASM;
    Ref<Brisklane::CharacterRigController> CharacterRigController;
    Ref<CharacterRimLightController> RimLightController;
    Ref<Brisklane::CharacterOutlineController> CharacterOutlineController;
    /// Templates, which `Load` replaces with copies for this model. All are optional.
    Ref<Engine::ParticleSystem> SpeedPS, UnderwaterSpeedPs, OverdrivePS, OverdriveGlowPS;

    // Set while the character loads
    /// The run that the character's props read.
    Dep<Brisklane::CharacterRun> Run;
    Ref<Brisklane::AirplaneController> AirplaneController;
    Ref<Brisklane::AirplaneAnimationController> AirplaneAnimationController;
    Ref<AirplaneCustomizationData> AirplaneCustomization;
    Ref<MagnetPowerupEffectsController> Magnet;
    Ref<HelmetAddOnController> Helmet;
    /// The outfit; the helmet is not part of it.
    std::vector<Ref<AddOnController>> LoadedAddOns;
    bool IsLowFidelity = false;
    Ref<Engine::Material> LowFidelityCharacterMaterialInstance;

    static Ref<Character3DReference> Load(const AssetReference& characterReference, bool loadRunnerVfx);

    void SetLowFidelity(bool isLow);
    void InstantiateLowFidelityMaterial();
    /// Gives a low-fidelity body the material's texture; false when either is missing.
    bool TrySetLowFidelityMainTexture(const Engine::Material* material);

    void LoadAddOns(const std::vector<AssetReference>& references);
    bool ShouldSkipAddOn(const AddOnController& addOn) const;
    void InstantiateAirPlane(const AssetReference& reference);
    void InstantiateHelmet(const AssetReference& reference);
    void InstantiateMagnet(const AssetReference& reference);

    void OnHelmetShow();
    void OnHelmetHide(bool suitHasGlasses);
    void OnJetPackStart();
    void OnJetPackEnd();
    /// Reaches the add-ons of exactly the class `filter`, or all of them.
    void SetAddonsVisible(bool visible, const std::type_info* filter = nullptr);
    void SetBodyRendererActive(bool active);
    void SetHandsActive(bool active);
    Engine::Transform& PropAttachmentRoot() const;

    /// Plays until a second from now.
    void PlayOrExtendSpeedPS();
    void StopSpeedPS();
    void PlayUnderwaterSpeedPs();
    void StopUnderwaterSpeedPs();
    void PlayOverdrivePS();
    void StopOverdrivePS();
    void PlayOverdriveGlowPS();
    void StopOverdriveGlowPS();

    void OnUpdate(float deltaTime);

protected:
    void OnDestroyed() override;

private:
    void InstantiateRunnerVfx(bool isWanted);

    float _speedPSTimer = 0;
    DynamicDisposableObjectController _dynamicObjects;
};

} // namespace Korvalen::Brisklane
