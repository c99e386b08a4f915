#pragma once

#include "engine/core/math/Curve.h"

namespace Korvalen::Brisklane {

/// A number that runs up to its value along a curve, and flashes once shortly before it arrives.
class CountUp {
public:
    struct Frame {
        int64_t Value = 0;
        bool Flashes = false;
    };

    /// The flash comes once the share `flashAt` of the time has passed.
    void Start(int64_t from, int64_t to, float seconds, const Engine::Curve& curve, float flashAt = 1);
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    /// What to show in this frame. The last frame, like a skipped one, has the exact value.
    Frame Step(float deltaTime, bool skip = false);

private:
    Engine::Curve _curve;
    int64_t _from = 0;
    int64_t _to = 0;
    float _seconds = 1;
    float _flashAt = 1;
    float _progress = 0;
    bool _isRunning = false;
    bool _hasFlashed = false;
};

} // namespace Korvalen::Brisklane
