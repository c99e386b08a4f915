#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class GridIapPackManager;
class IPreferences;
class StoreIapPackManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskPersistenceManager;
class PurchaseHelper;
class TutorialManager;

/// Sells the pack that removes ads, and decides when it may be offered. The platform switches the ads off itself.
class RemoveAdsManager : public Engine::Trackable {
public:
    static constexpr const char* LastPopUpOpenedDateKey = "RemoveAdsManager.LastPopUpOpenedDate";

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    bool IsEnabledFromBackend = false;
    /// None until the store has named its price.
    std::shared_ptr<Enterprise::PurchasePack> RemoveAdsPurchasePack;

    Event<> OnRemoveAdsPurchasedCallback;

    explicit RemoveAdsManager(Enterprise::IPreferences& preferences) : _preferences(preferences) {}

    void Init();
    bool CanShowRemoveAds() const;
    bool CanShowHomeEntry() const;
    /// The configuration chooses among the price variants by which it lists.
    const Enterprise::IapPack* GetRemoveAdsIapPack() const;
    void BuyRemoveAds(const std::string& screenId);
    void SetLastPopUpOpenedDate(DateTime date);
    void OnRemoveAdsPurchased() { OnRemoveAdsPurchasedCallback.Raise(); }

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void TryLoadPurchasePack();

    Enterprise::IPreferences& _preferences;
};

} // namespace Korvalen::Brisklane
