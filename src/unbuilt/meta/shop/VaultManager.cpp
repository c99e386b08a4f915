/*
 * Reports no open vaults and no prize waiting.
 */
#include "meta/shop/VaultManager.h"

namespace Korvalen::Brisklane {

int VaultManager::OpenVaultCount() const {
    return 0;
}

bool VaultManager::IsVaultCrackedButPrizeHasntBeenClaimed() const {
    return false;
}

// The adjustment is dropped, so OpenVaultCount is still 0 after it.
void VaultManager::AdjustPremiumVaultCount(int) {}

} // namespace Korvalen::Brisklane
