#pragma once

#include "engine/anim/AnimationClip.h"

namespace Korvalen::Engine {

/// Walks the events of a clip in the order in which a playing time that runs on through its loops meets them.
class EventCursor {
public:
    /// Stands at the first event at or beyond `time`.
    EventCursor(const AnimationClip& clip, WrapMode mode, double time, bool isBackwards = false);

    /// The playing time of the next event; infinitely far when none is left.
    double Time() const;
    const ClipEvent& Take();

private:
    const ClipEvent& Current() const;
    bool IsReturning() const { return _mode == WrapMode::PingPong && _cycle % 2 != 0; }
    void Step();

    const AnimationClip* _clip;
    WrapMode _mode;
    int _direction;
    int64_t _cycle = 0;
    /// Counted in the order of playing time within the cycle.
    int _index = 0;
    bool _isFinished;
};

} // namespace Korvalen::Engine
