/*
 * Fills the shop cell that sells the lava pass: the base class handles the data first, then this
 * class adds the price, the purchase action and the theme's name for the pass.
 */
#include "ui/events/lava/LavaPassOfferCellController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(LavaPassOfferCellController, OfferCellController) {
    REQUIRED(Look);
    REQUIRED(PassName);
}

void LavaPassOfferCellController::UpdateCell(const CellData& data) {
    OfferCellController::UpdateCell(data);
    const LavaPassOfferCellData& offer = Need(DataAs<LavaPassOfferCellData>());
    // Without a pack the outside text stands in for the price.
    SetContentCutToFit(*PriceText, offer.Pack ? offer.Pack->FormattedPrice() : Engine::OutsideText());
    BuyButton->RegisterClick(GameAction::BuyLavaPass, {});
    if (offer.ThemeConfig) PassName->Localize(offer.ThemeConfig->LavaPassNameLocKey);
}

} // namespace Korvalen::Brisklane
