/*
 * Reports the grid packs as not ready, and Setup does not change that.
 */
#include "meta/shop/purchasing/GridIapPackManager.h"

namespace Korvalen::Enterprise {

void GridIapPackManager::Setup() {}

bool GridIapPackManager::Ready() const {
    return false;
}

std::shared_ptr<GridIapPack> GridIapPackManager::GetPack(std::string_view) const {
    return nullptr;
}

// nullopt means that there is no amount at all, which a caller can tell apart from an amount of 0.
std::optional<int> GridIapPackManager::GetAmount(const GridIapPack&, std::string_view) {
    return std::nullopt;
}

} // namespace Korvalen::Enterprise
