/*
 * Averages the frame rate of a screen over windows of FPSUpdateInterval, with UpdateFPS counting
 * one frame a call. Read FrameCountOfPreviousScreen before ResetFPSCount, which moves the starting
 * frame.
 */
#include "foundation/game/ScreenFPSCounter.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Enterprise {

DESCRIBE(ScreenFPSCounter, Engine::Component) {}

void ScreenFPSCounter::ResetFPSCount() {
    _frames = 0;
    _timer = 0;
    _fps.reset();
    _framesOnScreenEnter = Engine::Time::Frame();
}

int ScreenFPSCounter::FrameCountOfPreviousScreen() const {
    return Engine::Time::Frame() - _framesOnScreenEnter;
}

void ScreenFPSCounter::UpdateFPS() {
    ++_frames;
    _timer += Engine::Time::Delta();
    if (_timer <= FPSUpdateInterval) return;

    // A new window weighs as much as all earlier ones together: 60 followed by 30 gives 45.
    _fps = _fps ? (*_fps + WindowRate()) / 2 : WindowRate();
    _frames = 0;
    _timer = 0;
}

float ScreenFPSCounter::FPSOnCurrentScreen() {
    if (!_fps) _fps = WindowRate();
    return *_fps;
}

} // namespace Korvalen::Enterprise
