#pragma once

namespace Korvalen::Brisklane {

/// What one kind of run keeps while it runs, beside the run's record: its own players, sequences, phases and counters,
/// with the code that works on them. The kind's rules make one as the controller is given the run
/// (`RunMode::CreateState`), and it lasts until the next run is given. The controller calls it at the few points of
/// its fixed order where a kind takes part; the kind's rules reach their own through its type. The bodies here are
/// those of a kind that keeps nothing.
class RunModeState {
public:
    RunModeState() = default;
    RunModeState(const RunModeState&) = delete;
    RunModeState& operator=(const RunModeState&) = delete;
    virtual ~RunModeState() = default;

    // Starting the run
    /// Once the tutorials have started, before the world streams.
    virtual void StartRun() {}
    /// Once the player stands at the start of the first block.
    virtual void StartPlayers() {}
    /// With the finish line's sequence, as the run starts recording.
    virtual void StartSequences() {}

    // The frame
    /// Last in the track's update, once the placeables have moved.
    virtual void UpdateTrack() {}
    /// In the player's update, after the character's animation. True when the kind moved its own players.
    virtual bool UpdateBots(float deltaTime) { return false; }
    /// After the finish line's sequence.
    virtual void UpdateWorld(float deltaTime) {}
    /// A transition block has been chosen to come next.
    virtual void OnTransitionChosen() {}

    // Crash and end
    /// The run stands still while the crashing character plays on.
    virtual bool IsCrashFreezeActive() const { return false; }
    virtual void EndCrashFreeze() {}
    /// The player's run-end animation has ended.
    virtual void OnObstacleArenaRunEndAnimationExit() {}
    /// A bot's outro animation has ended.
    virtual void OnObstacleArenaBotOutroAnimationEnd() {}
    /// First in the controller's end of the run.
    virtual void EndRun() {}
};

} // namespace Korvalen::Brisklane
