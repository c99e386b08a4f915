/*
 * Registers one method per clip event name, each an instance of the Relay template that raises the
 * matching event.
 */
#include "ui/run/race/RaceAnimationEvents.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(RaceAnimationEvents, Engine::Component) {
#define RELAY(ClipEvent, Raised) type.Method(#ClipEvent, &RaceAnimationEvents::Relay<&RaceAnimationEvents::Raised>)
    RELAY(RaceStateOpen, OnRaceStateOpen);
    RELAY(RaceStateClose, OnRaceStateClose);
    // The one pair whose names differ: the clip's close of the count is raised as its end.
    RELAY(RaceCountDownClose, OnRaceCountDownEnd);
    RELAY(RaceCountDownChange, OnRaceCountDownChange);
    RELAY(RaceCountDownEnding, OnRaceCountDownEnding);
    RELAY(RaceCountDownSound, OnRaceCountDownSound);
    RELAY(RaceRunStart, OnRaceRunStart);
    RELAY(RaceMusicSwitch, OnRaceMusicSwitch);
#undef RELAY
}

} // namespace Korvalen::Brisklane
