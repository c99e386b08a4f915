#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// Turns its element for as long as it is shown.
class SpinnerController : public Engine::Component {
public:
    /// Degrees a second, counter-clockwise.
    float Speed = 5;

private:
    void OnFrame() override;
};

} // namespace Korvalen::Brisklane
