#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// Sits on an airplane model and adjusts where it is shown, in the selection screen and in flight.
class AirplaneCustomizationData : public Engine::Component {
public:
    Vector3 SelectionPositionOffset;
    Vector3 SelectionScaleOffset;
    /// Degrees.
    Vector3 SelectionRotationOffset;
    Vector3 GameplayPositionOffset;
    Vector3 GameplayScaleOffset;
};

} // namespace Korvalen::Brisklane
