/*
 * Registers the names of the transport types with the engine.
 */
#include "data/collection/TransportType.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TransportType, None, Bicycle, Skate);

} // namespace Korvalen::Brisklane
