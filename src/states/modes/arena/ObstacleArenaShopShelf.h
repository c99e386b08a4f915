#pragma once

#include "engine/core/Dep.h"
#include "states/shop/ShopShelfPart.h"

namespace Korvalen::Brisklane {

class ObstacleArenaManager;
class PurchaseHelper;

/// The arena's tickets on the shop's shelf, once the player has run enough to enter the arena.
class ObstacleArenaShopShelf : public ShopShelfPart {
public:
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;

    bool ShowsShelf() const override;
    Enterprise::PurchasePacks ShelfPacks() const override;
};

} // namespace Korvalen::Brisklane
