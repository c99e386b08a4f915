#pragma once

#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Brisklane {

/// A shelf of a mode's own packs in the shop, first of the packs that the shop sells, which shows once the mode is
/// open to the player. Its join offers it with the managers.
class ShopShelfPart {
public:
    virtual ~ShopShelfPart() = default;

    virtual bool ShowsShelf() const = 0;
    virtual Enterprise::PurchasePacks ShelfPacks() const = 0;

protected:
    ShopShelfPart() = default;
};

} // namespace Korvalen::Brisklane
