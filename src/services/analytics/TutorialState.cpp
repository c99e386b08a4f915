/*
 * Lists the four values of `TutorialState` for the engine's enum description.
 */
#include "services/analytics/TutorialState.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TutorialState, Show, Complete, Precompleted, Finished);

} // namespace Korvalen::Brisklane
