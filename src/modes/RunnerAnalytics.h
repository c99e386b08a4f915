#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"

namespace Korvalen::Brisklane {

class AnalyticsHelper;
class BrskCurrencyManager;
class BrskPersistenceManager;
class CharacterManager;
class DailyContestManager;
class ExtractionModeManager;
class FloorIsLavaManager;
class ObstacleArenaManager;
class RunnerManager;
class RunnerStateData;
class SharedEventsManager;
class TokenEventManager;
class TransportMetaCollectionManager;
struct SaveMeBoostersData;

/// Reports each run in the form that fits its mode. During a run the game only records what happens; a pause and the
/// end send those records, each once.
class RunnerAnalytics : public Engine::Trackable {
public:
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::AnalyticsHelper> AnalyticsHelper;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;

    void OnEnterAnalytics(const RunnerStateData& run);
    /// `boosters` are those that came with the offer; null for none.
    void AddBqEventRunContinueRun(const RunnerStateData& run, const SaveMeBoostersData* boosters);
    void OnPauseAnalytics(RunnerStateData& run);
    /// Call it once the run's gold has been credited and its segments are closed.
    void OnExitAnalytics(RunnerStateData& run);

    /// The summary of the run so far.
    JSONClass GetRunDataJson(const RunnerStateData& run, const SaveMeBoostersData* boosters = nullptr,
                             bool isContinueRun = false) const;
    std::string GetRunData(const RunnerStateData& run, const SaveMeBoostersData* boosters = nullptr,
                           bool isContinueRun = false) const;

private:
    std::string CharacterId() const;

    void RunStartedAnalytics(const RunnerStateData& run);
    void RunFinishAnalytics(RunnerStateData& run, bool onPause);
    void SharedRunFinishAnalytics(const RunnerStateData& run);
    void ObsoleteRunFinishAnalytics(RunnerStateData& run, bool onPause);
    void EarningsAnalytics(const RunnerStateData& run);
    void CompleteFinishAnalytics(RunnerStateData& run);
    void RunDetailsAnalytics(const RunnerStateData& run);
    void DetailedPassedSegmentsAnalytics(const RunnerStateData& run);
    static void DoContinueRunAnalytics(const RunnerStateData& run, const std::string& offerType);
    JSONArray BoosterLevels() const;
    bool HasFootballs() const;

    void RaceStartedAnalytics(const RunnerStateData& run);
    void RaceFinishAnalytics(const RunnerStateData& run);
    void FloorIsLavaRunStartedAnalytics(const RunnerStateData& run);
    void FloorIsLavaRunPausedAnalytics(const RunnerStateData& run);
    void FloorIsLavaRunFinishedAnalytics(RunnerStateData& run);
    void ExtractionModeRunPausedAnalytics(const RunnerStateData& run);
    void ExtractionModeRunFinishedAnalytics(const RunnerStateData& run);
    void ObstacleArenaRunStartedAnalytics();
    void ObstacleArenaRunFinishedAnalytics(const RunnerStateData& run);
};

} // namespace Korvalen::Brisklane
