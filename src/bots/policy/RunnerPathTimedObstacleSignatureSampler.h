#pragma once

#include "engine/core/Ref.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

class AbstractCharacterPathKinematics;
class CollidableObject;
class GameController;
class LevelBlockBehaviour;
class LevelBlockWithLane;
class PlaceableObject;
class RunnerPathTimedObstacleSignatureDiagnostics;

/// Works out which lanes a block's timed obstacles block, carry the runner on or make him duck in near a progress
/// boundary, by posing them for the sampled moment and probing them with rays. It keeps, for each block, the timed
/// obstacles that it found there, until the run's placeable lists or the block change. Process-wide; main thread
/// only, and not re-entrant: posing an obstacle must not sample.
namespace RunnerPathTimedObstacleSignatureSampler {

constexpr float ProbeWindowPadding = 2;
constexpr float PoseWindowPadding = 2.35f;
constexpr float BlockWindowPadding = 2;
constexpr float SupportProbeHeight = 3;
constexpr float FrontProbeHeight = 0.65f;
constexpr float FrontProbeReach = 0.35f;
constexpr float MinLaneWidth = 0.01f;
constexpr int PruneFromCacheCount = 65;

/// A pose root of a block, and the stretch of z that it and its collidables cover.
struct TimedPoseEntry {
    Ref<PlaceableObject> PoseObject;
    float MinZ = 0;
    float MaxZ = 0;

    bool Overlaps(float startZ, float endZ) const;
};

struct TimedCollidableEntry {
    Ref<CollidableObject> Collidable;
    float MinZ = 0;
    float MaxZ = 0;
};

/// The timed obstacles of one block.
struct TimedObstacleCache {
    std::vector<TimedPoseEntry> PoseEntries;
    std::vector<Ref<CollidableObject>> TimedCollidableObjects;
    /// Sorted by z; what moves about is read where it stands instead.
    std::vector<TimedCollidableEntry> StaticTimedCollidableEntries;
    std::vector<Ref<CollidableObject>> DynamicTimedCollidableObjects;
    /// The pose root of each timed collidable, by the collidable's instance id, sorted by it.
    std::vector<std::pair<int, Ref<PlaceableObject>>> PoseObjectByTimedCollidableId;
    Ref<LevelBlockBehaviour> Block;
    /// A pooled block behaviour that takes another level block is read afresh.
    const LevelBlockWithLane* LevelBlock = nullptr;
    bool Initialized = false;
    int PlaceablesForUpdateCount = 0, LowFarAwayObjectsCount = 0, NearObstaclesCount = 0;
    float BlockStartZ = 0, BlockEndZ = 0;
    int LastMissingObjectValidationFrame = -1;
    bool LastMissingObjectValidationResult = false;
    bool UsesDeterministicObstaclePoses = false;

    bool HasTimedObstacles() const { return !PoseEntries.empty() || !TimedCollidableObjects.empty(); }
    bool IsStale() const;
    /// None when the collidable is no timed one of this block.
    const std::pair<int, Ref<PlaceableObject>>* FindTimedCollidable(int instanceId) const;
};

RunnerPathTimedObstacleSignature GetSignature(GameController* gameController, AbstractCharacterPathKinematics* runner,
                                              LevelBlockBehaviour* levelBlockBehaviour, int progressBucket,
                                              int progressBucketCount, int laneCount,
                                              const RunnerPathObstacleSampleContext& context,
                                              RunnerPathTimedObstacleSignatureDiagnostics* diagnostics);
/// Poses every timed obstacle of the context's block; true when one was posed.
bool ApplyDeterministicPoses(GameController* gameController, const RunnerPathObstacleSampleContext& context);
/// Only those near a stretch of z, or every one when those near it were none.
bool ApplyDeterministicPoses(GameController* gameController, const RunnerPathObstacleSampleContext& context,
                             float fromWorldZ, float toWorldZ);
bool ApplyFrozenTrainingTimedObstaclePoses(GameController* gameController,
                                           const RunnerPathObstacleSampleContext& context, int& poseObjectCount,
                                           int& appliedCount);
bool HasDeterministicObstacles(GameController* gameController, LevelBlockBehaviour* levelBlockBehaviour);
/// The cache is handed out even when the answer is false.
bool TryGetTimedObstacleCache(GameController* gameController, LevelBlockBehaviour* levelBlockBehaviour,
                              TimedObstacleCache*& cache);
bool ForceRebuildTimedObstacleCache(GameController* gameController, LevelBlockBehaviour* levelBlockBehaviour,
                                    int& poseObjectCount, int& timedCollidableCount);
bool TryGetDeterministicPoseObjectForCollidable(GameController* gameController,
                                                LevelBlockBehaviour* levelBlockBehaviour,
                                                const CollidableObject* collidableObject, PlaceableObject*& poseObject);
bool TryGetProbeWindow(const LevelBlockBehaviour* levelBlockBehaviour, int progressBucket, int progressBucketCount,
                       float currentWorldZ, float& startZ, float& endZ, float& nextBoundaryWorldZ);
float GetLaneCenterX(int laneIndex, int laneCount, float laneWidth);

bool ShouldReadFrozenTrainingPose(const RunnerPathObstacleSampleContext& context);
bool DoesLevelBlockUseDeterministicObstaclePoses(const LevelBlockBehaviour* levelBlockBehaviour);
bool IsTimedObstacle(const CollidableObject* collidable, const TimedObstacleCache& cache);
/// Posed by the sampler: a timed obstacle that is no bouncy pad.
bool IsRunnerPathTimedObstacle(const PlaceableObject* placeable);
bool IsBlockingFrontEffect(const CollidableObject* collidable, Vector3 hitNormal);
bool OverlapsZWindow(const PlaceableObject* placeable, float startZ, float endZ);
bool OverlapsLevelBlockWindow(const PlaceableObject* placeable, const LevelBlockBehaviour* levelBlockBehaviour);
int CacheCount();

} // namespace RunnerPathTimedObstacleSignatureSampler

} // namespace Korvalen::Brisklane
