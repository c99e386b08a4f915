#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

/// A run of the floor-is-lava event: blocks of platforms over lava, harder at each checkpoint, paid in lava tokens. A
/// continue puts in a fresh block under the runner.
class FloorIsLavaRun : public RunMode {
public:
    FloorIsLavaRun() : RunMode(RunnerMode::FloorIsLava) {}

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    IntroType Intro() const override { return IntroType::None; }
    bool AllowsBanner() const override { return false; }
    void PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData& entry) const override;
    void PlayMusic(GameAudioEventManager& audio) const override;
    void OnCheckpoint(GameController& game) const override;
    void OnUpdate(RunScreen& screen, RunnerStateData& run) const override;
    bool ContinuesOnNewBlock() const override { return true; }
    bool HasVanAndCheckpoints() const override { return true; }
    bool HasCheckpointPerStage() const override { return true; }
    bool HasCheckpointRewards() const override { return false; }
    bool IsOverLava() const override { return true; }
    bool ShowsHelmet() const override { return true; }
    bool KeepsCameraOnCrash() const override { return true; }
    bool UsesExtraLives() const override { return false; }
    bool ShowsSaveMeTutorial() const override { return false; }
    void GiveUp(BrskGameStateManager& states, RunnerManager& runs) const override;
    RunHud Hud() const override { return {.LavaBar = true}; }
    void StartHud(RunScreen& screen, IRunnerHud& hud) const override;
    void EndHud(IRunnerHud& hud) const override;
    BaseGameState* NextState(const RunScreen& screen, const RunnerStateData& run) const override;
    const char* AdReportName() const override { return "floor-is-lava"; }
    void OnSettle(RunScreen& screen, RunnerStateData& run) const override;
    void PayCollected(RunnerManager& runs, bool isSettling) const override;
    void PayResult(RunnerManager& runs) const override {}
    /// Leaves a given-up run for the event's ladder, as `GiveUp` asks.
    bool TakeAction(RunScreen& screen, GameAction action, const Engine::Payload& data) const override;

private:
    /// Credits the lava tokens collected since the last call; the event's run report goes with the settlement's.
    static void TryGiveLavaTokens(RunnerManager& runs, bool sendBqEvent);
};

} // namespace Korvalen::Brisklane
