#pragma once

#include <functional>
#include <string>

namespace Korvalen::Brisklane {

class LevelBlockBehaviour;

/// A level block cut lengthwise into equal progress buckets, over the range of its first lane mesh. Boundary k starts
/// bucket k; boundary n is the block's end.
namespace RunnerPathProgressBucket {

/// False without lane meshes or with a range shorter than 0.0001.
bool TryGetRange(const LevelBlockBehaviour* block, float& startZ, float& endZ);
/// Along the block, clamped to [0, 1]; 0 without a range.
float GetProgress(const LevelBlockBehaviour* block, float worldZ);
int Get(const LevelBlockBehaviour* block, float worldZ, int progressBucketCount);
/// A runner up to the tolerance short of a boundary is already in its bucket.
bool TryGetStable(const LevelBlockBehaviour* block, float worldZ, int progressBucketCount, int& progressBucket,
                  float worldZTolerance);
bool TryGetBucketStartWorldZ(const LevelBlockBehaviour* block, int progressBucket, int progressBucketCount,
                             float& bucketStartWorldZ);

} // namespace RunnerPathProgressBucket

enum class RunnerPathBlockZMovementSliceReason {
    ProgressBoundary,
    BlockLattice,
    LaneChangeComplete,
    JumpApex,
    JumpLand,
    BouncyPadTrigger,
    DuckEnd,
    DuckCooldownEnd,
    WobbleEnd,
    BlockEnd,
    FrameRemainder,
    Fallback,
};

/// One stretch of a frame's travel, and why it ends where it does.
struct RunnerPathBlockZMovementSlice {
    RunnerPathBlockZMovementSliceReason Reason = RunnerPathBlockZMovementSliceReason::Fallback;
    float TargetWorldZ = 0;
    /// Never negative.
    float PathDistance = 0;

    RunnerPathBlockZMovementSlice() = default;
    RunnerPathBlockZMovementSlice(RunnerPathBlockZMovementSliceReason reason, float targetWorldZ, float pathDistance)
        : Reason(reason), TargetWorldZ(targetWorldZ), PathDistance(std::max(pathDistance, 0.0f)) {}
};

/// Whoever decides at a block's progress boundaries: the path agent for the player, or an arena bot.
class IRunnerPathProgressBoundaryHandler {
public:
    virtual ~IRunnerPathProgressBoundaryHandler() = default;

    virtual bool IsProgressBoundarySteppingEnabled() const = 0;
    virtual LevelBlockBehaviour* ActiveLevelBlockBehaviour() const = 0;
    virtual int ProgressBucketCount() const = 0;
    /// -1 before the first boundary of the block; reset so by the handler when its block changes.
    virtual int LastProcessedProgressBucket() const = 0;
    virtual void SetLastProcessedProgressBucket(int progressBucket) = 0;
    virtual bool CanEvaluateProgressBoundary() = 0;
    /// False stops the frame's stepping.
    virtual bool TryEvaluateProgressBoundary(int progressBucket, bool& selectedMovementAction) = 0;
    virtual void OnProgressBoundarySkipped(int progressBucket) {}
    virtual void OnProgressBucketsSkipped(int firstProgressBucket, int lastProgressBucket) {}
    virtual void OnProgressBoundaryStepLimitReached(int maxSteps, float remainingDeltaTime) {}
    virtual void OnProgressBoundaryMoveSliceStart(int targetProgressBucket, int stepIndex, float sliceDeltaTime,
                                                  float remainingDeltaTime, float speed, float boundaryWorldZ,
                                                  float worldZBefore) {}
    virtual void OnProgressBoundaryMoveSliceEnd(int targetProgressBucket, int stepIndex, float sliceDeltaTime,
                                                float remainingDeltaTime, float speed, float boundaryWorldZ,
                                                float worldZBefore, float worldZAfter) {}
    virtual void OnProgressBoundaryActionExecution(int progressBucket, bool selectedMovementAction,
                                                   bool beforeExecution) {}
};

/// The geometry of one block's slices, and the choice of where the next one ends.
namespace RunnerPathBlockZMovementLattice {

constexpr float LatticeStep = 0.25f;

/// One runner's hold on its block, kept from frame to frame: the travel earned but not yet moved.
struct State {
    LevelBlockBehaviour* Block = nullptr;
    float BlockStartZ = 0;
    float BlockEndZ = 0;
    float PendingPathDistance = 0;

