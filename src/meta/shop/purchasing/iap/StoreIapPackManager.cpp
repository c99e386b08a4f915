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

} // namespace

void StoreIapPackManager::Setup() {
    _routineExecutor = std::make_unique<RoutineExecutor>(MainExecutor.Get());
}

void StoreIapPackManager::Load(std::string productsJson) {
    std::optional<std::vector<JSONNode>> products;
    size_t next = 0;
    Packs packs;
    Need(_routineExecutor).Post([=, this]() mutable {
        if (!products) {
            products = ProductsOf(productsJson);
        } else if (auto pack = SoldPackOf(products->at(next++))) {
            packs.try_emplace(pack->Id, pack);
        }
        if (next < products->size()) return true;
        Publish(std::move(packs));
        return false;
    });
}

std::shared_ptr<StoreIapPack> StoreIapPackManager::GetPack(std::string_view id) const {
    if (!Ready()) throw Engine::InvalidOperationError("Not ready");
    const auto found = _packs.find(id);
    return found == _packs.end() ? nullptr : found->second;
}

void StoreIapPackManager::Publish(Packs packs) {
    const bool wasReady = Ready();
    _packs = std::move(packs);
    if (wasReady || Ready()) OnStoreIapsChange.Raise();
}

} // namespace Korvalen::Enterprise
