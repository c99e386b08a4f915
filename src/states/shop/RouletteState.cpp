/*
 * Runs the roulette wheel from entry to the offer of another spin. Init draws the slices and
 * settles the prize before the wheel turns, StartSpin only plays the turn, and WheelSpinEnd pays
 * what was drawn. A spin that is paid for is kept as owed in the preferences until its prize is
 * given. The flags _spinStarted, _wasUserReward and _noWholeSlice decide what each input may do,
 * while _visit holds how the wheel was entered, which view it shows and where it returns.
 */
#include "states/shop/RouletteState.h"

#include "backend/url/UrlManager.h"
#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/events/DiggingEventConfig.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/time/Time.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/StaticRandom.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteBqEvents.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "meta/shop/roulette/VideoRewardManager.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/shop/OwedPick.h"
#include "ui/roulette/RouletteProgressionProgressBarController.h"

namespace Korvalen::Brisklane {

namespace {

// The string is the key in the player's saved preferences: under another key, spins already owed
// would no longer be found.
const OwedPick OwedSpin("RouletteState.SpinOwed");

/// None in an event's last second.
std::optional<TimeSpan> TimeLeftOf(const RouletteEventManager& event) {
    const TimeSpan timeLeft = event.EventTimeLeft();
    return timeLeft < TimeSpan::FromSeconds(1) ? std::nullopt : std::optional(timeLeft);
}

} // namespace

bool RouletteState::SpinOwed() {
    return OwedSpin.IsOwed();
}

// The owed flag is saved, but the wait lives in memory, so a spin can be owed and still not be
// due.
bool RouletteState::SpinDue() const {
    return SpinOwed() && !_awaitedRoom.Waits(*CurrencyManager);
}

// A flag and not a count: owing twice still leaves one spin, and setting the value it already has
// writes nothing.
void RouletteState::OweSpin(bool owed) {
    OwedSpin.Set(owed);
}

BaseGameState* RouletteState::OnPreEnter(BaseGameState* previousState, const Payload& data) {
    // Entered in the frame of what pays for the spin: a video's answer, or home's free spin. A token deal pays as its
    // wheel spins, and a wheel come back to after its spin has no spin left.
    const auto given = data.Shared<RouletteStateData>();
    // A wheel already spun is announced in either of two forms, a plain true or state data that
    // asks for the offer of another video.
    const bool spun = data.TryAs<bool>() == true || (given && given->UiState == RouletteUiState::WatchAnother);
    // A wheel that opens on its intro is left out, since its StartFirstDraw owes the spin itself
    // once it knows of a free one.
    if (!OpensOnIntro() && !spun && !(given && given->DealData)) OweSpin(true);
    return BaseUiState::OnPreEnter(previousState, data);
}

void RouletteState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    Tokens().OnEnter();
    _isWatchAnotherButtonAvailable = false;
    _pendingRewardSection = nullptr;
    _paidSection = nullptr;

    const auto given = data.Shared<RouletteStateData>();
    // A copy, so that later changes to the view and the return state do not reach the caller's
    // data.
    _visit = given ? *given : RouletteStateData();
    if (!given) _visit.AnalyticsEntryPoint = YardManager->AnalyticsCurrentRunMode();
    if (!_visit.ReturnToState) _visit.ReturnToState = previousState;
    // Worked out before the first draw, because Init overwrites UiState through InitUiSkin.
    const bool hasSpunAlready = _visit.UiState == RouletteUiState::WatchAnother || data.TryAs<bool>() == true;

    TutorialHandHelper::SetDisabledHand(true);
    MuteVoices(true);
    UiController()->WheelSpinEnd = [this] { WheelSpinEnd(); };
    ListenToProgressionBar();
    StartFirstDraw(_visit.ResetRouletteProgression);
    if (!hasSpunAlready) return;

    // The wheel that is shown has not been paid for.
    _spinStarted = true;
    // Init resets both flags, so they are set after the first draw. Together they block StartSpin
    // and GiveReward, and let Back close the wheel.
    _wasUserReward = true;
    // The offer number does not rise here. With a reset due, the bar was drawn still full, and the
    // UI stays hidden while it empties.
    if (!_visit.ResetRouletteProgression) return ShowWatchAnotherUi(false);
    UiController()->HideUi();
    UiController()->ProgressBar->PlayResetTimeline();
}

