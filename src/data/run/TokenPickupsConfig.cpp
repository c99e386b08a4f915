/*
 * Registers the fields that pair each token id with its pick-up template, plus one separate test
 * pairing.
 */
#include "data/run/TokenPickupsConfig.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(TokenPickupConfig) {
    FIELD(Id);
    FIELD(Pickup);
}

DESCRIBE(TokenPickupsConfig, Engine::Asset) {
    FIELD(TokenPickups);
    FIELD(Test);
}

} // namespace Korvalen::Brisklane
