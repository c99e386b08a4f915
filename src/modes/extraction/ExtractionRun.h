#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

/// A run of the extraction event: the runner gathers loot and leaves with it through an extraction point's subway,
/// or loses what the run gathered.
class ExtractionRun : public RunMode {
public:
    ExtractionRun() : RunMode(RunnerMode::Extraction) {}

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    /// Also copies whether the player has done the extraction point's and the jackpot's tutorials.
    void Prepare(RunnerManager& runs, RunnerStateData& run) const override;
    bool NeedsTutorialHand(const RunnerStateData& run) const override;
    std::unique_ptr<RunModeState> CreateState(GameController& game) const override;
    bool AttachesStartWorldTransport() const override { return true; }
    bool IsOnFixedTrack() const override { return true; }
    bool PlacesLootAtMissionPoints() const override { return true; }
    bool HasCheckpointRewards() const override { return false; }
    bool ShowsHelmet() const override { return true; }
    bool TryPauseTutorialOnTrigger(GameController& game) const override;
    /// Shows the loot so far and the way to the next extraction point, then takes the runner out once one is reached.
    void OnUpdate(RunScreen& screen, RunnerStateData& run) const override;
    bool StartsTransportsOnContinue() const override { return false; }
    const char* VideoContinueName() const override { return "continue-run-extraction"; }
    RunHud Hud() const override { return {.GatheredLoot = true}; }
    void StartHud(RunScreen& screen, IRunnerHud& hud) const override;
    const char* AdReportName() const override { return "extraction"; }
    /// The loot is paid by the event when the runner gets out with it.
    void PayCollected(RunnerManager& runs, bool isSettling) const override {}
    void SettleTutorials(RunnerManager& runs) const override;
    /// Runs on from an extraction point, or leaves the run for the event's screen.
    bool TakeAction(RunScreen& screen, GameAction action, const Engine::Payload& data) const override;

private:
    static void UpdateLootPanel(RunScreen& screen, const RunnerStateData& run);
    static void RunOn(GameController& game, const RunnerStateData& run);
};

} // namespace Korvalen::Brisklane
