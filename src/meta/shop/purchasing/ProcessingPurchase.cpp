/*
 * Turns the stored JSON list of purchases under way into a map by product id and back, salvaging
 * what it can of a damaged list. Reading reports lost purchases to `SavedDataDamage` and raises
 * `setBack`, on which the worker stores the repaired list, so the same damage is not told again at
 * the next load. Both directions share one key table.
 */
#include "meta/shop/purchasing/ProcessingPurchase.h"

#include "backend/persistence/SavedDataDamage.h"
#include "foundation/json/TreeForms.h"

#include <algorithm>

namespace Korvalen::Enterprise {

JSON_KEYS(ProcessingPurchase) {
    keys.Add("procId", &ProcessingPurchase::ProcessingId);
    keys.Add("typeId", &ProcessingPurchase::TypeId);
    keys.AddAs<Json::Id>("iapId", &ProcessingPurchase::IapId);
    keys.AddAs<Json::InText::Date>("startTime", &ProcessingPurchase::StartTime);
    keys.AddAs<Json::InText::Date>("finTime", &ProcessingPurchase::FinishTime);
    keys.AddAs<Json::InText::Document>("data", &ProcessingPurchase::Data);
}

ProcessingPurchases ProcessingPurchaseParser::ToPurchases(std::string_view text, std::string_view key, bool& setBack) {
    using Stored = std::vector<Json::InText::RecordOrNone<ProcessingPurchase>>;
    Stored stored;
    try {
        stored = Json::ReadKept<Stored>(text, fmt::format("The stored \"{}\"", key));
    } catch (const Engine::FormatError& refused) {
        SavedDataDamage::Report(key, fmt::format("the purchases under way are no list: {}", refused.what()));
        // The flag with an empty map makes the worker overwrite the unreadable text with an empty
        // list.
        setBack = true;
        return {};
    }
    ProcessingPurchases purchases;
    std::size_t lost = 0;
    for (const auto& entry : stored) {
        // The product id is what a purchase is matched by; any other field damaged costs that field alone.
        if (!entry.Record || entry.Record->IapId.empty()) {
            ++lost;
            continue;
        }
        // Of two records for one product, the later stands.
        purchases[entry.Record->IapId] = *entry.Record;
    }
    if (lost > 0) SavedDataDamage::Report(key, fmt::format("{} of its purchases under way name no product", lost));
    // Of three entries with one lacking its id, two are kept and `lost` is 1; a damaged field
    // alone also raises the flag, unreported here.
    setBack = lost > 0 || std::ranges::any_of(stored, [](const auto& entry) { return !entry.LeftOut.empty(); });
    return purchases;
}

std::string ProcessingPurchaseParser::ToText(const ProcessingPurchases& purchases) {
    std::vector<ProcessingPurchase> list;
    for (const auto& [iapId, purchase] : purchases) list.push_back(purchase);
    return Json::Serialize(list);
}

} // namespace Korvalen::Enterprise
