#pragma once

#include "engine/scene/Component.h"
#include "foundation/Enterprise.h"

#include <optional>

namespace Korvalen::Enterprise {

/// Counts the frames that the player spends on one screen, for analytics.
class ScreenFPSCounter : public Engine::Component {
public:
    /// Call it when a screen is entered.
    void ResetFPSCount();
    int FrameCountOfPreviousScreen() const;

    /// Call it once a frame to measure the rate; each full window is averaged with the figure before.
    void UpdateFPS();
    float FPSOnCurrentScreen();

private:
    static constexpr float FPSUpdateInterval = 300;

    void OnCreated() override { ResetFPSCount(); }
    float WindowRate() const { return _timer > 0 ? static_cast<float>(_frames) / _timer : 0; }

    int _frames = 0;
    float _timer = 0;
    std::optional<float> _fps;
    int _framesOnScreenEnter = 0;
};

} // namespace Korvalen::Enterprise
