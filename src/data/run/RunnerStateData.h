#pragma once

#include "data/collection/TransportType.h"
#include "data/run/AnalyticsEvent.h"
#include "data/run/BossFightData.h"
#include "data/run/ObstacleArenaData.h"
#include "data/run/PickupBoostType.h"
#include "data/run/RaceData.h"
#include "data/run/RunEventsData.h"
#include "data/run/RunnerMode.h"
#include "data/run/TokenSpawnController.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"
#include "foundation/util/collections/NonReallocatingList.h"
#include "foundation/util/collections/OrderedMap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class BaseMissionController;
class CharacterInstance;
class CurrencyState;
class LevelBlockBehaviour;
class RunMode;
class WorldConfig;

/// What the runner manager decides before a run.
struct RunSetup {
    std::int64_t Multiplier = 0;
    std::int64_t HighScore = 0;
    int ExtraLives = 0;
    Brisklane::IntroType IntroType{};
    bool CanShowHeadStart = false;
    /// Gold bars.
    int HeadStartPrice = 0;
    WorldConfig* StartWorld = nullptr;
    /// Including this one.
    int NumberOfAllRuns = 0;
    float RunSkill = 0;
    float PersonalizationWeightPower = 0;
    float SkillLevelMaxValueForOptionalLevelBlocks = 0;
    float ArtificialOptionalLevelBlocksFailRate = 0;
    Brisklane::IncludeExitedRunsInAverageBehavior IncludeExitedRunsInAverageBehavior{};
    bool CalculateSkillBasedOnMaxAverage = false;
    std::string SelectedTransportId;
    TransportType SelectedTransportType{};
    std::string GameCenterActivityId;
};

/// The field of the arena stage that a run is about to play.
struct ArenaStageSetup {
    int TotalPlayers = 0;
    int MinAlivePlayers = 0;
    float EliminatedPlayerUpdateInterval = 0;
    int Stage = 0;
};

/// What happens during a run. Every run starts with these values; durations are milliseconds of the run's clock.
struct RunProgress {
    using Tally = Enterprise::OrderedMap<int>;

    bool IsCustomStartWorld = false;
    bool LockWorldStageForRun = false;
    int ForcedWorldStageIndex = -1;
    Ref<LevelBlockBehaviour> ActiveLevelBlockBehaviour;
    std::string CurrentSegmentId;
    bool WasInRareWorld = false;
    std::string OverrideSelectedCharacterId;
    bool Restart = false;

    // Score and progress
    std::int64_t Score = 0;
    /// 2 while the multiplier power-up is on.
    std::int64_t ExtraMultiplier = 1;
    bool IsHighScoreReached = false;
    std::int64_t DistanceTravelled = 0;
    /// Multiplies the lava tokens picked up.
    int Difficulty = 1;
    std::int64_t FrameCount = 0;
    float NumOfSegmentsSuccessfullyRan = 0;
    float NumOfSegmentsRanInLastWorld = 0;
    float SpeedAtCrash = 0;
    std::string CrashedObstacleId;
    std::string FinishType;
    float RunDurationMsUntilFirstCrash = 0;
    float RunDurationMsUntilTutorialDone = 0;
    float RunDurationMsUntilFirstCrashScaled = 0;

    // The run raises these flags, and the run state turns them into actions
    bool CrashEnded = false;
    bool RaceEnded = false;
    bool ExtractionPointEntered = false;
    bool TutorialExtractionPointEntered = false;
    bool ObstacleArenaStageEnded = false;
    bool ObstacleArenaStageCompletedSuccessfully = false;

