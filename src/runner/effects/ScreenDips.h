#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Korvalen::Engine {
class MeshRenderer;
}

namespace Korvalen::Brisklane {

/// Darkens the screen as the runner goes underground.
class DipToBlackController : public Engine::Component {
public:
    Engine::Curve DipToBlackAC;
    Ref<Engine::MeshRenderer> MeshRenderer;

    /// Shows the curve's value at 1 - `progress`.
    void UpdateTransition(float progress);
    void Stop();
};

/// A white flash that hides a change of scene. It runs on the frame clock, when its owner updates it.
class DipToWhiteController : public Engine::Component {
public:
    /// The intensity over the flash, from 0 to 1.
    Engine::Curve DipToBlackAC;
    Ref<Engine::MeshRenderer> MeshRenderer;
    bool KeepStateAfterFinish = false;
    bool Paused = false;

    /// The flash lasts 1 / `speed` seconds; `atPeak` runs once, when the share `peakTime` of it has passed.
    void Fade(float speed = 1, float peakTime = 0, std::function<void()> atPeak = {});
    void OnUpdate();
    void ForceStopFade();

private:
    std::function<void()> _peakDelegate;
    float _timer = 0;
    float _speed = 1;
    float _delegateTime = 0.5f;
};

} // namespace Korvalen::Brisklane
