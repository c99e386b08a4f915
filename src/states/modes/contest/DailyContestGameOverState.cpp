/*
 * Shows how a daily contest ended and sells another try. OnEnter calls the virtual SetData: the
 * kind's version calls the base one, which calls the virtual GetData, so the kind's data object is
 * full before either screen call reads it. Retry then takes one of two ways, a video dialog whose
 * outcome comes back as an action, or dynamite taken at once. Both ways end in BuyRetry and the
 * restart state.
 */
#include "states/modes/contest/DailyContestGameOverState.h"

#include "data/run/RunnerStateData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/DailyContestDialogStates.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/contest/DailyContestVideoOffers.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/session/RunnerManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeRestartState.h"
#include "states/home/HomeState.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

// What both kinds share

RunnerStateData& DailyContestGameOverState::Run() const {
    return Need(RunnerManager->RunnerStateData);
}

int DailyContestGameOverState::AttemptNumber() const {
    // NumberTotalRetries counts the retries already made. With 0 the next try is attempt 2, and
    // with 1 it is attempt 3.
    return Run().RaceData.NumberTotalRetries + 2;
}

Enterprise::JSONNode DailyContestGameOverState::DifficultyData() const {
    Enterprise::JSONClass data;
    data["difficulty"] = DifficultyId();
    return data;
}

void DailyContestGameOverState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    GameAudioEventMng->SetMusicState(MusicState::StopAll);
    // Both mutes last as long as this state does, and OnExit lifts them whatever comes next.
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    // Has to come before the lost sound and the crowd check below, since both read Data(), which
    // until now holds the previous visit's result.
    SetData();
    // The second argument is true only when the player comes straight from the run, not for
    // example back from the shop.
    UiController()->TryToPlayLostSound(Data(), previousState == GameStateManager->RunnerState.Get());
    // Made anew on each entry. The difficulty is left out here, and Retry fills it in just before
    // the video dialog opens.
    VideoStateData = std::make_shared<DailyContestVideoStateData>("", "restart", GameAction::None, GameAction::None);
    if (!Data().Completed) GameAudioEventMng->SetCrowdState(CrowdState::Silent);
}

void DailyContestGameOverState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    // A trip to the shop leaves the crowd as it is, while any other way out sets it to quiet.
    if (nextState != GameStateManager->ShopState.Get()) GameAudioEventMng->SetCrowdState(CrowdState::Quiet);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(false);
}

void DailyContestGameOverState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    // The cast to void drops ChangeState's result, so that the call can stand in a return of a
    // void method.
    case GameAction::BackButton: return void(ChangeState(GameStateManager->HomeState));
    case GameAction::PlayGame: return Retry();
    case GameAction::RetryDailyContestForVideo: {
        // True marks the retry as paid with a video. No dynamite is taken on this path, and
        // TryToBuyRetry passes false instead.
        DailyContestManager->BuyRetry(true);
        return void(ChangeState(GameStateManager->HomeRestartState));
    }
    // No retry is given. The data is read again and the screen refilled, so the choice between
    // video and dynamite is made afresh. The kinds' SetData also reports the retry button as shown
    // once more.
    case GameAction::FailedRetryDailyContestForVideo: return SetData();
    default: return RejectAction(action);
    }
}

void DailyContestGameOverState::GetData() {
    const RaceData& race = Run().RaceData;
    // Data() is the derived class's own object, so the shared fields are written straight into the
    // time trial's or the survival run's data.
    DailyContestData& data = Data();
    data.RetryPrice = RetryPrice;
    data.NumberVideoRetries = race.NumberVideoRetries;
    data.NumberTotalRetries = race.NumberTotalRetries;
    // The list outlives a visit and SetData can run several times within one. Without the clear,
    // an offer of two rewards would be listed as four after the second pass. With no current offer
    // the list stays empty.
    data.RewardsList.clear();
    if (race.CurrentOfferData)
        data.RewardsList.insert(data.RewardsList.end(), race.CurrentOfferData->RewardsList.begin(),
                                race.CurrentOfferData->RewardsList.end());
}

void DailyContestGameOverState::SetData() {
    GetData();
    UiController()->SetData(Data());
}

void DailyContestGameOverState::SendRetryShowEvent() {
    // Called last in both kinds' SetData, once the screen has its data. A hidden button is not
    // reported as shown.
    if (!UiController()->TryAgainButtonVisible()) return;
    if (Data().CanUseWatchVideoForRestart)
        DailyContestVideoOffers->AddDailyContestVideoOfferEvent("object-show", AttemptNumber(), {}, "restart",
                                                                DifficultyData());
    else
        DailyContestVideoOffers->AddDailyContestNoVideoOfferEvent("object-show", AttemptNumber(), "restart",
                                                                  DifficultyData());
}