    // Collected
    /// Fractional while multipliers apply.
    double GoldBarsCollected = 0;
    int GoldBarsAlreadyCredited = 0;
    int DiamondCollected = 0;
    int VaultsAcquired = 0;
    bool DiamondVaultAcquired = false;
    bool WasVaultPickupForced = false;
    int NumOfVaultsMissed = 0;
    int TokensSpawned = 0;
    int TokensCollected = 0;
    int TokensCollectedUi = 0;
    int GoalsSpawned = 0;
    int GoalsScored = 0;
    int LavaTokensSpawned = 0;
    int LavaTokensCollected = 0;
    int LavaTokensCredited = 0;
    int ExtractionCharacterPartType0Collected = 0;
    int ExtractionCharacterPartType1Collected = 0;
    int ExtractionCharacterPartType0CollectedUi = 0;
    int ExtractionCharacterPartType1CollectedUi = 0;
    int ExtractionPointBlockCountPlayerPassed = 0;
    int ExtractionPointCountPlayerEntered = 0;
    int PreAnimationRewardAmount = 0;
    int FightHitCount = 0;
    StarReward RobberFightStarsReached = StarReward::None;
    int NumOfJumpInteractiveObstaclesSpawned = 0;
    int NumOfRunBelowInteractiveObstaclesSpawned = 0;
    int NumOfBumpIntoInteractiveObstaclesSpawned = 0;
    int NumOfJumpInteractiveObstaclesCollected = 0;
    int NumOfRunBelowInteractiveObstaclesCollected = 0;
    int NumOfBumpIntoInteractiveObstaclesCollected = 0;
    int NumOf24LevelBlocksOffered = 0;
    std::map<PickupBoostType, int> PowerupsPickupCount;

    // Continues and the head start
    int ExtendGameCounter = 0;
    int NumOfContinueRunShown = 0;
    int NumberOfSaveMeVideoViews = 0;
    bool SaveMeTutorialShown = false;
    bool HeadStartUsed = false;
    int HeadStartEndBalance = 0;
    int HeadStartTriggeredTimestampMs = 0;

    // Segments
    int RunDurationToLastSaveMe = 0;
    std::int64_t DistanceTraveledToLastSaveMe = 0;
    std::vector<std::string> PassedSegmentsToLastSaveMe;
    int RunDurationToStartOfCurrentSegment = 0;
    DetailedSegmentsData::SegmentStatus CurrentStatus = DetailedSegmentsData::SegmentStatus::Run;

    // Analytics
    bool GameOverEnterAnalyticsDone = false;
    Tally AnalyticsWorldDurations;
    Tally AnalyticsSpeedDurations;
    Tally AnalyticsGoldBarsEarnedWorld;
    Tally AnalyticsTokensEarnedWorld;
    int AnalyticsGoldBarsCheckpointsSum = 0;
    int AnalyticsGoldBarsCoonFightSum = 0;
    Tally NumOfInGameAdsSpawned;
    Tally NumOfInGameAdsShown;
    Tally NumOfInGameAdsImpressions;
    int GameCenterActivityScore = 0;
};

/// The one record of the current run; between runs it keeps the last one for the result screens. `Reset` replaces its
/// two bases, while the members declared here outlast a run unless they say otherwise.
class RunnerStateData : public RunSetup, public RunProgress {
public:
    static constexpr std::array PowerupsCollected{PickupBoostType::Plane,       PickupBoostType::Helmet,
                                                  PickupBoostType::Magnet,      PickupBoostType::Multiplier,
                                                  PickupBoostType::DoubleCoins, PickupBoostType::LaserGun};

    RunnerStateData();

    RunnerMode Mode = RunnerMode::InfiniteRun;
    /// The rules of `Mode`, chosen with it when the run is prepared.
    const Brisklane::RunMode* RunMode = nullptr;
    WorldConfig* MainWorld = nullptr;
    std::vector<WorldConfig*> SideWorlds;
    std::vector<WorldConfig*> SpecialSideWorlds;
    NonReallocatingList<WorldConfig*> AvailableSideWorldsForTransition{18};
    float SpecialSegmentsSpawnProbability = 0.4f;
    Brisklane::TokenSpawnController TokenSpawnController;
    Ref<CharacterInstance> ActiveCharacter;
    std::array<std::shared_ptr<BaseMissionController>, 3> CurrentMissions;
    Brisklane::CurrencyState* CurrencyState = nullptr;
    float LastSpeedReached = 0;
    std::vector<PassedSegmentsData> PassedSegments;
    std::vector<DetailedSegmentsData> DetailedPassedSegments;
    std::string AnalyticsLastWorldName;
    std::string AnalyticsStartWorldName;

