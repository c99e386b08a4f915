/*
 * Builds the event screen on entry, polls for changes in `OnUpdate` while it is open, and detaches
 * from it on exit. `PrepareAndGenerateList` is the one place that fills the list: it refreshes the
 * availability flags, has the deal and rung cells built from `_config`, and hands them to the
 * screen. Polling compares live values with the flags stored by the last build and rebuilds on a
 * difference. Claims share `_rungFlow`: entry and screen events ask for one, and `OnUpdate` starts
 * it once dialogs and automatic openings are out of the way. Listeners added in `OnEnter` must be
 * removed in `OnExit`.
 */
#include "states/events/TokenEventState.h"

#include "data/collection/CharacterData.h"
#include "data/common/CachedSprite.h"
#include "data/popups/MasterPopups.h"
#include "engine/core/Enum.h"
#include "events/RunnerReskinManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/shop/RouletteState.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

Engine::Sprite* TokenEventState::SpriteOf(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

// False without a configuration too, so callers may ask before one has arrived.
bool TokenEventState::IsInteractive() const {
    return _config && _config->IsInteractiveEvent();
}

bool TokenEventState::IsVideoReady() {
    return VideoClipManager->VideoClipAvailable();
}

bool TokenEventState::IsPremiumRouletteActive() {
    return PremiumRouletteEventManager->IsActive();
}

void TokenEventState::OnEnter(BaseGameState* previousState, const Payload& data) {
    OverridenName = TokenEventManager->AreInteractableObstaclesActive() ? "ReskinnableWorldTokenEventState" : "";
    BaseDynamicState::OnEnter(previousState, data);
    // With no configuration from the manager, the one from an earlier visit stays in use; on a
    // first visit `_config` is then null, which the later steps check for.
    if (const auto config = TokenEventManager->Configuration()) _config = config;
    GameStateManager->HomeState->DisableGrayOutParameter();

    // Home is the default way back. Only a player who came from character selection returns there,
    // with fresh selection data instead of the payload received here.
    _backStateAndData = {GameStateManager->HomeState.Get(), Payload()};
    if (previousState == GameStateManager->CharacterSelectionState.Get())
        _backStateAndData = {previousState, std::make_shared<CharacterSelectionData>()};

    // The state object is reused between visits, so whatever the last one left behind is cleared
    // before the list is built. That includes a claim which `OnExit` left at `Climbing`: it ends
    // here.
    _queuedDeal.reset();
    _checkAndOpenQueuedDialogs = _checkPremiumRouletteAvailabilityOnUpdate = _playGameAfterClaim = false;
    _rungFlow = RungFlow::Idle;
    PlayWateringAnimation = WateringAnimationIsPlaying = false;
    const bool backFromVideoWheel = previousState == GameStateManager->RouletteState.Get();
    // The exchange must stay on the left of `&&`: it clears the flag even when the player comes
    // from another screen, so the animation cannot start on a later, unrelated visit.
    if (std::exchange(_wateringAfterRoulette, false) && backFromVideoWheel) PlayWateringAnimation = true;
    // Both flags hold back repeated "object-show" reports; clearing them lets this visit report
    // again.
    _blockVideoEvents = _blockAdBoxVideoEvents = false;
    ActiveFixedVaultClaim.reset();
    TokenEventManager->SetIntroEnabled(false);

    TokenEventUiController& screen = *UiController();
    screen.Init();
    // `PlayWateringAnimation` is read while the list is generated, so it must be set before this
    // call and is cleared right after, or later rebuilds would play the animation again.
    PrepareAndGenerateList(false, false, false);
    PlayWateringAnimation = false;
    const bool inTutorial = TokenEventManager->IsProgressionEventAndStillInTutorial();
    screen.SetTouchBlockerActive(IsInteractive() && inTutorial);
    screen.UpdateCurrencyBar(*CurrencyManager->CurrencyState());
    screen.SetCurrencyBarDynamitePlusButton();
    screen.SetIsMaxRungReached(TokenEventManager->MaxRungReached());

    // Entered with true by a screen whose price in tokens the player could not pay: once the screen is in, the list
    // moves on to the row that tells how to get more, as a tap on a prize here does. Its first row, where the list
    // already stands, would show him nothing.
    _scrollToBottomOnEnter = data.TryAs<bool>().value_or(false);
    // Builds the list a second time if the offset has changed since the last one stored, which
    // outlives a visit. The first build above used the old value.
    RecalculateTopOffset(SaferAreaSystem::GetTopOffset());
    // Removing first keeps a single subscription even if one is still in place; two would handle
    // each offset change twice.
    SaferAreaSystem::TotalArea().TopOffsetChanged.Remove(this, &TokenEventState::RecalculateTopOffset);
    SaferAreaSystem::TotalArea().TopOffsetChanged.Add(this, &TokenEventState::RecalculateTopOffset);

    GameAudioEventManager->SetMusicState(MusicState::Home);
    // `OnExit` lifts both mutes under the same test, so the two conditions must change together or
    // the voices stay muted after the screen is left.
    if (_config && _config->Type != ProgressionTokenEventType::SummerSports) {
        GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(true);
        GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    }

    screen.ScrollToProgressionRowFinished.Add(this, &TokenEventState::OnScrollToProgressionRowFinished);
    screen.RewardReadyToClaim.Add(this, &TokenEventState::OnRewardReadyToClaim);
    DialogStateManager->OnDialogFullyClosed.Add(this, &TokenEventState::OnDialogFullyClosed);

    // An interactive event continues in one of three ways: the tutorial scrolls along the ladder,
    // a player short of tokens may be pointed to Go, and one who has enough gets the claim once
    // the screen settles.
    if (!IsInteractive()) return;
    if (inTutorial) {
        screen.TryHideReskinnableWorldEventAdButton();
        // Taken up by the next `OnUpdate`, which resets the scroll position and starts the scroll
        // to the progression row.
        ResetScrollPositionToBottom = true;
    } else if (!TokenEventManager->EnoughTokensToClimb()) {
        if (TokenEventManager->ShowGoButtonTutorialHand()) screen.TryShowTutorialHandOnTheGoButton();
    } else {
        ClaimWhenSettled();
    }
}

void TokenEventState::OnEnterAfterAnimation() {
    BaseDynamicState::OnEnterAfterAnimation();
    // The exchange makes this a one-time move: the request is used up before the list scrolls.
    if (std::exchange(_scrollToBottomOnEnter, false)) NotEnoughTokens();
}

// `claimRunning` is the caller's word and is not looked up here: passing false rebuilds even
// during a claim. A safe area change during the tutorial is ignored, which leaves the tutorial's
// list in place.
void TokenEventState::PrepareAndGenerateList(bool keepScroll, bool claimRunning, bool safeAreaCallback) {
    if (claimRunning || (safeAreaCallback && TokenEventManager->IsProgressionEventAndStillInTutorial())) return;
    if (!_config) return;
    TokenEventManager->ReportRungReady();
    TokenEventUiController& screen = *UiController();
    // Read before the list is replaced, and given back by `ReloadListData` at the end.
    const float position = keepScroll ? screen.ScrollPosition() : 0;

    if (!_config->IsProgressionEvent) screen.SetHeaderGradientColor(_config->HeaderColor);
    screen.SetCurrencyBarIcon(SpriteOf(_config->TokenIconCreative));
    screen.SetBackground(SpriteOf(_config->BackgroundCreative), _config->Type);
    screen.SetGoButton(*_config);

    // Must be set before `BuildDealCells`, which adds nothing when it is false. `OnUpdate`
    // compares it with the live state; as a rebuild during a claim returns before this line, the
    // end of the event is tried again each frame until the claim is over.
    OffersDeals = TokenEventManager->Enabled();
    screen.ShowEventOver(!OffersDeals);
    const std::shared_ptr<TokenDeal> videoDeal = TokenEventManager->VideoDeal();
    // Stored before the deals are walked, since `BuildDealCells` reads it to decide whether to
    // report a video.
    _videoAvailable = IsVideoReady();
    // Polling is switched on again only if the walk below meets a video deal, so a list without
    // one, or an event that is over, is not rebuilt for videos.
    _checkVideoAvailabilityOnUpdate = false;
    std::vector<std::shared_ptr<TokenEventDealCellData>> top, bottom;
    BuildDealCells(top, bottom);
    const bool lootHater = TokenEventManager->UserIsLootHater();

    // A progression event without rungs falls through to the normal list, with its deals all in
    // `bottom`.
    if (_config->IsProgressionEvent && !_config->Rungs.empty()) {
        auto rungs = BuildRungCells();
        // Set before the ad box report, which stays silent while the animation plays and is then
        // sent from `OnWateringComplete`.
        WateringAnimationIsPlaying = PlayWateringAnimation;
        TrySendAdBoxObjectShow();
        const auto current = TokenEventManager->CurrentRung();
        screen.GenerateProgressionList(
            _config, std::move(rungs), bottom, videoDeal, lootHater, TokenEventManager->CurrentRungIndex(),
            current->PriceAmount, _lastTopOffset, TokenEventManager->TokenBalance(), PlayWateringAnimation,
            TokenEventManager->MaxRungReached(), TokenEventManager->UseFallbackReward(),
            TokenEventManager->IsProgressionEventAndStillInTutorial(), Character3DManager.Get(),
            SharedEventsManager.Get(), IsInteractive(), [this] { OnWateringComplete(); }, _videoAvailable,
            safeAreaCallback);
    } else {
        screen.GenerateNormalList(_config, top, bottom, OffersDeals ? videoDeal : nullptr, _lastTopOffset, lootHater,
                                  _videoAvailable);
    }
    if (keepScroll) screen.ReloadListData(position);
}

// Sorts the deals into two groups, keeping their configured order. In an ordinary event a deal
// that pays tokens goes to `bottom` and one that pays a character to `top`; in a progression event
// both go to `bottom`.
void TokenEventState::BuildDealCells(std::vector<std::shared_ptr<TokenEventDealCellData>>& top,
                                     std::vector<std::shared_ptr<TokenEventDealCellData>>& bottom) {
    const CurrencyState& balances = *CurrencyManager->CurrencyState();
    if (!OffersDeals) return;
    for (const auto& deal : _config->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{})) {
        const Reward& reward = *deal->Reward;
        if (reward.Type == RewardType::PremiumRoulette) {
            // A roulette deal is skipped while the roulette is disabled. Once one has been listed,
            // the watch stays on until `OnEnter` clears it, so the deal can drop out and come back
            // during a visit.
            if (!PremiumRouletteEventManager->IsEnabled()) continue;
            _checkPremiumRouletteAvailabilityOnUpdate = _premiumRouletteEnabled = true;
        }
        // A video deal gets no cell, as the screen receives it separately. The report is marked as
        // sent only when a video is available, so an unavailable one leaves it open for later; two
        // video deals in one event still send one report.
        if (deal->Type == TokenDealType::Video) {
            _checkVideoAvailabilityOnUpdate = true;
            if (_videoAvailable && !std::exchange(_blockVideoEvents, true)) {
                if (_config->IsProgressionEvent)
                    TokenEventManager->AddWatchVideoEventProgressionEvent("object-show", IsPremiumRouletteActive(),
                                                                          false);
                else
                    TokenEventManager->AddWatchVideoEvent("object-show", IsPremiumRouletteActive(),
                                                          "token-event-button");
            }
            continue;
        }
        auto cell = std::make_shared<TokenEventDealCellData>();
        cell->Deal = deal;
        // A free deal has no price to reach, so it is always marked when it asks to be.
        if (deal->ExclamationMark) {
            // Reaching the price is enough: at a price of 50, a balance of 50 is marked and 49 is
            // not.
            cell->ExclamationMarkActive =
                deal->Type == TokenDealType::Free ||
                (deal->PriceCurrency != CurrencyType::None &&
                 balances.GetBalance(BrskCurrencyManager::GetCurrencyId(deal->PriceCurrency)) >= deal->PriceAmount);
        }
        const bool claimedFree = (deal->Type == TokenDealType::Free || deal->PriceCurrency == CurrencyType::None) &&
                                 TokenEventManager->FreeDealClaimed(*deal);
        // Runs after the exclamation mark is worked out, because a deal already claimed or a
        // character already owned must lose it.
        if (claimedFree ||
            (reward.Type == RewardType::Character && CharacterManager->IsCharacterUnlocked(reward.CurrencyId))) {
            cell->CheckmarkActive = true;
            cell->ExclamationMarkActive = false;
        }
        const bool tokenReward =
            reward.Type == RewardType::Currency && reward.CurrencyId == BrskCurrencyManager::TokenCurrencyId;
        (_config->IsProgressionEvent || tokenReward ? bottom : top).push_back(std::move(cell));
    }
}

