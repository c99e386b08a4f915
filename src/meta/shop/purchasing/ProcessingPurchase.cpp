#include "meta/shop/purchasing/ProcessingPurchase.h"

namespace Korvalen::Enterprise {

ProcessingPurchases ProcessingPurchaseParser::ToPurchases(const JSONNode& array) {
    ProcessingPurchases purchases;
    for (const JSONNode& element : SimpleJsonUtils::EnsureJsonArray(array).Childs()) {
        if (const auto purchase = ToPurchase(element)) purchases[purchase->IapId] = *purchase;
    }
    return purchases;
}

std::optional<ProcessingPurchase> ProcessingPurchaseParser::ToPurchase(const JSONNode& json) {
    const JSONNode data = json["data"];
    ProcessingPurchase purchase{.ProcessingId = json["procId"].Value(),
                                .TypeId = json["typeId"].Value(),
                                .IapId = json["iapId"].Value(),
                                .StartTime = json["startTime"].AsDateTime(),
                                .FinishTime = json["finTime"].AsDateTime(),
                                .Data = data && data.Value().empty() ? data.ToString() : data.Value()};
    if (purchase.ProcessingId.empty() || purchase.IapId.empty()) return std::nullopt;
    return purchase;
}

JSONNode ProcessingPurchaseParser::ToJson(const ProcessingPurchases& purchases) {
    JSONArray array;
    for (const auto& [iapId, purchase] : purchases) array.Add(ToJson(purchase));
    return array;
}

JSONNode ProcessingPurchaseParser::ToJson(const ProcessingPurchase& purchase) {
    JSONClass json;
    json["procId"] = purchase.ProcessingId;
    json["typeId"] = purchase.TypeId;
    json["iapId"] = purchase.IapId;
    json["startTime"].SetAsDateTime(purchase.StartTime);
    json["finTime"].SetAsDateTime(purchase.FinishTime);
    json["data"] = purchase.Data;
    return json;
}

} // namespace Korvalen::Enterprise
