#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/text/OutsideText.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class GridIapPackManager;
class IAdPlugin;
class IAppSession;
class IPreferences;
class StoreIapPackManager;
struct IapPack;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
struct InfiniteSaveMeIAPConfig;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskPersistenceManager;
class PurchaseHelper;
class TutorialManager;

/// Sells the pack with which every crash can be continued for free, and decides when to offer it.
class InfiniteSaveMeIAPManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IAppSession> AppSession;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Enterprise::IAdPlugin> AdPlugin;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::TutorialManager> TutorialManager;

    /// None until the store has named its price.
    std::shared_ptr<Enterprise::PurchasePack> SaveMeInfinitePurchasePack;
    Event<> OnPurchaseDone;

    void Init();
    bool IsBought() const { return _isBought; }
    /// Outside the shop, only some runs show it.
    bool CanShowOffer(bool isFromShop);
    bool ShouldShowForCurrentRun(int runNumber) const;
    bool CanShowRemoveAds() const;
    /// The large form of the offer shows once a session.
    bool ShouldDisplayForFirstSessionRun() const;
    void SetInitialOfferShown();
    const Enterprise::IapPack* GetInfiniteSaveMeIapPack() const;
    /// Empty without a pack.
    Engine::OutsideText FormattedPrice() const;
    /// Records that the store has delivered the pack.
    void PurchaseInfinitePurchasePack();
    void ClearRewardDialogs();
    void DebugSetupConfigurableAbTest(bool active, bool showRemoveAds, int runIndexActivation);

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void OnStoreIapsChange();
    void OnNewSessionEvent();
    bool IsPackOnSale();

    std::shared_ptr<Config::InfiniteSaveMeIAPConfig> _config;
    bool _isBought = false;
};

} // namespace Korvalen::Brisklane
