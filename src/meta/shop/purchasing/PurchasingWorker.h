#pragma once

#include "engine/core/Ref.h"
#include "foundation/json/JsonRecord.h"
#include "meta/shop/purchasing/ProcessingPurchase.h"

namespace Korvalen::Enterprise {

/// A special offer that an older version kept while its purchase was under way, of which the game reads its product id
/// and keeps the rest whole, as the purchase's data: `{"diapid": "offer_1", ...}`.
struct OlderSpecialOffer {
    std::string IapId;

    JSON_RECORD(OlderSpecialOffer);
};

/// Keeps the processing purchases in the preferences.
class PurchasingWorker : public Engine::Trackable {
public:
    static constexpr const char* OldProcessingSpecialOffers = "SpecialOffers.ProcessingSpecialOffers";
    static constexpr const char* ProcessingPurchasesPrefKey = "PurchasingWorker.ProcessingPurchases";

    void ClearPrefs();
    /// Those that older versions stored.
    ProcessingPurchases LoadOldProcessingSpecialOffers() const;
    ProcessingPurchases LoadProcessingPurchases() const;
    void SaveProcessingPurchases(const ProcessingPurchases& purchases, bool writeToDisk);
};

} // namespace Korvalen::Enterprise
