/*
 * Reports an arena stage's start, pause and end, taking the tournament's numbers from the manager
 * and the run's from its record. The start event goes out before the manager's count of stage runs
 * is raised, so the order of calls decides which count an event carries.
 */
#include "modes/arena/ObstacleArenaRunAnalytics.h"

#include "data/collection/TransportData.h"
#include "data/run/RunnerStateData.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "modes/RunnerAnalytics.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"

namespace Korvalen::Brisklane {

void ObstacleArenaRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData&) const {
    ObstacleArenaRunStartedAnalytics(analytics);
}

void ObstacleArenaRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    analytics.RunFinishAnalytics(run, true);
}

void ObstacleArenaRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ObstacleArenaRunFinishedAnalytics(analytics, run);
}

void ObstacleArenaRunAnalytics::ObstacleArenaRunStartedAnalytics(const RunnerAnalytics& analytics) const {
    // This event carries the count of runs before this one is added; the finished event reads the
    // count after the increase below. A transport must be selected, as its id is read without a
    // check.
    ObstacleArenaBqEvents::AddRunStartedBqEvent(analytics.CharacterId(), _arena.GetTotalStageRuns(),
                                                _arena.GetCurrentStageInt(), _arena.TicketManager->Balance(),
                                                _transports.SelectedTransport->Customization.Id);
    _arena.IncreaseTotalStageRuns();
}

void ObstacleArenaRunAnalytics::ObstacleArenaRunFinishedAnalytics(const RunnerAnalytics& analytics,
                                                                  const RunnerStateData& run) const {
    // The continue report goes out under the arena's own name, ahead of the finished event.
    RunnerAnalytics::DoContinueRunAnalytics(run, "continue-run-obstacle-arena");
    ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(run, analytics.CharacterId(), _arena.GetTotalStageRuns(),
                                                            _arena.GetCurrentStageIntAfterFinish(),
                                                            _arena.TournamentSaveMeCountThisRun());
}

void ObstacleArenaRunAnalytics::AddRunData(JSONClass& data, const RunnerStateData& run) const {
    // Taken from the run's record and not from the manager, which may have moved on to the next
    // stage by then.
    data["obstacleArenaStage"] = run.ObstacleArenaData.ObstacleArenaStage;
}

} // namespace Korvalen::Brisklane
