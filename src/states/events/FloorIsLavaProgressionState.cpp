/*
 * Runs the event's milestone track: it scrolls to new progress, fills the token bar, hands out
 * rewards and leads on to the pass and character selection screens. OnEnter compares the manager's
 * saved progress with what was shown last and animates the difference; OnExit saves what the next
 * visit will start from. Rewards come in through OnAction and are paid by GiveReward, except lucky
 * cards, which are claimed from a callback while the gacha state deals them. A reward behind a
 * video also needs the leave stored when the video was asked for, and Claim uses that leave up.
 * Trips to the shop or gacha keep the scroll position and the video sequence number, so the player
 * comes back to the same view.
 */
#include "states/events/FloorIsLavaProgressionState.h"

#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/GachaConfig.h"
#include "data/rewards/RewardData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/time/Countdown.h"
#include "engine/core/time/Time.h"
#include "engine/io/KeyValueStore.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/json/JSONNode.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/events/FloorIsLavaCharacterSelectionState.h"
#include "states/events/FloorIsLavaPassState.h"
#include "states/events/FloorIsLavaStates.h"
#include "states/home/HomeState.h"
#include "states/run/RunnerState.h"
#include "states/shop/GachaState.h"
#include "states/shop/ShopState.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* VideoOfferState = "reward";

bool IsEnd(const FloorIsLavaMilestone& milestone) {
    return milestone.MilestoneType == FloorIsLavaMilestoneType::End;
}

} // namespace

void FloorIsLavaProgressionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    const auto stateData = data.Shared<FloorIsLavaStateData>();
    const bool manual = stateData && stateData->OpenedManually;
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    GameAudioEventManager->SetMusicState(MusicState::Home);
    // Closing leads home with whatever state came before, so a return from a run or from the pass
    // does not send the player back there.
    _backStateAndData = {GameStateManager->HomeState.Get(), Payload()};

    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    const auto config = lava.FloorIsLavaConfig();
    // Without a config there is no track to draw, so the state leaves before it subscribes to
    // anything.
    if (!config) {
        ChangeState(GameStateManager->HomeState);
        return;
    }
    const GlobalFloorIsLavaConfig& global = *lava.GlobalFloorIsLavaConfig;
    _eventEndTime = config->EndTime;
    // Set from the same test that UpdateExpiry uses. A visit that starts after the end therefore
    // gets the immediate form of the expiry below, and OnUpdate does not play it a second time.
    _didEventExpire = !lava.RunsNow();

    const auto last = lava.LastUnlockedMilestone();
    // When a new milestone has been reached, the timer gets a head start and the hand needs only
    // ProgressScrollDuration more seconds of stillness. With an interval of 5 and a scroll of 2 it
    // starts at 3. The comparison must come before the remembered index is updated further down.
    _inactivityTimer = !last || last->MilestoneIndex == _previousLastUnlockedMilestoneIndex
                           ? 0
                           : MaxInactivityInterval - global.ProgressScrollDuration;

    // Removed first so that entering again cannot leave the handler subscribed twice, which would
    // run it twice for one closed dialog.
    DialogStateManager->OnDialogFullyClosed.Remove(this, &FloorIsLavaProgressionState::OnDialogFullyClosed);
    DialogStateManager->OnDialogFullyClosed.Add(this, &FloorIsLavaProgressionState::OnDialogFullyClosed);
    ClaimPendingMilestone();
    // The larger of the remembered and the saved index wins, so the starting point of the scroll
    // does not move backwards when one of them lags behind.
    _previousLastUnlockedMilestoneIndex =
        std::max(_previousLastUnlockedMilestoneIndex, lava.GetPreviousLastUnlockedMilestoneIndex());

    FloorIsLavaProgressionUiController& screen = *UiController();
    const FloorIsLavaThemeConfig* theme = lava.FloorIsLavaThemeConfig();
    screen.Init(config->FloorIsLavaMilestones, lava.GetCurrentTokensAmount(), global.ProgressScrollDuration,
                _previousLastUnlockedMilestoneIndex, theme);
    screen.ApplyTheme(theme);
    screen.ApplyConfig(*config);
    if (_didEventExpire) OnEventExpired(true);

    // Both handlers are attached before the scrolling below, so that the completion of an
    // immediate scroll can already reach CheckVisibleVideoOffers.
    screen.ScrollerScrollToMilestoneImmediatelyCompleted.Remove(this,
                                                                &FloorIsLavaProgressionState::CheckVisibleVideoOffers);
    screen.ScrollerScrollToMilestoneImmediatelyCompleted.Add(this,
                                                             &FloorIsLavaProgressionState::CheckVisibleVideoOffers);
    screen.MilestoneBecomeVisible.Remove(this, &FloorIsLavaProgressionState::OnMilestoneBecomeVisible);
    screen.MilestoneBecomeVisible.Add(this, &FloorIsLavaProgressionState::OnMilestoneBecomeVisible);

    if (last) {
        // After a detour to the shop or gacha the exact position is restored. Otherwise the track
        // opens at the milestone shown last time and the delayed scroll below carries it to the
        // newest. With 3 shown before and 5 reached now, it opens at 3.
        if (lava.ShouldScrollToLastCachedPosition)
            screen.ScrollToPosition(lava.CachedScrollerPosition);
        else
            screen.ScrollToMilestoneImmediately(_previousLastUnlockedMilestoneIndex);
        // The panel stays hidden for as long as the scroll to the new milestone lasts. This has to
        // be decided before the next line makes both indexes equal.
        if (!_didEventExpire && last->MilestoneIndex != _previousLastUnlockedMilestoneIndex)
            screen.HideBottomPanelForDuration(global.ProgressScrollDuration);
        _previousLastUnlockedMilestoneIndex = last->MilestoneIndex;
        lava.SavePreviousLastUnlockedMilestoneIndex(_previousLastUnlockedMilestoneIndex);
    } else {
        screen.ScrollToMilestoneImmediately(0);
    }
    // Skipped on a restored position, since the scroll would carry the player away from it. The
    // flag is therefore cleared only near the end of this method.
    if (!lava.ShouldScrollToLastCachedPosition)
        screen.ScrollAndShowTokenAmountBubbleDelayed(lava.FirstMilestone(), last, theme);

    _totalTokenAmount = lava.GetCurrentTokensAmount();
    _currentCachedTokenAmount = lava.LastCachedTokensAmount;
    _progressBuffer = 0;
    // Tokens per second for the bar: going from 100 to 250 in 1.5 seconds gives 100. The rate is
    // negative when the balance has dropped. A duration of zero or less would divide by zero or
    // run the wrong way, so the bar then jumps straight to the total.
    _progressPerSecond =
        global.ProgressFillDuration > 0
            ? static_cast<float>(_totalTokenAmount - _currentCachedTokenAmount) / global.ProgressFillDuration
            : 0;
    if (global.ProgressFillDuration <= 0) _currentCachedTokenAmount = _totalTokenAmount;

    // Back from a run, the manager's character is selected again and the default environment is
    // applied if a shader controller is active. The enter event is sent only on arrival from home,
    // so returns from the pass, shop or gacha are not counted as entries.
    if (previousState == GameStateManager->RunnerState.Get()) {
        CharacterManager->SelectCharacter(lava.ActualSelectedCharacterId, false);
        CharacterManager->TryResetSelectedCharacter();
        if (const auto environment = ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>())
            environment->ApplyDefaultEnvironmentConfig();
    } else if (previousState == GameStateManager->HomeState.Get()) {
        FloorIsLavaBqEvents::AddBqEventEventEnter(*config, manual);
    }
    lava.TrySendStartEvent();
    lava.ShouldScrollToLastCachedPosition = false;
    if (lava.IntroEnabled()) lava.SetIntroEnabled(false);
}

void FloorIsLavaProgressionState::OnUpdate() {
    UpdateProgressFill();
    BaseDynamicState::OnUpdate();
    UpdateExpiry();
    UpdateTutorialHand();
}

