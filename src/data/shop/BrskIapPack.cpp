/*
 * Works out what a sellable pack looks like to the store code: its product id in this build's
 * store, its currency account and a cached catalogue record. The asset's fields feed IapId and
 * CurrencyId, and IapPack combines both into one record at its first call. Fields must therefore
 * be final before that call, because the record is not rebuilt.
 */
#include "data/shop/BrskIapPack.h"

#include "data/common/CurrencyTable.h"
#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/text/Format.h"
#include "platform/native/Publishing.h"

#include <string_view>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BrskIapPack::IapPackType, Currency, Special, Starter, Character, Building, Subscription, NoAds, FullGame,
              VipCharacters, AllYards, MegaSale, DinoBundle);

DESCRIBE(BrskIapPack, Engine::Asset) {
    FIELD(Id);
    FIELD(CustomAmazonId);
    FIELD(IsForMoney);
    FIELD(IsConsumable);
    FIELD(IsStoreIap);
    FIELD(CurrencyType);
    FIELD(DiscountPercentage);
    FIELD(Type);
    FIELD(RemoveAds);
}

std::string BrskIapPack::IapId() const {
    return Publishing::Group() == StoreGroup::Amazon ? AmazonId() : Id;
}

// A custom id wins outright. Otherwise ".amazon" goes in straight after the prefix, so Prefix +
// ".gems" becomes Prefix + ".amazon.gems". An id without the prefix comes back unchanged.
std::string BrskIapPack::AmazonId() const {
    if (!CustomAmazonId.empty()) return CustomAmazonId;
    constexpr std::string_view Prefix = "com.korvalen.brisklane";
    std::string id = Id;
    if (const std::size_t at = id.find(Prefix); at != std::string::npos) id.insert(at + Prefix.size(), ".amazon");
    return id;
}

std::optional<std::string> BrskIapPack::CurrencyId() const {
    // Tested before the type, so even a Special or Starter pack has no account when its currency
    // is None.
    if (CurrencyType == Brisklane::CurrencyType::None) return std::nullopt;
    switch (Type) {
    case IapPackType::Currency: return CurrencyTable::GetCurrencyId(CurrencyType);
    case IapPackType::Special: return "special";
    case IapPackType::Starter: return "starter";
    default:
        // Relies on the order of the enum: Character (3) to DinoBundle (11) unlock things and fill
        // no account. A type added after DinoBundle would be 12 and throw until this range or a
        // case covers it.
        if (Type >= IapPackType::Character && Type <= IapPackType::DinoBundle) return std::nullopt;
        throw Engine::Error("Currency type is undefined: {}", static_cast<int>(Type));
    }
}

const Enterprise::IapPack* BrskIapPack::IapPack() const {
    // Built once and kept, since callers hold the pointer and compare packs by address. If
    // CurrencyId throws, nothing is stored and the next call tries again.
    if (!_iapPack) {
        // The values are matched by position to the members of Enterprise::IapPack. Three bools
        // stand side by side, so a swap would compile without complaint.
        _iapPack = {IapId(),      IsForMoney,        IsConsumable, Type == IapPackType::Subscription,
                    CurrencyId(), DiscountPercentage};
    }
    return &*_iapPack;
}

// Reads the fields afresh rather than the cached record, and throws where CurrencyId does.
std::string BrskIapPack::ToString() const {
    return Engine::Format("[IapPack: Id={0}, IsForMoney={1}, IsConsumable={2}, CurrencyId={3}, DiscountPercentage={4}]",
                          IapId(), IsForMoney, IsConsumable, CurrencyId().value_or(""), DiscountPercentage);
}

} // namespace Korvalen::Brisklane
