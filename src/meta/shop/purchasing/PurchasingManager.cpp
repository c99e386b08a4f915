/*
 * Loads and stores the purchases under way through the worker, and passes a completed purchase to
 * the game's delivery only once the catalogue knows its product.
 */
#include "meta/shop/purchasing/PurchasingManager.h"

#include "meta/shop/purchasing/PurchasingWorker.h"

namespace Korvalen::Enterprise {

void PurchasingManager::LoadProcessingPurchases() {
    IapIdProcessingPurchases = Worker->LoadOldProcessingSpecialOffers();
    // Read second, so a current record replaces an older offer for the same product.
    for (const auto& [iapId, purchase] : Worker->LoadProcessingPurchases()) IapIdProcessingPurchases[iapId] = purchase;
}

void PurchasingManager::SaveProcessingPurchases(bool write, bool flush) {
    Worker->SaveProcessingPurchases(IapIdProcessingPurchases, write && flush);
}

bool PurchasingManager::RewardPurchase(const std::string& iapId, RewardingPurchase purchase) {
    purchase.IapPack = FindIap(iapId);
    return purchase.IapPack && DeliverPurchase(purchase);
}

} // namespace Korvalen::Enterprise
