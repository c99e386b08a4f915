#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Renderer;
}

namespace Korvalen::Brisklane {

/// The blinking that warns of a power-up's end. Every blink is a tenth quicker than the last.
class Blinker {
public:
    void Start();
    void Stop() { _isBlinking = false; }
    /// True when the light has just changed. With `holdPace` the blinks do not speed up.
    bool Advance(float deltaTime, bool holdPace);
    bool IsLit() const { return _isLit; }

private:
    bool _isBlinking = false;
    bool _isLit = false;
    float _timer = 0;
    float _interval = 0.333f;
};

/// Makes the helmet, or the laser gun, blink.
class BucketBeamsController {
public:
    void OnRunStart(std::vector<Ref<Engine::Renderer>> renderers);
    void OnUpdate(float deltaTime, bool inSubwayTransition);
    void EnableBlinking() { _blinker.Start(); }
    void DisableBlinking();
    void SetAddShaderOnBucketMaterials(float value);

private:
    std::vector<Ref<Engine::Renderer>> _bucketRenderers;
    Blinker _blinker;
};

/// Makes the magnet glow with every gold bar that it pulls in, and blink before it runs out.
class MagnetPowerupEffectsController : public Engine::Component {
public:
    Ref<Engine::Renderer> MagnetRenderer;
    /// The glow lost per second, and gained per gold bar.
    float DegradeSpeed = 1;
    float BrightenFor = 0.1f;
    float OffBlink = 0;
    float Blink = 0.8f;

    void OnStart();
    void OnUpdate(float deltaTime, bool inSubwayTransition);
    void CoinCollected();
    void EnableBlinking() { _blinker.Start(); }
    void DisableBlinking() { _blinker.Stop(); }
    void DisableEffect();

private:
    Blinker _blinker;
};

} // namespace Korvalen::Brisklane
