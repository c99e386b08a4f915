#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Korvalen::Brisklane {

/// Passes the brightness and the shine that a clip gives the score multiplier's four pictures on to their materials.
class MultiplierEffectController : public Engine::Component {
public:
    /// The sign and the three digits; the channels of the two vectors belong to them in the same order.
    std::array<Ref<Engine::Graphic>, 4> Pictures;
    Vector4 Brightness{0};
    Vector4 ShinePosition{-1};

    void OnUpdate();
};

} // namespace Korvalen::Brisklane