void RouletteState::OnPreExit(BaseGameState* nextState, const Payload& data) {
    Deinit();
    BaseUiState::OnPreExit(nextState, data);
}

void RouletteState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    _visit.ReturnToState = nullptr;
    TutorialHandHelper::SetDisabledHand(false);
    MuteVoices(false);
}

// Called in pairs, muting on entry and unmuting on exit; an exit without the second call would
// leave the voices silent elsewhere.
void RouletteState::MuteVoices(bool mute) {
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(mute);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(mute);
}

void RouletteState::OnUpdate() {
    BaseUiState::OnUpdate();
    // Everything below draws through the controller.
    if (!UiController()) return;
    if (DealOver()) {
        // The message is shown once for each draw, as Init clears the flag. Returning here keeps
        // the timers from changing the view afterwards.
        if (!std::exchange(_dealOverShown, true))
            UiController()->ShowEventOver(_isCurrentRoulettePremium, _isCurrentRouletteDoubled);
        return;
    }
    UpdatePremiumTimer();
    UpdateDoublerTimer();
    // Network and videos come and go while the offer is on screen, so it is checked again at
    // intervals rather than in every frame.
    if (_visit.UiState != RouletteUiState::WatchAnother) return;
    _checkWatchAnotherButtonAvailabilityTime += Engine::Time::Delta();
    if (_checkWatchAnotherButtonAvailabilityTime >= CheckWatchAnotherButtonAvailabilityInterval)
        UpdateWatchAnotherButtonAvailability();
}

void RouletteState::OnAction(GameAction action, const Payload&) {
    switch (action) {
    case GameAction::BackButton:
        // Back leaves an intro, a wheel that has paid or one that cannot pay. On a wheel ready to
        // spin it falls through and spins in a random direction, and while the wheel turns it does
        // nothing, since StartSpin returns at once.
        if (_wasUserReward || _isIntro || _noWholeSlice) return CloseState();
        [[fallthrough]];
    case GameAction::Ok: return StartSpin(StaticRandom::NextBool());
    case GameAction::Left:
    case GameAction::LeftArrowKey: return StartSpin(false);
    case GameAction::Right:
    case GameAction::RightArrowKey: return StartSpin(true);
    case GameAction::Close: return CloseState();
    case GameAction::WatchVideo: return TriggerWatchVideo();
    // The answer of the video dialog. OnPreEnter does not run again for a wheel that stays open,
    // so the spin is owed here, ahead of the new draw.
    case GameAction::VideoReward: OweSpin(true); return Init(false, false);
    case GameAction::Info: return OpenInfoDialog();
    default: break;
    }
    // Actions not handled above may belong to the event's tokens, which can name another screen to
    // go to; the rest are rejected.
    if (const std::optional<GameAction> screen = Tokens().LeaveFor(action)) {
        DialogStateManager->CloseCurrentDialogIfPresent();
        ChangeState(GameStateManager->JoinedScreen(*screen));
        return;
    }
    RejectAction(action);
}

// Made on first use and then kept, so that callers share the same object.
WheelTokens& RouletteState::Tokens() {
    if (!_tokens) _tokens = EventTokens->ForWheel();
    return *_tokens;
}

void RouletteState::CloseState() {
    ChangeState(_visit.ReturnToState);
}

// A visit can ask for the premium wheel with no premium event enabled. The answer can change while
// the wheel is open, unlike _isCurrentRoulettePremium, which is fixed at the draw.
bool RouletteState::IsPremium() const {
    return _visit.PremiumOnDemand || PremiumRouletteEventManager->IsEnabled();
}

// Holds only before the spin: once the wheel has started, an event that ends no longer interrupts
// it.
bool RouletteState::DealOver() {
    return _visit.DealData && !_spinStarted && !EventTokens->Enabled();
}

bool RouletteState::IsDoubler() const {
    return DoublerRouletteEventManager->IsActive();
}

