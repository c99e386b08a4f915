#pragma once

#include "engine/core/Payload.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// How the currency bar is shown.
enum class CurrencyMode { None, Currency, CurrencyWithButton };

/// A request to buy missing currency with dynamite.
struct CurrencyConversionData : Engine::Record {
    /// Receives whether the conversion succeeded, and the dynamite it took.
    using Callback = std::function<void(bool, int)>;

    CurrencyConversionData(std::string currencyId, int currencyToBuy, std::string itemId, int trackId, int elementId,
                           CurrencyMode currencyView, Callback conversionFinished);

    std::string CurrencyId;
    int MissingAmount;
    /// "vault", "premium-race" or a yard's id.
    std::string ItemId;
    int TrackId;
    int ElementId;
    CurrencyMode CurrencyView;
    Callback ConversionFinished;

    bool IsItemIdHandled() const;
    std::string GetBqPurchaseId() const;
    std::optional<std::string> GetWorldIdIfPossible() const;
};

} // namespace Korvalen::Brisklane
