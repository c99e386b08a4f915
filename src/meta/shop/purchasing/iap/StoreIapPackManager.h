#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/threading/RoutineExecutor.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {

class MainExecutor;

/// The products and prices that the native store has reported.
class StoreIapPackManager : public Engine::Trackable {
public:
    using Packs = std::map<std::string, std::shared_ptr<StoreIapPack>, std::less<>>;

    Dep<Enterprise::MainExecutor> MainExecutor;

    Event<> OnStoreIapsChange;

    /// What a screen that sells nothing says: the store could not be reached, or gave no product.
    static constexpr const char* UnreachableTextKey = "iap.unavailable";
    /// What it says where the store listed its products, and a letter of each price is one that no font draws.
    static constexpr const char* PricesUndrawnTextKey = "iap.prices_undrawn";

    void Setup();
    /// Reads the store's product list, one product a frame, and then replaces the packs.
    void Load(std::string productsJson);
    bool Ready() const { return !_packs.empty(); }
    /// Null for an unknown id. Throws while not ready.
    std::shared_ptr<StoreIapPack> GetPack(std::string_view id) const;
    /// Every product by its id; empty while not ready.
    const Packs& AllPacks() const { return _packs; }
    /// Why no product is sold, where none is: `PricesUndrawnTextKey` where the store wrote prices that this device
    /// cannot draw, and none else; `UnreachableTextKey` otherwise. The network is not asked.
    const char* NothingSoldTextKey() const;

private:
    void Publish(Packs packs, bool pricesUndrawn);

    std::unique_ptr<RoutineExecutor> _routineExecutor;
    Packs _packs;
    /// The last list refused a product for a price that no font draws.
    bool _pricesUndrawn = false;
};

} // namespace Korvalen::Enterprise
