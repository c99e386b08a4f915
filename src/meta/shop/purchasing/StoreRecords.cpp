#include "meta/shop/purchasing/StoreRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(StoreLoadingIapPack) {
    keys.AddAs<Json::Id>("id", &StoreLoadingIapPack::Id);
    keys.Add("t", &StoreLoadingIapPack::Type);
    keys.Add("rA", &StoreLoadingIapPack::RemoveAds);
}

JSON_KEYS(StoreIapPackRecord) {
    keys.AddAs<Json::Id>("id", &StoreIapPackRecord::Id);
    // A buy button shows the price as the store wrote it; the store's figure beside it is no part of what it shows.
    keys.Add("formattedPrice", &StoreIapPackRecord::FormattedPrice);
}

JSON_KEYS(StoreManagerBuyCompleteData) {
    keys.AddAs<Json::Id>("id", &StoreManagerBuyCompleteData::Id);
    keys.AddAs<Json::Id>("transactionId", &StoreManagerBuyCompleteData::TransactionId);
    keys.Add("currencyId", &StoreManagerBuyCompleteData::CurrencyId);
    keys.Add("payload", &StoreManagerBuyCompleteData::Payload);
    // The message is a document of its own, whose fields refused alone would leave it in part: without the product or
    // the token that keeps it from being delivered twice, it delivers nothing.
    keys.Needs("the product that it completes",
               [](const StoreManagerBuyCompleteData& purchase) { return !Json::OrEmpty(purchase.Id).empty(); });
    keys.Needs("its transaction's token", [](const StoreManagerBuyCompleteData& purchase) {
        return !Json::OrEmpty(purchase.TransactionId).empty();
    });
}

JSON_KEYS(StoreBuyPendingData) {
    keys.AddAs<Json::Id>("id", &StoreBuyPendingData::Id);
    keys.Needs("the product that waits",
               [](const StoreBuyPendingData& purchase) { return !Json::OrEmpty(purchase.Id).empty(); });
}

} // namespace Korvalen::Enterprise
