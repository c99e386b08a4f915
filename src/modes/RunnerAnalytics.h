#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class AnalyticsHelper;
class BrskCurrencyManager;
class BrskPersistenceManager;
class CharacterManager;
class RunEvents;
class RunKindAnalytics;
class RunnerManager;
class RunnerStateData;
class SharedEventsManager;
struct SaveMeBoostersData;

/// Reports each run in the form that fits its mode: the endless run's lines are its own, and every other kind's come
/// from its join (`AddKind`). During a run the game only records what happens; a pause and the end send those
/// records, each once.
class RunnerAnalytics : public Engine::Trackable {
public:
    RunnerAnalytics();
    ~RunnerAnalytics();

    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::AnalyticsHelper> AnalyticsHelper;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::RunEvents> RunEvents;
    Dep<Brisklane::RunnerManager> RunnerManager;

    /// The lines of the runs of `mode`, in place of any that it had.
    void AddKind(RunnerMode mode, std::unique_ptr<const RunKindAnalytics> kind);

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

    // What the kinds' lines build on.
    std::string CharacterId() const;
    void RunStartedAnalytics(const RunnerStateData& run);
    /// The endless run's lines at a pause or at the end.
    void RunFinishAnalytics(RunnerStateData& run, bool onPause);
    /// The events that the run recorded for the shared analytics.
    void SharedRunFinishAnalytics(const RunnerStateData& run);
    /// The steps of the continue offers, each with the kind of offer (`offerType`) that the kind names.
    static void DoContinueRunAnalytics(const RunnerStateData& run, const std::string& offerType);

private:
    struct Kind {
        RunnerMode Mode;
        std::unique_ptr<const RunKindAnalytics> Lines;
    };

    const RunKindAnalytics* KindOf(RunnerMode mode) const;
    void ObsoleteRunFinishAnalytics(RunnerStateData& run, bool onPause);
    void EarningsAnalytics(const RunnerStateData& run);
    void CompleteFinishAnalytics(RunnerStateData& run);
    void RunDetailsAnalytics(const RunnerStateData& run);
    void DetailedPassedSegmentsAnalytics(const RunnerStateData& run);
    JSONArray BoosterLevels() const;
    bool HasFootballs() const;

    std::vector<Kind> _kinds;
};

} // namespace Korvalen::Brisklane
