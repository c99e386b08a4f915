#include "runner/session/RunnerManager.h"

#include "data/modes/DailyContest.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/modes/RaceRewardConfig.h"
#include "engine/io/KeyValueStore.h"
#include "events/RunEvents.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/GameCenterManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/RunMode.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "services/BrskBackendHelper.h"
#include "services/gamecenter/BrskGameCenterManager.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

namespace {

using Stage = TutorialSecondaryStage;

constexpr float SpeedThatUnlocksHeadStart = 24;
constexpr int MaxVaults = 4;
constexpr int RunsBeforeDifficultyIsRanked = 2;
constexpr std::array TokenRewardByPlace{40, 20, 5};

int GetNumberOfTokenReward(int place) {
    return place >= 1 && place <= std::ssize(TokenRewardByPlace) ? TokenRewardByPlace[place - 1] : 0;
}

/// The seconds played after the tutorial, up to a moment of the run.
float SecondsAfterTutorial(const RunnerStateData& run, float momentMs) {
    return std::max(0.0f, momentMs - run.RunDurationMsUntilTutorialDone) / 1000;
}

} // namespace

void RunnerManager::EndRun() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    SettleTutorials();
    run.EndRun(PersistenceManager->UserEntity()->HighScore);

    const RunMode& mode = *run.RunMode;
    mode.PayCollected(*this, true);
    SetEndRacePersonalizationData();
    mode.PayResult(*this);
    SettleHighScore();

    if (run.HeadStartUsed)
        CurrencyManager->TakeCurrencyWithoutAnalytics(BrskCurrencyManager::GoldBarCurrencyId, run.HeadStartPrice);
    if (TutorialManager->CanShowMissionButton() && MissionManager->AreAllMissionsValid())
        MissionManager->SaveMissions();

    mode.Settle(*this);
    RunnerPersonalizationManager->ResetCachedSkillValue();
}

void RunnerManager::SettleTutorials() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    const auto markIf = [this](bool done, Stage stage) {
        if (done) TutorialManager->SetTutorialDone(stage);
    };

    markIf(!TutorialManager->IsRunTutorialDone(), Stage::RunTutorial);
    run.RunMode->SettleTutorials(*this);
    markIf(run.IsRaccoonChaseTutorialDone, Stage::RaccoonChaseTutorial);
    markIf(run.IsBossFightTutorialDone, Stage::BossFightTutorial);
    markIf(run.IsExtractionPointTutorialDone, Stage::ExtractionPointTutorial);
    markIf(run.IsExtractionJackpotTutorialDone, Stage::ExtractionJackpotTutorial);

    // The vault tutorial needs a vault, so a player who ran past it gets it anyway.
    if (run.VaultsAcquired < 1 && run.IsBuilderTutorialDone && !run.IsTutorialVaultPickedUp) {
        run.IsTutorialVaultPickedUp = true;
        run.WasVaultPickupForced = true;
        ++run.VaultsAcquired;
        run.CurrencyState->GetAccount(BrskCurrencyManager::VaultCurrencyId)->Credit(1);
    }
    markIf(run.VaultsAcquired >= 1, Stage::TutorialVaultPickedUp);
    markIf(run.MaxSpeedReached >= SpeedThatUnlocksHeadStart, Stage::HeadStart);
}

void RunnerManager::GiveEarnedGoldBars() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    const int amount = static_cast<int>(std::lrint(run.GoldBarsCollected)); // halves go to the even number
    PurchaseHelper->GiveRideEarnedGoldBars(amount);
    run.GoldBarsCollected = 0;
    run.GoldBarsAlreadyCredited += amount;
}

void RunnerManager::TryGiveLavaTokens(bool sendBqEvent) {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    if (!run.RunMode->IsOverLava()) return;

    PurchaseHelper->GiveLavaTokens(run.LavaTokensCollected);
    FloorIsLavaManager->UpdateRewardsState(true);
    run.LavaTokensCredited += std::exchange(run.LavaTokensCollected, 0);
    if (sendBqEvent) {
        FloorIsLavaBqEvents::AddBqAnalyticsEventGcRun(*FloorIsLavaManager, run, run.LavaTokensCredited,
                                                      FloorIsLavaManager->GetCurrentTokensAmount());
    }
}