void FloorIsLavaProgressionState::UpdateProgressFill() {
    // The buffer holds the fraction of a token that a frame leaves over. At 100 per second a frame
    // of 0.016 seconds adds 1.6: one token is shown and 0.6 waits for the next frame.
    _progressBuffer += _progressPerSecond * Engine::Time::Delta();
    if (std::abs(_progressBuffer) >= 1) {
        // The cast cuts towards zero, so a falling bar works the same way: -1.6 takes one token
        // off and keeps -0.6.
        const auto whole = static_cast<int64_t>(_progressBuffer);
        _currentCachedTokenAmount += whole;
        _progressBuffer -= static_cast<float>(whole);
        // A long frame can step past the total, for example from 249 to 252 when the total is 250.
        // The value is then set to the total and the rate to zero, which ends the animation.
        if ((_progressPerSecond > 0 && _currentCachedTokenAmount >= _totalTokenAmount) ||
            (_progressPerSecond < 0 && _currentCachedTokenAmount <= _totalTokenAmount)) {
            _currentCachedTokenAmount = _totalTokenAmount;
            _progressBuffer = 0;
            _progressPerSecond = 0;
        }
    }
    UiController()->UpdateProgress(_currentCachedTokenAmount);
}

void FloorIsLavaProgressionState::UpdateExpiry() {
    // The countdown only tells the time; the end is the event's own, the one that its acts ask.
    if (FloorIsLavaManager->RunsNow()) {
        const TimeSpan left = Engine::Countdown::Until(_eventEndTime);
        // Under one second the timer is not redrawn, so its last text stays until RunsNow turns
        // false.
        if (left >= TimeSpan::FromSeconds(1)) UiController()->SetEventTimer(left);
        return;
    }
    // The flag makes the expiry run once, although this method is called on each update.
    if (_didEventExpire) return;
    _didEventExpire = true;
    OnEventExpired(false);
}

void FloorIsLavaProgressionState::OnEventExpired(bool immediate) {
    UiController()->HideTutorialHand();
    UiController()->HandleEventExpiry(immediate);
}

void FloorIsLavaProgressionState::UpdateTutorialHand() {
    FloorIsLavaProgressionUiController& screen = *UiController();
    // The timer stands still while the scroller moves and keeps its value, so the interval
    // measures time spent on a resting track.
    if (_didEventExpire || FloorIsLavaManager->IsTutorialDone() || screen.IsScrollerMoving()) return;
    _inactivityTimer += Engine::Time::Delta();
    if (_inactivityTimer < MaxInactivityInterval) return;
    // Restarted whether or not the hand ends up shown, so the choice below is made afresh once per
    // interval.
    _inactivityTimer = 0;
    const auto config = FloorIsLavaManager->FloorIsLavaConfig();
    std::shared_ptr<FloorIsLavaMilestone> target;
    // Searched from the end, so the target is the last milestone in the list whose first reward is
    // unclaimed. Second rewards are not looked at.
    if (config)
        for (auto it = config->FloorIsLavaMilestones.rbegin(); it != config->FloorIsLavaMilestones.rend(); ++it)
            if ((*it)->FirstReward && (*it)->FirstReward->RewardState == FloorIsLavaRewardState::Unclaimed) {
                target = *it;
                break;
            }
    // With nothing to claim, the hand is shown with a null target. With a target that is scrolled
    // out of view it is hidden, since it would have no cell to point at.
    if (!target || screen.IsMilestoneCellVisible(*target))
        screen.ShowTutorialHand(target.get());
    else
        screen.HideTutorialHand();
}

void FloorIsLavaProgressionState::OnLateUpdate() {
    BaseDynamicState::OnLateUpdate();
    if (!_pendingRewardDialog) return;
    // Emptied before the dialog opens, so one reward opens one dialog. GiveReward and OnEnter only
    // store the payload, which keeps the opening out of their own work.
    const Payload dialog = *std::exchange(_pendingRewardDialog, std::nullopt);
    DialogStateManager->OpenDialog(DialogStateManager->RewardDialogState, dialog);
}

