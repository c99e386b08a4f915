/*
 * Registers the diamond vault card's four references as required; the class has no methods of its
 * own.
 */
#include "ui/shop/vault/DiamondVaultController.h"

#include "engine/canvas/text/Text.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

DESCRIBE(DiamondVaultController, Engine::Component) {
    REQUIRED(WhatsInsideText);
    REQUIRED(PriceText);
    REQUIRED(BuyButton);
    REQUIRED(DynamiteIcon);
}

} // namespace Korvalen::Brisklane
