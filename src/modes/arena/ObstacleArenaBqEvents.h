#pragma once

#include "foundation/json/JSONNode.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

class RunnerStateData;
enum class TutorialState;

/// The analytics of the obstacle arena.
struct ObstacleArenaBqEvents {
    static void AddObstacleArenaVideoOfferEvent(std::string_view groupId, std::string_view eventId,
                                                std::string_view videoType, const JSONNode& customData = {});
    static void AddRunStartedBqEvent(const std::string& characterId, int runSequenceNumber, int tournamentStage,
                                     int ticketBalanceBeforeRun, const std::string& transportId);
    static void AddObstacleArenaRunFinishedEvent(const RunnerStateData& runnerData,
                                                 const std::string& selectedCharacterId, int totalStageRuns,
                                                 int currentStageSequenceNumber, int saveMeCountThisRun);
    static void AddBqEventObstacleArenaOpen(int ticketBalance, bool autoOpened, const std::string& source,
                                            bool unlocked);
    static void AddEventObstacleArenaTutorialStep(TutorialState tutorialState, int stepId);
    static void AddTournamentStartBqEvent(int completed, int started, const std::string& mainRewardId);
};

} // namespace Korvalen::Brisklane
