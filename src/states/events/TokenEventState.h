#pragma once

#include "data/shop/VaultConfig.h"
#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "player/currency/LiveAct.h"
#include "ui/events/token/TokenEventUiController.h"

namespace Korvalen::Enterprise {
class UrlManager;
}

namespace Korvalen::Brisklane {

class BaseDialogState;
class CachedSprite;
class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class GameAudioEventManager;
class PremiumRouletteEventManager;
class DoublerRouletteEventManager;
class PurchaseHelper;
class RunnerManager;
class RunnerReskinManager;
class SharedEventsManager;
class TokenEventManager;
class TransportMetaCollectionManager;
class VaultInfoDialogManager;
class VaultManager;
struct RewardData;

/// The screen of the running token event: its deals and, in a progression event, its ladder of rungs. The state
/// decides what the list holds, keeps it current as videos and offers come and go, and turns the screen's buttons
/// into purchases, videos, roulettes, vaults, card packs and rung claims. A claim's steps are one `RungFlow` value.
class TokenEventState : public BaseDynamicState<TokenEventUiController>,
                        public IMasterPopupState,
                        public IDeepLinkState {
public:
    static constexpr const char* LootBoxInfoLocalisationKey = "lootboxinfo.premium_new";
    static constexpr const char* RouletteInfoLocalisationKey = "rouletteInfo.premium";
    static constexpr const char* GachaInfoLocalisationKey = "tokenevent.gacha_info";

    /// A vault rung that a player who wants no random loot claims after seeing exactly what it holds. It belongs to
    /// one event's rung, and is granted at most once.
    struct FixedVaultClaimData : Engine::Record {
        std::shared_ptr<TokenEventConfig> Configuration;
        int RungIndex = 0;
        std::shared_ptr<Brisklane::Reward> Reward;
        std::vector<VaultItem> VaultItems;
        bool ClaimAccepted = false;
        bool RewardGranted = false;
    };

    /// Where the claim of the ladder's current rung stands. A claim runs from a tap on the rung (or the screen's own
    /// claim) through the ladder's climb and the reward's dialog to the payment, with the touch blocker on.
    enum class RungFlow {
        /// No claim runs or waits.
        Idle,
        /// A claim waits for the screen to settle: no dialog open and no pop-up due. The event's end drops it.
        ClaimWhenSettled,
        /// The ladder climbs to the claimed rung and shows its reward's dialog; once that closes the ladder moves on
        /// and the rung is paid, at once for a prize that opens a screen of its own.
        Climbing,
        /// A fixed vault, claimed from its preview: the ladder climbs while the preview is open.
        VaultClaimed,
        /// The same, once the preview has closed: the vault is paid when the climb ends, which ends the claim.
        VaultPreviewClosed,
        /// The same, once the vault is paid: the claim ends when the preview closes.
        VaultPaid,
        /// `VaultPaid` for the tutorial's rung, after which no further claim is asked for.
        TutorialVaultPaid,
    };

    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::TokenEventManager> TokenEventManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::GameAudioEventManager> GameAudioEventManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::RunnerReskinManager> RunnerReskinManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Enterprise::UrlManager> UrlManager;

    /// The list shows the event's deals, which it leaves out once the event is over.
    bool OffersDeals = false;
    bool PlayWateringAnimation = false;
    bool WateringAnimationIsPlaying = false;
    bool PostponeListGenerate = false;
    bool ResetScrollPositionToBottom = false;
    /// The claim whose vault preview is open.
    std::shared_ptr<FixedVaultClaimData> ActiveFixedVaultClaim;

    bool AllowOfflineBannerClick() const override { return false; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    /// Players may leave an ordinary event at any time, a progression event only between claims and after its tutorial.
    bool CanExit();
    /// Rebuilds the list; `keepScroll` keeps its position, and nothing happens while a claim runs.
    void PrepareAndGenerateList(bool keepScroll, bool claimRunning, bool safeAreaCallback);
    void RecalculateTopOffset(float offset);
    void Exit();

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

protected:
    std::string TemplateName() const override { return "TokenEvent"; }
    void OnEnterAfterAnimation() override;
    void OnExitAfterAnimation() override;

private:
    // TokenEventState.Deals.cpp
    void BuyCurrencyConversion(const std::shared_ptr<TokenDeal>& deal);
    /// Says what a deal lacks in `currency`, and offers dynamite where it is short of dynamite; `buyAfter`, a currency
    /// deal, is bought once the dynamite is.
    void OfferToBuyTheDifference(int missing, CurrencyType currency, const std::shared_ptr<TokenDeal>& buyAfter);
    void BuyCharacter(const std::shared_ptr<TokenDeal>& deal);
    void BuyPremiumVault(const std::shared_ptr<TokenDeal>& deal, bool previewed);
    void BuyPremiumRoulette(const std::shared_ptr<TokenDeal>& deal);
    void BuyLuckyCards(const std::shared_ptr<TokenDeal>& deal);
    void OpenInfo(const Payload& data);
    void WatchVideo(const std::string& entryPoint);
    void OpenVault();
    void OpenRoulette(bool closeOnReward, bool premium, std::shared_ptr<TokenDeal> deal);
    void OpenLuckyCards(std::shared_ptr<TokenDeal> deal);
    void PlayGame();
    void Share();
    /// Tells the screen to bring the token offers into view; what a shortage of tokens always does.
    void NotEnoughTokens();
    /// Whether the player holds the deal's price in its currency.
    bool CanPay(const TokenDeal& deal);
    /// What a tap on a deal that the player cannot pay does.
    void CannotPay(const TokenDeal& deal);
    void ShowReward(std::shared_ptr<RewardData> reward);
    void OnRewardDialogClosed();
    void ResetTutorialHandIfTokensSuffice();
    /// What the vault's information dialog shows for a vault that tokens buy.
    std::shared_ptr<VaultInfoDialogData> GetVaultInfoForToken(const TokenDeal& tokenDeal);
    std::shared_ptr<VaultInfoDialogData> GetVaultInfoForToken(const TokenRung& tokenRung, const Reward& reward);
    std::shared_ptr<VaultInfoDialogData> TokenPricedInfo(VaultType vaultType, int price);

    // TokenEventState.Rungs.cpp
    /// Starts the claim of the current rung, or opens the vault preview that leads to it; false when neither can be,
    /// and then a player short of tokens is shown where to get more. True, starting nothing, where the cap of a balance
    /// would cut the rung's reward, so that no claim waits for the screen to settle.
    bool ClimbRung(bool vaultPreviewConfirmed);
    /// Whether a claim runs, from the climb's start to its end.
    bool ClaimRunning() const;
    /// Asks for a claim once the screen settles, unless a claim runs.
    void ClaimWhenSettled();
    void StartClimb(RungFlow flow, std::shared_ptr<Reward> reward, std::function<void()> onClimbEnd);
    void AfterRewardDialog(std::shared_ptr<Reward> reward);
    void EndClimb();
    /// Pays the climbed rung through the manager and shows what it paid.
    void PayRung();
    /// Shows what the manager paid for a rung, and opens what the rung leads to.
    void ShowRungReward(const std::shared_ptr<Reward>& paid);
    /// A player short of the current rung's price is shown Go; one who can pay it gets the claim.
    void ShowGoHandOrClaim(int tokens);
    bool OpenFixedVaultPreview(const std::shared_ptr<TokenRung>& rung, std::shared_ptr<Reward> reward);
    void Claimed(const Payload& data);
    void PayFixedVault(const std::shared_ptr<FixedVaultClaimData>& claim);
    void EndFixedVaultClaim();
    void FinishTutorialRung();

    // TokenEventState.cpp
    void BuildDealCells(std::vector<std::shared_ptr<TokenEventDealCellData>>& top,
                        std::vector<std::shared_ptr<TokenEventDealCellData>>& bottom);
    std::vector<std::shared_ptr<TokenEventRungCellData>> BuildRungCells();
    void TrySendAdBoxObjectShow();
    void OnWateringComplete();
    void OnScrollToProgressionRowFinished();
    void OnRewardReadyToClaim();
    void OnDialogFullyClosed(BaseDialogState* dialog);
    bool IsInteractive() const;
    /// None until the picture has loaded.
    static Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& picture);
    bool IsVideoReady();
    bool IsPremiumRouletteActive();

    std::pair<BaseGameState*, Payload> _backStateAndData;
    std::shared_ptr<TokenEventConfig> _config;
    std::shared_ptr<TokenDeal> _queuedDeal;
    bool _checkAndOpenQueuedDialogs = false;
    RungFlow _rungFlow = RungFlow::Idle;
    /// The leave of the rung being paid, from the tap that claimed it to the debit.
    std::optional<LiveActOf<Brisklane::TokenEventManager>> _rungLeave;
    /// Go was pressed while a claim ran: the run starts when the claim is over, before any further claim.
    bool _playGameAfterClaim = false;
    bool _scrollToBottomOnEnter = false;
    bool _videoAvailable = false;
    bool _checkVideoAvailabilityOnUpdate = false;
    bool _checkPremiumRouletteAvailabilityOnUpdate = false;
    bool _premiumRouletteEnabled = false;
    float _lastTopOffset = 0;
    bool _blockVideoEvents = false;
    /// A video's prize wheel is a screen of its own: the scene's video animation waits for the way back from it.
    bool _wateringAfterRoulette = false;
    bool _blockAdBoxVideoEvents = false;
    std::string _videoAnalyticsEntryPoint;
};

} // namespace Korvalen::Brisklane
