#pragma once

#include "character/animation/BaseAnimationEvents.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

/// The receiver on the rope in the arena's yard.
class ObstacleArenaYardAnimationEvents : public BaseAnimationEvents {
public:
    Event<> RopeAnimationFinished;

    void OnRopeAnimationFinished() { RopeAnimationFinished.Raise(); }
};

} // namespace Korvalen::Brisklane
