#pragma once

#include "data/events/EventTime.h"
#include "data/events/FloorIsLavaConfig.h"
#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "player/currency/LiveAct.h"
#include "ui/events/lava/FloorIsLavaProgressionUiController.h"

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskCurrencyManager;
class BrskVideoClipManager;
class FloorIsLavaManager;
class GameAudioEventManager;
class GenericSfxController;
class VaultManager;
struct GachaStateData;

/// The ladder of floor is lava. It fills the shown tokens up to the balance, hands out what the player claims (for
/// free, or after a video for a pass prize without the pass), opens the pass and the choice of character, and counts
/// down to the event's end. Closed after the end, it pays what is left through home.
class FloorIsLavaProgressionState : public BaseDynamicState<FloorIsLavaProgressionUiController>,
                                    public IMasterPopupState,
                                    public IDeepLinkState {
public:
    static constexpr float MaxInactivityInterval = 4;

    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::GameAudioEventManager> GameAudioEventManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

    /// The shown count and where it is going; for tests and the playtest driver.
    int64_t CurrentCachedTokenAmount() const { return _currentCachedTokenAmount; }
    int64_t TotalTokenAmount() const { return _totalTokenAmount; }
    bool DidEventExpire() const { return _didEventExpire; }

    void OnLuckyCardsReveal(const Payload& data);
    void OnMilestoneBecomeVisible(std::shared_ptr<FloorIsLavaMilestone> milestone);
    void CheckVisibleVideoOffers();

protected:
    std::string TemplateName() const override { return "FloorIsLavaProgression"; }

private:
    void UpdateProgressFill();
    void UpdateExpiry();
    void UpdateTutorialHand();
    void OnEventExpired(bool immediate);
    void GiveReward(const std::shared_ptr<FloorIsLavaMilestone>& milestone,
                    const std::shared_ptr<FloorIsLavaReward>& reward);
    void SetPendingCharacterDialog(const Reward& reward);
    std::shared_ptr<GachaStateData> GetGachaStateData(const std::shared_ptr<FloorIsLavaMilestone>& milestone,
                                                      const std::shared_ptr<FloorIsLavaReward>& reward);
    void CacheScrollerPosition();
    void TryToOpenVault();
    void HandleWatchVideoAction(const std::shared_ptr<FloorIsLavaMilestoneAndReward>& data);
    void HandleCloseAction();
    /// Claims the rung, with the leave of the video watched for it when it waits for one.
    bool Claim(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward);
    void ClaimPendingMilestone();
    void OnDialogFullyClosed(BaseDialogState* dialog);
    void SendVideoOffer(const std::string& eventId);

    std::pair<BaseGameState*, Payload> _backStateAndData;
    std::shared_ptr<FloorIsLavaMilestoneAndReward> _pendingMilestoneAndReward;
    std::optional<Payload> _pendingRewardDialog;
    int _previousLastUnlockedMilestoneIndex = 0;
    int64_t _currentCachedTokenAmount = 0;
    int64_t _totalTokenAmount = 0;
    float _progressPerSecond = 0;
    float _progressBuffer = 0;
    float _inactivityTimer = 0;
    int64_t _bqEventVideoSeqNum = 1;
    /// Asked at the tap on a rung's video, for the claim that the video pays.
    std::optional<LiveActOf<Brisklane::FloorIsLavaManager>> _videoLeave;
    EventTime _eventEndTime;
    bool _didEventExpire = false;
};

} // namespace Korvalen::Brisklane
