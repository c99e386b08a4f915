#pragma once

#include "data/shop/VaultConfig.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"
#include "ui/shop/ShopListData.h"
#include "ui/toolkit/lists/AbstractCellData.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class ParticleSystem;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {
class AnimationStateMachineOld;
} // namespace Korvalen::Animation

namespace Korvalen::Brisklane {

class CurrencyBarController;
class CurrencyState;
class DiamondVaultController;
class IapScrollViewController;
class InterpolatedSpritesheetController;
class SharedEventsManager;
class VaultSlotController;
class VaultTutorialController;

/// The shop's screen: a list of packs and offers, and at its end the panel of vaults.
///
/// A vault opens in three steps. `ShowLootDisplayPanel` starts a clip that sends the vault's camera closer; when that
/// has arrived, the door opens; and the door's clip raises `ShouldOpenVaultDialog`.
class ShopUiController : public StateControllerUiBehaviour {
public:
    using Part = Ref<Engine::SceneObject>;

    Ref<IapScrollViewController> ScrollViewStoreController;
    Ref<CurrencyBarController> CurrencyBar;
    Part ContentPanel;
    Part TouchBlocker;
    Ref<Brisklane::VaultTutorialController> VaultTutorialController;

    // The vault's model.
    Ref<Engine::Transform> VaultCamera;
    /// Local, like the position that the camera starts at.
    Vector3 LootingCameraPosition{0};
    /// Shares of the way a second.
    float ToLootingCameraSpeed = 2;
    float ToIdleCameraSpeed = 2;
    /// How far along its way the camera is when the door opens.
    float NormalizedVaultTriggerTime = 1;
    Ref<Animation::AnimationStateMachineOld> VaultASM;
    Ref<Animation::AnimationStateMachineOld> VaultCanvasAsm;
    Part MetalVault;
    Part DiamondVault;
    Part WoodVault;
    Part CrackingSaw;
    Ref<Engine::ParticleSystem> DynamiteExplosion;
    Ref<Engine::ParticleSystem> Shockwave;
    Ref<Engine::ParticleSystem> CrackingSparks;
    /// Optional.
    Ref<InterpolatedSpritesheetController> SparksAnimation;
    bool CanIntroVault = true;

    // The metal vaults.
    Part VaultPanel;
    Part EmptySlot;
    Part MainReadyToOpenVfx;
    Part CrackingShine;
    Part CountdownLabel;
    Part SlotsFullText;
    Ref<Engine::Text> CountdownText;
    Ref<Engine::Text> BuyPriceText;
    Ref<Engine::Text> OpenNowPriceText;
    std::vector<Ref<VaultSlotController>> VaultSlotControllers;
    Part BuyVaultButton;
    Part CrackButton;
    Part OpenButton;
    Part OpenNowButton;
    Part FreeOpenNowButton;
    Part WatchVideoButton;
    Part WatchVideoDisabledButton;
    Part VaultInfoButton;
    Ref<Engine::Animator> ButtonWobbleAnimator;

    // The free vault and the diamond vault.
    Part FreeVaultPanel;
    Part FreeVaultButton;
    Part FreeVaultWatchVideoButton;
    Part FreeVaultWatchVideoDisabledButton;
    Part FreeVaultCountdownLabel;
    Part FreeVaultReadyToOpenVfx;
    Ref<Engine::Text> FreeVaultTimeLabel;
    Ref<Engine::Image> FreeVaultHeader;
    Engine::Sprite* FreeVaultReadyHeaderSprite = nullptr;
    Ref<Brisklane::DiamondVaultController> DiamondVaultController;
    Part DiamondVaultInfoButton;

    Audio::AudioEventObject AudioEventShake;
    Audio::AudioEventObject AudioEventOpenDynamite;
    Audio::AudioEventObject AudioEventOpen;
    Audio::AudioEventObject AudioEventIntro;
    Audio::AudioEventObject AudioEventOutro;
    Audio::AudioEventObject AudioEventVaultSwitch;
    Audio::AudioEventObject AudioEventWeldIntro;
    /// A persistent one.
    Audio::AudioEventObject AudioEventWeldLoop;

    // Set by the shop's state.
    bool IapsAvailable = false;
    /// The text that says why, where no product is sold.
    std::string NoIapsTextKey;
    bool ShowNoAdsMessage = false;
    /// Cleared while a vault is opened, so that the balances do not give its contents away.
    bool CanUpdateCurrencyLabels = true;
    /// The diamond vault's pack for money, or else a price in dynamite that overrides the usual one.
    std::shared_ptr<Enterprise::PurchasePack> PremiumVaultPurchasePack;
    std::optional<int> PremiumVaultDynamiteIAPPrice;

