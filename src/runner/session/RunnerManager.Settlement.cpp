/*
 * Turns a finished run into lasting results: tutorial progress, currency, high score, missions and
 * personalization statistics. EndRun fixes the order of the steps and hands the mode-specific ones
 * to the run's mode, which can call back into the public parts here for gold bars, race results or
 * speed personalization. The steps share the run record and the stored user, and several read what
 * an earlier one wrote, so they cannot be reordered freely.
 */
#include "runner/session/RunnerManager.h"

#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/missions/MissionManager.h"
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
constexpr int RunsBeforeDifficultyIsRanked = 2;

/// The seconds played after the tutorial, up to a moment of the run.
float SecondsAfterTutorial(const RunnerStateData& run, float momentMs) {
    // A moment inside the tutorial counts as 0 rather than a negative time. With the tutorial done
    // at 20000 ms, a crash at 95000 ms gives 75 seconds and one at 12000 ms gives 0.
    return std::max(0.0f, momentMs - run.RunDurationMsUntilTutorialDone) / 1000;
}

} // namespace

void RunnerManager::EndRun() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    // Goes first because it may add a forced vault, which SetEndRacePersonalizationData then
    // counts among the vaults picked.
    SettleTutorials();
    // Receives the high score from before this run, so it has to precede SettleHighScore, which
    // overwrites that value.
    run.EndRun(PersistenceManager->UserEntity()->HighScore);

    const RunMode& mode = *run.RunMode;
    mode.PayCollected(*this, true);
    SetEndRacePersonalizationData();
    mode.PayResult(*this);
    SettleHighScore();

    if (TutorialManager->CanShowMissionButton() && MissionManager->AreAllMissionsValid())
        MissionManager->SaveMissions();

    mode.Settle(*this);
    // Kept until after the mode has settled, since that step can still work with the
    // personalization; the next MakeRunSetup asks for the skill again.
    RunnerPersonalizationManager->ResetCachedSkillValue();
}

void RunnerManager::SettleTutorials() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    const auto markIf = [this](bool done, Stage stage) {
        if (done) TutorialManager->SetTutorialDone(stage);
    };

    // Reaching the end of a run is enough to complete the run tutorial, however far the player
    // got.
    markIf(!TutorialManager->IsRunTutorialDone(), Stage::RunTutorial);
    run.RunMode->SettleTutorials(*this);
    markIf(run.IsRaccoonChaseTutorialDone, Stage::RaccoonChaseTutorial);
    markIf(run.IsBossFightTutorialDone, Stage::BossFightTutorial);

    // The vault tutorial needs a vault, so a player who ran past it gets it anyway.
    if (run.VaultsAcquired < 1 && run.IsBuilderTutorialDone && !run.IsTutorialVaultPickedUp) {
        run.IsTutorialVaultPickedUp = true;
        run.WasVaultPickupForced = true;
        ++run.VaultsAcquired;
        run.CurrencyState->GetAccount(BrskCurrencyManager::VaultCurrencyId)->Credit(1);
    }
    // Tested after the forced pickup above, so a count raised from 0 to 1 there completes the
    // stage in the same settlement.
    markIf(run.VaultsAcquired >= 1, Stage::TutorialVaultPickedUp);
    markIf(run.MaxSpeedReached >= SpeedThatUnlocksHeadStart, Stage::HeadStart);
}

void RunnerManager::GiveEarnedGoldBars() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    // For example 2.5 pays 2, 3.5 pays 4 and 12.6 pays 13.
    const int amount = static_cast<int>(std::lrint(run.GoldBarsCollected)); // halves go to the even number
    PurchaseHelper->GiveRideEarnedGoldBars(amount);
    // Zeroed so that a second call does not pay the same bars again. The rounding remainder goes
    // with it, while the credited total keeps the whole bars paid.
    run.GoldBarsCollected = 0;
    run.GoldBarsAlreadyCredited += amount;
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

    // Rebuilt from scratch, so settling twice does not duplicate rows. The rows are shared
    // pointers, so the place given below also shows through CurrentPlayer.
    race.Results = {race.CurrentPlayer};
    race.Results.insert(race.Results.end(), race.BotRuns.begin(), race.BotRuns.end());
    // The player wins a tie.
    std::ranges::sort(race.Results, {}, [](const auto& row) { return std::pair(row->Time, !row->IsCurrentPlayer); });
    // Places run from 1 without gaps or sharing: two bots with equal times still get different
    // places, in no guaranteed order. At 61 seconds each, the player's key (61, false) sorts
    // before a bot's (61, true).
    int place = 0;
    for (const auto& result : race.Results) result->Place = ++place;
}

void RunnerManager::SettleHighScore() {
    if (!RunnerStateData->IsHighScoreReached) return;
    // Stored whether or not Game Center is available, which decides only about the leaderboard.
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
    // Filled before the average is recalculated below, so the measured durations and the maximum
    // are read as they stood without this run. A run with no first crash time counts as canceled.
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
        // Drops the fraction for the report only: 75.9 is reported as 75, while the average
        // receives 75.9.
        report.RunDurationUntilFirstCrash = static_cast<int64_t>(seconds);
        report.UsedCanceled = report.Canceled;
        // A crashed run always enters the average. A canceled one enters it if the setting says
        // always, or else only if it beats the current average: against 60 seconds, 70 counts and
        // 50 does not. With no average yet, anything above 0 counts.
        if (!report.Canceled || run.IncludeExitedRunsInAverageBehavior == ExitedRuns::AlwaysIncludeExitedRuns ||
            seconds > personalization.GetAverageRunDurationForLastNRuns().value_or(0)) {
            personalization.RecalculateAverageRunDurationForLastNRuns(seconds);
            // Read only after the recalculation, and left at its default for a run that did not
            // enter the average.
            report.AdjustedRunDuration = personalization.LastMeasuredRunDuration;
        }
    }
    personalization.AddSpeedPersonalizationEvent(report);
}

} // namespace Korvalen::Brisklane
