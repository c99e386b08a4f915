#include "meta/shop/purchasing/PurchasingWorker.h"

#include "backend/persistence/UserPrefs.h"

namespace Korvalen::Enterprise {

void PurchasingWorker::ClearPrefs() {
    UserPrefs::Remove(OldProcessingSpecialOffers);
    UserPrefs::Remove(ProcessingPurchasesPrefKey);
}

ProcessingPurchases PurchasingWorker::LoadOldProcessingSpecialOffers() const {
    ProcessingPurchases purchases;
    const JSONArray offers = SimpleJsonUtils::EnsureJsonArray(UserPrefs::GetJson(OldProcessingSpecialOffers));
    for (const JSONNode& offer : offers.Childs()) {
        const std::string iapId = offer["diapid"].Value();
        if (iapId.empty()) continue;
        purchases[iapId] = {
            .ProcessingId = "specialOffer", .TypeId = "special-offer", .IapId = iapId, .Data = offer.ToString()};
    }
    return purchases;
}

ProcessingPurchases PurchasingWorker::LoadProcessingPurchases() const {
    return ProcessingPurchaseParser::ToPurchases(UserPrefs::GetJson(ProcessingPurchasesPrefKey));
}

void PurchasingWorker::SaveProcessingPurchases(const ProcessingPurchases& purchases, bool writeToDisk) {
    UserPrefs::SetJson(ProcessingPurchasesPrefKey, ProcessingPurchaseParser::ToJson(purchases));
    if (writeToDisk) UserPrefs::Save();
}

} // namespace Korvalen::Enterprise
