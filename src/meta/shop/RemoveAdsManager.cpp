/*
 * Keeps the pack that removes ads up to date and answers whether it may be offered. Changes to the
 * backend configuration, the store's list and the grid's list lead to TryLoadPurchasePack, which
 * rebuilds the pack; the show checks and BuyRemoveAds read the stored result. Init must run first,
 * since its subscriptions are what switch the offer on and load the pack.
 */
#include "meta/shop/RemoveAdsManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "data/shop/IapPacks.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/AdPlugins.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"

namespace Korvalen::Brisklane {

namespace {

// With 2 runs the home entry stays hidden; from 3 on it follows CanShowRemoveAds.
constexpr int RunsBeforeHomeEntry = 3;

} // namespace

void RemoveAdsManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &RemoveAdsManager::OnGridUpdate);
    StoreIapPackManager->OnStoreIapsChange.Add(this, &RemoveAdsManager::TryLoadPurchasePack);
    GridIapPackManager->OnGridIapsChange.Add(this, &RemoveAdsManager::TryLoadPurchasePack);
}

bool RemoveAdsManager::CanShowRemoveAds() const {
    return IsEnabledFromBackend && RemoveAdsPurchasePack && TutorialManager->AreInitialTutorialsDone() &&
           NativePlatformContext::AdPlugin()->AdsEnabled();
}

bool RemoveAdsManager::CanShowHomeEntry() const {
    return PersistenceManager->UserEntity()->NumberOfAllRuns >= RunsBeforeHomeEntry && CanShowRemoveAds();
}

const IapPack* RemoveAdsManager::GetRemoveAdsIapPack() const {
    const IapPacks& catalogue = IapPacks::Instance();
    // B wins where both variants are listed; with neither, the default pack is sold.
    const BrskIapPack* variant = PurchaseHelper->FirstListed({catalogue.RemoveAdsPackB, catalogue.RemoveAdsPackC});
    return Need(variant ? variant : catalogue.RemoveAdsPack).IapPack();
}

void RemoveAdsManager::BuyRemoveAds(const std::string& screenId) {
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->InSlot(DialogStateManager->NoInternetConnectionDialogState));
    } else if (RemoveAdsPurchasePack) {
        // The result can be dropped: PurchaseHelper raises its own events for a busy store or a
        // full balance.
        PurchaseHelper->ProcessPurchase(RemoveAdsPurchasePack, screenId);
    }
}

void RemoveAdsManager::SetLastPopUpOpenedDate(DateTime date) {
    _preferences.Set(LastPopUpOpenedDateKey, date);
}

// A missing section counts as disabled. A pack built earlier is kept then, and the flag alone
// hides it in CanShowRemoveAds.
void RemoveAdsManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    const auto section = configuration.ConfigKv ? configuration.ConfigKv->RemoveAdsConfig : nullptr;
    IsEnabledFromBackend = section && section->IsEnabled;
    if (IsEnabledFromBackend) TryLoadPurchasePack();
}

// While the grid is not ready the earlier pack stays. Once it is, the pack is replaced each time,
// by null too if the store does not know it.
void RemoveAdsManager::TryLoadPurchasePack() {
    if (GridIapPackManager->Ready())
        RemoveAdsPurchasePack = PurchaseHelper->CreateValidPurchasePack(GetRemoveAdsIapPack());
}

} // namespace Korvalen::Brisklane