void DailyContestGameOverState::Retry() {
    // The same flag that chose the event for showing the button chooses what a click does, so the
    // two reports agree on the kind of offer.
    if (!Data().CanUseWatchVideoForRestart) {
        DailyContestVideoOffers->AddDailyContestNoVideoOfferEvent("object-click", AttemptNumber(), "restart",
                                                                  DifficultyData());
        return TryToBuyRetry();
    }
    // Checked before the click is reported: without a network there is only the dialog and a
    // refilled screen, with no click event and no video.
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return SetData();
    }
    DailyContestVideoOffers->AddDailyContestVideoOfferEvent("object-click", AttemptNumber(), {}, "restart",
                                                            DifficultyData());
    // Set before the dialog opens, as the dialog is handed this same shared object.
    VideoStateData->Difficulty = DifficultyId();
    DialogStateManager->OpenDialog(DialogStateManager->Joined<DailyContestWatchVideoDialogState>(), VideoStateData);
}

void DailyContestGameOverState::TryToBuyRetry() {
    // A difference of 1 or more counts as a shortfall. With a price of 5, a balance of 3 is 2
    // short and leads to the shop, while a balance of 5 pays.
    if (CurrencyManager->GetCurrencyAmountDifference(BrskCurrencyManager::DynamiteCurrencyId, Data().RetryPrice) >= 1)
        return void(ChangeState(GameStateManager->ShopState, false));
    // Payment and report both use AttemptNumber(), so they come before BuyRetry and give the same
    // number as the click event did.
    RetryTakeCurrency();
    RetryAnalytics();
    DailyContestManager->BuyRetry(false);
    ChangeState(GameStateManager->HomeRestartState);
}

void DailyContestGameOverState::RetryTakeCurrency() {
    CurrencyManager->TakeCurrency(BrskCurrencyManager::DynamiteCurrencyId, Data().RetryPrice, "premium-race",
                                  DifficultyId(), std::to_string(AttemptNumber()));
}

void DailyContestGameOverState::RetryAnalytics() {
    DailyContestVideoOffers->AddDailyContestNoVideoOfferEvent("complete", AttemptNumber(), "restart", DifficultyData());
}

// A time trial

std::string TimeTrialGameOverState::DifficultyId() const {
    return DailyContestManager->GetCurrentDifficultyAnalyticsId().value_or("");
}

void TimeTrialGameOverState::GetData() {
    // The base fills the shared fields of the same _data first, and the lines below add what only
    // a time trial has.
    DailyContestGameOverState::GetData();
    const RaceData& race = Run().RaceData;
    _data.Completed = race.DidBeatTimeTrial();
    _data.TimeSpent = race.TimeAtFinish();
    _data.TimeLeft = race.TimeAtFinish() - race.TimeToBeat();
    // Both the difficulty and the number of video retries already used decide whether a video may
    // pay. Otherwise the retry costs dynamite.
    _data.CanUseWatchVideoForRestart =
        DailyContestVideoOffers->CanShowVideoForDailyContestRetry(race.Difficulty(), race.NumberVideoRetries);
}

void TimeTrialGameOverState::SetData() {
    // The base call also runs this class's GetData through the virtual call, so _data is complete
    // when the next line hands the time trial's part to the screen.
    DailyContestGameOverState::SetData();
    UiController()->SetData(_data);
    SendRetryShowEvent();
}

// A survival run

std::string SurvivalGameOverState::DifficultyId() const {
    return DailyContestManager::StringFromDifficulty(DailyContestDifficulty::Survival);
}

void SurvivalGameOverState::GetData() {
    DailyContestGameOverState::GetData();
    const RaceData& race = Run().RaceData;
    _data.Completed = race.DidBeatSurvival;
    _data.NumberCheckpointsPassed = race.NumberOfSurvivalCheckpointPassed;
    _data.CanUseWatchVideoForRestart = DailyContestVideoOffers->CanShowVideoForDailyContestRetry(
        DailyContestDifficulty::Survival, race.NumberVideoRetries);
    _data.EarnedRewards = race.EarnedRaceRewards;
    // Cleared before the cast, which gives null for no offer or one of another kind. The rewards
    // of an earlier visit would otherwise stay on the screen.
    _data.ObtainedRewards.clear();
    if (const auto offer = std::dynamic_pointer_cast<SurvivalOfferData>(DailyContestManager->CurrentOfferData()))
        _data.ObtainedRewards = offer->ObtainedRewards;
}

void SurvivalGameOverState::SetData() {
    DailyContestGameOverState::SetData();
    // The rewards list was copied from the run's offer by the base GetData, so it goes along as a
    // separate argument.
    UiController()->SetData(_data, Data().RewardsList);
    SendRetryShowEvent();
}

} // namespace Korvalen::Brisklane
