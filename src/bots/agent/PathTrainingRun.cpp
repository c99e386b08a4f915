#include "bots/agent/PathTrainingRun.h"

#include "app/BrskGameStateManager.h"
#include "runner/EndlessRun.h"
#include "states/gameover/GameOverState.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Brisklane {

WorldConfig* PathTrainingRun::StartWorld(const RunnerManager& runs) const {
    return EndlessRun::YardWorld(runs);
}

BaseGameState* PathTrainingRun::NextState(const RunnerState& state, const RunnerStateData&) const {
    return state.GameStateManager->GameOverState.Get();
}

} // namespace Korvalen::Brisklane
