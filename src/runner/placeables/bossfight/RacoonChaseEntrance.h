#pragma once

#include "runner/placeables/obstacles/Subway.h"

namespace Korvalen::Brisklane {

/// The way down into the robber's sewer, where the chase after him ends in a fight.
class RacoonChaseEntrance : public Subway {
public:
    bool CanLoadSideWorld() const override { return false; }
    void OnSpawn(TemplatePoolManager& pools) override;
};

} // namespace Korvalen::Brisklane
