#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>

namespace Korvalen::Brisklane {

class ExtractionModeLiveOpsConfig;
class PlaceableObject;
enum class ExtractionModeStage;

/// What one kind of run keeps while it runs, beside the run's record: its own players, sequences, phases and counters,
/// with the code that works on them. The kind's rules make one as the controller is given the run
/// (`RunMode::CreateState`), and it lasts until the next run is given. The controller calls it at the few points of
/// its fixed order where a kind takes part; the kind's rules reach their own through its type. The bodies here are
/// those of a kind that keeps nothing.
class RunModeState : public Engine::Trackable {
public:
    RunModeState() = default;
    RunModeState(const RunModeState&) = delete;
    RunModeState& operator=(const RunModeState&) = delete;
    virtual ~RunModeState() = default;

    // Starting the run
    /// Once the tutorials have started, before the world streams.
    virtual void StartRun() {}
    /// Once the world streams, before its first block is laid: the kind's bots start from their characters' places.
    virtual void StartBots(Vector3 characterStartPosition) {}
    /// A world's first block has been laid under the runner: at the start, and in a new world.
    virtual void OnFirstBlock() {}
    /// Once the player stands at the start of the first block.
    virtual void StartPlayers() {}
    /// With the finish line's sequence, as the run starts recording.
    virtual void StartSequences() {}

    // The frame
    /// First in the frame: true when the kind has taken the whole frame, in which the track, the player and the world
    /// stand still, as they do while the endless run's head start warps the runner ahead.
    virtual bool TryUpdateInstead(bool paused) { return false; }
    /// The endless run's head start is under way: the run neither pauses nor offers the pause dialog.
    virtual bool InHeadStart() const { return false; }
    /// Last in the track's update, once the placeables have moved.
    virtual void UpdateTrack() {}
    /// In the player's update, after the character's animation: the kind moves its bots.
    virtual void UpdateBots(float deltaTime) {}
    /// After the intro's step: the kind advances its own closing scene.
    virtual void UpdateSequences(float deltaTime) {}
    /// After the finish line's sequence.
    virtual void UpdateWorld(float deltaTime) {}
    /// A transition block has been chosen to come next.
    virtual void OnTransitionChosen() {}
    /// The runner has caught the robber, hits him with a tap, and the fight ends when he gets away or is beaten.
    virtual void OnRobberFightStart() {}
    virtual void HitRobber() {}
    virtual void OnRobberFightEnd(bool perfectEnd) {}
    /// The runner has passed one of the contest's checkpoints.
    virtual void OnTimeTrialCheckpointHit(const PlaceableObject& checkpoint) {}
    virtual void OnSurvivalCheckpointHit() {}
    /// Where each bot that races the player stands, in the scene's order, so that the track's placeables meet the bots
    /// as they meet the player; none for a kind without (`RunMode::HasOpponents`).
    virtual void ForEachOpponent(const std::function<void(Vector3 position, Quaternion rotation)>& visit) const {}

    // What the kind lends the track
    /// The extraction event whose layout and loot the run's track takes; none in a run of another kind.
    virtual std::shared_ptr<ExtractionModeLiveOpsConfig> ExtractionEvent() const { return nullptr; }
    /// What a mission item spawn point places while the player is in that stage of the extraction world; none in a
    /// run of another kind.
    virtual Ref<PlaceableObject> MissionPointLoot(ExtractionModeStage stage) { return nullptr; }

    // Pause, crash and end
    /// As the run pauses, once the run's tutorials have paused.
    virtual void Pause() {}
    /// As the run resumes, once the run's tutorials have resumed.
    virtual void Resume() {}
    /// The run stands still while the crashing character plays on.
    virtual bool IsCrashFreezeActive() const { return false; }
    virtual void EndCrashFreeze() {}
    /// The runner has entered an extraction point's subway.
    virtual void OnExtractionPointEntered() {}
    /// The player's run-end animation has ended.
    virtual void OnRunEndAnimationExit() {}
    /// A bot's outro animation has ended.
    virtual void OnBotOutroAnimationEnd() {}
    /// Early in the controller's end of the run, while the world still streams.
    virtual void StopRun() {}
    /// In the controller's end of the run, once the player's own parts have ended theirs.
    virtual void EndRun() {}
    /// Once the run state has ended and settled the run: keeps what the result tells of the player.
    virtual void KeepResult() {}
    /// As the run's scene is cleared.
    virtual void CleanupScene() {}
};

} // namespace Korvalen::Brisklane
