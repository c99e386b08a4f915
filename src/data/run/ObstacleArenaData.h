#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Korvalen::Brisklane {

class CharacterInstance;

/// The field of one arena stage.
class ObstacleArenaData {
public:
    int InitialAlivePlayersCount = 0;
    /// How many go through to the next stage.
    int CurrentStageMinAlivePlayersCount = 0;
    /// Seconds.
    float EliminatedPlayerUpdateInterval = 0;
    int ObstacleArenaStage = 0;
    std::vector<Ref<CharacterInstance>> BotCharacters;
    Event<int> OnNumberOfAlivePlayersChanged;

    int AlivePlayersCount() const { return _alivePlayersCount; }
    void SetAlivePlayersCount(int count);
    void Reset(int totalPlayers, int minAlivePlayers, float eliminatedPlayerUpdateInterval, int stage);

private:
    int _alivePlayersCount = 0;
};

} // namespace Korvalen::Brisklane