// Draws a new wheel and resets the flags of the last one. An intro is for show: it counts as
// already started, so StartSpin ignores it, while Init(false, false) gives a wheel ready to turn.
void RouletteState::Init(bool intro, bool showPreviousRouletteProgressionState) {
    _wasUserReward = false;
    _dealOverShown = false;
    _spinStarted = intro;
    _isIntro = intro;
    // Both kinds are fixed here, so that the prize is checked, spun and paid as it was drawn even
    // if an event ends meanwhile.
    _isCurrentRoulettePremium = IsPremium();
    _isCurrentRouletteDoubled = IsDoubler();

    RandomVideoRewardResult result =
        VideoRewardManager->SelectRandomRewards(NumOfRewards, true, _isCurrentRoulettePremium);
    // May change the selected index and reward, so it comes before both are copied. It reads the
    // doubled flag set above.
    StopOnAWholeSlice(result);
    RouletteDraw draw{.Rewards = result.RandomRewards, .RewardIndex = result.SelectedIndex, .TokenLine = TokenLine()};
    _selectedReward = result.SelectedReward;
    _randomCharacterReward = nullptr;
    if (_isCurrentRoulettePremium) {
        _randomCharacterReward = intro ? PremiumRouletteEventManager->GetIntroEventCharacter()
                                       : PremiumRouletteEventManager->GetRandomEventUnlockableCharacter();
        draw.PremiumRouletteCharacters = PremiumRouletteEventManager->GetPreviewCharacterSprites();
    }
    // The premium event may have no character to give; the wheel then has the ordinary jackpot.
    if (_randomCharacterReward) draw.JackpotCharacter = SpriteOf(_randomCharacterReward->CharacterCreative);
    // Can replace _selectedReward, so it follows the assignments above. A forced reward is never
    // swapped for a jackpot.
    draw.IsJackpotSelected = !result.ForcedReward && CheckJackpot();

    UiController()->SetData(draw);
    InitProgressionBar(showPreviousRouletteProgressionState);
    InitUiSkin(intro, _isCurrentRoulettePremium, _isCurrentRouletteDoubled);
    // A wheel that no balance has room for is not spun: it can be left, and stays owed.
    if (_noWholeSlice) UiController()->CloseButton->SetActive(true);
    UpdatePremiumTimer();
    UpdateDoublerTimer();
}

// Tests the slice with what it would really pay: on a doubled wheel, a slice of 50 with 3 tokens
// counts as 100 and 6.
bool RouletteState::SliceLandsWhole(const VideoReward& slice) {
    const int times = _isCurrentRouletteDoubled ? 2 : 1;
    // The list below holds views of the names, so the strings they point to must live until
    // PaysWhole returns.
    const std::string currency = slice.CurrencyType == CurrencyType::None
                                     ? std::string()
                                     : BrskCurrencyManager::GetCurrencyId(slice.CurrencyType);
    std::vector<std::pair<std::string_view, int>> prizes{
        {BrskCurrencyManager::TokenCurrencyId, slice.TokenAmount * times}};
    if (!currency.empty()) prizes.emplace_back(currency, slice.Value * times);
    // The bar's section is paid with the slice, so the two share the balance's room.
    const auto section = RouletteProgressionManager->Enabled()
                             ? RouletteProgressionManager->NextSectionCurrency(_isCurrentRouletteDoubled)
                             : std::nullopt;
    if (section) prizes.emplace_back(section->first, section->second);
    return PrizeRoom::PaysWhole(*CurrencyManager, prizes);
}

void RouletteState::StopOnAWholeSlice(RandomVideoRewardResult& result) {
    _noWholeSlice = false;
    // Each draw judges the balances afresh, so a wait left by an earlier wheel ends here.
    _awaitedRoom.Clear();
    if (!result.SelectedReward || SliceLandsWhole(*result.SelectedReward)) return;
    // Takes the first slice in wheel order that fits. If slice 4 was drawn and slices 0 and 1 do
    // not fit either but 2 does, the wheel stops on 2.
    for (int index = 0; index < std::ssize(result.RandomRewards); ++index) {
        if (!SliceLandsWhole(*result.RandomRewards[index])) continue;
        result.SelectedIndex = index;
        result.SelectedReward = result.RandomRewards[index];
        return;
    }
    // No slice drawn could land whole: the wheel is not spun, and stays owed for when the balance has room. Home
    // leaves it until then, so that the player who goes back can spend.
    _noWholeSlice = true;
    _awaitedRoom.Await(*CurrencyManager);
}

