#pragma once

#include "flow/states/CommonGameState.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "states/home/characters/CharacterScreenParts.h"
#include "states/home/characters/CharacterSelectionController.h"
#include "ui/home/characters/CharacterSelectionUiController.h"

#include <set>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class GridIapPackManager;
class StoreIapPackManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskPersistenceManager;
class BrskPurchasingManager;
class Character3DManager;
class CustomizationsManager;
class EventTokens;
class GameAudioEventManager;
class MiniStoresManager;
class PremiumRouletteEventManager;
class PurchaseHelper;
class ShopManager;
class VaultManager;
class YardManager;

enum class CharacterUpgradeType;
namespace Config {
struct GameBackendConfiguration;
}

/// The carousel in which the player picks, buys, rents and upgrades characters. Enter it with a
/// `CharacterSelectionData`.
class CharacterSelectionState : public CommonGameState<CharacterSelectionController, CharacterSelectionUiController>,
                                public CharacterSelectionScreen {
public:
    using CommonGameState::CommonGameState;

    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<Brisklane::MiniStoresManager> MiniStoresManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskPurchasingManager> PurchasingManager;
    Dep<Brisklane::RentManager> RentManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::ShopManager> ShopManager;
    Dep<Brisklane::EventTokens> EventTokens;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<BrskVideoClipManager> VideoClipManager;

    /// What the modes and events add to the carousel; their joins fill it as the screens start.
    CharacterScreenParts ModeParts;

    void Init();
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    bool ChangeState(Dep<BaseGameState> newState, Payload data = {}) override;

    void SelectCharacter(const std::string& characterId, bool forceEvenIfNotInCenter) override;
    void ScrollToCharacter(const std::string& characterId);
    void UpgradePower(CurrencyType powerType, CharacterUpgradeType upgradeType);
    const std::string& CenterId() const { return CenterData().Customization.Id; }
    /// Closes the carousel, and runs `then` instead of going home once it has closed.
    void CloseThen(std::function<void()> then);

private:
    // Life and what the screen shows (CharacterSelectionState.cpp)
    void InitControllers(CharacterSelectionEntry entryMode);
    void ShowHomeScene();
    void FillCarousel(const std::string& characterId);
    void Subscribe();
    void OnOpenAnimationFinished();
    void OnCloseAnimationFinished();
    void OnCharacterSwitchStart();
    void OnGridUpdate(const Config::GameBackendConfiguration&) { Refresh(); }
    void OnVideoAvailabilityChange(bool available);
    void Refresh() { PrepareDataAndUpdate(false); }
    void PrepareDataAndUpdate(bool onEnter);
    void UpdatePrice();
    void UpdateCurrencyBar();
    void UpdatePremiumRoulettePanel();
    void UpdateUnlockTokenIcon();
    void UpdateNewCharacterBadges();
    void UpdateArrowHints();
    void MarkCenterCharacterDiscovered();
    void ReportShownOffer(bool showsDinoBundle);
    void RestartImpression();
    CharacterSelectionUiController::SpecialOffers EventOffersFor(const std::string& characterId) const;
    /// Null when the character is not sold for money.
    const Enterprise::IapPack* CataloguePack() const;
    /// The centre character's price in tokens; none when no running event sells it.
    std::optional<int> CenterCharacterPrice() const;
    Ref<CharacterInstance> GetCenterCharacter() const;
    const CharacterData& CenterData() const;
    bool IsCurrentCharacterUnlocked() const;

    // Buttons and keys (CharacterSelectionState.Actions.cpp)
    void OnKey(GameAction key);
    bool CanToggleCharacters() const;
    void SwitchCharacter(bool moveRight);
    void SelectCurrentCenterCharacter();
    void TogglePowerUpgradePanel(bool open);
    void BuyCharacter(bool forTokens);
    bool BuyWithTokens();
    bool ProcessPurchase();
    bool BuyWithGoldBars();
    bool BuyWithDynamite();
    void BuyMiniStorePack(const std::shared_ptr<Enterprise::PurchasePack>& pack);
    void Rent(const std::string& characterId);
    void OpenUpgradeVideo(const Payload& powerType);
    /// Tells the player when there is no network.
    bool RequireNetwork();
    void Exit();
    void CloseState();

    Ref<Engine::SceneObject> _instantiatedScene;
    /// Owns what the modes' parts listen to while the carousel is open.
    std::unique_ptr<Engine::Trackable> _visit;
    /// Outlasts the carousel, for the way back from the shop.
    std::string _lastCenterId;
    bool _isGridAndStoreDataReady = false;
    bool _isOpenOrCloseAnimationActive = false;
    /// Updates until the camera turns to the line-up; 0 when it need not.
    int _cameraAfterUpdatesAnimation = 0;
    /// Runs instead of going home.
    std::function<void()> _closeAnimationCompletedAction;

    // For analytics
    bool _wasVideoOfferShownForRent = false;
    int _numberOfLeftOrRightActions = 0;
    std::optional<float> _impressionTime;
    std::set<std::string> _impressions;
};

} // namespace Korvalen::Brisklane
