#pragma once

#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "player/currency/LiveAct.h"
#include "ui/events/cascade/CascadeOfferUiController.h"

#include <memory>
#include <optional>

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskCurrencyManager;
class BrskVideoClipManager;
class CascadeOfferConfig;
class CascadeOfferManager;
class GameAudioEventManager;
class PurchaseHelper;
class VaultManager;
struct CascadeOfferDeal;

/// The cascade offer's road: the player claims the next deal for free, for videos or for dynamite. A deal is claimed,
/// its rewards paid and the chain's position saved at the moment it is paid for; what follows (a character's dialog,
/// the vault, the lucky cards, the road's claim animation) only shows it. After a detour through the shop or the lucky
/// cards the claimed deal is shown again and its claim animation played.
class CascadeOfferState : public BaseDynamicState<CascadeOfferUiController>, public IMasterPopupState {
public:
    using BaseDynamicState::BaseDynamicState;

    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::CascadeOfferManager> CascadeOfferManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;

    static constexpr const char* TrackingEventId = "cascade-offer";

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Exit();

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

    bool IsBackButtonPrevented() const { return _isBackButtonPrevented; }
    int VideoSequenceNumber() const { return _bqEventVideoSeqNum; }

protected:
    std::string TemplateName() const override { return "CascadeOffer"; }

private:
    void SetUi();
    void UpdateOfferCells();
    void TriggerBqEventVideoShow(bool checkOnlyLastDeal, bool ignoreFirstDeal);
    void PlayAfterRewardClaimAnimation();
    void OnShuffleAnimationFinished();
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    /// Whether the deal's rewards would land whole; where they would not, says so, and the tap takes nothing.
    bool LandsWhole(const CascadeOfferDeal& deal);
    void HandleFreeAction(const LiveActOf<Brisklane::CascadeOfferManager>& leave,
                          const std::shared_ptr<CascadeOfferDeal>& deal);
    void HandleBuyWithDynamiteAction(const std::shared_ptr<CascadeOfferDeal>& deal);
    void HandleWatchVideoAction(const std::shared_ptr<CascadeOfferDeal>& deal);
    void HandleVideoRewardAction(const std::shared_ptr<CascadeOfferDeal>& deal);
    void ClaimDealRewards(const LiveActOf<Brisklane::CascadeOfferManager>& leave,
                          const std::shared_ptr<CascadeOfferDeal>& deal, bool paidWithVideos);
    void PresentClaim(const std::shared_ptr<CascadeOfferDeal>& deal);
    void TryToOpenVault();
    void OpenLuckyCards();
    void AdjustTutorialHandVisibility();
    void ResetInactivityTime();
    void SendVideoOffer(const std::string& eventId, const CascadeOfferDeal& deal);
    void GoBack();

    std::shared_ptr<CascadeOfferConfig> _config;
    float _nextMaxInactivityTime = 0;
    /// A claimed deal that waits for the video dialog to close before it is shown.
    std::shared_ptr<CascadeOfferDeal> _pendingCascadeOfferDeal;
    Payload _pendingRewardDialogStateData;
    bool _replayRewardClaimAnimOnStateEnter = false;
    int _bqEventVideoSeqNum = 1;
    bool _isBackButtonPrevented = false;
    bool _showsEnd = false;
    /// The leave of the video deal being watched for, from its tap to the video that pays it.
    std::optional<LiveActOf<Brisklane::CascadeOfferManager>> _videoLeave;
};

} // namespace Korvalen::Brisklane