void FloorIsLavaProgressionState::OnAction(GameAction action, const Payload& data) {
    FloorIsLavaProgressionUiController& screen = *UiController();
    // Touching the screen in these ways counts as activity even if the action is then ignored, so
    // the hand waits a full interval again.
    screen.HideTutorialHand();
    _inactivityTimer = 0;
    // Null when the action carries no milestone and reward pair, which is why the cases below test
    // it before use.
    const auto claim = data.Shared<FloorIsLavaMilestoneAndReward>();
    // Ok, Close and Claimed work during a scroll tween; the others are dropped until it ends.
    // BackButton is among the dropped ones, although it shares its handling with Close.
    const bool tweenAction = action != GameAction::Ok && action != GameAction::Close && action != GameAction::Claimed;
    if (tweenAction && screen.IsScrollerTweening()) return;
    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    switch (action) {
    case GameAction::Ok: return screen.HideRewardsOverlay();
    case GameAction::Close:
    case GameAction::BackButton: return HandleCloseAction();
    case GameAction::WatchVideo:
        // A video for bars that the balance could not take whole is not shown: the player is told why.
        if (claim && claim->Reward && !lava.RewardLandsWhole(*claim->Reward))
            return ToastDialogState::SayBalanceFull(*DialogStateManager);
        // The leave is taken before the video and kept for Claim, which runs after it. A refused
        // leave overwrites an older one and no video is offered.
        _videoLeave = lava.Allows("video");
        if (_videoLeave) HandleWatchVideoAction(claim);
        return;
    case GameAction::VideoReward:
    case GameAction::Free:
        if (claim && claim->Milestone && claim->Reward) GiveReward(claim->Milestone, claim->Reward);
        // Reward states are refreshed even when GiveReward turned the claim down, so the list
        // catches up with a reward claimed elsewhere.
        return lava.UpdateRewardsState(false);
    case GameAction::Locked:
        if (claim && claim->Reward) screen.OnLockedRewardClicked(claim->Milestone.get(), *claim->Reward);
        return;
    case GameAction::TapProgressBar:
        return screen.ScrollAndShowTokenAmountBubbleDelayed(lava.FirstMilestone(), lava.LastUnlockedMilestone(),
                                                            lava.FloorIsLavaThemeConfig());
    case GameAction::Claimed: return;
    case GameAction::OpenLavaPass:
        if (lava.Allows("pass")) ChangeState(GameStateManager->Joined<FloorIsLavaPassState>());
        return;
    case GameAction::Start:
        if (!lava.Allows("run")) return;
        if (const auto config = lava.FloorIsLavaConfig())
            FloorIsLavaBqEvents::AddBqEventPressStart(*config, lava.RemainingFreeCharacterAttempts(),
                                                      lava.NextFreeCharacterAttemptsCooldownTime());
        ChangeState(GameStateManager->Joined<FloorIsLavaCharacterSelectionState>());
        return;
    default: return;
    }
}

