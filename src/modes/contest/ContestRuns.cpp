/*
 * Carries a contest run from the offer taken to the prizes paid. The shared base copies the
 * offer's terms, track and retry counts into the race data and settles the paid entry; the two
 * modes then decide what counts as a win and what it pays. The race data is the state they share:
 * PrepareRecord has to fill in the track before StartStreaming reads it, and the finish line has
 * to be handled before PayResult.
 */
#include "modes/contest/ContestRuns.h"

#include "data/modes/DailyContest.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/contest/ContestRunState.h"
#include "modes/contest/DailyContestManager.h"
#include "player/TutorialManager.h"
#include "runner/GameController.h"
#include "runner/boosts/HealthController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldStreamingController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

void ContestRun::Play(RunHome& home, bool restart) const {
    home.DismissTutorialHands();
    RaceLikeRun::Play(home, restart);
}

void ContestRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    // Set ahead of the base call, so the shared preparation already finds this run's terms in the
    // race data.
    run.RaceData.CurrentOfferData = runs.DailyContestManager->CurrentOfferData();
    RaceLikeRun::Prepare(runs, run);
}

std::unique_ptr<RunModeState> ContestRun::CreateState(GameController& game) const {
    return std::make_unique<ContestRunState>(game);
}

void ContestRun::PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData&) const {
    DailyContestManager& contest = *screen.Runs().DailyContestManager;
    // The run paid for has begun: a game closed from here on has played it.
    contest.StartPaidRun();
    // With no current offer, the record keeps the track and retry counts it already has.
    if (const auto offer = contest.CurrentOffer()) {
        run.RaceData.TrackIndex = offer->TrackIndex;
        run.RaceData.NumberTotalRetries = offer->NumberTotalRetries;
        run.RaceData.NumberVideoRetries = offer->NumberVideoRetries;
    }
    screen.Game()->HealthController->Configuration = contest.Configuration();
}

void ContestRun::StartStreaming(GameController& game) const {
    game.WorldStreamingController->SetStartStageIndex(game.RunnerStateData->RaceData.TrackIndex);
}

void ContestRun::SettleTutorials(RunnerManager& runs) const {
    runs.TutorialManager->SetTutorialDone(TutorialSecondaryStage::DailyContestRunTutorial);
}

WorldConfig* TimeTrialRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->TimeTrialWorld;
}

void TimeTrialRun::OnPause(RunScreen& screen) const {
    // Of throws unless the game's mode state is the one that CreateState made.
    ContestRunState::Of(*screen.Game()).OnTimeTrialPause();
}

bool TimeTrialRun::IsWonAtFinishLine(const RunnerStateData& run) const {
    return run.RaceData.DidBeatTimeTrial();
}

void TimeTrialRun::PayResult(RunnerManager& runs) const {
    ContestRun::PayResult(runs);
    GiveTimeTrialRewards(runs);
}

void TimeTrialRun::GiveTimeTrialRewards(RunnerManager& runs) {
    // A lost time trial leaves here, before the offer is dereferenced.
    if (!runs.RunnerStateData->RaceData.DidBeatTimeTrial()) return;

    const DailyContestManager& contest = *runs.DailyContestManager;
    // Retries do not count the first run, so 0 retries is attempt 1 and 2 retries is attempt 3.
    const int attempt = contest.CurrentOffer()->NumberTotalRetries + 1;
    for (const auto& reward : contest.CurrentOfferData()->RewardsList) {
        // The difficulty id exists for time trial terms only; asking for it on survival terms
        // throws.
        runs.PurchaseHelper->GiveTimeTrialEarnedReward(reward->CurrencyId, reward->Amount,
                                                       contest.GetCurrentDifficultyAnalyticsId(), attempt);
    }
}

WorldConfig* SurvivalRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->SurvivalWorld;
}

void SurvivalRun::OnFinishLine(GameController& game) const {
    RaceData& race = game.RunnerStateData->RaceData;
    // Stored before the base handles the finish, because IsWonAtFinishLine reads this flag.
    race.DidBeatSurvival = !game.CharacterPathKinematics->GameOver;
    // The finish line counts as one more checkpoint: three passed on the way make four when the
    // prizes are chosen.
    ++race.NumberOfSurvivalCheckpointPassed;
    ContestRun::OnFinishLine(game);
}

bool SurvivalRun::IsWonAtFinishLine(const RunnerStateData& run) const {
    return run.RaceData.DidBeatSurvival;
}

void SurvivalRun::PayResult(RunnerManager& runs) const {
    ContestRun::PayResult(runs);
    GiveSurvivalRewards(runs);
}

void SurvivalRun::GiveSurvivalRewards(RunnerManager& runs) {
    RaceData& race = runs.RunnerStateData->RaceData;
    // Holds this run's prizes only, whereas the offer's ObtainedRewards builds up over retries.
    race.EarnedRaceRewards.clear();
    const DailyContestManager& contest = *runs.DailyContestManager;
    // A reference to the manager's own terms, not a copy, so prizes recorded here are still known
    // on the next retry.
    auto& offer = Engine::Need(Engine::CastTo<SurvivalOfferData>(contest.CurrentOfferData().get()));
    const int attempt = contest.CurrentOffer()->NumberTotalRetries + 1;
    for (const auto& reward : offer.GetRewardsByNumberOfCheckpointPassed(race.NumberOfSurvivalCheckpointPassed)) {
        // If an earlier try was paid A and B and this one reaches A, B and C, only C is paid.
        if (std::ranges::find(offer.ObtainedRewards, reward) != offer.ObtainedRewards.end()) continue;
        // BuyRetry saves just the size of this list, and ResumeOwedRun rebuilds it from the front
        // of RewardsList, so prizes must be added in that list's order.
        offer.ObtainedRewards.push_back(reward);
        race.EarnedRaceRewards.push_back(reward);
        runs.PurchaseHelper->GiveSurvivalEarnedReward(reward->CurrencyId, reward->Amount, attempt);
    }
}

} // namespace Korvalen::Brisklane
