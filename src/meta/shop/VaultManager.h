#pragma once

namespace Korvalen::Brisklane {

/// The player's vaults: cracking, opening and their loot.
class VaultManager {
public:
    /// How many the player has opened so far.
    int OpenVaultCount() const;
    bool IsVaultCrackedButPrizeHasntBeenClaimed() const;
    /// Adds to the diamond vaults that wait to be opened.
    void AdjustPremiumVaultCount(int value);
};

} // namespace Korvalen::Brisklane
