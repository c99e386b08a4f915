#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

/// The run that goes on until the runner crashes for good: through the yard's world and its side worlds, with the
/// robber, missions, head starts and the event tokens, scored by distance.
class EndlessRun : public RunMode {
public:
    EndlessRun() : RunMode(RunnerMode::InfiniteRun) {}

    /// The world of the yard that the player stands in.
    static WorldConfig* YardWorld(const RunnerManager& runs);

    void Play(RunHome& home, bool restart) const override;
    WorldConfig* StartWorld(const RunnerManager& runs) const override { return YardWorld(runs); }
    IntroType Intro() const override { return IntroType::Short; }
    bool IsEndless() const override { return true; }
    std::unique_ptr<RunModeState> CreateState(GameController& game) const override;
    bool HasVanAndCheckpoints() const override { return true; }
    bool ShowsHelmet() const override { return true; }
    void GiveUp(BrskGameStateManager& states, RunnerManager& runs) const override;
    RunHud Hud() const override { return {.Score = true, .EventTokens = true}; }
    void Prepare(RunnerManager& runs, RunnerStateData& run) const override;
    BaseGameState* NextState(const RunScreen& screen, const RunnerStateData& run) const override;
    void PayResult(RunnerManager& runs) const override {}
    void Settle(RunnerManager& runs) const override;
};

} // namespace Korvalen::Brisklane
