#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

/// What races and the daily contests share: the lobby before, a track that ends at a finish line, the clock, and
/// boosts and bumps in place of crashes.
class RaceLikeRun : public RunMode {
public:
    using RunMode::RunMode;

    void Play(RunHome& home, bool restart) const override;
    bool RunsForFinishLine() const override { return true; }
    bool IsOnFixedTrack() const override { return true; }
    int BlocksInTrack() const override { return 10; }
    /// Records the player's ranking in his last races, with which the race's bots are drawn and the run reported.
    void StartRecording(GameController& game) const override;
    /// The lobby starts the race's music.
    void PlayMusic(GameAudioEventManager& audio) const override {}
    /// Also completes the race tutorial's step that points at the overdrive's button.
    void OnOverdrive(RunnerManager& runs) const override;
    void GiveUp(BrskGameStateManager& states, RunnerManager& runs) const override;
    /// A crash slows the runner down, the overdrive speeds him up, and pads bend his speed between the two.
    float RunnerSpeed(const CharacterPathKinematics& runner) const override;
    bool BumpsOnHit(GameController& game, CollidableObject* hitObject) const override {
        return CheckRaceCrash(game, hitObject);
    }
    /// A hit in a race clears what was hit and dips the screen to white; the runner only slows down.
    static bool CheckRaceCrash(GameController& game, CollidableObject* hitObject);
};

/// A race against bots that replay recorded runs, on one of the race world's tracks.
class RaceRun : public RaceLikeRun {
public:
    RaceRun() : RaceLikeRun(RunnerMode::Race) {}

    void Play(RunHome& home, bool restart) const override;

    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    void Prepare(RunnerManager& runs, RunnerStateData& run) const override;
    std::unique_ptr<RunModeState> CreateState(GameController& game) const override;
    void Bind(GameController& game) const override;
    void StartStreaming(GameController& game) const override;
    void StartRecording(GameController& game) const override;
    bool HasOpponents() const override { return true; }
    bool IsWonAtFinishLine(const RunnerStateData& run) const override { return true; }
    RunHud Hud() const override { return {.Place = true, .Time = true, .Overdrive = true, .OverdriveBurst = true}; }
    void EndRun(GameController& game) const override;
    /// A race left before its end sends none of the player's moves.
    void OnLeave(RunScreen& screen) const override;
    const char* AdReportName() const override { return "race"; }
    void SettleTutorials(RunnerManager& runs) const override;
    void PayResult(RunnerManager& runs) const override;

private:
    /// The prizes of the player's place, and in the token event's summer sports its tokens, for a finished race.
    static void GiveRaceRewards(RunnerManager& runs);
    static int GetNumberOfTokenReward(int place);
    /// A player holds at most four vaults: the prize's vaults that do not fit are reported and counted as missed.
    static int CutVaultReward(RunnerManager& runs, int amount, int place);
};

} // namespace Korvalen::Brisklane
