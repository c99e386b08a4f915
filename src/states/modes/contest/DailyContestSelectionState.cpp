/*
 * Sells the entry to a daily contest. A card's offer arrives as the Buy action's payload and
 * passes two checks in TryToBuySelection, first room for the rewards and then enough dynamite. If
 * dynamite is short, the offer is kept in _savedOfferData while the shop is open, and a successful
 * purchase there brings it up again. The two kinds add their cards to the screen and name what is
 * bought for the spending report.
 */
#include "states/modes/contest/DailyContestSelectionState.h"

#include "dialogs/messages/ToastDialogState.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "modes/contest/DailyContestManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/modes/contest/SurvivalSelectionState.h"
#include "states/modes/contest/TimeTrialSelectionState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void DailyContestSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    DailyContestSelectionUiController& screen = *UiController();
    // The button stays off until OnVisibleEnter turns it on, so that a tap cannot buy while the
    // screen is still coming in.
    screen.SetDynamiteBuyButtonInteractable(false);
    screen.CurrencyState = CurrencyManager->CurrencyState();
    screen.Init(Mode());
    // Paired with OnExit, which lifts both mutes on the way to any state.
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    // Only a visit back from the shop goes on with the offer that it was for.
    if (previousState != GameStateManager->ShopState.Get()) _savedOfferData = nullptr;
}

void DailyContestSelectionState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnVisibleEnter(previousState, data);
    UiController()->SetDynamiteBuyButtonInteractable(true);
}

void DailyContestSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(false);
}

void DailyContestSelectionState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return void(ChangeState(GameStateManager->HomeState));
    // A plain visit to the shop, with no offer put aside for it.
    case GameAction::Iap: return void(ChangeState(GameStateManager->ShopState, false));
    // A payload without an offer ends in the exception at the top of TryToBuySelection.
    case GameAction::Buy: return TryToBuySelection(data.Shared<DailyContestOfferData>());
    // Both act on the offer that the shop or a video was for; without one there is nothing to do.
    case GameAction::ConversionSuccess:
        // Goes through both checks again instead of trusting that the shop visit was enough. A
        // player who bought too little is sent back to the shop.
        if (_savedOfferData) TryToBuySelection(_savedOfferData);
        return;
    case GameAction::EnterDailyContestForVideo:
        if (_savedOfferData) UseCurrentOfferAndGoToHomeState(_savedOfferData);
        return;
    default: return RejectAction(action);
    }
}

void DailyContestSelectionState::TryToBuySelection(const std::shared_ptr<DailyContestOfferData>& offer) {
    if (!offer) throw Engine::ArgumentError("selectedOfferData is null");
    // The entry is paid for what the run may win: where a balance could not take it whole, none is sold.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, offer->RewardsList))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    const int price = offer->PriceAmount;
    // A difference of 1 or more means too little dynamite. For a price of 10, a balance of 7 opens
    // the shop and a balance of 10 goes on to pay.
    if (CurrencyManager->GetCurrencyAmountDifference(BrskCurrencyManager::DynamiteCurrencyId, price) >= 1) {
        _savedOfferData = offer;
        return void(ChangeState(GameStateManager->ShopState, false));
    }
    // The last argument is the attempt, as in the game over state's payment: the entry is attempt
    // 1, and paid retries count on from 2.
    CurrencyManager->TakeCurrency(BrskCurrencyManager::DynamiteCurrencyId, price, EventId(), EventItemId(*offer), "1");
    UseCurrentOfferAndGoToHomeState(offer);
}

void DailyContestSelectionState::UseCurrentOfferAndGoToHomeState(const std::shared_ptr<DailyContestOfferData>& offer) {
    if (!offer) throw Engine::ArgumentError("selectedOfferData is null");
    _savedOfferData = nullptr;
    DailyContestManager->UseCurrentOffer(offer);
    ChangeState(GameStateManager->HomeState);
}

std::optional<std::string> TimeTrialSelectionState::EventItemId(const DailyContestOfferData& offer) const {
    // The difficulty being bought: the manager's current offer is set only once it is bought.
    const auto* trial = Engine::CastTo<const TimeTrialOfferData>(&offer);
    // An offer that is not a time trial's has no difficulty to report, so the item is left empty.
    return trial ? std::optional(DailyContestManager::StringFromDifficulty(trial->Difficulty)) : std::nullopt;
}

void TimeTrialSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The base call sets the screen up for this mode through Init, and only then are the cards
    // filled.
    DailyContestSelectionState::OnEnter(previousState, data);
    const DailyContestConfiguration& terms = *DailyContestManager->Configuration();
    // One track serves all three cards: the difficulties differ in their terms, not in where they
    // are run. An offer has to be ready by the time this screen opens.
    const int track = Need(DailyContestManager->ReadyOffer()).TrackIndex;
    DailyContestSelectionUiController& screen = *UiController();
    screen.SetEasyDifficultyData(terms.EasyDifficulty, track);
    screen.SetMediumDifficultyData(terms.MediumDifficulty, track);
    screen.SetHardDifficultyData(terms.HardDifficulty, track);
}

void SurvivalSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    DailyContestSelectionState::OnEnter(previousState, data);
    // Survival has a single set of terms, so there is one card and no track to pass.
    UiController()->SetSurvivalData(Need(DailyContestManager->Configuration()).SurvivalDifficulty);
}

} // namespace Korvalen::Brisklane
