/*
 * Turns the end of a video ad into either the continuation or the end of a crashed run. A paid
 * view extends the game with the boosters that the dialog was opened with, an unpaid one ends the
 * run, and the offer's steps are reported through `SaveMeDialogState`, together with those of its
 * own offers.
 */
#include "dialogs/run/SaveMeWatchVideoDialogState.h"

#include "data/run/RunnerStateData.h"
#include "dialogs/run/SaveMeDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/RunnerAnalytics.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/session/RunnerManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

void SaveMeWatchVideoDialogState::VideoWatchSuccess() {
    // If the action is refused, the dialog stays open and nothing below is counted.
    if (!GameStateManager->FireAction(GameAction::ExtendGame, EnterData.Shared<SaveMeBoostersData>())) return;
    WatchVideoManager->DidWatchVideo(WatchVideoType::ContinueRun);
    ++PersistenceManager->UserEntity()->UserPersonalizationData.SaveMeForVideos;
    Close();
}

void SaveMeWatchVideoDialogState::VideoWatchFail() {
    DialogStateManager->CloseDialogOnMainStateExit();
    GameStateManager->FireAction(GameAction::GameOver);
}

void SaveMeWatchVideoDialogState::SuccessAnalytics(const Text& providerId) {
    WatchVideoDialogState::SuccessAnalytics(providerId);
    RunnerStateData& run = Need(RunnerManager->RunnerStateData);
    // Raised before the report, so that the run data it gets already includes this view.
    ++run.NumberOfSaveMeVideoViews;
    RunnerAnalytics->OnPauseAnalytics(run);
}

void SaveMeWatchVideoDialogState::Report(const VideoEvent& event) {
    // That dialog keeps the part of the run it last opened for, so the event still follows that
    // run's kind.
    SaveMeDialogState& offer = *DialogStateManager->SaveMeDialogState;
    if (event.Rewarded) {
        offer.AddContinueRunOfferEvent(
            OfferStep::CallbackFail, true, event.Rewarded, event.ProviderId,
            AnalyticsHelper::WatchVideoFailReasonToBqId(WatchVideoFailReason::EngineTimeout));
    } else {
        offer.AddContinueRunOfferEvent(event.FailReason ? OfferStep::Fail : OfferStep::Complete, true, std::nullopt,
                                       event.ProviderId, event.FailReason);
    }
}

} // namespace Korvalen::Brisklane
