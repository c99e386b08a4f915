#pragma once

#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Random.h"
#include "runner/kinematics/MoveActions.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class AbstractCharacterPathKinematics;
class CharacterPathKinematics;
class GameController;
class LevelBlockBehaviour;
class RunnerPathBlockPolicy;
class RunnerPathRunExplorer;
class RunnerPathTimedObstacleSignatureDiagnostics;
enum class RunnerPathUnresolvedTerminalOutcome;

/// What a training driver sets for the runs it has the agent make.
struct RunnerPathTrainingConfig {
    float TimeoutMultiplier = 0;
    int ForcedStartLane = 0;
    int ForcedTimingPhaseSample = 0;
    /// Negative keeps the default, triggered.
    int ForcedTriggerBucket = 0;
    int TimingPhaseSampleCount = 0;
    /// 6 when not above 0.
    float TimingPeriodSeconds = 0;
    float RunningSimulationSpeed = 0;
    bool LogTraining = false;
    bool EnableKinematicsTrace = false;
    bool EnableCollisionTrace = false;
    /// -1 traces every bucket, and every lane.
    int TraceProgressBucket = -1;
    int TraceLane = -1;
};

/// How one training run ended, as the agent tells its driver.
struct RunnerPathTrainingResult;

/// Drives the player from the route policy of the block he is on: at each progress boundary it reads his situation as
/// a policy state, asks the policy for a move at the configured strength and queues it. A block without a policy that
/// is ready leaves him to the player. One for each run controller, on the main thread.
class RunnerPathAgentController : public Engine::Trackable, public IRunnerPathProgressBoundaryHandler {
public:
    /// The seed of its choices, unless a seed was chosen for the launch (`Random::Fixed`).
    static constexpr int RandomSeed = 71317;
    static constexpr const char* Tag = "RunnerPathAgentController";
    static constexpr float PlaybackTimingPeriodSeconds = 6;

    enum class TrainingFailureKind { None, CrashLike, NonCrash };

    explicit RunnerPathAgentController(GameController& gameController);
    ~RunnerPathAgentController();

    /// Lets the agent drive the player in any run, as strong as asked.
    bool EnableRunnerPathBot = false;
    RunnerPathBotStrength RunnerPathBotDifficulty{};
    /// Set by a training driver, with the policy to train, the configuration and the callback.
    bool IsTraining = false;
    RunnerPathBotStrength RuntimeStrength = RunnerPathBotStrength::Smart;
    /// Where the agent's training lines go; while it is empty no line is even built.
    std::function<void(const std::string&)> TrainingLog;

    // The run controller's frame
    /// Before the placeables update: playback follows the switch, and readies the timed obstacles it plays against.
    void PrepareRouteAgent();
    /// In place of the player's own update. False unless the agent is training or playing back.
    bool TryMovePlayerByRouteAgent(float deltaTime);

    // Playback
    void SetRuntimeEnabled(bool enabled, RunnerPathBotStrength strength);
    bool IsRuntimeEnabled() const { return _runtimeEnabled; }
    bool IsRuntimePlaybackActive() const;
    /// Whether playback holds the timed obstacles of this block in the pose of the phase it plays, so that nothing else
    /// may move them until the runner leaves the block.
    bool HoldsTimedObstaclePoses(const LevelBlockBehaviour* block) const;
    /// Before the run controller updates the placeables.
    void PrepareRuntimePlaybackTimedObstacleContext();
    /// Right before the player's kinematics move.
    void OnBeforePlayerUpdate();
    void OnLevelBlockChanged(LevelBlockBehaviour* previous, LevelBlockBehaviour* current);
    void StartBlock(LevelBlockBehaviour* block);
    RunnerPathBlockPolicy* ActivePolicy() const { return _activePolicy; }
    LevelBlockBehaviour* ActiveBlock() const { return _activeLevelBlockBehaviour; }

    static RunnerPathBlockPolicy* GetPolicy(const LevelBlockBehaviour* block);
    /// Only a policy that is complete and holds a route to success.
    static RunnerPathBlockPolicy* GetPreparedPolicy(const LevelBlockBehaviour* block);
    /// Units a second.
    static float GetBlockSpeed(const LevelBlockBehaviour* block);
    /// Seconds.
    static float CalculateBlockDuration(const LevelBlockBehaviour* block);
    int GetActiveLaneCount() const;
    bool TryGetAction(const RunnerPathState& state, int activeLaneCount, RunnerPathAction& action);
    /// True for a move, which the stepper then carries out at once.
    bool ApplyAction(RunnerPathAction action, int progressBucket);
    static void QueueMoveActionForProgressBucket(AbstractCharacterPathKinematics* kinematics, MoveActions moveAction,
                                                 int progressBucket);
    static int GetLaneMask(int lane, int activeLaneCount);

