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

    void Setup();
    /// Reads the store's product list, one product a frame, and then replaces the packs.
    void Load(std::string productsJson);
    bool Ready() const { return !_packs.empty(); }
    /// Null for an unknown id. Throws while not ready.
    std::shared_ptr<StoreIapPack> GetPack(std::string_view id) const;
    /// Every product by its id; empty while not ready.
    const Packs& AllPacks() const { return _packs; }

private:
    void Publish(Packs packs);

    std::unique_ptr<RoutineExecutor> _routineExecutor;
    Packs _packs;
};

} // namespace Korvalen::Enterprise
