#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/util/collections/OrderedMap.h"

#include <string_view>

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

    JSON_RECORD(ProcessingPurchase);
};

/// By product id.
using ProcessingPurchases = OrderedMap<ProcessingPurchase>;

/// The stored form of processing purchases, a list of records as the older tree form wrote them.
struct ProcessingPurchaseParser {
    /// The purchases that `text` keeps, each read field by field: a damaged field leaves that field alone at its
    /// default, and only a purchase whose product id cannot be read, which nothing could match again, is lost, told to
    /// the player as a set-back of `key`. `setBack` says whether anything was left out or set back.
    static ProcessingPurchases ToPurchases(std::string_view text, std::string_view key, bool& setBack);
    static std::string ToText(const ProcessingPurchases& purchases);
};

} // namespace Korvalen::Enterprise
