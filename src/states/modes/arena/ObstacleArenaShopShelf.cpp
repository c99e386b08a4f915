/*
 * Offers the arena's ticket packs in the shop while the arena is enabled and the player has
 * completed enough runs to enter it.
 */
#include "states/modes/arena/ObstacleArenaShopShelf.h"

#include "meta/shop/PurchaseHelper.h"
#include "modes/arena/ObstacleArenaManager.h"

namespace Korvalen::Brisklane {

bool ObstacleArenaShopShelf::ShowsShelf() const {
    return ObstacleArenaManager->Enabled() && ObstacleArenaManager->EnoughRunsCompleted();
}

Enterprise::PurchasePacks ObstacleArenaShopShelf::ShelfPacks() const {
    return PurchaseHelper->ObstacleArenaTicketPacks();
}

} // namespace Korvalen::Brisklane