// Pays one reward and shows the result. Both arguments must be non-null, which OnAction checks. A
// refusal at any step returns before the screen is changed, apart from the message about a full
// balance.
void FloorIsLavaProgressionState::GiveReward(const std::shared_ptr<FloorIsLavaMilestone>& milestone,
                                             const std::shared_ptr<FloorIsLavaReward>& reward) {
    // A reward that the list offered before it was claimed elsewhere must not pay twice.
    if (reward->RewardState == FloorIsLavaRewardState::Claimed || reward->RewardState == FloorIsLavaRewardState::Locked)
        return;
    if (!FloorIsLavaManager->RewardLandsWhole(*reward)) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    FloorIsLavaProgressionUiController& screen = *UiController();
    if (reward->Type == RewardType::LuckyCards) {
        // The cards are dealt before the rung is claimed: one that waits for a video deals none without its leave.
        if (reward->RewardState == FloorIsLavaRewardState::WatchAdToClaim && !_videoLeave) return;
        CacheScrollerPosition();
        // Nothing is claimed here. The pair travels with the gacha data and OnLuckyCardsReveal
        // claims it, so leaving before the cards are revealed does not mark the reward as claimed.
        ChangeState(GameStateManager->GachaState, GetGachaStateData(milestone, reward));
        return;
    }
    // The rung's claim and what it pays reach the save together: the manager's claim pays it.
    const Engine::KeyValueStore::Step step;
    if (!Claim(*milestone, *reward)) return;
    switch (reward->Type) {
    case RewardType::Currency:
        // Remembered so that the overlay can be shown again after the video dialog closes or on
        // the next entry; ClaimPendingMilestone does that for the End milestone only.
        _pendingMilestoneAndReward = std::make_shared<FloorIsLavaMilestoneAndReward>(milestone, reward);
        screen.ShowRewardsOverlay(*reward);
        break;
    case RewardType::DiamondVault:
    // The position is stored before the state changes, because the return from the shop goes
    // through OnEnter, which reads it.
    case RewardType::FreeVault: CacheScrollerPosition(); return TryToOpenVault();
    case RewardType::Character:
        CharacterManager->SelectCharacter(reward->CurrencyId, true);
        // Only queued here; the dialog opens in the next OnLateUpdate.
        SetPendingCharacterDialog(*reward);
        break;
    default: return;
    }
    if (IsEnd(*milestone))
        screen.UpdateLastMilestone();
    else
        screen.OnRewardClaimed(*milestone, *reward);
}

void FloorIsLavaProgressionState::SetPendingCharacterDialog(const Reward& reward) {
    // The cached sprite takes precedence, and the plain one serves rewards that have none.
    Engine::Sprite* picture = reward.CachedSprite ? reward.CachedSprite->Sprite() : reward.Sprite;
    _pendingRewardDialog = Payload(std::make_shared<CharacterRewardData>(picture));
}

std::shared_ptr<GachaStateData>
FloorIsLavaProgressionState::GetGachaStateData(const std::shared_ptr<FloorIsLavaMilestone>& milestone,
                                               const std::shared_ptr<FloorIsLavaReward>& reward) {
    auto gacha = std::make_shared<GachaConfig>();
    // Without a config the gacha keeps its default look; the cards can still be dealt.
    if (const auto config = FloorIsLavaManager->FloorIsLavaConfig()) {
        gacha->Background = config->GachaBackground;
        gacha->TitleTextColor = config->GachaTitleTextColor;
        gacha->CardBackIcon = config->GachaCardBackIcon;
        gacha->CardBack = config->GachaCardBack;
    }
    // The callback holds a raw pointer to this state and is called while another state is current,
    // so this object has to outlive the gacha visit.
    gacha->OnCardsReveal = [this](const Payload& data) {
        OnLuckyCardsReveal(data);
        return true;
    };
    // The same pair type that OnLuckyCardsReveal reads from its payload; a different type here
    // would make it return without claiming.
    gacha->OnCardRevealData = std::make_shared<FloorIsLavaMilestoneAndReward>(milestone, reward);
    gacha->ExcludedRewardSkins = FloorIsLavaManager->GetProgressionRewardsCharactersSkinsIds();
    gacha->StateAfterCardsReveal = this;
    auto data = std::make_shared<GachaStateData>();
    data->Config = std::move(gacha);
    return data;
}

void FloorIsLavaProgressionState::OnLuckyCardsReveal(const Payload& data) {
    const auto claim = data.Shared<FloorIsLavaMilestoneAndReward>();
    if (!claim || !claim->Milestone || !claim->Reward) return;
    // For a reward behind a video this uses up the stored leave. A second reveal then finds none,
    // and nothing is claimed or saved for it.
    if (!Claim(*claim->Milestone, *claim->Reward)) return;
    FloorIsLavaManager->SaveUserState();
}

// Both values are read by the next OnEnter, which restores the position, skips the token bubble
// scroll and then clears the flag. Call this before the state change, while the scroller still
// shows the current view.
void FloorIsLavaProgressionState::CacheScrollerPosition() {
    FloorIsLavaManager->CachedScrollerPosition = UiController()->CurrentScrollerPosition();
    FloorIsLavaManager->ShouldScrollToLastCachedPosition = true;
}