    // Training: a crash does not end a path-training run, and a frame may be held back
    /// A training driver's switch for the next run: the policy to train, how, and who hears of the run's end. The
    /// callback is called inside the run controller's frame and must not restart the run there.
    void StartTraining(RunnerPathBlockPolicy* policy, const RunnerPathTrainingConfig& config,
                       std::function<void(const RunnerPathTrainingResult&)> onTrainingRunComplete);
    /// Drops all training and probe state; playback starts again only by `SetRuntimeEnabled`.
    void ClearTrainingState();
    bool TryConsumeTrainingCrashEnd();
    bool CanAdvanceTrainingThisFrame() const;
    bool IsRunFinished() const { return _runFinished; }
    void CompleteTrainingRun(bool reachedBlockEnd, bool markFailureAsCrash,
                             RunnerPathUnresolvedTerminalOutcome unresolvedTerminalOutcome);
    /// A progress bucket below 0 names none.
    void CompleteTrainingFailure(const std::string& reason, TrainingFailureKind kind, int progressBucket = -1);
    bool TryGetTrainingFailure(std::string& reason, TrainingFailureKind& kind) const;
    /// The last move was a Stay and the runner stands where the block may end.
    bool IsTerminalSuccessReady() const;

    // State-alias probes: one attempt a block at trying one edge live
    /// A probe driver's switch for the next attempt: playback on, training off, the phase and trigger of `config`.
    void StartStateAliasProbe(RunnerPathBlockPolicy* policy, const RunnerPathTrainingConfig& config,
                              const RunnerPathStateAliasProbeConfig& probe,
                              std::function<void(const RunnerPathStateAliasProbeResult&)> onAttemptComplete);
    void ClearStateAliasProbeState() { ClearTrainingState(); }
    bool IsStateAliasProbeEnabled() const { return _stateAliasProbeEnabled; }

    // The progress-boundary handler
    bool IsProgressBoundarySteppingEnabled() const override;
    LevelBlockBehaviour* ActiveLevelBlockBehaviour() const override { return _activeLevelBlockBehaviour; }
    int ProgressBucketCount() const override;
    int LastProcessedProgressBucket() const override { return _lastProcessedProgressBucket; }
    void SetLastProcessedProgressBucket(int progressBucket) override { _lastProcessedProgressBucket = progressBucket; }
    bool CanEvaluateProgressBoundary() override;
    bool TryEvaluateProgressBoundary(int progressBucket, bool& selectedMovementAction) override;
    void OnProgressBoundarySkipped(int progressBucket) override;
    void OnProgressBucketsSkipped(int firstProgressBucket, int lastProgressBucket) override;
    void OnProgressBoundaryStepLimitReached(int maxSteps, float remainingDeltaTime) override;
    void OnProgressBoundaryMoveSliceStart(int targetProgressBucket, int stepIndex, float sliceDeltaTime,
                                          float remainingDeltaTime, float speed, float boundaryWorldZ,
                                          float worldZBefore) override;
    void OnProgressBoundaryMoveSliceEnd(int targetProgressBucket, int stepIndex, float sliceDeltaTime,
                                        float remainingDeltaTime, float speed, float boundaryWorldZ, float worldZBefore,
                                        float worldZAfter) override;
    void OnProgressBoundaryActionExecution(int progressBucket, bool selectedMovementAction,
                                           bool beforeExecution) override;

    // The state at a boundary
    int GetCurrentProgressBucket() const;
    int GetActiveTimingPhaseSampleCount() const;
    int GetCurrentTimingPhaseBucket() const;
    int GetActiveTriggerBucketCount() const;
    int GetCurrentTriggerBucket() const;
    /// False in playback for a signature that the policy has never met.
    bool TryGetCurrentTimedObstacleBucket(int progressBucket, int timingPhaseBucket, int& timedObstacleBucket,
                                          RunnerPathTimedObstacleSignature& signature);
    RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet GetCurrentKinematicBuckets(int progressBucket) const;
    float GetTimingPeriodSeconds() const;
    float GetCurrentTimingAge() const;
    float GetCurrentTimingPhase() const;
    float GetTimingPhase(float age) const;
    float GetTimingPhaseBucketCenterAge(int timingPhaseBucket, int sampleCount) const;
    float GetBlockProgress() const;
    /// Poses the block's timed obstacles for the chosen phase once; false while that must wait.
    bool EnsureTimedObstaclePosesFrozenForActiveBlock(bool writeTrainingSummary);
    /// The decision at one boundary. False stops the frame's stepping.
    bool TryProcessDecisionBucket(int progressBucket, bool hasPendingTrainingFailure,
                                  const std::string& pendingTrainingFailureReason,
                                  TrainingFailureKind pendingTrainingFailureKind, bool& selectedMovementAction);