void RunnerManager::SetEndRacePersonalizationData() {
    UserPersonalizationData& statistics = PersistenceManager->UserEntity()->UserPersonalizationData;
    statistics.VaultsPicked += std::max(RunnerStateData->VaultsAcquired, 0);
    statistics.VaultsMissed += std::max(RunnerStateData->NumOfVaultsMissed, 0);
}

void RunnerManager::SetRaceOrTimeTrialResults() {
    RaceData& race = RunnerStateData->RaceData;
    race.CurrentPlayer = std::make_shared<RaceRunData>(RaceRunData{
        .PlayerName = RunnerStateData->RunMode->PlayerName(*this),
        .CountryCode = BackendHelper->ClientCountryCode.value_or(""),
        .Time = TimeSpan::FromSeconds(race.TimeAtFinish()),
        .CharacterId = CharacterManager->GetSelectedCharacterId(),
        .IsCurrentPlayer = true,
    });

    race.Results = {race.CurrentPlayer};
    race.Results.insert(race.Results.end(), race.BotRuns.begin(), race.BotRuns.end());
    // The player wins a tie.
    std::ranges::sort(race.Results, {}, [](const auto& row) { return std::pair(row->Time, !row->IsCurrentPlayer); });
    int place = 0;
    for (const auto& result : race.Results) result->Place = ++place;
}

void RunnerManager::GiveRaceRewards() {
    RaceData& race = RunnerStateData->RaceData;
    if (!race.IsFinished()) return;

    const int place = race.CurrentPlayer->Place;
    if (RunEvents->IsSummerSportsActive()) {
        RunnerStateData->TokensCollected = GetNumberOfTokenReward(place);
        PurchaseHelper->GiveTokenRaceReward(RunnerStateData->TokensCollected, place);
    }

    const RaceReward& prize = Configuration().RaceRewardConfig->GetRewardForPlace(place);
    race.EarnedRaceRewards.clear();
    for (const auto& reward : prize.CurrencyRewards) {
        const bool isVault = reward->CurrencyId == BrskCurrencyManager::VaultCurrencyId;
        const int amount = isVault ? CutVaultReward(reward->Amount, place) : reward->Amount;
        if (amount <= 0) continue;

        race.EarnedRaceRewards.push_back(std::make_shared<Reward>(reward->CurrencyId, amount));
        PurchaseHelper->GiveRaceEarnedReward(reward->CurrencyId, amount, place);
        if (isVault) PersistenceManager->UserEntity()->UserPersonalizationData.VaultsPicked += amount;
    }
    PurchaseHelper->GiveRaceEarnedPoints(prize.RacePoints, place);
    race.EarnedRacePoints = prize.RacePoints;
}

int RunnerManager::CutVaultReward(int amount, int place) {
    const int held = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::VaultCurrencyId);
    const int room = std::max(MaxVaults - held, 0);
    if (amount <= room) return amount;

    Enterprise::BigQueryEventBuilder::Create("gc-info", "race", true)
        .SetP1(BrskCurrencyManager::VaultCurrencyId)
        .SetP2(std::to_string(place))
        .SetP3(amount)
        .Add();
    PersistenceManager->UserEntity()->UserPersonalizationData.VaultsMissed += amount - room;
    return room;
}

void RunnerManager::GiveTimeTrialRewards() {
    if (!RunnerStateData->RaceData.DidBeatTimeTrial()) return;

    const int attempt = DailyContestManager->CurrentOffer()->NumberTotalRetries + 1;
    const auto offer = DailyContestManager->CurrentOfferData();
    for (const auto& reward : offer->RewardsList) {
        PurchaseHelper->GiveTimeTrialEarnedReward(reward->CurrencyId, reward->Amount,
                                                  DailyContestManager->GetCurrentDifficultyAnalyticsId(), attempt);
    }
}

