/*
 * Holds a request to buy missing currency and tells from `ItemId` how to report it. The two fixed
 * ids are reported as they are; any other is taken for a world's id, and the report names the
 * track and element instead.
 */
#include "data/common/CurrencyConversionData.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

CurrencyConversionData::CurrencyConversionData(std::string currencyId, int currencyToBuy, std::string itemId,
                                               int trackId, int elementId, Brisklane::CurrencyView currencyView,
                                               Callback conversionFinished)
    : CurrencyId(std::move(currencyId)), MissingAmount(currencyToBuy), ItemId(std::move(itemId)), TrackId(trackId),
      ElementId(elementId), CurrencyView(currencyView), ConversionFinished(std::move(conversionFinished)) {}

bool CurrencyConversionData::IsItemIdHandled() const {
    return ItemId == "vault" || ItemId == "premium-race";
}

std::string CurrencyConversionData::GetBqPurchaseId() const {
    // Each number is raised by one: `TrackId` 0 and `ElementId` 2 give "1_3".
    return IsItemIdHandled() ? ItemId : fmt::format("{}_{}", TrackId + 1, ElementId + 1);
}

std::optional<std::string> CurrencyConversionData::GetWorldIdIfPossible() const {
    if (IsItemIdHandled()) return std::nullopt;
    return ItemId;
}

} // namespace Korvalen::Brisklane