    /// The decisions taken since the last block start, for tests and traces.
    int DecisionCount() const { return _decisionCount; }
    /// Whether playback steers the runner now: false from a boundary at which it could decide nothing (an obstacle pose
    /// that the policy never met, or no route on) until it decides again, while a hit has him wobbling or slipping,
    /// while he cannot move or has crashed, and while he stands still, as after a stage's finish; he then passes his
    /// boundaries undecided, or reaches none, and just keeps going.
    bool IsSteering() const;

private:
    CharacterPathKinematics* Kinematics() const;
    void ConfigureRuntimePlaybackTimingPhase();
    bool IsTrainingOrProbing() const { return IsTraining || _stateAliasProbeEnabled; }

    // Training
    bool LogsTraining() const { return static_cast<bool>(TrainingLog); }
    /// Builds the line only when it goes somewhere.
    void WriteTrainingLine(const std::function<std::string()>& line) const;
    /// The runner's situation at a decision, which most of the agent's lines end on.
    std::string FormatKinematicsDecisionContext(int activeLaneCount) const;
    std::string FormatTrainingKinematicsContext() const;
    std::string FormatGroundContactDecisionContext() const;
    /// How the block's timing stands at a training boundary against what the release sample predicts.
    std::string FormatTrainingDecisionTimingContext(int progressBucket) const;
    /// The block asset's name, else the policy's, else "<none>".
    std::string FormatBlockNameWithFallbacks() const;
    /// Seconds from the release to the bucket's start, and the age and phase that the block should then have.
    bool TryGetExpectedTrainingBoundaryTiming(int progressBucket, float& travelTime, float& expectedAge,
                                              float& expectedPhase) const;
    void StartTrainingExplorer();
    void OnBeforeTrainingPlayerUpdate();
    void EndTrainingRunAtBlockEnd();
    void ConfigureTrainingTriggerBucket();
    void SetOffFirstPlateTargetOfATriggeredStart();
    void ConfigureTrainingTimingPhase();
    void TryApplyTrainingStartLane();
    bool TryEnsureTrainingMovementReleased();
    void ForceFixedTrainingSpeed();
    void CaptureTrainingReleaseTimingIfNeeded();
    bool ActiveBlockUsesLoopableTimedObstacle() const;
    bool ShouldCompleteTrainingFailureImmediately(TrainingFailureKind kind) const;
    bool TryCompleteTrainingFailureBeforePolicyDecision(int progressBucket, bool hasPendingFailure,
                                                        const std::string& reason, TrainingFailureKind kind);
    bool TryRejectUnstableTimedSupportState(const RunnerPathState& state, bool transientFreeFall);
    bool TryRejectRestrictedRampStayFreeFall(const RunnerPathState& state);
    void UpdateTrainingTraceEdge(int progressBucket, int lane, RunnerPathAction action, const RunnerPathState& state,
                                 int activeLaneCount, const RunnerPathTimedObstacleSignature& signature);
    /// Copies the driver's trace switches into the process's trace context; all off unless the driver asks.
    void ApplyTrainingTraceSwitches();
    /// Trace lines go to the engine's log, and are built only while a trace is switched on.
    void LogTrainingTraceIfEnabled(const std::function<std::string()>& line) const;
    bool ShouldLogActiveKinematicsTrace() const;
    void LogLaneChangePolicyDecisionTrace(RunnerPathAction action, const RunnerPathState& state,
                                          const RunnerPathTimedObstacleSignature& signature, int activeLaneCount);
    std::string FormatTrainingTraceSnapshot() const;
    std::string FormatTrainingTraceClock() const;
    std::string FormatTrainingTraceTimingAtWorldZ(float worldZ) const;
    std::string FormatTrainingTraceTimingAtCharacter() const;
    std::string FormatKinematicBuckets(const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets) const;
    std::string FormatKinematicLandingContext(int progressBucket) const;
    std::string FormatKinematicJumpPhaseContext() const;
    /// While training with a trace on and the runner in the air, where he stands in his jump at the boundary.
    void LogPolicyBoundaryJumpPhaseTrace(const RunnerPathState& state,
                                         const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets,
                                         const RunnerPathTimedObstacleSignature& signature, int activeLaneCount);
    /// While training with a trace on and the runner in a jump: the landing bucket and the arc's launch bucket are
    /// worked out as a trace would quote them, without writing anything.
    void RunTrainingJumpDiagnosticChecks(int progressBucket);
    void LogTimedObstacleSignatureTrace(int progressBucket, int timingPhaseBucket,
                                        const RunnerPathTimedObstacleSignature& signature,
                                        const RunnerPathTimedObstacleSignatureDiagnostics& diagnostics) const;
    void LogTrainingDecision(const RunnerPathState& state, const RunnerPathTimedObstacleSignature& signature,
                             const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets,
                             RunnerPathAction action, bool selectedMovementAction, int activeLaneCount) const;
    void LogTransientFreeFallBoundary(const RunnerPathState& state,
                                      const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets,
                                      int activeLaneCount) const;
    /// In training, says why the kinematics refuse a candidate move, when they name a reason.
    void LogIneligibleTrainingAction(RunnerPathAction action, int activeLaneCount) const;
    void LogTimedObstaclePoseFreezeDeferred(const char* reason);
    void EndTrainingTraceEdgeIfPast(int progressBucket, const char* reason);
    bool TryChooseTrainingAction(const RunnerPathState& state, const RunnerPathActionPredicate& isEligible,
                                 RunnerPathAction& action);

