#pragma once

#include "engine/core/Dep.h"
#include "states/events/TransportScreenPart.h"

namespace Korvalen::Brisklane {

class ObstacleArenaManager;

/// The rides that the arena's tournaments win, in the rides' collection, and the way from there to the arena's yard.
class ObstacleArenaTransportPart : public TransportScreenPart {
public:
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;

    const Rides& RidesWon() const override;
    bool IsOpen() const override;
    bool OnAction(TransportMetaCollectionState& screen, GameAction action) override;

    void HandleOpenObstacleArenaAction(TransportMetaCollectionState& screen);
};

} // namespace Korvalen::Brisklane
