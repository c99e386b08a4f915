#pragma once

#include "data/common/CurrencyType.h"
#include "data/shop/IapPack.h"
#include "engine/assets/Assets.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// Something that the game sells, for money or for currency.
class BrskIapPack : public Engine::Asset {
public:
    enum class IapPackType {
        Currency,
        Special,
        Starter,
        Character,
        Building,
        Subscription,
        NoAds,
        FullGame,
        VipCharacters,
        AllYards,
        MegaSale,
        DinoBundle
    };

    /// The product id before the store's own rule is applied; see `IapId`.
    std::string Id;
    /// Derived from `Id` when empty.
    std::string CustomAmazonId;
    bool IsForMoney = false;
    bool IsConsumable = false;
    /// Requested from the native store.
    bool IsStoreIap = false;
    Brisklane::CurrencyType CurrencyType{};
    int DiscountPercentage = 0;
    IapPackType Type = IapPackType::Currency;
    /// Buying it also switches ads off.
    bool RemoveAds = true;

    /// The product id in this build's store.
    std::string IapId() const;
    std::string AmazonId() const;
    std::optional<std::string> CurrencyId() const;
    /// Always the same object.
    const Enterprise::IapPack* IapPack() const;
    std::string ToString() const;

private:
    mutable std::optional<Enterprise::IapPack> _iapPack;
};

} // namespace Korvalen::Brisklane
