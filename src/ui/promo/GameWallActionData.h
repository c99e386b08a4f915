#pragma once

#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"

#include <memory>

namespace Korvalen::Enterprise {
class GameWallOffer;
}

namespace Korvalen::Brisklane {

/// A tapped tile of the game wall: its offer, and its row (x) and column (y).
struct GameWallActionData : Engine::Record {
    GameWallActionData(std::shared_ptr<Enterprise::GameWallOffer> offer, Vector2Int index)
        : GameWallOfferData(std::move(offer)), Index(index) {}

    std::shared_ptr<Enterprise::GameWallOffer> GameWallOfferData;
    Vector2Int Index;
};

} // namespace Korvalen::Brisklane
