/*
 * Counts a duration down through the owner's updates and fires when it reaches zero or less; a
 * `_timer` of 0 means disarmed until the next `Start`.
 */
#include "foundation/util/timers/CountdownTimer.h"

namespace Korvalen::Enterprise {

void CountdownTimer::Start(float duration) {
    if (duration <= 0) return FireAndReset();
    _timer = duration;
    _paused = false;
}

void CountdownTimer::OnUpdate(float deltaTime) {
    if (!IsCountingDown()) return;
    _timer -= deltaTime;
    if (_timer <= 0) FireAndReset();
}

void CountdownTimer::Reset() {
    _paused = false;
    _timer = 0;
}

void CountdownTimer::FireAndReset() {
    Fire();
    Reset();
}

} // namespace Korvalen::Enterprise
