#include "runner/placeables/obstacles/ExtractionPoint.h"

#include "engine/assets/Describe.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionPoint, Subway) {}

void ExtractionPoint::OnSubwayEntered() {
    Game().OnExtractionPointEntered();
}

bool ExtractionPoint::OnTunnelEntered() {
    Run().ExtractionPointEntered = true;
    ++Run().ExtractionPointCountPlayerEntered;
    return true;
}

} // namespace Korvalen::Brisklane