std::vector<std::shared_ptr<TokenEventRungCellData>> TokenEventState::BuildRungCells() {
    std::vector<std::shared_ptr<TokenEventRungCellData>> cells;
    const int current = TokenEventManager->CurrentRungIndex();
    for (const auto& rung : _config->Rungs) {
        const bool fallback = TokenEventManager->UseFallbackReward(*rung);
        // Type, currency and amount all come from the same reward, so the cell never mixes the
        // two. A rung for which the manager chooses the fallback must have `FallbackReward` set,
        // since it is dereferenced here; its cell carries no icon.
        const Reward& shown = fallback ? *rung->FallbackReward : *rung->Reward;
        auto cell = std::make_shared<TokenEventRungCellData>();
        cell->RungSprite = fallback ? nullptr : rung->Icon;
        cell->CurrencyType = shown.CurrencyType();
        cell->RewardType = shown.Type;
        cell->RewardAmount = shown.Amount;
        // With the current index at 2, rungs 0 and 1 are completed, rung 2 is in progress and rung
        // 3 is not completed.
        cell->CellStatus = rung->Index < current    ? RungCellStatus::Completed
                           : rung->Index == current ? RungCellStatus::InProgress
                                                    : RungCellStatus::NotCompleted;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Reports the ad box once, and only when nothing covers or replaces it: a video is ready, tokens
// are short, and no animation, claim or tutorial is under way. The flag is reopened on entry and
// when video availability changes.
void TokenEventState::TrySendAdBoxObjectShow() {
    if (WateringAnimationIsPlaying || ClaimRunning() || TokenEventManager->IsProgressionEventAndStillInTutorial() ||
        !_videoAvailable || TokenEventManager->EnoughTokensToClimb() || _blockAdBoxVideoEvents)
        return;
    _blockAdBoxVideoEvents = true;
    TokenEventManager->AddWatchVideoEventProgressionEvent("object-show", IsPremiumRouletteActive(), true);
}

void TokenEventState::OnWateringComplete() {
    // Cleared first, as the report below checks it; it also lets `OnUpdate` carry out a postponed
    // rebuild.
    WateringAnimationIsPlaying = false;
    TrySendAdBoxObjectShow();
}

void TokenEventState::RecalculateTopOffset(float offset) {
    // Differences up to 0.001 count as no change, so float noise such as 88 against 88.0005 does
    // not rebuild the list.
    if (std::abs(offset - _lastTopOffset) <= 0.001f) return;
    // Stored before the rebuild, which may be refused during a claim or the tutorial; the next one
    // that goes through then uses the new offset.
    _lastTopOffset = offset;
    const bool keep =
        !_config || !_config->IsProgressionEvent || TokenEventManager->ProgressionTokenEventTutorialDone();
    PrepareAndGenerateList(keep, ClaimRunning(), true);
}

void TokenEventState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    TokenEventUiController& screen = *UiController();
    screen.UpdateCurrencyBar(*CurrencyManager->CurrencyState());
    if (std::exchange(_checkAndOpenQueuedDialogs, false))
        DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);

    // Taken once for both checks below. Starting a game sets the flow to `Idle`, which drops a
    // waiting claim, so the second check does not start one in the same frame.
    const bool settled = !ClaimRunning() && !DialogStateManager->CurrentState() && GameStateManager->CanAutoOpen();
    if (_playGameAfterClaim && settled) {
        _playGameAfterClaim = false;
        _rungFlow = RungFlow::Idle;
        PlayGame();
    }
    // A claim that waits for the screen to settle is dropped once the event is over, which refuses it.
    if (_rungFlow == RungFlow::ClaimWhenSettled && settled) {
        // Leaves the waiting step before the attempt. If `ClimbRung` refuses while the event runs,
        // the wait is set up again and a later frame retries.
        _rungFlow = RungFlow::Idle;
        if (!ClimbRung(false) && TokenEventManager->Enabled()) ClaimWhenSettled();
    }

    if (std::exchange(ResetScrollPositionToBottom, false)) {
        screen.ResetScrollPositionToBottom();
        screen.TryStartScrollToProgressionRow();
    }

    const bool progression = _config && _config->IsProgressionEvent;
    // Acts on a change only, in either direction. Flipping the stored value stops the next frame
    // from reacting again, and clearing the report flags lets a video that has come back be
    // reported anew.
    if (_checkVideoAvailabilityOnUpdate && IsVideoReady() != _videoAvailable) {
        _videoAvailable = !_videoAvailable;
        _blockVideoEvents = _blockAdBoxVideoEvents = false;
        if (!progression) {
            PrepareAndGenerateList(true, false, false);
        } else if (!TokenEventManager->IsProgressionEventAndStillInTutorial() && !PostponeListGenerate) {
            // A rebuild would replace the ladder in mid-animation, so it is put off. One pending
            // rebuild covers several changes, because it reads the availability afresh when it
            // runs.
            if (WateringAnimationIsPlaying || ClaimRunning())
                PostponeListGenerate = true;
            else
                PrepareAndGenerateList(true, false, false);
        }
    }
    if (_checkPremiumRouletteAvailabilityOnUpdate &&
        PremiumRouletteEventManager->IsEnabled() != _premiumRouletteEnabled) {
        _premiumRouletteEnabled = !_premiumRouletteEnabled;
        PrepareAndGenerateList(true, ClaimRunning(), false);
    }
    // A screen left open across the end shows it: its countdown says so, and its list drops the deals.
    if (OffersDeals && !TokenEventManager->Enabled()) PrepareAndGenerateList(true, ClaimRunning(), false);
    // Carries out the rebuild put off above, once both the claim and the animation have ended.
    if (PostponeListGenerate && TokenEventManager->Enabled() && progression && !ClaimRunning() &&
        !WateringAnimationIsPlaying) {
        PostponeListGenerate = false;
        PrepareAndGenerateList(true, false, false);
    }
}

