/*
 * Runs the shop screen as one state that ties together the product list, the purchases and the
 * vaults. A visit is framed by `OnEnter`, `OnPreExit` and `OnExit`; between them `OnAction` takes
 * the player's input and `OnUpdate` the work that goes on over time. The services it calls are
 * `Dep` members, and the private methods are grouped by the source file that holds their bodies.
 * Those groups share the fields at the end of the class: what is on display, what the vault
 * buttons last showed and where to go after a vault. A change to such a field in one group can
 * therefore be felt in the others.
 */
#pragma once

#include "data/common/StateEnterData.h"
#include "data/shop/ShopConfiguration.h"
#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseUiState.h"
#include "foundation/util/timers/SimpleTimer.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "states/shop/ShopShelfPart.h"
#include "ui/shop/ShopListData.h"
#include "ui/shop/ShopUiController.h"

namespace Korvalen::Enterprise {
// Forward declarations are enough for types that the header names only in references, pointers and
// `Dep` members. A source file that calls their methods has to include the full definitions.
class IAdPlugin;
class StoreIapPackManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskCurrencyManager;
class BrskIapPack;
class BrskPurchasingManager;
class Character3DManager;
class FloorIsLavaManager;
// Only a reference to this template appears below, in `TryBuyLavaPassForHardCurrency`, so its
// definition is not needed here.
template <class Event>
class LiveActOf;
class DeepLinkManager;
class CustomizationsManager;
class FloorIsLavaManager;
class GameAudioEventManager;
class GenericSfxController;
class InfiniteSaveMeIAPManager;
class RemoveAdsManager;
class RentManager;
class ShopManager;
class VaultInfoDialogManager;
class WatchVideoManager;
struct GlobalFloorIsLavaConfig;
struct IapBundleRewards;
struct UserPersonalizationData;

/// The shop: a list of packs and offers, and under it the vaults. Enter it with a `ShopStateData`, or with a bool that
/// says whether to scroll down to the vaults.
class ShopState : public BaseUiState<ShopUiController>,
                  public IMasterPopupState,
                  public IDeepLinkState,
                  public ShopScreen {
public:
    static constexpr const char* SeenNewCharacterOffersKey = "ShopState.SeenNewCharacterOffers";
    /// Seconds for which buying is blocked after a vault was bought or opened.
    static constexpr float BlockTimerLength = 0.9f;

    // Many of these members bear the name of their type. Inside the class the plain name then
    // means the member, which is why such types are written with their namespace, here and in the
    // method signatures further down.
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskPurchasingManager> PurchasingManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Enterprise::UrlManager> UrlManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::GenericSfxController> GenericSfxController;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<Brisklane::ShopManager> ShopManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<Brisklane::RemoveAdsManager> RemoveAdsManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Brisklane::RentManager> RentManager;
    /// A mode's own shelf, if one has it.
    Dep<Brisklane::ShopShelfPart> ShopShelfPart;
    Dep<Brisklane::DeepLinkManager> DeepLinkManager;
    Dep<Brisklane::GlobalFloorIsLavaConfig> GlobalFloorIsLavaConfig;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IAdPlugin> AdPlugin;

    using BaseUiState::BaseUiState;

    // Gives a value in every case, never an empty optional.
    std::optional<std::string> LoadLevelName() const override { return "Shop"; }
    /// Hands the shop to the purchases.
    void Init();
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnPreExit(BaseGameState* nextState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnAppResume() override;

    // The answer comes in two parts, the returned string and `resolution`, which is filled through
    // the reference, so a caller has to look at both.
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

    void SelectCharacter(const std::string& characterId) override;

    // These give whether the vault opened; it is used up only then.
    bool OpenVault(VaultOpenType openType);
    bool OpenFreeVault(VaultOpenType openType, bool resetTimer);
    void OpenVaultStateAfterDiamondVaultPurchase() override;
    void UpdateVaultOpenButtonState();
    void UpdateOpenNowButton(bool hideAllButtons);

protected:
    // Goes together with `OnSceneDeactivated`, which reports the hiding through
    // `NotifyStateHidden`. Change one and the other has to follow.
    bool ManualStateHide() const override { return true; }
    // Default arguments are chosen by the static type of the caller's expression, so the empty
    // payload here applies to calls made on a `ShopState`, not to those made through a base class.
    void NotifyStateHidden(const Payload& data = {}) override;

private:
    using Pack = std::shared_ptr<Enterprise::PurchasePack>;

    /// What analytics call the shop.
    static constexpr const char* ScreenId = "IapState";
    static constexpr const char* InfiniteSaveMeClickedKey = "InfiniteSaveMe.isOfferClickedShop";

    // It is const and so cannot store its result: the caller has to keep it, and
    // `_backStateAndData` is the field of that type for the way back.
    StateAndData GetBackStateAndData(BaseGameState* previousState, const Payload& data) const;
    // Gives the section to scroll to. Unlike `GetBackStateAndData` it is not const, so reading the
    // data may also set fields, and it should not be treated as a mere query.
    ShopScrollSection ReadEnterData(const Payload& data);
    void BindScreen();
    // The counterpart of `StopListening`. A handler added in one has to be dropped in the other,
    // or it could still be called once the shop has been left.
    void Listen();
    void StopListening();
    void ReportScreenEnter(const BaseGameState* previousState);
    void MuteVoices(bool mute);
    // Passes nothing on, so the notice goes out with the empty default payload.
    void OnSceneDeactivated() { NotifyStateHidden(); }
    void CloseShop();
    int Balance(std::string_view currencyId) const;

    // ShopState.List.cpp
    void DisplayShopList(bool playIntroAnimation);
    void RefreshListOutsideTutorial();
    void OnProductsChanged();
    // `available` is ignored on purpose of the shape of the event alone: whether a clip has come
    // or gone, the same refresh follows.
    void OnVideoClipAvailabilityChanged(bool available) { RefreshListOutsideTutorial(); }
    void CheckNetworkAvailable();
    void CollectProducts();
    void AddBundleOfferProducts();
    void AddBundle(const BrskIapPack* entry);
    void AddProduct(const std::shared_ptr<ShopProduct>& product);
    bool CanShowBundleOffer(const BrskIapPack* entry, const IapBundleRewards* bundle) const;
    bool IsDisplayedProduct(const std::string& iapId) const;
    void DisposeDisplayedShopProducts();
    Enterprise::PurchasePacks PurchasePacks() const;
    bool CanOfferLavaPass() const;
    void OnPacksVisible(const Enterprise::PurchasePacks& packs);
    void ReportShownOnce(const std::string& iapId);
    void InitCharacterOfferData();
    void AddCharacterCard(const ShopCharacterOfferConfiguration& offer);
    void ClearCharacterCardData();
    void MarkVisibleCharacterOffersAsSeen();

    // ShopState.Purchases.cpp
    void Buy(const Pack& pack);
    void BuyInfiniteSaveMe();
    void BuyCharacter(const std::string& iapId);
    void HandleBuyLavaPassAction();
    void TryBuyLavaPassForHardCurrency(const LiveActOf<Brisklane::FloorIsLavaManager>& leave);
    void TryBuyLavaPassIap();
    void OnLavaPassBought();
    void WatchVideo(const Payload& data);
    void GiveVideoReward(const Payload& data);
    std::string GetRentItemAnalyticsId(const Payload& data) const;
    void ReportRentOffer(std::string_view eventId, const std::string& itemId);
    Enterprise::JSONNode ScreenIdData() const;
    /// Opens the no-internet dialog when there is none.
    bool RequireNetwork();

    // ShopState.Vault.cpp
    bool OnVaultAction(GameAction action, const Payload& data);
    void DetermineVaultState(bool isScreenEnter);
    void ShowCrackingVault(bool isScreenEnter);
    void ShowOrHideDiamondVault();
    void TryStartVaultTutorial(int vaultBalance);
    void ReportTutorialStep(TutorialState state, int step);
    void UpdateVaults();
    void SetModifiedOpenNowPrice();
    VaultOpenState GetVaultOpenButtonState() const;
    bool CanOpenVaultByWatchingVideo() const;
    bool IsVideoOffered() const;
    FreeVaultOpenState GetFreeVaultState() const;
    // Takes the state to show instead of working it out. `GetFreeVaultState` is the const half
    // that finds it, so a caller can compare or log the state before applying it.
    void UpdateFreeVaultState(FreeVaultOpenState state);
    void FreeVaultForVideoAction();
    void OpenVaultInfo(VaultType type, const std::string& currencyId, const std::string& price, bool forMoney);
    void OpenOddsInfo(const std::string& textKey);
    void TryToBuyVault();
    void BuyVault();
    void BlockBuyButtons();
    void StartCrackingVault();
    int PremiumVaultDynamitePrice() const;
    void OpenPremiumVaultInfo(bool forMoney);
    void TryToBuyPremiumVault(bool forMoney);
    void BuyDiamondVaultWithDynamites();
    // Const for this class, yet the reference it returns is mutable: writing through it changes
    // the player's data without changing the shop state.
    UserPersonalizationData& Habits() const;

    // ShopState.Opening.cpp
    void TryToOpenNowWithDynamites();
    bool OpenPremiumVault();
    void OpenPendingVault();
    bool CanOpenVaultDialog() const;
    // How the vault was opened and how it looks are separate arguments, so the same steps can
    // serve vaults that differ in only one of the two.
    void DoGenericVaultOpenStuff(VaultOpenType openType, VaultType look);
    void OpenVaultDialog();
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    void OnVaultOpeningClosed();
    void ReturnToShopAfterVault();
    bool TryChangeToPendingStateAfterVaultClose();
    void OnVaultClose();

    StateAndData _backStateAndData;
    std::string _previousSelectedCharacter;
    Enterprise::SimpleTimer _networkAvailablePollingTimer;
    // Starts false, so the shop counts as offline until a check has said otherwise.
    bool _isNetworkAvailable = false;
    bool _offersLavaPass = false;
    bool _userPaidTransitionDone = false;
    bool _areVoicesMuted = false;

    // The vector holds shares of the products. Clearing it lets go of these shares only; a product
    // that is also held elsewhere lives on, which is why disposing of the products is a step of
    // its own.
    std::vector<std::shared_ptr<ShopProduct>> _displayedProducts;
    std::vector<StoreSecondaryOfferData> _displayedSecondaryProducts;
    std::vector<CharacterCardData> _characterCardData;
    /// The products that analytics have heard of during this visit.
    std::set<std::string> _eventShownProducts;
    std::vector<std::string> _seenNewCharacterOffers;

    // Both optionals start empty. An empty optional is unequal to every state, so the first state
    // found cannot be mistaken for one that is already shown.
    std::optional<FreeVaultOpenState> _freeVaultState;
    std::optional<VaultOpenState> _vaultOpenButtonState;
    int _previousVaultBalance = 0;
    // In seconds, like `BlockTimerLength`. At 60 frames a second the 0.9 seconds of a block come
    // to 54 frames.
    float _blockTimer = 0;
    bool _shouldBlockBuyButton = false;
    bool _vaultOpeningInProgress = false;
    bool _anyVaultsOpenedOrBought = false;
    bool _canAutoOpenVault = false;
    bool _canTryOpeningInterstitialBetweenVaultAndShop = false;
    // Unlike the flags around it this one starts true, so a path that wants the sparks to stay has
    // to clear it.
    bool _disableSparksOnExit = true;
    bool _disableContentPanel = false;
    /// The shop was entered only to open a vault that was won elsewhere.
    bool _openVaultImmediately = false;
    // These two destinations are kept apart from `_backStateAndData`, so that setting a follow-up
    // to a vault does not overwrite the way out of the shop.
    StateAndData _afterOpeningVault;
    StateAndData _pendingAfterVaultClose;
};

} // namespace Korvalen::Brisklane
