#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Engine {
class Material;
class MeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class JetpackVfxController;

/// Animates a character's airplane, its exhaust and its wing trails, in the run and on the selection screens. It
/// switches its object off when it is created.
class AirplaneAnimationController : public Engine::Component {
public:
    Ref<Brisklane::JetpackVfxController> JetpackVfxController;
    /// The second pair may be missing.
    Ref<Engine::SceneObject> LeftTrail, RightTrail, LeftTrail2, RightTrail2;
    Ref<Engine::Transform> AirplaneOffset;

    /// Takes the character's own actions, so that the airplane banks and rolls with it.
    void SetAnimationAction(int action);
    void OnUpdate();
    void Pause();
    void Resume();
    void StartAirplaneVfxAnimation();
    void StartPlayingOutOfFuelAnimation();
    void Reset();

    void OnCharacterSelectionScreenEnable();
    void OnCharacterSelectionScreenDisable() { EnableTrails(true); }
    void ResetAirplaneOffset();

protected:
    void OnCreated() override;

private:
    void EnableTrails(bool enable);

    Ref<Animation::AnimationStateMachineOld> _animationStateMachine;
    int _idleIndex = -1;
    int _parameterActionIndex = -1;
};

/// The airplane add-on of a character. It keeps outlined copies of its materials, for showing it as a pick-up.
class AirplaneController : public Engine::Component {
public:
    bool IgnoreOutline = false;
    /// The body, and the propeller, which may be missing.
    Ref<Engine::MeshRenderer> MainMeshRenderer, PropMeshRenderer;
    Ref<Brisklane::AirplaneAnimationController> AirplaneAnimationController;
    std::shared_ptr<Engine::Material> MainMeshPickupMaterial, PropMeshPickupMaterial;

    void CreatePickupMaterials();

private:
    std::shared_ptr<Engine::Material> MakePickupMaterial(const Engine::MeshRenderer& renderer) const;
};

} // namespace Korvalen::Brisklane
