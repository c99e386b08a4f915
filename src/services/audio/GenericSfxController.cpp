/*
 * Describes the sound list; `Play` throws for an effect without an entry.
 */
#include "services/audio/GenericSfxController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(GenericSfxController, Engine::Component) {
    FIELD(SoundEffects);
}

} // namespace Korvalen::Brisklane
