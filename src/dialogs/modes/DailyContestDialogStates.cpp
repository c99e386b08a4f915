/*
 * Runs the video that pays for a daily contest try, then fires the game action that the payload
 * names for success or for failure. The payload is shared, so what OnEnter writes into it is what
 * the later callbacks read through Contest().
 */
#include "dialogs/modes/DailyContestDialogStates.h"

#include "data/modes/DailyContest.h"
#include "data/run/RunnerStateData.h"
#include "flow/GameAction.h"
#include "modes/contest/DailyContestVideoOffers.h"
#include "runner/session/RunnerManager.h"

namespace Korvalen::Brisklane {

void DailyContestWatchVideoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    DailyContestVideoStateData& contest = Need(data.Shared<DailyContestVideoStateData>());
    // A restart gets its own pair of actions; any other value keeps the pair that the opener set.
    if (contest.StartRestart == "restart") {
        contest.GameActionSuccess = GameAction::RetryDailyContestForVideo;
        contest.GameActionFailed = GameAction::FailedRetryDailyContestForVideo;
    }
    WatchVideoDialogState::OnEnter(previousState, data);
}

void DailyContestWatchVideoDialogState::VideoWatchSuccess() {
    FireAndClose(Contest().GameActionSuccess, true);
}

void DailyContestWatchVideoDialogState::VideoWatchFail() {
    FireAndClose(Contest().GameActionFailed, true);
}

void DailyContestWatchVideoDialogState::Report(const VideoEvent& event) {
    const JSONNode data = event.CustomData();
    data["difficulty"] = Contest().Difficulty;
    // The number of the try on offer, with the first run as 1: no retries gives 2, one retry gives
    // 3.
    const int attempt = RunnerManager->RunnerStateData->RaceData.NumberTotalRetries + 2;
    DailyContestVideoOffers->AddDailyContestVideoOfferEvent(event.Id, attempt, event.Rewarded, Contest().StartRestart,
                                                            data, true);
}

const DailyContestVideoStateData& DailyContestWatchVideoDialogState::Contest() const {
    return Need(EnterData.Shared<DailyContestVideoStateData>());
}

} // namespace Korvalen::Brisklane
