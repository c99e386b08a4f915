#include "bots/agent/PathTrainingRun.h"

#include "flow/BrskGameStateManager.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"

namespace Korvalen::Brisklane {

WorldConfig* PathTrainingRun::StartWorld(const RunnerManager& runs) const {
    // Route policies are trained on the arena's blocks, each at its arena stage's speed.
    return runs.UniverseConfig->ObstacleArenaWorld;
}

BaseGameState* PathTrainingRun::NextState(const RunScreen& screen, const RunnerStateData&) const {
    return screen.States().InSlot(screen.States().GameOverState).Get();
}

} // namespace Korvalen::Brisklane