// The digging event comes before the event tokens when both are enabled, as it does when the
// tokens are paid.
std::optional<RouletteTokenLine> RouletteState::TokenLine() const {
    if (DiggingEventManager->Enabled()) {
        const auto event = DiggingEventManager->DiggingEventConfig();
        return RouletteTokenLine{event->TokenCreative, event->RouletteDoubleRewardTileColor};
    }
    if (!EventTokens->Enabled()) return std::nullopt;
    return RouletteTokenLine{SpriteOf(EventTokens->TokenIcon()), EventTokens->WheelTileColor()};
}

Engine::Sprite* RouletteState::SpriteOf(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

void RouletteState::InitUiSkin(bool intro, bool premium, bool doubler) {
    // Replaces the view that the visit came with, and OnUpdate reads it to know whether another
    // video is on offer.
    _visit.UiState = intro ? RouletteUiState::Intro : RouletteUiState::SpinIt;
    UiController()->ShowUi(_visit.UiState, premium, doubler);
}

// Rolls for the jackpot and, on a win, makes it the selected reward. The premium character stands
// in for the ordinary jackpot when there is one.
bool RouletteState::CheckJackpot() {
    std::shared_ptr<VideoReward> jackpot = _randomCharacterReward;
    if (!jackpot) {
        jackpot = DiggingEventManager->Enabled() ? VideoRewardManager->DiggingJackpotVideoReward()
                                                 : VideoRewardManager->JackpotVideoReward;
    }
    const float probability = VideoRewardManager->DbgForceJackpot ? MaxProbability : Need(jackpot).Probability;
    // The roll wins when it does not exceed the probability: at a quarter of MaxProbability, about
    // one draw in four. The forced case equals the top of the range, so it passes, and zero is
    // refused before any roll.
    if (probability <= 0 || StaticRandom::NextFloat(0, MaxProbability) > probability) return false;

    // The character takes over the ordinary jackpot's tokens. This comes before the check below,
    // which counts them against the balance.
    if (_randomCharacterReward) jackpot->TokenAmount = Need(VideoRewardManager->JackpotVideoReward).TokenAmount;
    // A jackpot that the cap would cut is not won: the wheel stops on the slice that it drew, which lands whole.
    if (!SliceLandsWhole(*jackpot)) return false;
    // Keeps the same object as _randomCharacterReward, since GiveReward and DescribeReward
    // recognise a character prize by comparing the pointers.
    _selectedReward = jackpot;
    return true;
}

void RouletteState::StartSpin(bool rotateRight) {
    if (_spinStarted) return;
    if (_noWholeSlice) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    // Set before the payment, so that a second press cannot pay for the same wheel again.
    _spinStarted = true;
    // A spin that the event's tokens pay for is not given once the event is over: the wheel goes back unspun. Once
    // paid, it is owed until its prize is, as a video's spin is, so that a game closed while the wheel turns offers
    // the wheel at home rather than keeping the tokens for nothing.
    if (const auto deal = _visit.DealData) {
        if (!EventTokens->PaySpin(*deal)) return CloseState();
        OweSpin(true);
    }
    // The wheel pays as it was drawn, should the doubling event end while it turns.
    UiController()->SpinWheel(rotateRight, _isCurrentRouletteDoubled);
}

// Passes the event kinds as they stand at the moment of the call, not as the wheel was drawn.
template <class Sender>
void RouletteState::Report(Sender send) const {
    send(*SharedEventsManager, IsDoubler(), IsPremium(), _visit.AnalyticsEntryPoint, EventTokens->AnalyticsId());
}

void RouletteState::WheelSpinEnd() {
    Report(RouletteBqEvents::AddWatchVideoSpinEvent);
    GiveReward();
}

// The offer number rises when a spin has just led to a new offer, and stays when a wheel is
// entered again on an offer.
void RouletteState::ShowWatchAnotherUi(bool increaseVideoOfferSeqNum) {
    if (increaseVideoOfferSeqNum) ++RewardWatchVideoDialogState::VideoOfferSeqNum();
    _visit.UiState = RouletteUiState::WatchAnother;
    UiController()->ShowUi(_visit.UiState, IsPremium(), IsDoubler());
    UpdateWatchAnotherButtonAvailability();
}

// Matters for a premium wheel alone; any other passes without a look at the characters.
bool RouletteState::IsAnyCharacterUnlockableOnPremium() const {
    return !_isCurrentRoulettePremium || PremiumRouletteEventManager->IsAnyCharacterUnlockable();
}

// Another video is offered only if its spin could be honoured: the bar's next section must land
// whole too. IsDoubler is asked afresh, since the next wheel will be drawn under the event as it
// is then.
bool RouletteState::CanWatchAnother() const {
    return AppPlugin::IsNetworkAvailable() && VideoClipManager->CanShowDeliveryPackageAndVideoForRandomReward() &&
           !_visit.CloseOnReward && IsAnyCharacterUnlockableOnPremium() &&
           (!RouletteProgressionManager->Enabled() || RouletteProgressionManager->NextSectionLandsWhole(IsDoubler()));
}

void RouletteState::UpdateWatchAnotherButtonAvailability() {
    const bool isAvailable = CanWatchAnother();
    UiController()->EnableWatchAnotherButton(isAvailable);
    // Reports the offer only when it turns from unavailable to available: no, yes, yes, no, yes
    // gives two events.
    if (!std::exchange(_isWatchAnotherButtonAvailable, isAvailable) && isAvailable)
        Report(RouletteBqEvents::AddWatchVideoShowEvent);
    // Reset here and not in OnUpdate, so that a direct call also starts a full interval.
    _checkWatchAnotherButtonAvailabilityTime = 0;
}

void RouletteState::TriggerWatchVideo() {
    // Sent before the checks, so that clicks that end in a missing network or video are counted
    // too.
    Report(RouletteBqEvents::AddWatchVideoClickEvent);
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    if (!VideoClipManager->VideoClipAvailable()) {
        Report(RouletteBqEvents::AddWatchVideoNoFillEvent);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    const auto offer = std::make_shared<WatchVideoDialogData>();
    offer->EventCustomData = RouletteBqEvents::GetCustomData(IsDoubler(), IsPremium(), EventTokens->AnalyticsId());
    // Both answers come back through OnAction: success owes a spin and draws a new wheel, failure
    // closes this one.
    offer->SuccessAction = GameAction::VideoReward;
    offer->FailAction = GameAction::Close;
    offer->AnalyticsEntryPoint = _visit.AnalyticsEntryPoint;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, offer);
}

void RouletteState::UpdatePremiumTimer() {
    UiController()->UpdatePremiumRouletteEventTimer(IsPremium() ? TimeLeftOf(*PremiumRouletteEventManager)
                                                                : std::nullopt);
}

void RouletteState::UpdateDoublerTimer() {
    // A premium wheel shows its own timer, so the doubler's is left alone.
    if (IsPremium()) return;
    // Already none in the event's last second, so the doubler look can go while a wheel drawn as
    // doubled still pays double.
    const std::optional<TimeSpan> timeLeft = IsDoubler() ? TimeLeftOf(*DoublerRouletteEventManager) : std::nullopt;
    // The view stays: offering a spin that was made already would leave the player without a button.
    if (!timeLeft && UiController()->EventDoublerTimerActive()) UiController()->ShowUi(_visit.UiState, false, false);
    UiController()->UpdateDoublerRouletteEventTimer(timeLeft);
}

void RouletteState::OpenInfoDialog() {
    const auto info = std::make_shared<InfoDialogData>();
    info->LocalisationKey = IsPremium() ? "rouletteInfo.premium" : "rouletteInfo.normal";
    // The dialog's clickable text leads to the page of the odds.
    info->ClickableTextUrl = UrlManager->Probabilities();
    DialogStateManager->OpenDialog(DialogStateManager->InfoDialogState, info);
}

} // namespace Korvalen::Brisklane
