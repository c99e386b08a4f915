#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/animation/BaseAnimationEvents.h"

namespace Korvalen::Engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class TokenEventConfig;
class YardController;

/// The chest that drops into the yard while a video for a random reward is on offer.
class DeliveryPackageController : public BaseAnimationEvents {
public:
    Ref<Animation::AnimationStateMachineOld> ASM;
    Ref<Engine::Transform> PackageRootJoint;
    Ref<Engine::Renderer> PackageShadowRenderer;
    Ref<Engine::ParticleSystem> PackageOpenedParticleSystem;
    Ref<Engine::ParticleSystem> PremiumOpenedPackageParticleSystem;
    /// From the yard's position.
    Vector3 PositionOffset{0};
    float PavementHeight = 0.13f;

    Ref<Engine::Renderer> ChestMeshRenderer;
    Engine::Material* DefaultMaterial = nullptr;
    Engine::Material* PremiumMaterial = nullptr;
    Engine::Material* DoubledMaterial = nullptr;
    Ref<Engine::SceneObject> DefaultItems;
    Ref<Engine::SceneObject> PremiumItems;
    /// Shows the crown, or an event's token, on top.
    Ref<Engine::MeshRenderer> ChestProp;
    Engine::Material* ChestPropDefaultMaterial = nullptr;
    Engine::Mesh* ChestCrownMesh = nullptr;
    Ref<Engine::MeshRenderer> ChestAdLabel;
    Engine::Mesh* ChestAdLabelMeshCN = nullptr;

    bool Visible() const { return _isVisible; }
    void Show(bool playFallDownAnimation);
    void Hide();
    void OnUpdate() override;
    /// It follows a moment later, once the old yard is out of view.
    void SetYard(const Ref<YardController>& yard);
    void UpdatePosition();
    void SetHomeScene(bool isHome);
    void ChangeType(bool premium, bool doubler, const TokenEventConfig* tokenEvent);
    void EnableAdLabel(bool enable);

    // For its clips.
    void OnPackageFallDownEnd() { _wasFallDownAnimationShown = true; }
    void OnPackagedOpened();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void PlayFallDown();
    void PlayIdle();
    void UpdateShadow();

    Animation::AnimationClipInfoMap _clips;
    Ref<YardController> _yard;
    float _positionDelay = 0;
    /// Steps until it resumes after having been switched on; 0 when it need not.
    int _stepsUntilResume = 0;
    bool _isVisible = false;
    bool _wasFallDownAnimationShown = false;
    bool _hasJustBeenShown = false;
};

} // namespace Korvalen::Brisklane
