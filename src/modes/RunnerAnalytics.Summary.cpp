/*
 * Turns the state of a run into the JSON summary that goes with its continue and finish events,
 * and sends two further events with its details. Small helpers convert the run's lists, tallies
 * and counters to JSON, and `GetRunDataJson` puts their results together with plain fields and
 * whatever the run's kind adds. `GetRunData` gives the same summary as text. Nothing here changes
 * the run, so its callers must clear lists such as the passed segments themselves, once the
 * summary has been built.
 */
#include "modes/RunnerAnalytics.h"

#include "data/run/RunnerStateData.h"
#include "data/run/SaveMeConfig.h"
#include "events/RunEvents.h"
#include "meta/collection/CharacterManager.h"
#include "modes/RunKindAnalytics.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/session/RunnerManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

/// How often an entrance to a side world was passed, and how often taken.
struct SideWorldInfo {
    // Counts each detour event of the source, taken or not, so it is never below `Taken`.
    int Shown = 0;
    int Taken = 0;
};

// The codes are keys in the reported JSON and do not follow the names of the enum, so they cannot
// be derived from it.
const char* CodeOf(PickupBoostType powerUp) {
    switch (powerUp) {
    case PickupBoostType::Plane: return "JP";
    case PickupBoostType::Helmet: return "H";
    case PickupBoostType::Magnet: return "V";
    case PickupBoostType::Multiplier: return "M";
    case PickupBoostType::DoubleCoins: return "DC";
    case PickupBoostType::LaserGun: return "LG";
    }
    // Reached by a value that has no case above. A new power-up needs a code here, or the first
    // summary that contains it throws.
    throw Engine::OutOfRangeError("Undefined powerup: {}", Engine::EnumName(powerUp));
}

// Takes keys known only at run time, such as a power-up's code or a source's id, which is how the
// lists below get their objects of a single member.
JSONClass ObjectOf(std::initializer_list<std::pair<std::string_view, JSONNode>> members) {
    JSONClass object;
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

JSONClass ObjectOf(const RunProgress::Tally& tally) {
    JSONClass object;
    for (const auto& [key, count] : tally) object[key] = count;
    return object;
}

// Both counts go under one key: 12 spawned and 5 collected give {"spawned": 12, "collected": 5}.
JSONClass Yield(int spawned, int collected) {
    return ObjectOf({{"spawned", spawned}, {"collected", collected}});
}

// Null or disabled boosters offer nothing. Otherwise the flag decides which field is read, the
// list or the single booster, and the other is ignored.
bool IsOffered(PickupBoostType powerUp, const SaveMeBoostersData* boosters) {
    if (!boosters || !boosters->AreBoostersEnabled) return false;
    return boosters->CanUseMultipleBoosters ? std::ranges::count(boosters->MultipleBoosters, powerUp) > 0
                                            : boosters->SingleBooster == powerUp;
}

// Walks the static list of the run state rather than a list of the current run, and marks each
// power-up with 1 if the continue offered it and 0 if not: [{"H": 1}, {"V": 0}].
JSONArray PowerupsReceived(const SaveMeBoostersData* boosters) {
    JSONArray list;
    for (const PickupBoostType powerUp : RunnerStateData::PowerupsCollected)
        list.Add(ObjectOf({{CodeOf(powerUp), IsOffered(powerUp, boosters) ? 1 : 0}}));
    return list;
}

JSONArray PowerupsCollected(const RunnerStateData& run) {
    JSONArray list;
    for (const auto& [powerUp, count] : run.PowerupsPickupCount) list.Add(ObjectOf({{CodeOf(powerUp), count}}));
    return list;
}

// Groups the detours by their source. The pair of counts is written as text, not as a JSON array:
// a source passed three times and taken once gives the value "[3, 1]".
JSONArray WorldDetours(const RunnerStateData& run) {
    OrderedMap<SideWorldInfo> sources;
    for (const WorldDetourEventsData& detour : run.WorldDetourEventsDataList) {
        SideWorldInfo& source = sources[detour.SourceId];
        ++source.Shown;
        if (detour.Visited) ++source.Taken;
    }
    JSONArray list;
    for (const auto& [id, source] : sources)
        list.Add(ObjectOf({{id, fmt::format("[{}, {}]", source.Shown, source.Taken)}}));
    return list;
}

// One object for each stretch, where "nCUR" is the index of the continue it belongs to.
JSONArray PassedSegments(const RunnerStateData& run) {
    JSONArray list;
    for (const PassedSegmentsData& stretch : run.PassedSegments) {
        list.Add(ObjectOf({{"nCUR", stretch.ContinueRunIndex},
                           {"runDuration", stretch.RunDuration},
                           {"distanceTraveled", stretch.DistanceTraveled},
                           {"segments", SimpleJsonUtils::CreateJsonArray(stretch.Segments)}}));
    }
    return list;
}

/// The tutorial's vault joins the list only when the run is reported.
int CheckpointsReached(const RunnerStateData& run) {
    // At the finish, `ObsoleteRunFinishAnalytics` has already added the vault: three checkpoints
    // make four entries, and 3 is reported. The lower bound keeps a list that is still empty from
    // giving -1.
    return std::max(0, run.CheckpointEventsDataList.Count() - (run.WasVaultPickupForced ? 1 : 0));
}

// The two statuses that the last segment of a run may be reported with.
bool IsEndingStatusValid(DetailedSegmentsData::SegmentStatus status) {
    using enum DetailedSegmentsData::SegmentStatus;
    return status == Crashed || status == GiveUp;
}

} // namespace