void FloorIsLavaProgressionState::TryToOpenVault() {
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    // The shop comes back to this state once the vault has been opened, not to home.
    shop->StateAfterOpeningVault = this;
    if (_pendingMilestoneAndReward && _pendingMilestoneAndReward->Reward &&
        _pendingMilestoneAndReward->Reward->Type == RewardType::LuckyCards) {
        shop->StateAfterOpeningVault = GameStateManager->GachaState.Get();
        shop->StateDataAfterOpeningVault =
            GetGachaStateData(_pendingMilestoneAndReward->Milestone, _pendingMilestoneAndReward->Reward);
    }
    // Dropped here because OnExit keeps a pending pair when the next state is the shop, and it
    // would otherwise be presented on return.
    _pendingMilestoneAndReward.reset();
    ChangeState(GameStateManager->ShopState, shop);
}

void FloorIsLavaProgressionState::SendVideoOffer(const std::string& eventId) {
    const auto config = FloorIsLavaManager->FloorIsLavaConfig();
    FloorIsLavaBqEvents::AddBqEventVideoOffers(config ? config->Id : std::string(), eventId,
                                               static_cast<int>(_bqEventVideoSeqNum), VideoOfferState);
}

void FloorIsLavaProgressionState::HandleWatchVideoAction(const std::shared_ptr<FloorIsLavaMilestoneAndReward>& data) {
    auto video = std::make_shared<WatchVideoDialogData>();
    video->AnalyticsEntryPoint = "reward";
    video->SuccessActionData = data;
    // Stays true if the offer reports nothing but clicks. The lambda writes to this local, and it
    // is read right after the call, so only events reported during OfferVideo count.
    bool offered = true;
    FloorIsLavaStates::OfferVideo(*DialogStateManager, *VideoClipManager, video, [&](const std::string& eventId) {
        SendVideoOffer(eventId);
        if (eventId != "object-click") offered = false;
    });
    // Raised after the events are sent, so those of one offer share a number: an offer sent as 3
    // makes the next one 4. Offline or with another event reported, the number is used again.
    if (offered && AppPlugin::IsNetworkAvailable()) ++_bqEventVideoSeqNum;
}

void FloorIsLavaProgressionState::HandleCloseAction() {
    const auto config = FloorIsLavaManager->FloorIsLavaConfig();
    // Once the end time has passed, rewards still unclaimed are handed to home as its payload.
    // Before that, or when none are left, home is entered without data.
    if (config && config->EndTime < EventTime::Now()) {
        auto rewards = FloorIsLavaManager->GetAllUnclaimedRewards(true);
        if (!rewards.empty()) {
            ChangeState(Dep<BaseGameState>(_backStateAndData.first),
                        std::make_shared<Brisklane::FloorIsLavaManager::Rewards>(std::move(rewards)));
            return;
        }
    }
    ChangeState(Dep<BaseGameState>(_backStateAndData.first));
}

// Returns whether the manager accepted the claim; callers must stop on false. A reward behind a
// video is claimed with the stored leave, the others without one.
bool FloorIsLavaProgressionState::Claim(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward) {
    if (reward.RewardState != FloorIsLavaRewardState::WatchAdToClaim)
        return FloorIsLavaManager->ClaimMilestoneReward(milestone, reward);
    // Taken out before the claim is tried, so one leave serves one attempt, even one that fails.
    // With no leave stored the result is false and the manager is not asked.
    const auto leave = std::exchange(_videoLeave, std::nullopt);
    return leave && FloorIsLavaManager->ClaimMilestoneReward(*leave, milestone, reward);
}

void FloorIsLavaProgressionState::ClaimPendingMilestone() {
    // Cleared whatever follows, so a pair is presented at most once from here and one from an
    // ordinary milestone is simply forgotten.
    const auto pending = std::exchange(_pendingMilestoneAndReward, nullptr);
    // A pending pair was paid when it was recorded: it is only presented again, never paid twice.
    if (!pending || !pending->Milestone || !pending->Reward || !IsEnd(*pending->Milestone)) return;
    if (pending->Reward->Type == RewardType::Character)
        SetPendingCharacterDialog(*pending->Reward);
    else if (pending->Reward->Type == RewardType::Currency)
        UiController()->ShowRewardsOverlay(*pending->Reward);
}

