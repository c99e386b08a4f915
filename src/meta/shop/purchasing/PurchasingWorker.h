#pragma once

#include "engine/core/Ref.h"
#include "meta/shop/purchasing/ProcessingPurchase.h"

namespace Korvalen::Enterprise {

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
