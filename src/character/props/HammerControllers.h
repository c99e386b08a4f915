#pragma once

#include "character/props/CharacterPropAnimationController.h"

namespace Korvalen::Engine {
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The stars where the hammer strikes.
class RobberFightHammerHitController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> HammerHitPS;

    void PlayEffect(Vector3 position);
};

/// The dust that the character's hammer raises.
class HammerSmokeController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> HammerSmokePS;
    Ref<Engine::ParticleSystem> HammerHitPS;

    void PlayEffect(Vector3 position);
};

/// An effect of the hammer that plays at an anchor. In the home scene the anchor follows the character, while the
/// particles stay in the scene, where the hammer struck.
class CharacterHammerEffectController : public CharacterPropEffectController {
public:
    Ref<Engine::SceneObject> SmokeOffset;

    /// The parent of loose effects in the home scene, which home's controller names as it comes in; false elsewhere.
    static Ref<Engine::Transform>& HomeEffectsParent();

    void OnDetach(const Ref<Engine::Transform>& rootTransform) override;

protected:
    void AnchorInHomeScene(Engine::Transform& particles, Vector3 offsetFromRootJoint);
};

/// The stars of a blow.
class CharacterHammerHitController : public CharacterHammerEffectController {
public:
    Ref<RobberFightHammerHitController> HammerHitController;

    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;
    void PlayHitEffect();
};

/// The dust where the hammer lands; its clips ask for it.
class CharacterHammerSmokeController : public CharacterHammerEffectController {
public:
    Ref<Brisklane::HammerSmokeController> HammerSmokeController;

    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;
    void PlaySmokeEffect();
};

/// The hammer of the fight with the robber, which mirrors the character's fight actions.
class CharacterPropAnimationControllerWithFightActions : public CharacterPropAnimationController {
public:
    static constexpr const char* ParameterFightAction = "FightAction";
    static constexpr const char* ParameterFightIndex = "FightIndex";

    Ref<Brisklane::CharacterHammerHitController> CharacterHammerHitController;

    void TriggerFightAction(int fightAction);
    void SetFightIndex(int index);

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