    // State-alias probes
    void ConfigureStateAliasProbeBlock();
    void OnBeforeStateAliasProbePlayerUpdate();
    void OnStateAliasProbeBlockEnd();
    bool TryGetStateAliasProbeAction(const RunnerPathState& state, int activeLaneCount,
                                     const RunnerPathActionPredicate& isEligible, RunnerPathAction& action);
    void ConsumeCompletedStateAliasProbeWarmupSteps(const RunnerPathState& state);
    void CompleteStateAliasProbeAttempt(const RunnerPathStateAliasProbeOutcome& outcome, bool sourceReached,
                                        bool targetEdgeForced, const std::string& details);
    /// Settles an attempt that failed on the way: a dead end, as nothing was tried.
    bool FailStateAliasProbe(RunnerPathStateAliasProbeOutcomeKind kind, std::string reason, const std::string& details);
    void CompleteTrainingRunWithoutAction(const RunnerPathState& state);
    float GetTrainingTimedObstacleEncounterAge() const;
    /// A signature met in training gets a bucket of its own.
    int RegisterTrainingTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int progressBucket);
    bool TryPrepareTrainingTimedObstacleObjects(std::string& reason);

    GameController& _gameController;
    Engine::RandomSource _random{Engine::Random::Fixed(RandomSeed)};
    RunnerPathBlockPolicy* _activePolicy = nullptr;
    RunnerPathTrainingConfig _trainingConfig;
    std::unique_ptr<RunnerPathRunExplorer> _explorer;
    std::function<void(const RunnerPathTrainingResult&)> _onTrainingRunComplete;
    LevelBlockBehaviour* _activeLevelBlockBehaviour = nullptr;
    float _blockStartTime = 0;
    float _blockDuration = 0;
    float _fixedTrainingSpeed = 0;
    int _lastProcessedProgressBucket = -1;
    bool _runtimeEnabled = false;
    bool _runFinished = false;
    bool _trainingStartLaneApplied = false;
    int _trainingStartTimingPhaseSample = 0;
    int _trainingStartTriggerBucket = 1;
    /// A run that starts triggered on a block of plates has had its first plate's obstacle set off.
    bool _plateTargetSetOff = false;
    int _lastKinematicsBlockedLogProgressBucket = -1;
    bool _trainingProgressBoundarySteppingEnabled = false;
    bool _hasPendingTrainingFailure = false;
    std::string _pendingTrainingFailureReason;
    TrainingFailureKind _pendingTrainingFailureKind = TrainingFailureKind::None;
    bool _hasTrainingReleaseTimingSample = false;
    float _trainingReleaseTimingAge = 0;
    float _trainingReleaseWorldZ = 0;
    /// The movement slices of the traced edge, and the runner as the current one began.
    int _trainingTraceMoveSliceIndex = 0;
    std::string _trainingTraceMoveSliceStartSnapshot;
    bool _trainingMovementReleased = false;
    bool _timedObstaclePoseFreezeDeferredLogged = false;
    bool _trainingProgressBucketRangeDeferredLogged = false;
    bool _stateAliasProbeEnabled = false;
    bool _stateAliasProbeAwaitingOutcome = false;
    bool _stateAliasProbeTargetEdgeForced = false;
    RunnerPathStateAliasProbeConfig _stateAliasProbeConfig;
    std::function<void(const RunnerPathStateAliasProbeResult&)> _onStateAliasProbeAttemptComplete;
    RunnerPathState _stateAliasProbeForcedSourceState;
    bool _stateAliasProbeWarmupRouteReady = false;
    RunnerPathStateAliasProbeWarmupRoute _stateAliasProbeWarmupRoute;
    int _stateAliasProbeWarmupStepIndex = 0;
    int _decisionCount = 0;
    bool _undecided = false;
};

} // namespace Korvalen::Brisklane
