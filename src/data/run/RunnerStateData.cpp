/*
 * Carries one record from run to run. Init loads the lasting figures from the preferences, and
 * Reset then installs the setup and fresh progress. While the run lasts, segments and the
 * stretches between continues are closed one after another, the end of one being stored as the
 * start of the next. EndRun closes the last of both, updates the lasting figures and saves them.
 */
#include "data/run/RunnerStateData.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/GameTime.h"
#include "engine/core/math/Math.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {

using SegmentStatus = DetailedSegmentsData::SegmentStatus;

constexpr const char* CumulativeRunDurationKey = "RunnerStateData.CumulativeRunDuration";
constexpr const char* MaxSpeedReachedKey = "MaxSpeedReachedKey";
constexpr const char* RunsAtLastChaseKey = "NumberOfRunsOnLastCoonChaseFinishKey";
constexpr const char* TimeOfLastChaseKey = "TimeOnLastCoonChaseFinishKey";

/// Makes the last chase look long ago to a player who has had none.
constexpr int RunsAtLastChaseDefault = -100;

// Flying, a crash and giving up stay in force for the next segment; the other outcomes belong to a
// single segment and give way to Run.
bool CarriesOverToNextSegment(SegmentStatus status) {
    return status == SegmentStatus::Fly || status == SegmentStatus::Crashed || status == SegmentStatus::GiveUp;
}

} // namespace

void RunnerStateData::Init() {
    CumulativeRunDuration = UserPrefs::GetLong(CumulativeRunDurationKey);
    MaxSpeedReached = UserPrefs::GetFloat(MaxSpeedReachedKey);
    NumberOfRunsOnLastCoonChaseFinish = UserPrefs::GetInt(RunsAtLastChaseKey, RunsAtLastChaseDefault);
    TimeOnLastCoonChaseFinish = UserPrefs::GetDateTime(TimeOfLastChaseKey, DateTime::UnixEpoch());
    BossFightData.Init();
}

void RunnerStateData::Reset(const RunSetup& setup, const ArenaStageSetup& arena) {
    // Comes first because later steps use the setup: the transport may be cleared from it, and the
    // runs since the last chase are counted from its number of runs.
    static_cast<RunSetup&>(*this) = setup;
    static_cast<RunProgress&>(*this) = {};
    // The fresh progress has emptied this map, so each power-up gets its entry back at 0, even if
    // the run never yields one.
    for (const PickupBoostType powerup : PowerupsCollected) PowerupsPickupCount[powerup] = 0;
    for (Tally* ads : {&NumOfInGameAdsSpawned, &NumOfInGameAdsShown, &NumOfInGameAdsImpressions}) (*ads)["Adx"] = 0;
    if (!StartWorldAllowsTransport()) {
        SelectedTransportId.clear();
        SelectedTransportType = TransportType::None;
    }
    ClearStartWorldStages();
    ClearEvents();

    RaceData.Reset();
    BossFightData.Reset();
    ObstacleArenaData.Reset(arena.TotalPlayers, arena.MinAlivePlayers, arena.EliminatedPlayerUpdateInterval,
                            arena.Stage);

    const DateTime now = Engine::Clock::UtcNow();
    TimeAtStart = now.ToUnixMilliseconds();
    MonotonicAtStart = Engine::Clock::Monotonic();
    // For a player without a chase the stored default is -100, so the fifth run counts 105 runs
    // since.
    RunsSinceLastCoonChaseFinish = NumberOfAllRuns - NumberOfRunsOnLastCoonChaseFinish;
    TimeSinceLastCoonChaseFinish = static_cast<float>((now - TimeOnLastCoonChaseFinish).TotalMinutes());
    IsRunning = true;
}

void RunnerStateData::EndRun(std::int64_t previousHighScore) {
    // Must precede the grouping, which raises ExtendGameCounter; the last segment would otherwise
    // carry the number of a continue that never happened.
    AddCurrentSegmentDetailedData(ActiveLevelBlockBehaviour, true);
    GroupRunSegmentData();
    IsRunning = false;
    ActiveCharacter = {};
    IsHighScoreReached = Score > previousHighScore;

    if (BossFightData.DidWinPlaneStage) BossFightData.IncrementCumulativeBossFightWinCount();
    if (LastSpeedReached > MaxSpeedReached) {
        MaxSpeedReached = LastSpeedReached;
        UserPrefs::SetFloat(MaxSpeedReachedKey, MaxSpeedReached);
    }
    // Unscaled seconds, so slow motion does not shorten the total; paused time is left out.
    CumulativeRunDuration += Math::RoundToInt(GameTime::NonScaledTime());
    UserPrefs::SetLong(CumulativeRunDurationKey, CumulativeRunDuration);
    UserPrefs::Save();
}

void RunnerStateData::ClearEvents() {
    AnalyticsEvents.Clear();
    CheckpointEventsDataList.Clear();
    RobberFightRewards.Clear();
    ContinueRunCurrencyEvents.Clear();
    ContinueRunOfferEvents.Clear();
    WorldDetourEventsDataList.Clear();
}

// Marks this run and moment as the last chase, from which the next Reset derives the runs and
// minutes since.
void RunnerStateData::SetRareWorldEntered() {
    NumberOfRunsOnLastCoonChaseFinish = NumberOfAllRuns;
    TimeOnLastCoonChaseFinish = Engine::Clock::UtcNow();
    UserPrefs::SetInt(RunsAtLastChaseKey, NumberOfRunsOnLastCoonChaseFinish);
    UserPrefs::SetDateTime(TimeOfLastChaseKey, TimeOnLastCoonChaseFinish);
}

void RunnerStateData::AddCurrentSegmentDetailedData(Ref<LevelBlockBehaviour> block, bool isRunEnd) {
    ActiveLevelBlockBehaviour = block;
    const int now = RunDurationMs();
    // A segment begun at 12000 and closed at 15500 lasts 3500, and the next one begins at 15500.
    const int duration = now - std::exchange(RunDurationToStartOfCurrentSegment, now);

    const bool alreadyRecorded =
        !DetailedPassedSegments.empty() && DetailedPassedSegments.back().Id == CurrentSegmentId;
    if (isRunEnd && alreadyRecorded) DetailedPassedSegments.pop_back();
    DetailedPassedSegments.push_back(
        {CurrentSegmentId, duration, ActiveBlockSpeed(), CurrentStatus, ExtendGameCounter});

    if (!CarriesOverToNextSegment(CurrentStatus)) ResetCurrentStatus();
}

void RunnerStateData::GroupRunSegmentData() {
    const int now = RunDurationMs();
    const int duration = now - std::exchange(RunDurationToLastSaveMe, now);
    const std::int64_t distance = DistanceTravelled - std::exchange(DistanceTraveledToLastSaveMe, DistanceTravelled);
    // The index is taken before the counter rises, so the first stretch has 0. The exchange hands
    // over the segment list and leaves it empty for the next stretch.
    PassedSegments.push_back({ExtendGameCounter, duration, distance, std::exchange(PassedSegmentsToLastSaveMe, {})});
    ++ExtendGameCounter;
}

int RunnerStateData::GoldBarsCollectedAndCredited() const {
    // Only the collected part is rounded: 40 credited and 12.6 collected give 53.
    return GoldBarsAlreadyCredited + Math::RoundToInt(GoldBarsCollected);
}

int RunnerStateData::RunDurationMs() const {
    return Math::ToInt(GameTime::NonScaledTime() * 1000);
}

} // namespace Korvalen::Brisklane
