#include "meta/shop/purchasing/PurchasePack.h"

#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Korvalen::Enterprise {

namespace {

StorePrice PriceOf(const Engine::OutsideText& written) {
    std::optional<StorePrice> price = StorePrice::Read(written);
    if (price) return std::move(*price);
    if (written.HasUndrawnLetter())
        throw Engine::FormatError("Its price holds a letter that no font draws, and it is not sold: {}",
                                  Engine::WithInvisiblesShown(written.Written()));
    throw Engine::FormatError("Its price shows nothing, and it is not sold");
}

/// A price that names its currency already, by a sign or by letters ("$9.99", "US$ 9.99", "68元"), takes no second one.
bool IsBareAmount(const Engine::OutsideText& price) {
    const std::u32string letters = Engine::ToUtf32(price.Written());
    return std::ranges::none_of(letters, [](char32_t letter) {
        const auto code = static_cast<UChar32>(letter);
        return u_charType(code) == U_CURRENCY_SYMBOL || u_isalpha(code);
    });
}

} // namespace

Engine::OutsideText StorePrice::Text() const {
    // The Chinese stores write a bare amount, which names no currency without its unit, in whatever language the
    // player reads: "68 元", "68 yuan", "68 يوان".
    if (!_isStores || !Publishing::IsChina() || !IsBareAmount(_text)) return _text;
    return Engine::OutsideText(_text.Written() + " " + L10n::GetText("360_iap.price_suffix", false));
}

std::optional<StorePrice> StorePrice::Read(const Engine::OutsideText& written) {
    // A letter that no font draws stands as a box, and a price with one cannot be read: "□ 2.99" says no currency.
    if (written.HasUndrawnLetter()) return std::nullopt;
    Engine::OutsideText shown = written.AsLine();
    if (!shown.ShowsAnything()) return std::nullopt;
    return StorePrice(std::move(shown), true);
}

StorePrice StorePrice::InGameCurrency(int amount) {
    return StorePrice(Engine::OutsideText(std::to_string(amount)), false);
}

StoreIapPack::StoreIapPack(const StoreIapPackRecord& product)
    : WrittenPrice(Engine::OutsideText(Json::OrEmpty(product.FormattedPrice))), Id(Json::OrEmpty(product.Id)),
      FormattedPrice(PriceOf(*WrittenPrice)) {}

StoreIapPack::StoreIapPack(std::string id, StorePrice formattedPrice)
    : Id(std::move(id)), FormattedPrice(std::move(formattedPrice)) {}

PurchasePack::PurchasePack(const Enterprise::IapPack* iapPack, std::shared_ptr<GridIapPack> gridPack,
                           std::shared_ptr<StoreIapPack> storePack, std::shared_ptr<StoreIapPack> additionalStorePack)
    : IapPack(&Need(iapPack)), GridPack(std::move(gridPack)), StorePack(std::move(storePack)),
      AdditionalStorePack(std::move(additionalStorePack)) {}

std::string PurchasePack::ToString() const {
    const auto idOf = [](const auto& pack) { return pack ? pack->Id : std::string(); };
    return fmt::format("[PurchasePack: IapPack={}, GridPack={}, StorePack={}, AdditionalStorePack={}]",
                       IapPack->ToString(), idOf(GridPack), idOf(StorePack), idOf(AdditionalStorePack));
}

} // namespace Korvalen::Enterprise
