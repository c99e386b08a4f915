#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"
#include "meta/collection/yard/YardElementController.h"

namespace Korvalen::Engine {
class Animator;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class YardUpgradeUiController;

/// The builder's logic: it makes the element that is being upgraded glow, and sends its spark to the multiplier.
class YardUpgradeController : public StateControllerBehaviour {
public:
    Ref<Engine::Transform> YardParent;
    Ref<Brisklane::YardRobberRootAnimationController> YardRobberRootAnimationController;
    Ref<YardUpgradeUiController> UiController;
    Ref<Engine::Animator> ScorePanelMultiplierAnimator;
    Engine::Material* DefaultYardMaterial = nullptr;
    Engine::Material* GlowYardMaterial = nullptr;
    Color GlowColor2;
    /// The glow's progress, from 0 to 1, in a second.
    float GlowSpeed = 0.5f;
    Engine::Curve GlowAmountCurve;
    YardUpgradeFlight Flight;
    Audio::AudioEventObject AudioMultiplierEffect;

    void StartUpgradeAnimation(const Ref<YardElementController>& element);
    void StartPlayingScoreMultiplierVfx();
    void EndUpgradeAnimation();
    void OnUpdate() override;

private:
    Ref<YardElementController> _element;
    std::optional<float> _glowProgress;
};

} // namespace Korvalen::Brisklane
