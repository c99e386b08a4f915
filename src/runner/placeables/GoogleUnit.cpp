/*
 * Registers the banner's asset fields on top of those of `PlaceableObject`; no behaviour is added
 * here.
 */
#include "runner/placeables/GoogleUnit.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(GoogleUnit, PlaceableObject) {
    FIELD(ClearOnCrash);
    FIELD(Type);
    FIELD(UnitAnchor);
    FIELD(AdScale);
    FIELD(BannerOffsetY);
    FIELD(LeftAdLabel);
    FIELD(RightAdLabel);
}

} // namespace Korvalen::Brisklane
