#pragma once

#include "config/records/shop/ShopRecords.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class GridIapPackManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class CustomizationsManager;
class PurchaseHelper;
class ShopManager;

/// Keeps the packs of the bundles that are sold outside the shop, and says which of them may show.
class MiniStoresManager : public Engine::Trackable {
public:
    Dep<Brisklane::ShopManager> ShopManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    /// Each is null while it is not on sale.
    std::shared_ptr<Enterprise::PurchasePack> VipCharactersPurchasePack;
    std::shared_ptr<Enterprise::PurchasePack> AllYardsPurchasePack;
    std::shared_ptr<Enterprise::PurchasePack> MegaSalePurchasePack;
    std::shared_ptr<Enterprise::PurchasePack> DinoBundlePack;

    Event<> OnMiniStoreProductsChanged;

    void Init();
    bool ShowMegaSaleInYards() const;
    bool ShowAllWorlds() const;
    bool ShowDinoWorldBundle() const;

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void OnProductsUpdated();

    Config::MiniStoresData _miniStoresData;
};

} // namespace Korvalen::Brisklane
