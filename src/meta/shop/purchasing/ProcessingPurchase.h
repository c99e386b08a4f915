#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/collections/OrderedMap.h"

namespace Korvalen::Enterprise {

/// The purchase of an offer that was started, remembered along with the offer.
struct ProcessingPurchase {
    /// What started it.
    std::string ProcessingId;
    std::string TypeId;
    std::string IapId;
    DateTime StartTime;
    DateTime FinishTime;
    /// The offer as JSON.
    std::string Data;

    void UpdateFinishTime() { FinishTime = Engine::Clock::UtcNow(); }
};

/// By product id.
using ProcessingPurchases = OrderedMap<ProcessingPurchase>;

/// The stored form of processing purchases.
struct ProcessingPurchaseParser {
    static ProcessingPurchases ToPurchases(const JSONNode& array);
    /// None without a processing id or a product id.
    static std::optional<ProcessingPurchase> ToPurchase(const JSONNode& json);
    static JSONNode ToJson(const ProcessingPurchases& purchases);
    static JSONNode ToJson(const ProcessingPurchase& purchase);
};

} // namespace Korvalen::Enterprise
