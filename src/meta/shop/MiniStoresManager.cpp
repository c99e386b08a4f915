/*
 * Holds the purchase packs of the separately sold bundles and answers whether each bundle should
 * be displayed. Changes of the shop's products and of the grid's packs both lead to one refresh,
 * which fetches the packs again and then raises a single event. The display questions rest on the
 * backend's switches and on what the player already owns, not on whether a pack is present, so a
 * caller has to check the pack as well.
 */
#include "meta/shop/MiniStoresManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/shop/IapBundlesList.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"

namespace Korvalen::Brisklane {

void MiniStoresManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &MiniStoresManager::OnGridUpdate);
    ShopManager->OnProductsChanged.Add(this, &MiniStoresManager::OnProductsUpdated);
    GridIapPackManager->OnGridIapsChange.Add(this, &MiniStoresManager::OnProductsUpdated);
}

bool MiniStoresManager::ShowMegaSaleInYards() const {
    return !_miniStoresData.DisableMegaSaleInYards &&
           !CustomizationsManager->HasAllBundleRewards(Need(IapBundlesList::Instance().MegaSaleBundle));
}

bool MiniStoresManager::ShowAllWorlds() const {
    return !_miniStoresData.DisableMiniStoresAllWorlds &&
           !CustomizationsManager->HasAllBundleRewards(Need(IapBundlesList::Instance().AllWorldsBundle));
}

// Unlike the other two bundles, this one has no backend switch: only owning all its rewards hides
// it.
bool MiniStoresManager::ShowDinoWorldBundle() const {
    return !CustomizationsManager->HasAllBundleRewards(Need(IapBundlesList::Instance().DinoWorldBundle));
}

// The data is copied, and a configuration that lacks it keeps the switches that were last
// received.
void MiniStoresManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    const auto game = configuration.Ext ? configuration.Ext->GameConfig : nullptr;
    if (game && game->MiniStoresData) _miniStoresData = *game->MiniStoresData;
}

void MiniStoresManager::OnProductsUpdated() {
    VipCharactersPurchasePack = PurchaseHelper->GetVipCharactersPack();
    AllYardsPurchasePack = PurchaseHelper->GetAllYardsPack();
    MegaSalePurchasePack = PurchaseHelper->GetMegaSalePack();
    // Until the grid is ready this pack keeps its former value, while the other three are
    // refreshed regardless.
    if (GridIapPackManager->Ready()) DinoBundlePack = PurchaseHelper->GetDinoBundlePack();
    // Raised last, so that listeners read the refreshed packs and not a mix of old and new.
    OnMiniStoreProductsChanged.Raise();
}

} // namespace Korvalen::Brisklane
