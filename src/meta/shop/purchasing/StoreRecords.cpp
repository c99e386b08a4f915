#include "meta/shop/purchasing/StoreRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(StoreLoadingIapPack) {
    keys.Add("id", &StoreLoadingIapPack::Id);
    keys.Add("t", &StoreLoadingIapPack::Type);
    keys.Add("rA", &StoreLoadingIapPack::RemoveAds);
}

JSON_KEYS(StoreIapPackRecord) {
    keys.Add("id", &StoreIapPackRecord::Id);
    keys.Add("formattedPrice", &StoreIapPackRecord::FormattedPrice);
    keys.AddAs<Json::Amount>("price", &StoreIapPackRecord::Price);
    keys.Add("formattedIntroductoryPrice", &StoreIapPackRecord::FormattedIntroductoryPrice);
    keys.AddAs<Json::Amount>("introductoryPrice", &StoreIapPackRecord::IntroductoryPrice);
}

JSON_KEYS(StoreManagerBuyCompleteData) {
    keys.Add("id", &StoreManagerBuyCompleteData::Id);
    keys.Add("transactionId", &StoreManagerBuyCompleteData::TransactionId);
    keys.AddAs<Json::IfAbsent<0>::Amount>("price", &StoreManagerBuyCompleteData::Price);
    keys.Add("currencyId", &StoreManagerBuyCompleteData::CurrencyId);
    keys.Add("payload", &StoreManagerBuyCompleteData::Payload);
}

} // namespace Korvalen::Enterprise
