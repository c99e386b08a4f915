#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// The robber's truck in the boss fight.
class TruckPlane : public Engine::Component {
public:
    /// Seats the robber on the truck, without his money bag.
    void AttachRobber();
    /// Puts him back where he came from, at the truck's position.
    void DetachRobber();
};

} // namespace Korvalen::Brisklane
