#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// The moments of the race lobby's clips on home's screen, which the race controller follows: the lobby opened and
/// closed, each step of the count, its sound, its last step and its end, the start and the switch of the music. It
/// sits beside home's `BuilderAnimationController`, on the object whose animator plays them.
class RaceAnimationEvents : public Engine::Component {
public:
    Event<> OnRaceStateOpen;
    Event<> OnRaceStateClose;
    Event<> OnRaceCountDownEnd;
    Event<> OnRaceMusicSwitch;
    Event<> OnRaceCountDownSound;
    Event<> OnRaceCountDownChange;
    Event<> OnRaceCountDownEnding;
    Event<> OnRaceRunStart;

    /// What a clip event calls; the description gives each its name.
    template <Event<> RaceAnimationEvents::* Moment>
    void Relay() {
        (this->*Moment).Raise();
    }
};

} // namespace Korvalen::Brisklane