JSONArray RunnerAnalytics::BoosterLevels() const {
    // The power-up supplies the key and the currency finds the level. Multiplier and LaserGun have
    // no row, so no level is reported for them.
    static constexpr std::pair<PickupBoostType, CurrencyType> Powers[] = {
        {PickupBoostType::Plane, CurrencyType::Plane},
        {PickupBoostType::Helmet, CurrencyType::Helmet},
        {PickupBoostType::Magnet, CurrencyType::Magnet},
        {PickupBoostType::DoubleCoins, CurrencyType::Doubler},
    };
    JSONArray list;
    for (const auto& [powerUp, currency] : Powers)
        list.Add(ObjectOf({{CodeOf(powerUp), CharacterManager->GetSelectedCharacterPowerLevel(currency)}}));
    return list;
}

// A spawn chance in the configuration or one of the three events is enough to add the football
// counts to the summary.
bool RunnerAnalytics::HasFootballs() const {
    return RunnerManager->Configuration().SpecialSegmentWorldConfig.FootballSegmentsSpawnProbability > 0 ||
           RunEvents->IsSummerSportsActive() || RunEvents->IsSportsLeagueActive() ||
           RunEvents->IsRestoreThePlanetActive();
}

// `boosters` is read only when `isContinueRun` is set, so a finish can leave it null.
JSONClass RunnerAnalytics::GetRunDataJson(const RunnerStateData& run, const SaveMeBoostersData* boosters,
                                          bool isContinueRun) const {
    JSONClass data;
    if (isContinueRun) data["PowerupsReceived"] = PowerupsReceived(boosters);
    data["PowerupsCollected"] = PowerupsCollected(run);
    data["NumOfReachedCheckpoint"] = CheckpointsReached(run);
    data["BoosterLevels"] = BoosterLevels();
    data["CrashedSegmentId"] = run.CurrentSegmentId;
    data["CrashedObstacleId"] = run.CrashedObstacleId;
    data["WorldDetours"] = WorldDetours(run);
    data["NumOfVaultsAcquired"] = run.VaultsAcquired;
    data["SpeedAtCrash"] = Math::ToInt(run.SpeedAtCrash);
    data["NumOfSegmentsSuccessfullyRan"] = run.NumOfSegmentsSuccessfullyRan;
    data["NumOfGoldBarsEarned"] = run.GoldBarsCollectedAndCredited();
    data["run duration"] = run.RunDurationMs();
    data["NumOfGoldBarsFromCheckpoints"] = run.AnalyticsGoldBarsCheckpointsSum;
    data["NumOfGoldBarsFromCoonFight"] = run.AnalyticsGoldBarsCoonFightSum;
    data["NumOfVaultsMissed"] = run.NumOfVaultsMissed;
    data["NumOfSegments"] = SimpleJsonUtils::EnsureJsonArray(run.NumOf24LevelBlocksOffered);
    data["nCUR"] = run.ExtendGameCounter;
    data["RunSeqNum"] = PersistenceManager->UserEntity()->NumberOfAllRuns;
    data["RunFinNum"] = PersistenceManager->UserEntity()->NumberOfFinishedRuns;
    data["continueRunTutorialSpawned"] = run.SaveMeTutorialShown;
    data["numOfTokens"] = Yield(run.TokensSpawned, run.TokensCollected);
    data["PassedSegments"] = PassedSegments(run);
    data["calculatedSkill"] = run.RunSkill;
    data["vehicleId"] = run.SelectedTransportId;
    // Without an activity this is the text "null", not a JSON null.
    data["appleGc"] = run.GameCenterActivityId.empty() ? "null" : run.GameCenterActivityId;
    data["appleGcScore"] = run.GameCenterActivityScore;
    data["wasPersonalized"] = run.WasPersonalized;
    // A kind's fields go in at this point, ahead of the football and obstacle counts. A mode
    // without a kind adds nothing.
    if (const RunKindAnalytics* kind = KindOf(run.Mode)) kind->AddRunData(data, run);
    if (HasFootballs()) data["NumberOfFootballs"] = Yield(run.GoalsSpawned, run.GoalsScored);
    data["NumOfJumpInteractiveObstacles"] =
        Yield(run.NumOfJumpInteractiveObstaclesSpawned, run.NumOfJumpInteractiveObstaclesCollected);
    data["NumOfRunBelowInteractiveObstacles"] =
        Yield(run.NumOfRunBelowInteractiveObstaclesSpawned, run.NumOfRunBelowInteractiveObstaclesCollected);
    data["NumOfBumpIntoInteractiveObstacles"] =
        Yield(run.NumOfBumpIntoInteractiveObstaclesSpawned, run.NumOfBumpIntoInteractiveObstaclesCollected);
    return data;
}

