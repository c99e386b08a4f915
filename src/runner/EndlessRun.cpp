/*
 * Supplies what the endless mode does at each stage of a run: its start world, missions, state
 * object and endings. The hooks are short delegations to the managers they are given; what changes
 * during the run lives in the EndlessRunState that CreateState returns.
 */
#include "runner/EndlessRun.h"

#include "data/run/RunnerStateData.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/YardManager.h"
#include "modes/missions/MissionManager.h"
#include "runner/EndlessRunState.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"

namespace Korvalen::Brisklane {

// The yard's customization index doubles as a world index, so the order of worlds in
// UniverseConfig has to agree with it.
WorldConfig* EndlessRun::YardWorld(const RunnerManager& runs) {
    return runs.UniverseConfig->GetWorldByIndex(runs.YardManager->CurrentYardData().Customization.CustomizationIndex);
}

void EndlessRun::Play(RunHome& home, bool restart) const {
    home.StartInfiniteRun(restart);
}

void EndlessRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    run.CurrentMissions = runs.MissionManager->CurrentMissions();
}

std::unique_ptr<RunModeState> EndlessRun::CreateState(GameController& game) const {
    return std::make_unique<EndlessRunState>(game);
}

void EndlessRun::GiveUp(BrskGameStateManager& states, RunnerManager&) const {
    states.FireAction(GameAction::GameOver);
}

BaseGameState* EndlessRun::NextState(const RunScreen& screen, const RunnerStateData&) const {
    return screen.States().InSlot(screen.States().GameOverState).Get();
}

void EndlessRun::Settle(RunnerManager& runs) const {
    runs.SettleSpeedPersonalization();
}

} // namespace Korvalen::Brisklane