void FloorIsLavaProgressionState::OnDialogFullyClosed(BaseDialogState* dialog) {
    // If another dialog is already open, the overlay is not raised along with it and the pair
    // stays pending.
    if (dialog == DialogStateManager->RewardWatchVideoDialogState.Get() && !DialogStateManager->CurrentState())
        ClaimPendingMilestone();
}

void FloorIsLavaProgressionState::OnMilestoneBecomeVisible(std::shared_ptr<FloorIsLavaMilestone> milestone) {
    // Only a second reward that waits for a video counts as an offer, and only while the event
    // runs. The event is sent each time such a milestone comes into view, so scrolling away and
    // back reports it again.
    if (!_didEventExpire && milestone && milestone->SecondReward &&
        milestone->SecondReward->RewardState == FloorIsLavaRewardState::WatchAdToClaim)
        SendVideoOffer("object-show");
}

void FloorIsLavaProgressionState::CheckVisibleVideoOffers() {
    // Milestones already in view after an immediate scroll go through the same test as those that
    // come into view later.
    for (const auto& milestone : UiController()->GetVisibleMilestones()) OnMilestoneBecomeVisible(milestone);
}

void FloorIsLavaProgressionState::OnExit(BaseGameState* nextState, const Payload& data) {
    FloorIsLavaProgressionUiController& screen = *UiController();
    screen.HideTutorialHand();
    screen.ScrollerScrollToMilestoneImmediatelyCompleted.RemoveAll(this);
    screen.MilestoneBecomeVisible.RemoveAll(this);
    BaseDynamicState::OnExit(nextState, data);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(false);
    const bool toShop = nextState == GameStateManager->ShopState.Get();
    // A pair from the End milestone survives the exit and is presented on the next entry; others
    // are dropped unless the shop is next. The milestone is read without a null check, so a pair
    // must be stored with one, as GiveReward does.
    if (!toShop && _pendingMilestoneAndReward && !IsEnd(*_pendingMilestoneAndReward->Milestone))
        _pendingMilestoneAndReward.reset();
    // Shop and gacha are detours, so the numbering carries on after them; leaving for another
    // state starts it again at 1.
    if (!toShop && nextState != GameStateManager->GachaState.Get()) _bqEventVideoSeqNum = 1;
    DialogStateManager->OnDialogFullyClosed.Remove(this, &FloorIsLavaProgressionState::OnDialogFullyClosed);
    // Saves the full total, not the count reached on the bar. Leaving at 180 of 250 stores 250,
    // and the next visit does not replay the rest.
    FloorIsLavaManager->SaveLastCachedTokensAmount(_totalTokenAmount);
    // A character dialog that has not opened yet is dropped, so it does not appear on a later
    // visit.
    _pendingRewardDialog.reset();
    FloorIsLavaManager->SaveUserState();
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("FloorIsLavaPopup"));
}

std::string FloorIsLavaProgressionState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                            Enterprise::MasterPopupResolution& resolution) {
    // Checked before the manager is asked, so a screen in transition refuses with its own reason.
    // The string names the check that refused, and resolution gives the kind of refusal.
    if (DynamicStateAnimator::InAnimation()) {
        resolution = Enterprise::MasterPopupResolution::GameCriteria;
        return "DynamicStateAnimator.InAnimation";
    }
    return FloorIsLavaStates::PopupRefusal(*FloorIsLavaManager, resolution);
}

bool FloorIsLavaProgressionState::CanOpenDeepLink(const std::string&, const std::string&) {
    // The last test lets the link through only when this is the state that the manager would open
    // first; if it would begin with another one, the link is refused here.
    return !DynamicStateAnimator::InAnimation() && FloorIsLavaManager->CanShowEntryButton() &&
           FloorIsLavaManager->EnoughRunsCompleted() && FloorIsLavaManager->GetFirstFloorIsLavaState(0) == this;
}

} // namespace Korvalen::Brisklane
