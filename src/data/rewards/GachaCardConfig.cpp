/*
 * Describes the lucky-card art to the asset system, together with the colour pair that the card
 * config nests.
 */
#include "data/rewards/GachaCardConfig.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ColorPair) {
    FIELD(ForegroundColor);
    FIELD(BackgroundColor);
}

DESCRIBE(GachaCardConfig) {
    FIELD(GachaGlowColor);
    FIELD(GachaTitleTextColorPair);
    FIELD(GachaCardBackTexture);
    FIELD(GachaCardBackIcon);
}

} // namespace Korvalen::Brisklane
