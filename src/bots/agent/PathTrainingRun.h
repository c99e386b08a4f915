#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

/// A run in which the route agent trains on the arena's world, unwatched: no tutorials, no HUD, no robber, no pause
/// and no continue. A crash goes to the agent instead of the game over.
class PathTrainingRun : public RunMode {
public:
    PathTrainingRun() : RunMode(RunnerMode::PathTraining) {}

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    IntroType Intro() const override { return IntroType::None; }
    bool IsUnattended() const override { return true; }
    RunHud Hud() const override { return {.OverdriveBurst = true}; }
    BaseGameState* NextState(const RunScreen& screen, const RunnerStateData& run) const override;
};

} // namespace Korvalen::Brisklane