    /// Raised once, when the character cards are first in full view.
    Event<> OnCharacterOffersSectionScrolledTo;
    Event<> ShouldOpenVaultDialog;

    void OnUpdate() override;

    // The list.
    void ShowIapList(const ShopListData& data);
    void ScrollTo(ShopScrollSection section);
    Engine::Task<> DelayedScrollTo(ShopScrollSection section);
    void SetScrollPosition(ShopScrollSection section);
    void ScrollToNearest();
    /// The note that any purchase removes the ads.
    static CellData CreateRemoveAdsTextCell();
    void BlockTouches(bool block) { TouchBlocker->SetActive(block); }
    void ToggleContentPanel(bool show) { ContentPanel->SetActive(show); }

    // The vaults (ShopUiController.Vault.cpp).
    void InitData(const VaultData& vaultData, TimeSpan timeLeft, Dep<SharedEventsManager> trackingManager,
                  std::shared_ptr<CurrencyState> currencyState, bool userIsLootHater);
    void ShowVault();
    void IncrementCountdown(TimeSpan timeLeft, int vaultBalance);
    void StartCountdown(TimeSpan timeLeft);
    void SetOpenNowPrice(int price);
    void SetVaultSlots(int vaultBalance, int previousVaultBalance);
    void ToggleSlotsFullText(bool show) { SlotsFullText->SetActive(show); }
    void ToggleCountdownLabel(bool show) { CountdownLabel->SetActive(show); }
    void ShowEmptySlot(bool show) { EmptySlot->SetActive(show); }
    void ShowCrackingSaw(bool show) { CrackingSaw->SetActive(show); }
    void ShowMainReadyToOpenVfx(bool show) { MainReadyToOpenVfx->SetActive(show); }
    void HideReadyAndCracking() { CrackingShine->SetActive(false); }
    void DisableCrackingSparks();
    void StartWeldingSfx(bool start, bool withIntro);

    void ShowBuyVaultButton(bool show);
    void ShowCrackButton(bool show);
    void ShowOpenButton();
    void UpdateOpenNowButton(std::optional<VaultOpenState> state, bool hideAllButtons);
    bool IsOpenNowButtonShown() const { return OpenNowButton->IsActiveSelf() || WatchVideoButton->IsActiveSelf(); }
    void WobbleButtons();
    void VaultTouched();

    void GoToDefaultState();
    void GoToReadyState();
    void GoToCrackingState(bool skipIntro);
    void ResetCanvasAnimator();
    void ShowVaultMesh(VaultType type);
    void StartVaultIntroAnimation();
    void TriggerVaultOpenAnimation(bool shouldExplode);
    void ShowLootDisplayPanel(bool show, bool free);

    void UpdateFreeVaultState(FreeVaultOpenState state);
    void UpdateFreeVaultCountdown(TimeSpan timeLeft);
    void HideFreeVaultButton() { FreeVaultPanel->SetActive(false); }
    void DisplayDiamondVaultIfAvailable(bool available);

    // Called by the vault's clips.
    void ShowUi();
    void OpenVaultDialog() { ShouldOpenVaultDialog.Raise(); }
    void PlayVaultExplosionParticlesIfNeeded();
    void PlayVaultShockwave();
    void MoveVaultToLootingPosition() { _mode = LootingMode::Looting; }
    void EnableVaultSlotController();

protected:
    void OnCreated() override;

private:
    enum class LootingMode { Idle, Looting };

    void AddSeparator(std::string localizationKey);
    void AddConsumables(const ShopListData& data);
    void AddPackSection(const ShopListData& data, std::string_view currencyId, std::string titleKey, bool isWatchable);
    void AddProducts(const ShopListData& data);
    void AddCharacterCards(const std::vector<CharacterCardData>& cards);
    void CheckCharacterOffersVisibility();
    void KeepTutorialVaultInMiddle();

    void VaultOnUpdate();
    void FillDiamondVault(const VaultData& vaultData);
    /// Of the metal vault's buttons, shows that one alone, if any.
    void ShowOnlyButton(const Part& shown);

    Dep<SharedEventsManager> _trackingManager;
    std::shared_ptr<CurrencyState> _currencyState;
    bool _characterOffersVisibilityTriggered = false;
    float _lastVisibilityCheckTime = 0;
    /// The list's own space above its first row.
    std::optional<float> _listTopPadding;

    bool _vaultReady = false;
    LootingMode _mode = LootingMode::Idle;
    Vector3 _idleCameraPosition{0};
    float _cameraTimer = 0;
    float _animatingVaultsCooldown = 0;
    bool _shouldOpenAnimationStart = false;
    bool _openVaultWithDynamite = false;
    /// A countdown has run on this screen, so its end is to be reported.
    bool _openButtonEventTriggered = false;
};

} // namespace Korvalen::Brisklane
