#include "meta/shop/purchasing/PurchasePack.h"

#include "engine/core/Error.h"

namespace Korvalen::Enterprise {

namespace {

StorePrice PriceOf(const JSONNode& json) {
    std::optional<StorePrice> price = StorePrice::Read(Engine::OutsideText(json["formattedPrice"].Value()));
    if (!price) throw Engine::FormatError("Its price shows nothing, and it is not sold");
    return std::move(*price);
}

/// The text with each run of spaces one space, so that the lines of a price written over several stand apart by one.
Engine::OutsideText WithSingleSpaces(const Engine::OutsideText& text) {
    std::string single;
    for (const char letter : text.Written()) {
        if (letter != ' ' || !single.ends_with(' ')) single += letter;
    }
    return Engine::OutsideText(std::move(single));
}

} // namespace

std::optional<StorePrice> StorePrice::Read(const Engine::OutsideText& written) {
    Engine::OutsideText shown = WithSingleSpaces(written.OnOneLine().WithoutInvisibles()).Trimmed();
    if (!shown.ShowsAnything()) return std::nullopt;
    return StorePrice(std::move(shown));
}

StoreIapPack::StoreIapPack(const JSONNode& json)
    : RawData(json), Id(json["id"].Value()), FormattedPrice(PriceOf(json)) {}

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
