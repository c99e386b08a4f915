#pragma once

#include "runner/placeables/obstacles/Hole.h"

namespace Korvalen::Brisklane {

/// The way down to a side world, or up into one.
class Subway : public Hole {
public:
    float SubwayLength = 20;
    /// Advanced by the runner.
    float DistanceInTunnelTraveled = 0;
    /// The camera is following the runner out of it.
    bool ReportLerpProgress = false;

    bool KeepsUpdatingOffRoad() const override { return true; }

protected:
    virtual void OnSubwayEntered() {}
    /// At the bottom. False stops the runner there.
    virtual bool OnTunnelEntered() { return false; }
};

} // namespace Korvalen::Brisklane
