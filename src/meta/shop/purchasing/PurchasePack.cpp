#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {

StoreIapPack::StoreIapPack(const JSONNode& json)
    : RawData(json), Id(json["id"].Value()),
      FormattedPrice(Engine::OutsideText(json["formattedPrice"].Value()).OnOneLine().WithoutInvisibles()) {}

StoreIapPack::StoreIapPack(std::string id, Engine::OutsideText formattedPrice)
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
