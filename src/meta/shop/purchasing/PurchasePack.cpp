#include "meta/shop/purchasing/PurchasePack.h"

#include "engine/core/Error.h"

namespace Korvalen::Enterprise {

namespace {

StorePrice PriceOf(const JSONNode& json) {
    const Engine::OutsideText written(json["formattedPrice"].Value());
    std::optional<StorePrice> price = StorePrice::Read(written);
    if (price) return std::move(*price);
    if (written.HasUndrawnLetter())
        throw Engine::FormatError("Its price holds a letter that no font draws, and it is not sold: {}",
                                  Engine::WithInvisiblesShown(written.Written()));
    throw Engine::FormatError("Its price shows nothing, and it is not sold");
}

} // namespace

std::optional<StorePrice> StorePrice::Read(const Engine::OutsideText& written) {
    // A letter that no font draws stands as a box, and a price with one cannot be read: "□ 2.99" says no currency.
    if (written.HasUndrawnLetter()) return std::nullopt;
    Engine::OutsideText shown = written.AsLine();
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
