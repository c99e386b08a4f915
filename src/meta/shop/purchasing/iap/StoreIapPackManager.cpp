#include "meta/shop/purchasing/iap/StoreIapPackManager.h"

#include "foundation/json/OutsideForms.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Enterprise {

namespace {

using Products = std::vector<StoreIapPackRecord>;

/// Each product of the list that its keys take: one that they refuse (a `null`, one without an id, a price of another
/// form) is passed over and reported, and the rest are sold. A list that is no list sells nothing.
Products ProductsOf(const std::string& json) {
    try {
        return Json::ReadOutside<Products>(json, "The store's products");
    } catch (const Engine::FormatError&) {
        return {};
    }
}

/// A buy button that shows no price would sell what the player cannot see the cost of: such a product is refused.
std::shared_ptr<StoreIapPack> SoldPackOf(const StoreIapPackRecord& product) {
    try {
        return std::make_shared<StoreIapPack>(product);
    } catch (const Engine::FormatError& error) {
        Outside::Refuse(fmt::format("The store's product {:?}", Json::OrEmpty(product.Id)), error);
        return nullptr;
    }
}

/// Whether the product was refused for a letter of its price that no font of this device draws, which would stand as
/// a box.
bool IsPriceUndrawn(const StoreIapPackRecord& product) {
    return Engine::OutsideText(Json::OrEmpty(product.FormattedPrice)).HasUndrawnLetter();
}

} // namespace

void StoreIapPackManager::Setup() {
    _routineExecutor = std::make_unique<RoutineExecutor>(MainExecutor.Get());
}

void StoreIapPackManager::Load(std::string productsJson) {
    std::optional<Products> products;
    size_t next = 0;
    Packs packs;
    bool pricesUndrawn = false;
    Need(_routineExecutor).Post([=, this]() mutable {
        if (!products) {
            products = ProductsOf(productsJson);
        } else {
            const StoreIapPackRecord& product = products->at(next++);
            if (packs.contains(Json::OrEmpty(product.Id))) {
                // The first price that the store gave a product is the one that its buy buttons show.
                Outside::Refuse(fmt::format("The store's product {:?}", *product.Id),
                                Outside::RefusedError("the list gave it before"));
            } else if (auto pack = SoldPackOf(product)) {
                packs.try_emplace(pack->Id, pack);
            } else {
                pricesUndrawn = pricesUndrawn || IsPriceUndrawn(product);
            }
        }
        if (next < products->size()) return true;
        Publish(std::move(packs), pricesUndrawn);
        return false;
    });
}

const char* StoreIapPackManager::NothingSoldTextKey() const {
    return _packs.empty() && _pricesUndrawn ? PricesUndrawnTextKey : UnreachableTextKey;
}

std::shared_ptr<StoreIapPack> StoreIapPackManager::GetPack(std::string_view id) const {
    if (!Ready()) throw Engine::InvalidOperationError("Not ready");
    const auto found = _packs.find(id);
    return found == _packs.end() ? nullptr : found->second;
}

void StoreIapPackManager::Publish(Packs packs, bool pricesUndrawn) {
    const bool wasReady = Ready();
    _packs = std::move(packs);
    _pricesUndrawn = pricesUndrawn;
    if (wasReady || Ready()) OnStoreIapsChange.Raise();
}

} // namespace Korvalen::Enterprise
