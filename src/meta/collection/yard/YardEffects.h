#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Animator;
class ClipPlayer;
class Graphic;
class Material;
class ParticleSystem;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Base of a yard's decorations that move. The yard steps them while it is shown.
class YardVfxController : public Engine::Component {
public:
    virtual void OnUpdate() = 0;
};

/// Plays each vehicle's clip again and again, every time at another speed.
class TruckAnimationController : public YardVfxController {
public:
    float MinForwardSpeed = 3;
    float MaxForwardSpeed = 5;
    std::vector<Ref<Engine::ClipPlayer>> TruckAnimations;

    void OnUpdate() override;
};

/// Keeps a waterfall's spray going for as long as the waterfall is drawn.
class WaterFallVfxController : public YardVfxController {
public:
    Ref<Engine::Renderer> RendererToCheck;
    std::vector<Ref<Engine::ParticleSystem>> ParticleSystems;

    void OnUpdate() override;

protected:
    void OnActivated() override { _isSpraying = false; }

private:
    bool _isSpraying = false;
};

/// Scrolls the texture of its object's renderer.
class WaterfallAnimationController : public YardVfxController {
public:
    /// Replaces a material that cannot scroll.
    Engine::Material* WaterfallMaterial = nullptr;
    float TileSpeedX = 1;
    float TileSpeedY = 1;

    void OnUpdate() override;
};

/// The cracks that spread over a vault's picture. Its animator drives the four numbers.
class CrackVaultVfxAnimationController : public Engine::Component {
public:
    Ref<Engine::Graphic> Image;
    Ref<Engine::Animator> Animator;
    float Alpha1 = 0;
    float Alpha2 = 0;
    float Scale1 = 0;
    float Scale2 = 0;
    bool ReadyToOpen = false;

    void StartCrackingAnimation();
    void StopCrackingAnimation();

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
};

} // namespace Korvalen::Brisklane
