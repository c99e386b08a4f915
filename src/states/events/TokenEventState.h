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

/// The screen of the running token event: its deals and, in a progression event, its ladder of milestones. The state
/// decides what the list holds, keeps it current as videos and offers come and go, and turns the screen's buttons
/// into purchases, videos, roulettes, vaults, card packs and milestone claims. A claim runs through the screen's
/// animations and the reward dialog; the touch blocker stays on until it has ended.
class TokenEventState : public BaseDynamicState<TokenEventUiController>,
                        public IMasterPopupState,
                        public IDeepLinkState {
public:
    static constexpr const char* LootBoxInfoLocalisationKey = "lootboxinfo.premium_new";
    static constexpr const char* RouletteInfoLocalisationKey = "rouletteInfo.premium";
    static constexpr const char* GachaInfoLocalisationKey = "tokenevent.gacha_info";

    /// A vault milestone that a player who wants no random loot claims after seeing exactly what it holds. It belongs
    /// to one event's milestone, and is granted at most once.
    struct FixedVaultClaimData : Engine::Record {
        std::shared_ptr<TokenEventConfig> Configuration;
        int MilestoneIndex = 0;
        std::shared_ptr<Brisklane::Reward> Reward;
        std::vector<VaultItem> VaultItems;
        bool ClaimAccepted = false;
        bool RewardGranted = false;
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
    /// A milestone claim is running.
    bool ProgressionFlowEnabled = false;
    bool PostponeListGenerate = false;
    bool ResetScrollPositionToBottom = false;
    bool ShouldAutoClaimReward = false;
    /// The claim whose vault preview is open.
    std::shared_ptr<FixedVaultClaimData> ActiveFixedVaultClaim;
    /// The leave of the rung being paid, from the tap that bought it to the debit.
    std::optional<LiveActOf<Brisklane::TokenEventManager>> _rungLeave;
    bool WaitingForFixedVaultClaimDialogClose = false;
    bool FixedVaultClaimDialogClosed = false;
    bool FixedVaultRewardReadyToFinish = false;
    bool FixedVaultClaimWasTutorial = false;

    bool AllowOfflineBannerClick() const override { return false; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    /// Players may leave an ordinary event at any time, a progression event only between claims and after its tutorial.
    bool CanExit();
    /// Rebuilds the list; `keepScroll` keeps its position, and nothing happens while a claim runs.
    void PrepareAndGenerateList(bool keepScroll, bool flowRunning, bool safeAreaCallback);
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
    void OfferToBuyTheDifference(int missing, const std::shared_ptr<TokenDeal>& deal);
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
    bool HasTokens(int price);
    void ShowReward(std::shared_ptr<RewardData> reward);
    void OnRewardDialogClosed();
    void ResetTutorialHandIfTokensSuffice();
    /// What the vault's information dialog shows for a vault that tokens buy.
    std::shared_ptr<VaultInfoDialogData> GetVaultInfoForToken(const TokenDeal& tokenDeal);
    std::shared_ptr<VaultInfoDialogData> GetVaultInfoForToken(const TokenMilestone& tokenMilestone,
                                                              const Reward& reward);
    std::shared_ptr<VaultInfoDialogData> TokenPricedInfo(VaultType vaultType, int price);

    // TokenEventState.Milestones.cpp
    bool ProgressStage(bool vaultPreviewConfirmed);
    void StartFlow(std::shared_ptr<Reward> reward, std::function<void()> onAnimationEnd);
    void AfterRewardDialog(std::shared_ptr<Reward> reward);
    void CompleteFlow();
    void DebitAndReward();
    /// Shows what the manager paid for a rung, and opens what the rung leads to.
    void ShowRungReward(const std::shared_ptr<Reward>& paid);
    void ShowGoHandOrAutoClaim(int tokens);
    bool OpenFixedVaultPreview(const std::shared_ptr<TokenMilestone>& milestone, std::shared_ptr<Reward> reward);
    void Claimed(const Payload& data);
    void CompleteFixedVaultClaim(const std::shared_ptr<FixedVaultClaimData>& claim);
    void TryFinishFixedVaultClaim();
    void ClearFixedVaultClaim();
    void FinishTutorialMilestone();

    // TokenEventState.cpp
    void BuildDealCells(std::vector<std::shared_ptr<TokenEventDealCellData>>& top,
                        std::vector<std::shared_ptr<TokenEventDealCellData>>& bottom);
    std::vector<std::shared_ptr<TokenEventMilestoneCellData>> BuildMilestoneCells();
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
    /// Go was pressed while a claim ran: the run starts when the claim is over, before any further claim.
    bool _playGameAfterFlow = false;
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
