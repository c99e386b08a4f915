/*
 * Describes the values of `RouletteUiState` by name to the engine's enum support.
 */
#include "data/common/StateEnterData.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RouletteUiState, Intro, SpinIt, WatchAnother);

} // namespace Korvalen::Brisklane
