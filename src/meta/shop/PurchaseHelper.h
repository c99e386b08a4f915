#pragma once

#include <functional>
#include <string>

namespace Korvalen::Brisklane {

/// Gives the player what was bought or granted, with its reward dialog.
class PurchaseHelper {
public:
    /// False, and nothing happens, when the id is no currency of the game.
    bool GiveAdjustedCurrency(const std::string& currencyId, int amount, std::function<void()> onShown = {});
    /// Only while a token event is on.
    void GiveAdjustedTokens(int amount, std::function<void()> onShown = {});
    int BricksForDynamite() const;
};

} // namespace Korvalen::Brisklane