void RunnerManager::GiveSurvivalRewards() {

    RaceData& race = RunnerStateData->RaceData;
    race.EarnedRaceRewards.clear();
    auto& offer = dynamic_cast<SurvivalOfferData&>(*DailyContestManager->CurrentOfferData());
    const int attempt = DailyContestManager->CurrentOffer()->NumberTotalRetries + 1;
    for (const auto& reward : offer.GetRewardsByNumberOfCheckpointPassed(race.NumberOfSurvivalCheckpointPassed)) {
        if (std::ranges::find(offer.ObtainedRewards, reward) != offer.ObtainedRewards.end()) continue;
        offer.ObtainedRewards.push_back(reward);
        race.EarnedRaceRewards.push_back(reward);
        PurchaseHelper->GiveSurvivalEarnedReward(reward->CurrencyId, reward->Amount, attempt);
    }
}

void RunnerManager::SettleHighScore() {
    if (!RunnerStateData->IsHighScoreReached) return;
    PersistenceManager->UserEntity()->HighScore = RunnerStateData->Score;
    if (GameCenterManager->AreGameCenterFeaturesAvailable())
        GameCenterManager->SubmitGameScore(*BrskGameCenterManager::Leaderboard(), RunnerStateData->Score);
}

void RunnerManager::SettleSpeedPersonalization() {
    using ExitedRuns = IncludeExitedRunsInAverageBehavior;
    const Brisklane::RunnerStateData& run = *RunnerStateData;
    auto& personalization = *RunnerPersonalizationManager;
    if (run.RunDurationMsUntilFirstCrashScaled > 0 && run.NumberOfAllRuns >= RunsBeforeDifficultyIsRanked)
        UserDifficultyManager->CalculateUserDifficulty(run.RunDurationMsUntilFirstCrashScaled);

    const auto user = PersistenceManager->UserEntity();
    PersonalizedRunReport report{
        .CharacterId = CharacterManager->GetSelectedCharacterId(),
        .WorldId = run.AnalyticsLastWorldName,
        .Multiplier = run.Multiplier,
        .Score = run.Score,
        .FinishType = run.FinishType,
        .WeightedRunDurations = personalization.GetRunDurationMeasurements(),
        .Skill = run.RunSkill,
        .MaxAverageRunDuration = personalization.MaxAverageRunDuration,
        .Canceled = run.RunDurationMsUntilFirstCrash == 0,
        .RunSeq = user->NumberOfAllRuns,
        .RunFin = user->NumberOfFinishedRuns,
    };

    if (report.Canceled && run.IncludeExitedRunsInAverageBehavior == ExitedRuns::NeverIncludeExitedRuns) {
        // Analytics get a run that is not measured in milliseconds.
        report.RunDurationUntilFirstCrash = run.RunDurationMs();
    } else {
        const float endMs =
            report.Canceled ? static_cast<float>(run.RunDurationMs()) : run.RunDurationMsUntilFirstCrash;
        const float seconds = SecondsAfterTutorial(run, endMs);
        report.RunDurationUntilFirstCrash = static_cast<int64_t>(seconds);
        report.UsedCanceled = report.Canceled;
        if (!report.Canceled || run.IncludeExitedRunsInAverageBehavior == ExitedRuns::AlwaysIncludeExitedRuns ||
            seconds > personalization.GetAverageRunDurationForLastNRuns().value_or(0)) {
            personalization.RecalculateAverageRunDurationForLastNRuns(seconds);
            report.AdjustedRunDuration = personalization.LastMeasuredRunDuration;
        }
    }
    personalization.AddSpeedPersonalizationEvent(report);
}

void RunnerManager::SettleObstacleArena() {
    if (!RunnerStateData->ObstacleArenaStageCompletedSuccessfully) ObstacleArenaManager->HandlePlayerCrashed();
    if (ObstacleArenaManager->CurrentStatus() == ObstacleArenaStatus::Crashed ||
        !ObstacleArenaManager->TrySetNextStage())
        return;
    // The win is written at once, what the run collected only with the record: both reach the save together, so that a
    // kill between them does not keep the stage and lose the run's gold bars.
    const Engine::KeyValueStore::Step step;
    PersistenceManager->Save(PersistenceType::Disk);
    ObstacleArenaManager->SaveTournamentStanding();
}

} // namespace Korvalen::Brisklane
