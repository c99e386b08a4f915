/*
 * Accepts the obstacle arena's run, tutorial, tournament and video offer events and drops them.
 * The calls return nothing, so a caller cannot tell that no event was recorded.
 */
#include "modes/arena/ObstacleArenaBqEvents.h"

namespace Korvalen::Brisklane {

void ObstacleArenaBqEvents::AddRunStartedBqEvent(const std::string&, int, int, int, const std::string&) {}

void ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(const RunnerStateData&, const std::string&, int, int,
                                                             int) {}
void ObstacleArenaBqEvents::AddBqEventObstacleArenaOpen(int, bool, const std::string&, bool) {}
void ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState, int) {}
void ObstacleArenaBqEvents::AddTournamentStartBqEvent(int, int, const std::string&) {}

// The views are not kept, so the text behind them needs to last no longer than the call.
void ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent(std::string_view, std::string_view, std::string_view,
                                                            const JSONNode&) {}

} // namespace Korvalen::Brisklane
