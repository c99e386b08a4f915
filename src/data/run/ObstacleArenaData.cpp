/*
 * Starts an arena stage's field and announces changes in the number of players alive.
 */
#include "data/run/ObstacleArenaData.h"

#include "data/modes/ObstacleArenaConfiguration.h"

#include <utility>

namespace Korvalen::Brisklane {

void ObstacleArenaData::SetAlivePlayersCount(int count) {
    // The new count is stored before the event is raised, so listeners can already read it; an
    // equal count raises nothing.
    if (std::exchange(_alivePlayersCount, count) != count) OnNumberOfAlivePlayersChanged.Raise(count);
}

void ObstacleArenaData::Reset(int totalPlayers, int minAlivePlayers, float eliminatedPlayerUpdateInterval, int stage) {
    InitialAlivePlayersCount = totalPlayers;
    SetAlivePlayersCount(totalPlayers);
    BotCharacters.clear();
    CurrentStageMinAlivePlayersCount = minAlivePlayers;
    EliminatedPlayerUpdateInterval = eliminatedPlayerUpdateInterval;
    ObstacleArenaStage = stage;
}

} // namespace Korvalen::Brisklane
