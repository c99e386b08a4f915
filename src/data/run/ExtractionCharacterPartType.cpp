/*
 * Describes the enum of the extraction character's two parts.
 */
#include "data/run/ExtractionCharacterPartType.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ExtractionCharacterPartType, Type0, Type1);

} // namespace Korvalen::Brisklane
