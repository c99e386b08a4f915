#include "bots/agent/PathTrainingRun.h"

#include "flow/BrskGameStateManager.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "states/gameover/GameOverState.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Brisklane {

WorldConfig* PathTrainingRun::StartWorld(const RunnerManager& runs) const {
    // Route policies are trained on the arena's blocks, each at its arena stage's speed.
    return runs.UniverseConfig->ObstacleArenaWorld;
}

BaseGameState* PathTrainingRun::NextState(const RunnerState& state, const RunnerStateData&) const {
    return state.GameStateManager->GameOverState.Get();
}

} // namespace Korvalen::Brisklane
