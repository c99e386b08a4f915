/*
 * Runs a whole number from one value to another by mapping the elapsed share of time through a
 * curve.
 */
#include "ui/run/gameover/CountUp.h"

#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

void CountUp::Start(int64_t from, int64_t to, float seconds, const Engine::Curve& curve, float flashAt) {
    _curve = curve;
    _from = from;
    _to = to;
    _seconds = seconds;
    _flashAt = flashAt;
    _progress = 0;
    _isRunning = true;
    _hasFlashed = false;
}

CountUp::Frame CountUp::Step(float deltaTime, bool skip) {
    _isRunning = !skip && _progress < 1 && _seconds > 0;
    // The exchange runs only once the flash is due, so it marks the flash as spent exactly then. A
    // skip before that flashes at once.
    const bool flashes = (!_isRunning || _progress > _flashAt) && !std::exchange(_hasFlashed, true);
    if (!_isRunning) return {_to, flashes};

    const double share = Math::Clamp01(_curve.Evaluate(_progress));
    _progress += deltaTime / _seconds;
    return {_from + Math::ToInt64(share * static_cast<double>(_to - _from)), flashes};
}

} // namespace Korvalen::Brisklane
