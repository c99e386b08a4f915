#pragma once

#include "animation/assets/AssetManager.h"
#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class ClipPlayer;
class Graphic;
class Camera;
class Material;
class ParticleSystem;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class YardRobberRootAnimationController;

/// Plays one element's upgrades. Its clips call the last four operations.
class YardUpgradeAnimationController : public Engine::Component {
public:
    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    Ref<CharacterInstance> ActiveCharacter;
    /// Where the clips come from; null for a yard that is built in.
    std::shared_ptr<Animation::AssetManager::Bundle> Bundle;
    Event<> OnUpgradingAnimationFinished;

    /// Starts the animation that leads to this level.
    void SetUpgrade(int level);
    void OnUpdate();

    /// These two raise a trigger of the character.
    void Play(const std::string& name);
    void PlayIndex(const std::string& name, int index);
    void PlayOneShotAudioEvent(Engine::Asset* audioEventData);
    void UpgradeAnimationFinished() { OnUpgradingAnimationFinished.Raise(); }

protected:
    void OnCreated() override;
};

/// The look of the spark that flies from an element to the score multiplier. The curves run over one second.
struct YardUpgradeFlight {
    Ref<Engine::Transform> Target;
    Ref<Engine::Graphic> Image;
    Ref<Engine::Graphic> SmallImage;
    std::vector<Ref<Engine::ParticleSystem>> Particles;
    Engine::Curve Progress;
    Engine::Curve Alpha;
    Engine::Curve Scale;
    Engine::Curve SmallAlpha;
    Engine::Curve SmallScale;
};

/// Flies that spark.
class YardElementUpgradeVfxController {
public:
    /// Where it starts; without one nothing flies.
    Ref<Engine::Transform> VfxPivot;
    float ImageScale = 7;
    float ImageScaleSmall = 2;

    /// The spark leaves the pivot as the yard's camera sees it, and flies on the screen's camera.
    void Start(const YardUpgradeFlight& flight, const Engine::Camera& uiCamera, const Engine::Camera& yardCamera);
    void OnUpdate();

private:
    std::optional<YardUpgradeFlight> _flight;
    Vector3 _startPosition{0};
    Vector3 _midPoint{0};
    float _time = 0;
};

/// One of the things in a yard that are built step by step.
class YardElementController : public Engine::Component {
public:
    /// A renderer may belong to several levels.
    struct ElementLevelData {
        std::vector<Ref<Engine::Renderer>> Renderers;
    };

    /// From 0 to 5.
    std::vector<ElementLevelData> Levels;
    std::vector<Ref<Engine::Renderer>> GlowableRenderers;
    Ref<Engine::ClipPlayer> Animation;
    /// Optional: an animated joint that the character follows during an upgrade.
    Ref<Engine::Transform> CharacterTransform;
    YardElementUpgradeVfxController UpgradeVfxController;
    int CurrentLevel = 0;

    void Init(const Ref<YardUpgradeAnimationController>& upgrade, const Ref<YardRobberRootAnimationController>& robber);
    void SetActiveCharacter(const Ref<CharacterInstance>& character);
    void SetBundle(std::shared_ptr<Korvalen::Animation::AssetManager::Bundle> bundle);
    void OnUpdate();

    void SetLevelVisibility(int level);
    void InstantUpgrade();
    void Downgrade();
    /// Both levels are drawn until the animation ends.
    void UpgradeWithAnimation();
    bool IsUpgrading() const { return _isUpgrading; }

    void SwitchToGlowMaterial(const Engine::Material& glowMaterial, Color glowColor2);
    void UpdateGlow(float amount);
    void UpdateGlowColor(Color color);
    void SwitchMaterialToNormal(const Engine::Material& defaultMaterial);
    void StartPlayingUpgradeVfxAnimation(const YardUpgradeFlight& flight, const Engine::Camera& uiCamera,
                                         const Engine::Camera& yardCamera) {
        UpgradeVfxController.Start(flight, uiCamera, yardCamera);
    }

private:
    void OnLateFrame() override;
    void ChangeLevelVisiblity(int level, bool visible);
    void UseMaterial(const Engine::Material& original);
    void UpgradingAnimationFinished();

    Ref<YardUpgradeAnimationController> _upgradeAnimation;
    Ref<YardRobberRootAnimationController> _robber;
    Ref<CharacterInstance> _activeCharacter;
    /// This element's own copy of the glowing or the normal material.
    std::shared_ptr<Engine::Material> _material;
    Color _glowColor2;
    bool _isUpgrading = false;
};

} // namespace Korvalen::Brisklane
