/*
 * Declares the arena's analytics events as static operations that take all they report as
 * arguments, so callers need no object and no order of setup. Many parameters are neighbours of
 * the same type, and the compiler won't notice if two of them are swapped.
 */
#pragma once

#include "foundation/json/JSONNode.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvalen::Brisklane {

// Passed by reference only, so the declaration is enough and users of this header don't pull in
// the run's data.
class RunnerStateData;
// Declared without its values; the underlying type is then int, and the full definition has to
// agree with that.
enum class TutorialState;

/// The analytics events of the obstacle arena, one operation each. Events of the "obstacle-arena" group's unlock and
/// open, and the shows and clicks of video offers, are sent only while their group is active.
struct ObstacleArenaBqEvents {
    static void AddBqEventObstacleArenaUnlock(int64_t multiplier, int64_t numberOfRuns);
    static void AddBqEventObstacleArenaOpen(int64_t ticketBalance, bool wasAutoOpened, const std::string& source,
                                            bool isUnlocked);
    // `amountReceived` is the gain and `amountBalance` the balance reported beside it.
    static void AddObstacleArenaRewardReceivedEvent(const std::string& source, const std::string& currencyId,
                                                    int64_t amountReceived, int64_t amountBalance,
                                                    const std::string& mainRewardId, const std::string& stageId);
    /// Without data (a null node), the event carries none.
    static void AddObstacleArenaVideoOfferEvent(std::string_view groupId, std::string_view eventId,
                                                std::string_view videoType, const JSONNode& data = {});
    static void AddRunStartedBqEvent(const std::string& characterId, int runSequenceNumber, int tournamentStage,
                                     int ticketBalanceBeforeRun, const std::string& transportId);
    // The completed count comes before the started one, here and in the finish and fail events.
    static void AddTournamentStartBqEvent(int tournamentsCompleted, int tournamentsStarted,
                                          const std::string& mainRewardId);
    static void AddStageFailBqEvent(int stageSequenceNumber, const std::string& mainRewardId);
    static void AddStageWonBqEvent(int stageSequenceNumber, const std::string& mainRewardId);
    static void AddTournamentFinishBqEvent(int tournamentsCompleted, int tournamentsStarted,
                                           const std::string& mainRewardId);
    static void AddTournamentFailBqEvent(int tournamentsCompleted, int tournamentsStarted, int tournamentStage,
                                         const std::string& mainRewardId);
    static void AddSaveMeEvent(int saveMeSequenceNumber, int tournamentStage, const std::string& continueType);
    // `totalStageRuns` must already include the run that ends, as the event reports one less.
    static void AddObstacleArenaRunFinishedEvent(const RunnerStateData& runnerData,
                                                 const std::string& selectedCharacterId, int totalStageRuns,
                                                 int currentStageSequenceNumber, int saveMeCountThisRun);
    static void AddEventObstacleArenaTutorialStep(TutorialState tutorialState, int stepId);
};

} // namespace Korvalen::Brisklane