// Last link of the entry scroll: `OnUpdate` starts it, and the tutorial is triggered when the row
// has been reached.
void TokenEventState::OnScrollToProgressionRowFinished() {
    UiController()->TryTriggerReskinnableWorldEventTutorial();
}

// Serves only the unfinished tutorial; after it, `OnEnter` asks for the claim itself. The claim is
// tried at once and waits for a settled screen if refused.
void TokenEventState::OnRewardReadyToClaim() {
    if (!IsInteractive() || TokenEventManager->ProgressionTokenEventTutorialDone()) return;
    if (!ClimbRung(false)) ClaimWhenSettled();
}

void TokenEventState::OnExit(BaseGameState* nextState, const Payload& data) {
    TokenEventUiController& screen = *UiController();
    screen.DeInit();
    screen.ScrollToProgressionRowFinished.RemoveAll(this);
    screen.RewardReadyToClaim.RemoveAll(this);
    DialogStateManager->OnDialogFullyClosed.RemoveAll(this);
    SaferAreaSystem::TotalArea().TopOffsetChanged.Remove(this, &TokenEventState::RecalculateTopOffset);
    if (_config && _config->Type != ProgressionTokenEventType::SummerSports) {
        GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(false);
        GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(false);
    }
    RunnerReskinManager->UpdateReskinsAvailability();
    _playGameAfterClaim = false;
    ActiveFixedVaultClaim.reset();
    // What waits for the screen is dropped; a claim that runs ends as its climb calls back, or as the screen is
    // entered again.
    if (_rungFlow == RungFlow::ClaimWhenSettled) _rungFlow = RungFlow::Idle;
    // Must follow the line above, or a claim that merely waits would turn into a running one. The
    // fixed vault steps also fall back to `Climbing`, as the preview claim they depend on has just
    // been released.
    if (_rungFlow != RungFlow::Idle) _rungFlow = RungFlow::Climbing;
    BaseDynamicState::OnExit(nextState, data);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("TokenEventPopup"));
}

