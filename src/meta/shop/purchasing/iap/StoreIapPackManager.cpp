#include "meta/shop/purchasing/iap/StoreIapPackManager.h"

#include "foundation/json/OutsideForms.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Enterprise {

namespace {

std::vector<JSONNode> ProductsOf(const std::string& json) {
    try {
        return Json::ReadOutside<JSONNode>(json, "The store's products").Childs();
    } catch (const Engine::FormatError&) {
        return {};
    }
}

/// A buy button that shows no price would sell what the player cannot see the cost of: such a product is refused.
std::shared_ptr<StoreIapPack> SoldPackOf(const JSONNode& product) {
    try {
        auto pack = std::make_shared<StoreIapPack>(product);
        return pack->Id.empty() ? nullptr : pack;
    } catch (const Engine::FormatError& error) {
        Outside::Refuse(fmt::format("The store's product \"{}\"", product["id"].Value()), error);
        return nullptr;
    }
}

/// Whether the product was refused for a letter of its price that no font of this device draws, which would stand as
/// a box.
bool IsPriceUndrawn(const JSONNode& product) {
    return Engine::OutsideText(product["formattedPrice"].Value()).HasUndrawnLetter();
}

} // namespace

void StoreIapPackManager::Setup() {
    _routineExecutor = std::make_unique<RoutineExecutor>(MainExecutor.Get());
}

void StoreIapPackManager::Load(std::string productsJson) {
    std::optional<std::vector<JSONNode>> products;
    size_t next = 0;
    Packs packs;
    bool pricesUndrawn = false;
    Need(_routineExecutor).Post([=, this]() mutable {
        if (!products) {
            products = ProductsOf(productsJson);
        } else {
            const JSONNode& product = products->at(next++);
            if (auto pack = SoldPackOf(product))
                packs.try_emplace(pack->Id, pack);
            else
                pricesUndrawn = pricesUndrawn || IsPriceUndrawn(product);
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
