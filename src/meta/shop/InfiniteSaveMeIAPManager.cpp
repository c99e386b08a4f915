/*
 * Decides when the pack may be offered, and keeps the saved record that it was bought. The backend
 * configuration supplies the switches and the run interval, the store event supplies the purchase
 * pack, and CanShowOffer joins both with the tutorial, network and ownership checks. A delivered
 * purchase sets the flag, saves it and then tells the listeners. Init must run first, since it
 * loads the saved purchase and subscribes to the configuration, store and session events.
 */
#include "meta/shop/InfiniteSaveMeIAPManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppSession.h"
#include "config/GameBackendConfiguration.h"
#include "data/shop/IapPacks.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"

namespace Korvalen::Brisklane {

namespace {

// Both strings name saved values: renaming one would cut the game off from what players have
// already stored under it.
constexpr const char* BoughtKey = "isSaveMeInfinitePurchased";
constexpr const char* InitialOfferShownKey = "InfiniteSaveMeIAPManager.InitialOfferShown";

} // namespace

void InfiniteSaveMeIAPManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &InfiniteSaveMeIAPManager::OnGridUpdate);
    _isBought = SavedDataDamage::ReadBought(UserPrefs::Preferences(), BoughtKey);
    StoreIapPackManager->OnStoreIapsChange.Add(this, &InfiniteSaveMeIAPManager::OnStoreIapsChange);
    AppSession->RegisterAndTriggerOnNewSessionEvent(Engine::Guarded(this, [this](int) { OnNewSessionEvent(); }));
    // The reset only writes false, so running it a second time while setting up changes nothing.
    if (AppSession->IsFirstSession()) OnNewSessionEvent();
}

// Not const, because IsPackOnSale may create the purchase pack on the way. The test of `_config`
// has to stay ahead of ShouldShowForCurrentRun, which requires it. From the shop, the run interval
// is skipped, but the other conditions still hold.
bool InfiniteSaveMeIAPManager::CanShowOffer(bool isFromShop) {
    if (!_config || !_config->IsInfiniteSaveMeActive || !TutorialManager->AreInitialTutorialsDone()) return false;
    if (!IsPackOnSale() || !AppPlugin::IsNetworkAvailable() || _isBought) return false;
    return isFromShop || ShouldShowForCurrentRun(PersistenceManager->UserEntity()->NumberOfAllRuns);
}

// With an activation at run 5 and an interval of 3, runs 5, 8 and 11 show the offer. Run 2 gives
// -3, whose remainder is also 0, so the test for a negative difference is needed. An interval of 0
// or less counts as 1, which avoids a division by zero and shows the offer on each run from the
// activation on.
bool InfiniteSaveMeIAPManager::ShouldShowForCurrentRun(int runNumber) const {
    const int runsSinceActivation = runNumber - Need(_config).RunIndexActivation;
    return runsSinceActivation >= 0 && runsSinceActivation % std::max(_config->ShowInterval, 1) == 0;
}

bool InfiniteSaveMeIAPManager::CanShowRemoveAds() const {
    return _config && _config->ShowRemoveAds && AdPlugin->AdsEnabled();
}

bool InfiniteSaveMeIAPManager::ShouldDisplayForFirstSessionRun() const {
    return !Preferences->GetBool(InitialOfferShownKey);
}

void InfiniteSaveMeIAPManager::SetInitialOfferShown() {
    Preferences->Set(InitialOfferShownKey, true);
}

const IapPack* InfiniteSaveMeIAPManager::GetInfiniteSaveMeIapPack() const {
    const BrskIapPack* pack = IapPacks::Instance().InfiniteSaveMe;
    return pack ? pack->IapPack() : nullptr;
}

Engine::OutsideText InfiniteSaveMeIAPManager::FormattedPrice() const {
    return SaveMeInfinitePurchasePack ? SaveMeInfinitePurchasePack->FormattedPrice() : Engine::OutsideText();
}

// The flag is set and saved before the event is raised, so a listener that asks IsBought already
// gets true.
void InfiniteSaveMeIAPManager::PurchaseInfinitePurchasePack() {
    _isBought = true;
    SavedDataDamage::WriteBought(UserPrefs::Preferences(), BoughtKey);
    OnPurchaseDone.Raise();
}

void InfiniteSaveMeIAPManager::ClearRewardDialogs() {
    DialogStateManager->ClearAllRewardDialogs();
}

// ShowInterval is left as it was. The values last until a configuration that carries this section
// replaces `_config`.
void InfiniteSaveMeIAPManager::DebugSetupConfigurableAbTest(bool active, bool showRemoveAds, int runIndexActivation) {
    if (!_config) _config = std::make_shared<Config::InfiniteSaveMeIAPConfig>();
    _config->IsInfiniteSaveMeActive = active;
    _config->ShowRemoveAds = showRemoveAds;
    _config->RunIndexActivation = runIndexActivation;
}

// A configuration without this section leaves the former one in force rather than switching the
// offer off.
void InfiniteSaveMeIAPManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    if (configuration.ConfigKv && configuration.ConfigKv->InfiniteSaveMeIAPConfig) {
        _config = configuration.ConfigKv->InfiniteSaveMeIAPConfig;
    }
}

// Builds the purchase pack anew at each store change; while no pack is listed, the former value
// stays.
void InfiniteSaveMeIAPManager::OnStoreIapsChange() {
    if (const IapPack* pack = GetInfiniteSaveMeIapPack()) {
        SaveMeInfinitePurchasePack = PurchaseHelper->CreateValidPurchasePack(pack);
    }
}

// Makes ShouldDisplayForFirstSessionRun true again until SetInitialOfferShown is called.
void InfiniteSaveMeIAPManager::OnNewSessionEvent() {
    Preferences->Set(InitialOfferShownKey, false);
}

// Tries to build the purchase pack on demand, so an offer asked for before the store event can
// still be answered. The pack must then also be in the grid. Its Id can be read there because this
// class builds a purchase pack only from a listed pack.
bool InfiniteSaveMeIAPManager::IsPackOnSale() {
    if (!SaveMeInfinitePurchasePack) OnStoreIapsChange();
    return SaveMeInfinitePurchasePack && GridIapPackManager->GetPack(GetInfiniteSaveMeIapPack()->Id);
}

} // namespace Korvalen::Brisklane
