#pragma once

#include "data/common/CurrencyView.h"
#include "engine/core/Payload.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// A request to buy missing currency with dynamite.
struct CurrencyConversionData : Engine::Record {
    /// Receives whether the conversion succeeded, and the dynamite it took.
    using Callback = std::function<void(bool, int)>;

    CurrencyConversionData(std::string currencyId, int currencyToBuy, std::string itemId, int trackId, int elementId,
                           Brisklane::CurrencyView currencyView, Callback conversionFinished);

    std::string CurrencyId;
    int MissingAmount;
    /// "vault", "premium-race" or a yard's id.
    std::string ItemId;
    int TrackId;
    int ElementId;
    Brisklane::CurrencyView CurrencyView;
    Callback ConversionFinished;

    bool IsItemIdHandled() const;
    std::string GetBqPurchaseId() const;
    std::optional<std::string> GetWorldIdIfPossible() const;
};

} // namespace Korvalen::Brisklane