void TokenEventState::OnExitAfterAnimation() {
    BaseDynamicState::OnExitAfterAnimation();
    // Left until the exit animation is over, since the header may still be on show while the
    // screen moves out.
    if (_config && _config->HeaderTitleBackgroundCreative) _config->HeaderTitleBackgroundCreative->TryUnload();
}

bool TokenEventState::CanExit() {
    if (!_config || !_config->IsProgressionEvent) return true;
    // The tutorial keeps nothing until its rung is claimed, and starts again at the next visit: a player may leave it,
    // as the shop's button already lets them. A claim under way must end first.
    return !ClaimRunning();
}

// Uses the pair chosen by `OnEnter`, so it is valid only after the screen has been entered.
void TokenEventState::Exit() {
    ChangeState(Dep<BaseGameState>(_backStateAndData.first), _backStateAndData.second);
}

std::string TokenEventState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                Enterprise::MasterPopupResolution& resolution) {
    // Set up front so that every refusal below carries it. The first failing check gives the
    // reason, and an empty string means the popup may open.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    if (!TutorialManager->CanShowTokenIntro()) return "TokenIntro not allowed by the Tutorial Manager";
    if (!TokenEventManager->Enabled()) return "TokenEvent is not enabled!";
    if (!TokenEventManager->IntroEnabled()) return "IntroEnabled is false!";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

// Asks the same as the popup check except for `IntroEnabled`, so a link still opens the screen
// after `OnEnter` has turned the intro off.
bool TokenEventState::CanOpenDeepLink(const std::string&, const std::string&) {
    return !DynamicStateAnimator::InAnimation() && TutorialManager->CanShowTokenIntro() && TokenEventManager->Enabled();
}

} // namespace Korvalen::Brisklane
