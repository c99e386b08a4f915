#pragma once

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterLoadProfile.h"

namespace Korvalen::Brisklane {

/// A loaded character: its model, and the animation object that drives it. `Character3DManager` owns and steps every
/// instance; everyone else holds a `Ref`, which is false once the character is destroyed.
class CharacterInstance : public Engine::Trackable {
public:
    /// The model.
    Ref<Character3DReference> CharacterData;
    Ref<Brisklane::MainCharacterAnimationController> MainCharacterAnimationController;
    /// The catalogue entry of the loaded model.
    Brisklane::CharacterData* CharacterCustomizationData = nullptr;
    const Brisklane::BotType BotType;
    /// The fidelity that is loaded, whichever was asked for.
    bool IsLowFidelity = false;
    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    Ref<Brisklane::CharacterAnimationEvents> CharacterAnimationEvents;

    /// Both scene objects go under `parent`.
    CharacterInstance(Brisklane::CharacterData& character, Brisklane::BotType botType, bool lowFidelity,
                      const Ref<Engine::Transform>& parent = nullptr);

    static bool IsCharacterBot(Brisklane::BotType botType) { return botType != Brisklane::BotType::None; }
    static bool HasValidLowFidelityCharacter(const Brisklane::CharacterData& type, bool lowFidelity);

    bool IsBot() const { return IsCharacterBot(BotType); }
    const Customization& GetCustomization() const { return CharacterCustomizationData->Customization; }
    const AssetReference& GetCharacterReference(const Brisklane::CharacterData& type) const {
        return GetCharacterReference(type, IsLowFidelity);
    }
    static const AssetReference& GetCharacterReference(const Brisklane::CharacterData& type, bool lowFidelity);

    /// Replaces the model, unless it is the one that is loaded. A model that fails to load throws and leaves the one
    /// before it in place, so that loading it again tries again.
    Ref<Character3DReference> Load(Brisklane::CharacterData& type, bool lowFidelity);
    /// Hands the run to the clips' events and to the model, and to every model that a later load brings.
    void SetRun(const Dep<CharacterRun>& run);
    /// Back to rest: no parameters set, no props shown, default proportions.
    void Reset();
    void Destroy();

    /// None while no props are attached.
    Ref<Brisklane::CharacterPropsController> CharacterPropsController() const;
    void AttachPropsController(const Ref<Brisklane::CharacterPropsController>& props);
    void DetachPropsController();
    void DestroyPropsController();

    void OnUpdate(float deltaTime);
    void OnLateUpdate(float deltaTime);

private:
    void LoadAnimationStateMachine();
    Ref<Character3DReference> LoadModel(const Brisklane::CharacterData& type, bool isLowFidelity) const;
    void SetPropsController(const Ref<Brisklane::CharacterPropsController>& props);

    const CharacterLoadProfile& _loadProfile;
    Ref<Engine::Transform> _parent;
    Brisklane::MainCharacterAnimationController _animationController;
};

} // namespace Korvalen::Brisklane
