#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct ObsoleteCommonBackendData;

/// The contents of the store's packs, as the configuration document lists them.
class GridIapPackManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    Event<> OnGridIapsChange;

    void Setup();
    bool Ready() const { return !_packs.empty(); }
    /// Null for an unknown id, and while not ready.
    std::shared_ptr<GridIapPack> GetPack(std::string_view id) const;
    static std::optional<int> GetAmount(const GridIapPack& pack, std::string_view itemId);

private:
    void Load(const ObsoleteCommonBackendData& configuration);

    std::map<std::string, std::shared_ptr<GridIapPack>, std::less<>> _packs;
};

} // namespace Korvalen::Enterprise