std::string RunnerAnalytics::GetRunData(const RunnerStateData& run, const SaveMeBoostersData* boosters,
                                        bool isContinueRun) const {
    return GetRunDataJson(run, boosters, isContinueRun).ToString();
}

void RunnerAnalytics::RunDetailsAnalytics(const RunnerStateData& run) {
    JSONClass data;
    data["WorldDuration"] = ObjectOf(run.AnalyticsWorldDurations);
    data["SpeedDuration"] = ObjectOf(run.AnalyticsSpeedDurations);
    data["GoldBarsEarnedWorld"] = ObjectOf(run.AnalyticsGoldBarsEarnedWorld);
    data["tokensEarnedWorld"] = ObjectOf(run.AnalyticsTokensEarnedWorld);
    BigQueryEventBuilder::Create("run-details", "duration")
        .SetElapsedTime(run.RunDurationMs())
        .SetCustomData(data.ToString())
        .Add();
}

void RunnerAnalytics::DetailedPassedSegmentsAnalytics(const RunnerStateData& run) {
    // A copy, because the last status may be replaced below while the run itself must stay as it
    // is.
    std::vector<DetailedSegmentsData> segments = run.DetailedPassedSegments;
    // The last segment is where the run ended, so any status other than a crash or a surrender is
    // reported as a crash. Earlier segments keep theirs. The check for an empty list must come
    // first, since `back()` needs an element.
    if (!segments.empty() && !IsEndingStatusValid(segments.back().Status))
        segments.back().Status = DetailedSegmentsData::SegmentStatus::Crashed;

    JSONArray data;
    for (const DetailedSegmentsData& segment : segments) {
        data.Add(ObjectOf({{"id", segment.Id},
                           {"runDuration", segment.RunDuration},
                           {"speed", segment.Speed},
                           {"status", Engine::EnumName(segment.Status)},
                           {"nCUR", segment.NumberOfContinue}}));
    }
    BigQueryEventBuilder::Create("run-details", "segments")
        .SetP1(CharacterId())
        .SetP2(run.AnalyticsLastWorldName)
        .SetP3(run.Score)
        .SetP4(run.GoldBarsCollectedAndCredited())
        .SetP5(std::to_string(PersistenceManager->UserEntity()->NumberOfAllRuns))
        .SetCustomData(data.ToString())
        .Add();
}

} // namespace Korvalen::Brisklane
