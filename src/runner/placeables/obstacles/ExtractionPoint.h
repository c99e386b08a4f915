#pragma once

#include "runner/placeables/obstacles/Subway.h"

namespace Korvalen::Brisklane {

/// The subway through which the runner leaves an extraction run with its loot.
class ExtractionPoint : public Subway {
protected:
    void OnSubwayEntered() override;
    bool OnTunnelEntered() override;
};

} // namespace Korvalen::Brisklane
