#pragma once

#include "modes/race/RaceRun.h"

namespace Korvalen::Brisklane {

/// A run of the daily contest, on the track of the offer that the player took.
class ContestRun : public RaceLikeRun {
public:
    using RaceLikeRun::RaceLikeRun;

    void Play(RunHome& home, bool restart) const override;

    void Prepare(RunnerManager& runs, RunnerStateData& run) const override;
    std::unique_ptr<RunModeState> CreateState(GameController& game) const override;
    /// The offer's track and retries, and the contest's rates of thirst.
    void PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData& entry) const override;
    void StartStreaming(GameController& game) const override;
    void SettleTutorials(RunnerManager& runs) const override;
};

/// Against the clock, with a split time at each quarter of the track.
class TimeTrialRun : public ContestRun {
public:
    TimeTrialRun() : ContestRun(RunnerMode::TimeTrial) {}

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    void OnPause(RunScreen& screen) const override;
    bool IsWonAtFinishLine(const RunnerStateData& run) const override;
    RunHud Hud() const override { return {.Time = true, .Overdrive = true, .OverdriveBurst = true}; }
    const char* AdReportName() const override { return "timetrial"; }
    void PayResult(RunnerManager& runs) const override;

private:
    /// The offer's rewards, for a run that beat its time.
    static void GiveTimeTrialRewards(RunnerManager& runs);
};

/// Against thirst: health drains, water and checkpoints refill it, and there is no continue.
class SurvivalRun : public ContestRun {
public:
    SurvivalRun() : ContestRun(RunnerMode::Survival) {}

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    void OnFinishLine(GameController& game) const override;
    bool IsWonAtFinishLine(const RunnerStateData& run) const override;
    bool DrainsBreath() const override { return true; }
    int BlocksInTrack() const override { return 15; }
    bool KeepsCameraOnCrash() const override { return true; }
    bool OffersSaveMe() const override { return false; }
    RunHud Hud() const override { return {.Health = true}; }
    const char* AdReportName() const override { return "survival"; }
    void PayResult(RunnerManager& runs) const override;

private:
    /// The rewards of the checkpoints passed that the offer has not given yet, however often the player retries.
    static void GiveSurvivalRewards(RunnerManager& runs);
};

} // namespace Korvalen::Brisklane
