#pragma once

#include "data/common/StateEnterData.h"
#include "data/rewards/RewardData.h"
#include "data/rewards/RouletteProgression.h"
#include "data/shop/VideoReward.h"
#include "events/EventTokens.h"
#include "flow/states/BaseUiState.h"
#include "states/shop/OwedPick.h"
#include "ui/roulette/RouletteUiController.h"

namespace Korvalen::Enterprise {
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskVideoClipManager;
class DiggingEventManager;
class DoublerRouletteEventManager;
class GameAudioEventManager;
class PremiumRouletteEventManager;
class PurchaseHelper;
class RouletteProgressionManager;
class SharedEventsManager;
class VaultManager;
class VideoRewardManager;
class YardManager;
struct GachaStateData;

/// The wheel that a rewarded video, or a token deal, has paid a spin of. The prize is drawn first, and the wheel is
/// then laid out to stop on it. Enter it with a `RouletteStateData`, or with nothing.
class RouletteState : public BaseUiState<RouletteUiController> {
public:
    static constexpr int NumOfRewards = 16;
    /// A jackpot's probability is counted out of this.
    static constexpr float MaxProbability = 1000;
    static constexpr float CheckWatchAnotherButtonAvailabilityInterval = 3;

    Dep<Brisklane::VideoRewardManager> VideoRewardManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::EventTokens> EventTokens;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<Enterprise::UrlManager> UrlManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::RouletteProgressionManager> RouletteProgressionManager;
    Dep<Brisklane::VaultManager> VaultManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "Roulette"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnPreExit(BaseGameState* nextState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    bool IsPremium() const;
    bool CanWatchAnother() const;

    /// Whether a spin that a video (or a free spin) paid for has not been spun yet. It is kept on the disk from the
    /// frame in which it was paid until the frame in which its prize is, so that a game closed on the wheel, or on
    /// the way to it, offers the wheel again at home.
    static bool SpinOwed();
    /// Whether home is to open the wheel for a spin owed: not while it waits for room after a spin that could not pay.
    bool SpinDue() const;
    BaseGameState* OnPreEnter(BaseGameState* previousState, const Payload& data) override;

protected:
    /// An intro's wheel is only shown, unless it turns out to have a free spin.
    virtual bool OpensOnIntro() const { return false; }
    static void OweSpin(bool owed);
    virtual void StartFirstDraw(bool showPreviousProgression) { Init(false, showPreviousProgression); }
    /// Draws the slices and the prize. An intro only shows them, and cannot be spun.
    void Init(bool intro, bool showPreviousRouletteProgressionState);
    /// Moves the wheel's stop, where the cap of a balance would cut the slice drawn, to a slice that pays whole.
    void StopOnAWholeSlice(RandomVideoRewardResult& result);
    /// Whether a slice's prize, with its tokens and the bar's section that the spin fills, lands whole.
    bool SliceLandsWhole(const VideoReward& slice);

private:
    bool IsDoubler() const;
    bool IsAnyCharacterUnlockableOnPremium() const;
    void InitUiSkin(bool intro, bool premium, bool doubler);
    bool CheckJackpot();
    void StartSpin(bool rotateRight);
    void WheelSpinEnd();
    std::optional<RouletteTokenLine> TokenLine() const;
    /// The event's part of this wheel, made as the wheel first opens.
    WheelTokens& Tokens();
    static Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& picture);
    void ShowWatchAnotherUi(bool increaseVideoOfferSeqNum);
    void UpdateWatchAnotherButtonAvailability();
    void TriggerWatchVideo();
    void UpdatePremiumTimer();
    /// Whether the event whose deal was to pay this spin has ended before the spin; the screen then shows its end.
    bool DealOver();
    void UpdateDoublerTimer();
    void OpenInfoDialog();
    void CloseState();
    void MuteVoices(bool mute);
    template <class Sender>
    void Report(Sender send) const;

    // RouletteState.Reward.cpp
    void GiveReward();
    std::shared_ptr<RewardData> DescribeReward() const;
    void GiveTokensWith(const std::shared_ptr<RewardData>& reward);
    void ShowReward(const Payload& rewardData);
    void OnCloseRewardDialogState();

    // RouletteState.Progression.cpp
    void ListenToProgressionBar();
    void Deinit();
    void InitProgressionBar(bool showPreviousState);
    void TryGiveRouletteProgressionReward();
    void AdvanceRouletteProgressionProgressBar();
    void OnRouletteProgressionProgressBarAnimationFinished();
    void ClaimRouletteProgressionPendingReward();
    void ShowProgressionReward(const std::shared_ptr<RewardData>& reward);
    void OnRouletteProgressionRewardClaimed();
    void OnRouletteProgressionResetTimelineBookmarkReached() { InitProgressionBar(false); }
    void OnRouletteProgressionResetTimelineFinished() { ShowWatchAnotherUi(true); }
    void OpenVault();
    std::shared_ptr<GachaStateData> GetGachaStateData();
    std::shared_ptr<RouletteStateData> DataForReturning() const;

    /// What the state was entered with; `UiState` follows the view.
    RouletteStateData _visit;
    std::unique_ptr<WheelTokens> _tokens;

    std::shared_ptr<VideoReward> _selectedReward;
    std::shared_ptr<CharacterVideoReward> _randomCharacterReward;
    bool _isCurrentRoulettePremium = false;
    /// The wheel was drawn during a doubling event, and pays twice whenever that event ends.
    bool _isCurrentRouletteDoubled = false;
    bool _isIntro = false;
    bool _spinStarted = false;
    bool _dealOverShown = false;
    bool _wasUserReward = false;
    /// Whether no slice that the wheel drew, with the bar's section, could land whole on the balance.
    bool _noWholeSlice = false;
    AwaitedRoom _awaitedRoom;

    /// The section that this spin filled, already paid.
    std::shared_ptr<RouletteProgressionSection> _paidSection;
    /// Its reward waits for the bar's animation.
    std::shared_ptr<RouletteProgressionSection> _pendingRewardSection;
    float _checkWatchAnotherButtonAvailabilityTime = CheckWatchAnotherButtonAvailabilityInterval;
    bool _isWatchAnotherButtonAvailable = false;
};

} // namespace Korvalen::Brisklane