    // Renewed by `Reset`
    Brisklane::RaceData RaceData;
    Brisklane::BossFightData BossFightData;
    Brisklane::ObstacleArenaData ObstacleArenaData;
    bool IsRunning = false;
    /// Unix milliseconds.
    std::int64_t TimeAtStart = 0;
    /// On the monotonic clock, for the run's lengths.
    TimeSpan MonotonicAtStart;
    int RunsSinceLastCoonChaseFinish = 0;
    /// Minutes.
    float TimeSinceLastCoonChaseFinish = 0;

    // Waiting to be reported; emptied by `ClearEvents`
    NonReallocatingList<AnalyticsEvent> AnalyticsEvents{1000};
    NonReallocatingList<CheckpointEventsData> CheckpointEventsDataList{100};
    NonReallocatingList<RobberFightReward> RobberFightRewards{10};
    NonReallocatingList<ContinueRunEventsData> ContinueRunCurrencyEvents{100};
    NonReallocatingList<OfferEventData> ContinueRunOfferEvents{100};
    NonReallocatingList<WorldDetourEventsData> WorldDetourEventsDataList{100};

    // Set by the runner manager after `Reset`
    bool TokenEventDoubleUp = false;
    bool IsRunStartedFromTokenEventScreen = false;
    bool WasPersonalized = false;
    bool IsGameTutorialDone = false;
    bool IsMainTutorialDone = false;
    bool IsTutorialVaultPickedUp = false;
    bool IsVaultTutorialDone = false;
    bool IsBuilderTutorialDone = false;
    bool IsRaccoonChaseTutorialDone = false;
    bool IsBossFightTutorialDone = false;
    bool IsExtractionPointTutorialDone = false;
    bool IsExtractionJackpotTutorialDone = false;
    int AirplanePowerLevel = 0;
    int MagnetPowerLevel = 0;
    int DoubleGoldbarsPowerLevel = 0;
    int HelmetPowerLevel = 0;
    bool IsFreeFloorIsLavaRun = false;
    bool IsUsingFloorIsLavaPassCharacter = false;

    // Kept in the preferences
    /// Seconds of all runs.
    std::int64_t CumulativeRunDuration = 0;
    float MaxSpeedReached = 0;
    int NumberOfRunsOnLastCoonChaseFinish = 0;
    DateTime TimeOnLastCoonChaseFinish;

    /// Loads what the preferences keep.
    void Init();
    void Reset(const RunSetup& setup, const ArenaStageSetup& arena = {});
    void EndRun(std::int64_t previousHighScore);

    void ClearEvents();
    void ResetCurrentMissions();
    void ResetCurrentStatus() { CurrentStatus = DetailedSegmentsData::SegmentStatus::Run; }
    void SetRareWorldEntered();

    void AddCurrentSegmentIdToPassedSegments() { PassedSegmentsToLastSaveMe.push_back(CurrentSegmentId); }
    /// Records the segment just run. At the run's end it replaces a last entry for the same segment.
    void AddCurrentSegmentDetailedData(Ref<LevelBlockBehaviour> block, bool isRunEnd = false);
    /// Closes the stretch since the last continue.
    void GroupRunSegmentData();

    int GoldBarsCollectedAndCredited() const;
    int RunDurationMs() const;
    bool AreConsumablesAtStartSupported() const;

private:
    bool StartWorldAllowsTransport() const;
    void ClearStartWorldStages();
    float ActiveBlockSpeed() const;
};

} // namespace Korvalen::Brisklane
