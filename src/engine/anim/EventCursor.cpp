#include "engine/anim/EventCursor.h"

namespace Korvalen::Engine {

EventCursor::EventCursor(const AnimationClip& clip, WrapMode mode, double time, bool isBackwards)
    : _clip(&clip), _mode(clip.Length > 0 ? mode : WrapMode::Once), _direction(isBackwards ? -1 : 1),
      _index(isBackwards ? static_cast<int>(clip.Events.size()) - 1 : 0), _isFinished(clip.Events.empty()) {
    if (_mode == WrapMode::Loop || _mode == WrapMode::PingPong) {
        _cycle = Math::FloorToInt(time / clip.Length);
        // An event at the very end of the cycle before is still ahead of a time that stands on the seam.
        if (time != 0) _cycle -= _direction;
    }
    while (isBackwards ? Time() > time : Time() < time) Step();
}

double EventCursor::Time() const {
    if (_isFinished) return Math::Infinity * _direction;
    const double length = _clip->Length;
    return _cycle * length + (IsReturning() ? length - Current().Time : Current().Time);
}

const ClipEvent& EventCursor::Take() {
    const ClipEvent& event = Current();
    const double time = Time();
    Step();
    // Where a ping-pong turns, the same event ends one cycle and starts the next.
    if (_mode == WrapMode::PingPong && Time() == time && &Current() == &event) Step();
    return event;
}

const ClipEvent& EventCursor::Current() const {
    return _clip->Events.at(IsReturning() ? _clip->Events.size() - 1 - _index : _index);
}

void EventCursor::Step() {
    const int count = static_cast<int>(_clip->Events.size());
    _index += _direction;
    if (_index >= 0 && _index < count) return;
    _index = (_index + count) % count;
    _cycle += _direction;
    _isFinished = _mode != WrapMode::Loop && _mode != WrapMode::PingPong;
}

} // namespace Korvalen::Engine
