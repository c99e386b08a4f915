/*
 * Registers the airplane component's offsets as engine fields; the selection screen has a rotation
 * offset, flight has none.
 */
#include "data/collection/AirplaneCustomizationData.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AirplaneCustomizationData, Engine::Component) {
    FIELD(SelectionPositionOffset);
    FIELD(SelectionScaleOffset);
    FIELD(SelectionRotationOffset);
    FIELD(GameplayPositionOffset);
    FIELD(GameplayScaleOffset);
}

} // namespace Korvalen::Brisklane