    float ForwardSign() const { return BlockStartZ <= BlockEndZ ? 1.0f : -1.0f; }
    float BlockLength() const { return std::abs(BlockEndZ - BlockStartZ); }
    bool IsValid() const;
    void Reset() { *this = {}; }
    void ResetPending() { PendingPathDistance = 0; }
    void SetBlock(LevelBlockBehaviour* block, float startZ, float endZ);
    bool Matches(const LevelBlockBehaviour* block, float startZ, float endZ) const;
    float GetForwardDistance(float worldZ) const { return (worldZ - BlockStartZ) * ForwardSign(); }
    float GetWorldZ(float forwardDistance) const { return BlockStartZ + ForwardSign() * forwardDistance; }
};

using MoveSliceDelegate =
    std::function<void(float sliceDeltaTime, const RunnerPathBlockZMovementSlice& slice, int stepIndex,
                       float pendingPathDistanceBefore, float pendingPathDistanceAfter)>;
using TryGetPathDistanceDelegate = std::function<bool(float& pathDistance)>;
using TryGetKinematicEventPathDistanceDelegate =
    std::function<bool(float& pathDistance, RunnerPathBlockZMovementSliceReason& reason)>;

/// Binds the state to the block, keeping its pending travel while the block and its range stay the same.
bool TryEnsureBlock(LevelBlockBehaviour* block, State& state);
bool TryGetNextSlice(const State& state, float currentWorldZ, int nextProgressBucket, int progressBucketCount,
                     bool hasLaneChangeCompletionPathDistance, float laneChangeCompletionPathDistance,
                     bool hasKinematicEventPathDistance, float kinematicEventPathDistance,
                     RunnerPathBlockZMovementSliceReason kinematicEventReason, bool includeBlockLattice,
                     RunnerPathBlockZMovementSlice& slice);
/// The next multiple of 0.25 strictly beyond the distance and 0.0001.
float GetNextLatticeForwardDistance(float currentForwardDistance);
RunnerPathBlockZMovementSlice CreateFallbackSlice(float currentWorldZ, float pathDistance);
RunnerPathBlockZMovementSlice CreateFrameRemainderSlice(const State& state, float currentWorldZ, float pathDistance);
std::string FormatReason(RunnerPathBlockZMovementSliceReason reason);

} // namespace RunnerPathBlockZMovementLattice

/// Cuts a runner's frame of travel into slices that end exactly on the block's progress boundaries, its kinematic
/// events, the block end and, with the lattice, every 0.25 units, and has the handler decide at each boundary, so that
/// a route plays the same whatever the frame times. At most 64 slices a frame; the rest waits.
namespace RunnerPathProgressBoundaryStepper {

constexpr int MaxSlicesPerFrame = 64;

/// False only when the handler failed to evaluate a boundary.
bool StepWithBlockZMovementLattice(
    IRunnerPathProgressBoundaryHandler* handler, const std::function<float()>& getWorldZ, float deltaTime, float speed,
    const RunnerPathBlockZMovementLattice::MoveSliceDelegate& moveSlice,
    const std::function<void()>& executeSelectedMovementAction, RunnerPathBlockZMovementLattice::State& movementState,
    const RunnerPathBlockZMovementLattice::TryGetPathDistanceDelegate& tryGetLaneChangeCompletionPathDistance,
    const RunnerPathBlockZMovementLattice::TryGetKinematicEventPathDistanceDelegate& tryGetKinematicEventPathDistance,
    bool includeBlockLattice);
bool TryProcessDueBoundary(IRunnerPathProgressBoundaryHandler& handler, const std::function<float()>& getWorldZ,
                           const std::function<void()>& executeSelectedMovementAction);
bool TryProcessExplicitBoundary(IRunnerPathProgressBoundaryHandler& handler, const std::function<float()>& getWorldZ,
                                int progressBucket, float boundaryWorldZ,
                                const std::function<void()>& executeSelectedMovementAction);
bool ProcessBoundary(IRunnerPathProgressBoundaryHandler& handler, int progressBucket,
                     const std::function<void()>& executeSelectedMovementAction);
int GetNextProgressBucket(int lastProcessedProgressBucket);
bool TryGetForwardSign(const IRunnerPathProgressBoundaryHandler* handler, float& forwardSign);
float GetPathDistanceToBoundary(const IRunnerPathProgressBoundaryHandler* handler, float worldZ, float boundaryWorldZ);
bool HasReachedBoundary(const IRunnerPathProgressBoundaryHandler* handler, float worldZ, float boundaryWorldZ);

} // namespace RunnerPathProgressBoundaryStepper

} // namespace Korvalen::Brisklane
