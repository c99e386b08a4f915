/*
 * Turns what happens in the arena into analytics events, each built in one chain and queued by its
 * final Add. The numbered slots P1 to P5 hold the values an event is mainly read by, and what does
 * not fit goes into a JSON text as custom data. Small helpers keep the shared parts alike: the
 * group, the flag that sends an event regardless of its group's state, and the main reward's JSON.
 * The methods keep no state, so the counts must be right when they are passed in.
 */
#include "modes/arena/ObstacleArenaBqEvents.h"

#include "data/run/RunEventsData.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/math/Math.h"
#include "engine/core/time/Time.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"

#include <array>
#include <cmath>
#include <limits>

namespace Korvalen::Brisklane {

namespace {

// Part of each arena event's identity; a change would split the reported data between two groups.
constexpr const char* Group = "obstacle-arena";

/// Shows and clicks matter only while someone studies them; outcomes are always counted.
constexpr std::array OnDemandVideoEvents{"object-click", "popup-click", "object-show", "object-no-fill", "popup-show"};

// Starts an event of the arena's group that is sent whether or not the group is active. Callers
// still have to fill it and call Add.
BigQueryEventBuilder Always(std::string_view eventId) {
    return BigQueryEventBuilder::Create(Group, eventId, true);
}

// The custom data shared by the stage and tournament events, so that they name the reward under
// the same key.
std::string MainReward(const std::string& mainRewardId) {
    JSONClass data;
    data.Add("mainRewardId", JSONNode(mainRewardId));
    return data.ToString();
}

// One entry for each stretch of the run. The numbers are written as text, so a reader of the data
// has to convert them back.
JSONClass Segments(const PassedSegmentsData& passed) {
    JSONClass entry;
    entry.Add("nCUR", JSONData(std::to_string(passed.ContinueRunIndex)));
    entry.Add("runDuration", JSONData(std::to_string(passed.RunDuration)));
    entry.Add("distanceTraveled", JSONData(std::to_string(passed.DistanceTraveled)));
    JSONArray ids;
    // The ids keep the order in which the run recorded them.
    for (const std::string& id : passed.Segments) ids.Add(JSONNode(id));
    entry.Add("segments", ids);
    return entry;
}

} // namespace

void ObstacleArenaBqEvents::AddBqEventObstacleArenaUnlock(int64_t multiplier, int64_t numberOfRuns) {
    // Without the third argument of Create, this event depends on its group being active, as the
    // one for opening does.
    BigQueryEventBuilder::Create(Group, "unlock").SetP3(multiplier).SetP4(numberOfRuns).Add();
}

void ObstacleArenaBqEvents::AddBqEventObstacleArenaOpen(int64_t ticketBalance, bool wasAutoOpened,
                                                        const std::string& source, bool isUnlocked) {
    // P4 is left unused here; the way of opening is text and goes into P5.
    BigQueryEventBuilder::Create(Group, "open")
        .SetP1(source)
        .SetP2(isUnlocked ? "unlocked" : "locked")
        .SetP3(ticketBalance)
        .SetP5(wasAutoOpened ? "auto-open" : "manual")
        .Add();
}

void ObstacleArenaBqEvents::AddObstacleArenaRewardReceivedEvent(const std::string& source,
                                                                const std::string& currencyId, int64_t amountReceived,
                                                                int64_t amountBalance, const std::string& mainRewardId,
                                                                const std::string& stageId) {
    JSONClass data;
    data.Add("mainRewardId", JSONNode(mainRewardId));
    data.Add("stageId", JSONNode(stageId));
    // This goes into the "gc" group, not the arena's own, with the currency in P1, the amount
    // received in P3 and the balance in P4. The reward and stage ids have no slot left and travel
    // as custom data.
    BigQueryEventBuilder::Create("gc", "obstacle-arena-reward", true)
        .SetP1(currencyId)
        .SetP2(source)
        .SetP3(amountReceived)
        .SetP4(amountBalance)
        .SetCustomData(data.ToString())
        .Add();
}

// Reports a step of a video offer in the group that the caller names.
void ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent(std::string_view groupId, std::string_view eventId,
                                                            std::string_view videoType, const JSONNode& data) {
    // The id is compared by its text. "popup-show" is in the list, so its flag becomes false and
    // it waits for an active group; an id that is not listed gets true and is sent regardless.
    const bool onDemand = std::ranges::find(OnDemandVideoEvents, eventId) != OnDemandVideoEvents.end();
    auto event = BigQueryEventBuilder::Create(groupId, eventId, !onDemand).SetP1("video").SetP2(videoType);
    // A null node tests false, so no custom data is set for it.
    if (data) event.SetCustomData(data.ToString());
    event.Add();
}

void ObstacleArenaBqEvents::AddRunStartedBqEvent(const std::string& characterId, int runSequenceNumber,
                                                 int tournamentStage, int ticketBalanceBeforeRun,
                                                 const std::string& transportId) {
    // The ticket balance is the one before the run was paid for, as its key says, so read it
    // before taking the ticket.
    JSONClass data;
    data.Add("transportId", JSONNode(transportId));
    data.Add("ticketBalanceBeforeRun", JSONNode(std::to_string(ticketBalanceBeforeRun)));
    Always("run-started")
        .SetP1(characterId)
        .SetP3(runSequenceNumber)
        .SetP4(tournamentStage)
        .SetCustomData(data.ToString())
        .Add();
}

void ObstacleArenaBqEvents::AddTournamentStartBqEvent(int tournamentsCompleted, int tournamentsStarted,
                                                      const std::string& mainRewardId) {
    // P5 takes text, which is why the completed count is converted while the started count goes
    // into P4 as a number. The finish and fail events use the same two slots, so the three can be
    // compared.
    Always("tournament-start")
        .SetP4(tournamentsStarted)
        .SetP5(std::to_string(tournamentsCompleted))
        .SetCustomData(MainReward(mainRewardId))
        .Add();
}

void ObstacleArenaBqEvents::AddStageFailBqEvent(int stageSequenceNumber, const std::string& mainRewardId) {
    // Stage events carry the stage's number in P3, and won and failed ones differ only in their
    // id.
    Always("stage-fail").SetP3(stageSequenceNumber).SetCustomData(MainReward(mainRewardId)).Add();
}

void ObstacleArenaBqEvents::AddStageWonBqEvent(int stageSequenceNumber, const std::string& mainRewardId) {
    Always("stage-won").SetP3(stageSequenceNumber).SetCustomData(MainReward(mainRewardId)).Add();
}

void ObstacleArenaBqEvents::AddTournamentFinishBqEvent(int tournamentsCompleted, int tournamentsStarted,
                                                       const std::string& mainRewardId) {
    Always("tournament-finish")
        .SetP4(tournamentsStarted)
        .SetP5(std::to_string(tournamentsCompleted))
        .SetCustomData(MainReward(mainRewardId))
        .Add();
}

void ObstacleArenaBqEvents::AddTournamentFailBqEvent(int tournamentsCompleted, int tournamentsStarted,
                                                     int tournamentStage, const std::string& mainRewardId) {
    // Unlike the start and finish events, a failure also tells in P3 the stage at which the
    // tournament was lost.
    Always("tournament-fail")
        .SetP3(tournamentStage)
        .SetP4(tournamentsStarted)
        .SetP5(std::to_string(tournamentsCompleted))
        .SetCustomData(MainReward(mainRewardId))
        .Add();
}

void ObstacleArenaBqEvents::AddSaveMeEvent(int saveMeSequenceNumber, int tournamentStage,
                                           const std::string& continueType) {
    // P3 is the number of the continue and P4 the stage it was used in; P5 tells the type of
    // continue.
    Always("tournament-save-me").SetP3(saveMeSequenceNumber).SetP4(tournamentStage).SetP5(continueType).Add();
}

// Reports the end of a run with its segments, crash, transport and continues. Call it while the
// run's data still holds these, since nothing is copied earlier.
void ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(const RunnerStateData& run,
                                                             const std::string& selectedCharacterId, int totalStageRuns,
                                                             int currentStageSequenceNumber, int saveMeCountThisRun) {
    JSONClass data;
    data.Add("crashedObstacleId", JSONNode(run.CrashedObstacleId));
    data.Add("saveMeUsed", JSONNode(std::to_string(saveMeCountThisRun)));
    data.Add("transportId", JSONNode(run.SelectedTransportId));
    JSONArray segments;
    for (const PassedSegmentsData& passed : run.PassedSegments) segments.Add(Segments(passed));
    data.Add("segments", segments);
    Always("run-finish")
        .SetP1(selectedCharacterId)
        .SetP3(totalStageRuns - 1)
        .SetP4(currentStageSequenceNumber)
        .SetP5(run.FinishType.empty() ? std::string("won") : run.FinishType)
        .SetElapsedTime(run.RunDurationMs())
        .SetCustomData(data.ToString())
        .Add();
}

void ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState tutorialState, int stepId) {
    // The clock gives seconds and the event wants milliseconds: 12.5 becomes 12500.
    const double milliseconds = Engine::Time::Real() * 1000;
    // Converting an infinite or NaN value to an integer is undefined, so such a reading is
    // replaced by the smallest 32-bit value.
    const int64_t elapsed =
        std::isfinite(milliseconds) ? Math::ToInt(milliseconds) : std::numeric_limits<int32_t>::min();
    BigQueryEventBuilder::Create("tutorials", "tutorial-arena", true)
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .SetElapsedTime(elapsed)
        .Add();
}

} // namespace Korvalen::Brisklane
