/*
 * Works out, lane by lane, which timed obstacles stand under or ahead of a runner between its
 * position and the next progress boundary, and packs the answer into lane bit masks. A cache per
 * level block lists the objects whose pose follows from the sample's timing and the collidables
 * that move with them; it is refilled in place when the block or the run's lists change.
 * GetSignature brings that cache up to date, poses the objects near the probe window, gathers the
 * collidables inside it and casts rays at them. Posing has to come before gathering and casting,
 * since both read the objects' current positions. Caches and scratch lists sit in one shared
 * static state, so calls must not overlap.
 */
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"

#include "bots/agent/RunnerPathTimedObstacleSignatureDiagnostics.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/rides/JumpRamp.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Korvalen::Brisklane::RunnerPathTimedObstacleSignatureSampler {

namespace {

/// A top face: the runner lands on it rather than runs into it.
constexpr float FrontEffectMaxNormalY = 0.5f;

// Shared by all functions here. The caches last from call to call, while the lists are scratch
// space whose contents mean something only during the call that fills them.
struct Statics {
    // Keyed by the block's instance id. The caches sit behind pointers, so one handed out stays
    // good while others are added, until pruning erases it as stale.
    std::unordered_map<int, std::unique_ptr<TimedObstacleCache>> TimedObstacleCaches;
    /// Sorted; kept between rebuilds, which come whenever the run's lists change length, so that they allocate
    /// nothing once it has been this long.
    std::vector<int> BuildVisitedIds;
    // Plain pointers that keep nothing alive: GetSignature clears and refills the list before it
    // reads it.
    std::vector<CollidableObject*> RelevantObjects;
    // Keys are gathered first and erased afterwards, because erasing inside the loop over the map
    // would invalidate its iterator.
    std::vector<int> CacheKeysToRemove;
};

Statics& State() {
    return Engine::Static<Statics>();
}

// The position is the low end of the range and the size reaches up from it: z 120 with size 8
// gives 120 to 128. A negative size counts as 0, and null gives 0 to 0.
void ZRange(const PlaceableObject* placeable, float& minZ, float& maxZ) {
    minZ = maxZ = 0;
    if (!placeable) return;
    minZ = placeable->Position().z;
    maxZ = minZ + std::max(0.0f, placeable->ObstacleSize.z);
}

// Touching ends count as overlap: 10 to 20 meets 20 to 30. Both ranges must be given low end
// first.
bool Overlaps(float minZ, float maxZ, float startZ, float endZ) {
    return startZ <= maxZ && endZ >= minZ;
}

/// Equal but for the rounding of a float.
bool Same(float a, float b) {
    // The tolerance grows with the values: around 1000 it is about 0.001. The tiny floor is needed
    // for two zeros, whose scaled tolerance would be 0 and fail the strict comparison.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
}

int Count(const PlaceableList& list) {
    return list.Count();
}

// The range can only grow. A null placeable would stretch it to take in 0, so callers pass a real
// one.
void Widen(TimedPoseEntry& entry, const PlaceableObject* placeable) {
    float minZ = 0, maxZ = 0;
    ZRange(placeable, minZ, maxZ);
    entry.MinZ = std::min(entry.MinZ, minZ);
    entry.MaxZ = std::max(entry.MaxZ, maxZ);
}

// Finds the entry of a pose object or adds one. The reference points into the list and is good
// only until the next entry is added.
TimedPoseEntry& PoseEntryOf(TimedObstacleCache& cache, PlaceableObject* poseObject) {
    for (TimedPoseEntry& entry : cache.PoseEntries)
        if (entry.PoseObject.Get() == poseObject) return entry;
    TimedPoseEntry entry;
    entry.PoseObject = poseObject;
    // Starts from the object's own range, so that widening by its members never has to undo a
    // placeholder.
    ZRange(poseObject, entry.MinZ, entry.MaxZ);
    return cache.PoseEntries.emplace_back(std::move(entry));
}

// Files a collidable under the object whose pose moves it, once per instance id. The first pose
// object given for an id stays; a later call for the same id changes nothing.
void AddTimedCollidable(TimedObstacleCache& cache, CollidableObject* collidable, PlaceableObject* poseObject) {
    if (!collidable) return;
    auto& poses = cache.PoseObjectByTimedCollidableId;
    const int id = collidable->InstanceId();
    const auto at = std::ranges::lower_bound(poses, id, {}, &std::pair<int, Ref<PlaceableObject>>::first);
    if (at != poses.end() && at->first == id) return;
    // Inserting at the lower bound keeps the list sorted by id, which the binary search in
    // FindTimedCollidable depends on.
    poses.emplace(at, id, poseObject);
    cache.TimedCollidableObjects.emplace_back(collidable);
    // An unstable support gets no stored range. Its position is read afresh at each query instead,
    // so it can be found after it has moved.
    if (RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(collidable)) {
        cache.DynamicTimedCollidableObjects.emplace_back(collidable);
        return;
    }
    TimedCollidableEntry entry;
    entry.Collidable = collidable;
    // This range is a snapshot from the build and is not updated until the next rebuild.
    ZRange(collidable, entry.MinZ, entry.MaxZ);
    cache.StaticTimedCollidableEntries.push_back(std::move(entry));
}

// Walks a placeable and its group members, passing down the timed object that poses them. In a
// timed group G with an untimed member A and a timed member B, A is posed through G and B through
// itself. An object with no timed object at or above it is not recorded, though its members are
// still walked.
void AddTimedObstacleToCache(PlaceableObject* placeable, const LevelBlockBehaviour* block,
                             PlaceableObject* inheritedRoot, TimedObstacleCache& cache) {
    if (!placeable) return;
    auto& visited = State().BuildVisitedIds;
    const auto at = std::ranges::lower_bound(visited, placeable->InstanceId());
    if (at != visited.end() && *at == placeable->InstanceId()) return;
    // Marked before the members are walked, so a group that reaches itself again ends the
    // recursion there.
    visited.insert(at, placeable->InstanceId());
    const bool timed = IsRunnerPathTimedObstacle(placeable);
    const bool inBlock = OverlapsLevelBlockWindow(placeable, block);
    PlaceableObject* root = timed ? placeable : inheritedRoot;
    if (inBlock && root) {
        if (auto* collidable = Engine::CastTo<CollidableObject>(placeable)) {
            AddTimedCollidable(cache, collidable, root);
            Widen(PoseEntryOf(cache, root), placeable);
        }
        // A root that is no collidable itself skips the branch above and gets its entry here, so
        // it is still posed.
        if (!Engine::CastTo<BouncyPad>(root)) Widen(PoseEntryOf(cache, root), root);
    }
    // Members are walked even if the group itself lies outside the block, since each is tested
    // against the block on its own.
    if (auto* group = Engine::CastTo<ObstacleGroup>(placeable)) {
        for (const Ref<PlaceableObject>& member : group->CollidableObjects)
            AddTimedObstacleToCache(member.Get(), block, root, cache);
    }
}

/// Everything back to its start, the lists keeping their room.
void Reset(TimedObstacleCache& cache) {
    auto poses = std::move(cache.PoseEntries);
    auto collidables = std::move(cache.TimedCollidableObjects);
    auto statics = std::move(cache.StaticTimedCollidableEntries);
    auto dynamics = std::move(cache.DynamicTimedCollidableObjects);
    auto poseObjects = std::move(cache.PoseObjectByTimedCollidableId);
    // Has to follow the moves: assigning over the lists directly would give up their memory. The
    // assignment puts the remaining fields back to their defaults.
    cache = {};
    poses.clear(), collidables.clear(), statics.clear(), dynamics.clear(), poseObjects.clear();
    cache.PoseObjectByTimedCollidableId = std::move(poseObjects);
    cache.PoseEntries = std::move(poses);
    cache.TimedCollidableObjects = std::move(collidables);
    cache.StaticTimedCollidableEntries = std::move(statics);
    cache.DynamicTimedCollidableObjects = std::move(dynamics);
}

// Refills the cache from the run's three lists. The block, counts and range stored first are what
// NeedsRebuild later compares against.
void RebuildTimedObstacleCache(GameController& game, LevelBlockBehaviour* block, TimedObstacleCache& cache) {
    Reset(cache);
    cache.Block = block;
    cache.LevelBlock = block->LevelBlock;
    cache.Initialized = true;
    cache.UsesDeterministicObstaclePoses = DoesLevelBlockUseDeterministicObstaclePoses(block);
    cache.PlaceablesForUpdateCount = Count(game.PlaceablesForUpdate);
    cache.LowFarAwayObjectsCount = Count(game.LowFarAwayObjects);
    cache.NearObstaclesCount = Count(game.NearObstacles);
    if (!RunnerPathProgressBucket::TryGetRange(block, cache.BlockStartZ, cache.BlockEndZ))
        cache.BlockStartZ = cache.BlockEndZ = 0;
    // The counts are already stored by now, so a block without such poses is not rebuilt at each
    // call.
    if (!cache.UsesDeterministicObstaclePoses) return;

    // One list of visited ids spans all three sources, so an object found in two of them is added
    // once.
    auto& visited = State().BuildVisitedIds;
    visited.clear();
    try {
        for (const PlaceableList* list : {&game.PlaceablesForUpdate, &game.LowFarAwayObjects, &game.NearObstacles})
            for (const Ref<PlaceableObject>& placeable : *list)
                AddTimedObstacleToCache(placeable.Get(), block, nullptr, cache);
    } catch (...) {
        visited.clear();
        throw;
    }
    visited.clear();
    // The sort waits until all objects are in, because widening an entry can lower its MinZ. The
    // window scans rely on this order to stop early.
    std::ranges::sort(cache.PoseEntries, {}, &TimedPoseEntry::MinZ);
    std::ranges::sort(cache.StaticTimedCollidableEntries, {}, &TimedCollidableEntry::MinZ);
}

// Looks for references that have become empty since the build. The full scan runs once a frame and
// its result is reused, so an object lost later in the frame shows up in the next one; readers
// therefore still test the references themselves.
bool HasMissingObject(TimedObstacleCache& cache) {
    const int frame = Engine::Time::Frame();
    if (cache.LastMissingObjectValidationFrame != frame) {
        cache.LastMissingObjectValidationFrame = frame;
        cache.LastMissingObjectValidationResult =
            std::ranges::any_of(cache.PoseEntries, [](const TimedPoseEntry& e) { return !e.PoseObject; }) ||
            std::ranges::any_of(cache.TimedCollidableObjects, [](const Ref<CollidableObject>& c) { return !c; });
    }
    return cache.LastMissingObjectValidationResult;
}

// Runs from cheap to costly: identity, list lengths, block range, then the scan for missing
// objects.
bool NeedsRebuild(TimedObstacleCache& cache, const GameController& game, const LevelBlockBehaviour* block) {
    if (!cache.Initialized || cache.Block.Get() != block || cache.LevelBlock != block->LevelBlock) return true;
    if (cache.PlaceablesForUpdateCount != Count(game.PlaceablesForUpdate) ||
        cache.LowFarAwayObjectsCount != Count(game.LowFarAwayObjects) ||
        cache.NearObstaclesCount != Count(game.NearObstacles))
        return true;
    // A range that cannot be read now does not force a rebuild; a readable one must match the
    // stored range.
    float start = 0, end = 0;
    if (RunnerPathProgressBucket::TryGetRange(block, start, end) &&
        (!Same(start, cache.BlockStartZ) || !Same(end, cache.BlockEndZ)))
        return true;
    return HasMissingObject(cache);
}

// Called just before a new cache is added, and does nothing below PruneFromCacheCount. It drops
// stale caches only, so with enough live blocks the map can grow past that number.
void PruneTimedObstacleCachesIfNeeded() {
    auto& state = State();
    if (std::ssize(state.TimedObstacleCaches) < PruneFromCacheCount) return;
    state.CacheKeysToRemove.clear();
    for (const auto& [key, cache] : state.TimedObstacleCaches)
        if (cache->IsStale()) state.CacheKeysToRemove.push_back(key);
    for (const int key : state.CacheKeysToRemove) state.TimedObstacleCaches.erase(key);
    state.CacheKeysToRemove.clear();
}

// A new cache holds just the block and its pose flag; the lists and Initialized are left to
// RebuildTimedObstacleCache.
TimedObstacleCache& GetOrCreateCache(LevelBlockBehaviour* block) {
    auto& caches = State().TimedObstacleCaches;
    auto found = caches.find(block->InstanceId());
    if (found == caches.end()) {
        PruneTimedObstacleCachesIfNeeded();
        auto cache = std::make_unique<TimedObstacleCache>();
        cache->Block = block;
        cache->UsesDeterministicObstaclePoses = DoesLevelBlockUseDeterministicObstaclePoses(block);
        found = caches.emplace(block->InstanceId(), std::move(cache)).first;
    }
    return *found->second;
}

// Appends to the list without clearing it and skips objects already there.
void AddRelevantTimedCollidableObjects(const TimedObstacleCache& cache, float startZ, float endZ,
                                       std::vector<CollidableObject*>& list) {
    const auto add = [&list](CollidableObject* collidable) {
        if (std::ranges::find(list, collidable) == list.end()) list.push_back(collidable);
    };
    for (const TimedCollidableEntry& entry : cache.StaticTimedCollidableEntries) {
        // An entry that ends before the window is skipped, since a later one may still reach in;
        // one that starts beyond it ends the scan. For a window of 50 to 60, 0 to 40 is skipped,
        // 10 to 55 is added and 61 to 70 stops the loop.
        if (entry.MaxZ < startZ) continue;
        if (entry.MinZ > endZ) break;
        if (entry.Collidable && Overlaps(entry.MinZ, entry.MaxZ, startZ, endZ)) add(entry.Collidable.Get());
    }
    // These are tested at their present positions, hence unsorted and without an early stop.
    for (const Ref<CollidableObject>& dynamic : cache.DynamicTimedCollidableObjects)
        if (dynamic && OverlapsZWindow(dynamic.Get(), startZ, endZ)) add(dynamic.Get());
}

// Asks the same question as AddRelevantTimedCollidableObjects but stops at the first match. The
// two must agree, as Apply decides by this one whether to pose the whole block.
bool HasRelevantTimedCollidable(const TimedObstacleCache& cache, float startZ, float endZ) {
    for (const TimedCollidableEntry& entry : cache.StaticTimedCollidableEntries) {
        if (entry.MaxZ < startZ) continue;
        if (entry.MinZ > endZ) break;
        if (entry.Collidable && Overlaps(entry.MinZ, entry.MaxZ, startZ, endZ)) return true;
    }
    return std::ranges::any_of(cache.DynamicTimedCollidableObjects, [&](const Ref<CollidableObject>& dynamic) {
        return dynamic && OverlapsZWindow(dynamic.Get(), startZ, endZ);
    });
}

void TracePose(const RunnerPathObstacleSampleContext& context, PlaceableObject& object) {
    // Tested before any text is built, so sampling without an active edge trace pays nothing for
    // formatting.
    if (context.Mode != RunnerPathObstaclePoseMode::TrainingPolicySample ||
        !RunnerPathTrainingTraceContext::AnyTraceEnabled() ||
        !RunnerPathTrainingTraceContext::Current().EdgeTraceActive)
        return;
    std::string pose;
    if (auto* diagnostics = Engine::CastTo<IRunnerPathDeterministicObstaclePoseDiagnostics>(&object)) {
        pose = diagnostics->FormatRunnerPathPoseDiagnostics(context);
    } else {
        const Vector3 p = object.Position();
        pose = fmt::format("poseDiagnostics=<none> position=({:.3f},{:.3f},{:.3f})", p.x, p.y, p.z);
    }
    Engine::Log::Info(fmt::format("timed obstacle pose applied {} object='{}' blockAge={:.3f} {}",
                                  RunnerPathTrainingTraceContext::FormatActiveEdge(), object.Name(), context.BlockAge,
                                  pose));
}

// Common body of the public pose functions. Returns true if at least one object was asked to take
// its pose; both counts are set to 0 first, so they are defined on the early returns too.
bool Apply(GameController* game, const RunnerPathObstacleSampleContext& context, bool windowed, float from, float to,
           int& poseObjectCount, int& appliedCount) {
    poseObjectCount = appliedCount = 0;
    TimedObstacleCache* cache = nullptr;
    if (!CanApplyDeterministicPoses(context.Mode) || !game ||
        !TryGetTimedObstacleCache(game, context.ActiveBlock.Get(), cache))
        return false;
    poseObjectCount = static_cast<int>(cache->PoseEntries.size());
    // The two ends may come in either order, and the padding widens the window on both sides.
    const float windowStart = std::min(from, to) - PoseWindowPadding;
    const float windowEnd = std::max(from, to) + PoseWindowPadding;

    const auto pose = [&](const TimedPoseEntry& entry) {
        // An entry whose object does not offer the pose interface is passed over and not counted.
        auto* posed = Engine::CastTo<IRunnerPathDeterministicObstaclePose>(entry.PoseObject.Get());
        if (!posed) return;
        posed->TryApplyRunnerPathPose(context);
        TracePose(context, *entry.PoseObject);
        ++appliedCount;
    };
    const std::vector<TimedPoseEntry>& entries = cache->PoseEntries;
    for (const TimedPoseEntry& entry : entries) {
        if (windowed) {
            if (entry.MaxZ < windowStart) continue;
            if (entry.MinZ > windowEnd) break;
            if (!entry.Overlaps(windowStart, windowEnd)) continue;
        }
        pose(entry);
    }
    // Entry ranges date from the build, while an unstable support may have moved since. If its
    // entry says 100 to 110 but it now stands at 150, a window of 145 to 160 matches no entry; the
    // support is still relevant, so all entries are posed.
    if (windowed && appliedCount == 0 && HasRelevantTimedCollidable(*cache, windowStart, windowEnd))
        for (const TimedPoseEntry& entry : entries) pose(entry);
    return appliedCount > 0;
}

} // namespace

// False once the object is gone, whatever the range says.
bool TimedPoseEntry::Overlaps(float startZ, float endZ) const {
    return PoseObject && startZ <= MaxZ && endZ >= MinZ;
}

bool TimedObstacleCache::IsStale() const {
    return !Block || !Block->LevelBlock;
}

// The result points into the cache's list and is good until the next rebuild. Null means the id is
// not listed; a listed pose object can still be an empty reference.
const std::pair<int, Ref<PlaceableObject>>* TimedObstacleCache::FindTimedCollidable(int instanceId) const {
    const auto& poses = PoseObjectByTimedCollidableId;
    const auto at = std::ranges::lower_bound(poses, instanceId, {}, &std::pair<int, Ref<PlaceableObject>>::first);
    return at != poses.end() && at->first == instanceId ? &*at : nullptr;
}

int CacheCount() {
    return static_cast<int>(State().TimedObstacleCaches.size());
}

// True while a training sample should read poses that were applied beforehand. GetSignature then
// leaves the objects as they stand.
bool ShouldReadFrozenTrainingPose(const RunnerPathObstacleSampleContext& context) {
    return context.Mode == RunnerPathObstaclePoseMode::TrainingPolicySample &&
           RunnerPathTrainingTimingContext::HasFrozenTimedObstaclePoses();
}

bool DoesLevelBlockUseDeterministicObstaclePoses(const LevelBlockBehaviour* block) {
    if (!block || !block->LevelBlock) return false;
    const RunnerPathTrainingFlags flags = block->LevelBlock->GetRunnerPathTrainingFlags();
    return flags.UsesLoopableTiming || flags.UsesTriggerObstacles;
}

// A bouncy pad does not count as timed, even if it offers the pose interface.
bool IsRunnerPathTimedObstacle(const PlaceableObject* placeable) {
    return Engine::CastTo<IRunnerPathDeterministicObstaclePose>(placeable) && !Engine::CastTo<BouncyPad>(placeable);
}

// Also true for an object that has no timing of its own but is moved by a timed group.
bool IsTimedObstacle(const CollidableObject* collidable, const TimedObstacleCache& cache) {
    return collidable && (IsRunnerPathTimedObstacle(collidable) || cache.FindTimedCollidable(collidable->InstanceId()));
}

// Holes, ramps and bouncy pads never block. For the rest the face decides: a wall with normal y 0
// blocks, while a 45 degree slope at about 0.71 or a flat top at 1 does not.
bool IsBlockingFrontEffect(const CollidableObject* collidable, Vector3 hitNormal) {
    if (!collidable || Engine::CastTo<Hole>(collidable) || Engine::CastTo<Ramp>(collidable) ||
        Engine::CastTo<JumpRamp>(collidable) || Engine::CastTo<BouncyPad>(collidable))
        return false;
    return hitNormal.y < FrontEffectMaxNormalY;
}

bool OverlapsZWindow(const PlaceableObject* placeable, float startZ, float endZ) {
    if (!placeable) return false;
    float minZ = 0, maxZ = 0;
    ZRange(placeable, minZ, maxZ);
    return Overlaps(minZ, maxZ, startZ, endZ);
}

bool OverlapsLevelBlockWindow(const PlaceableObject* placeable, const LevelBlockBehaviour* block) {
    float start = 0, end = 0;
    // Without a known block range the object counts as inside, so that nothing is left out. The
    // range may run downward, hence the min and max below.
    if (!RunnerPathProgressBucket::TryGetRange(block, start, end)) return true;
    return OverlapsZWindow(placeable, std::min(start, end) - BlockWindowPadding,
                           std::max(start, end) + BlockWindowPadding);
}

// Lanes are centred on x 0: three lanes of width 2 lie at -2, 0 and 2, four at -3, -1, 1 and 3.
// The division must be in floats, or an even lane count would lose its half lane.
float GetLaneCenterX(int laneIndex, int laneCount, float laneWidth) {
    return (laneIndex - (laneCount - 1) / 2.0f) * laneWidth;
}

// The window runs from the runner to the start of the next bucket, padded at both ends. With the
// runner at 42 and the boundary at 50 it covers 42 to 50 plus padding. On failure all three
// outputs hold currentWorldZ. A negative bucket is treated as the one before bucket 0.
bool TryGetProbeWindow(const LevelBlockBehaviour* block, int progressBucket, int progressBucketCount,
                       float currentWorldZ, float& startZ, float& endZ, float& nextBoundaryWorldZ) {
    startZ = endZ = nextBoundaryWorldZ = currentWorldZ;
    float boundaryZ = 0;
    if (!RunnerPathProgressBucket::TryGetBucketStartWorldZ(block, std::max(0, progressBucket + 1), progressBucketCount,
                                                           boundaryZ))
        return false;
    nextBoundaryWorldZ = boundaryZ;
    startZ = std::min(currentWorldZ, boundaryZ) - ProbeWindowPadding;
    endZ = std::max(currentWorldZ, boundaryZ) + ProbeWindowPadding;
    return true;
}

// Brings the cache up to date before handing it out. False with a cache set means the block has
// nothing timed to offer; null is left only when the game or block is missing.
bool TryGetTimedObstacleCache(GameController* game, LevelBlockBehaviour* block, TimedObstacleCache*& cache) {
    cache = nullptr;
    if (!game || !block) return false;
    TimedObstacleCache& found = GetOrCreateCache(block);
    if (NeedsRebuild(found, *game, block)) RebuildTimedObstacleCache(*game, block, found);
    cache = &found;
    return found.UsesDeterministicObstaclePoses && found.HasTimedObstacles();
}

bool HasDeterministicObstacles(GameController* game, LevelBlockBehaviour* block) {
    TimedObstacleCache* cache = nullptr;
    return TryGetTimedObstacleCache(game, block, cache);
}

// Rebuilds even when nothing seems to have changed. The counts are filled in whenever there is a
// game and a block, also when the result is false.
bool ForceRebuildTimedObstacleCache(GameController* game, LevelBlockBehaviour* block, int& poseObjectCount,
                                    int& timedCollidableCount) {
    poseObjectCount = timedCollidableCount = 0;
    if (!game || !block) return false;
    TimedObstacleCache& cache = GetOrCreateCache(block);
    RebuildTimedObstacleCache(*game, block, cache);
    poseObjectCount = static_cast<int>(cache.PoseEntries.size());
    timedCollidableCount = static_cast<int>(cache.TimedCollidableObjects.size());
    return cache.UsesDeterministicObstaclePoses && !cache.PoseEntries.empty();
}

bool TryGetDeterministicPoseObjectForCollidable(GameController* game, LevelBlockBehaviour* block,
                                                const CollidableObject* collidable, PlaceableObject*& poseObject) {
    poseObject = nullptr;
    TimedObstacleCache* cache = nullptr;
    // A false result that still yields a cache is accepted, since the lookup below works on an
    // empty list as well.
    if (!collidable || (!TryGetTimedObstacleCache(game, block, cache) && !cache)) return false;
    const auto* found = cache->FindTimedCollidable(collidable->InstanceId());
    if (!found || !found->second) return false;
    poseObject = found->second.Get();
    return true;
}

bool ApplyDeterministicPoses(GameController* game, const RunnerPathObstacleSampleContext& context) {
    int poseObjects = 0, applied = 0;
    return Apply(game, context, false, 0, 0, poseObjects, applied);
}

bool ApplyDeterministicPoses(GameController* game, const RunnerPathObstacleSampleContext& context, float fromWorldZ,
                             float toWorldZ) {
    int poseObjects = 0, applied = 0;
    return Apply(game, context, true, fromWorldZ, toWorldZ, poseObjects, applied);
}

// Poses the whole block without a window: GetSignature applies nothing while poses are frozen, so
// whatever it may probe has to be in place already.
bool ApplyFrozenTrainingTimedObstaclePoses(GameController* game, const RunnerPathObstacleSampleContext& context,
                                           int& poseObjectCount, int& appliedCount) {
    return Apply(game, context, false, 0, 0, poseObjectCount, appliedCount);
}

// Failures return the empty signature, and the diagnostics, if given, tell the reason. In the
// masks bit n stands for lane n: with three lanes, a timed wall in lane 0 and a duckable timed
// obstacle in lane 2 give a blocking mask of 1 and a duck mask of 4.
RunnerPathTimedObstacleSignature GetSignature(GameController* game, AbstractCharacterPathKinematics* runner,
                                              LevelBlockBehaviour* block, int progressBucket, int progressBucketCount,
                                              int laneCount, const RunnerPathObstacleSampleContext& context,
                                              RunnerPathTimedObstacleSignatureDiagnostics* diagnostics) {
    const auto fail = [diagnostics](std::string_view reason) {
        if (diagnostics) diagnostics->RecordFailure(reason);
        return RunnerPathTimedObstacleSignature::Empty();
    };
    if (!game || !game->CollisionController || !runner || !block || laneCount < 1) return fail("invalidSamplerInputs");
    const bool canApplyPose = CanApplyDeterministicPoses(context.Mode) && !ShouldReadFrozenTrainingPose(context);
    TimedObstacleCache* cache = nullptr;
    if (!TryGetTimedObstacleCache(game, block, cache))
        return fail(canApplyPose ? "noTimedObstacleCacheForPoseMode" : "noTimedObstacleCache");
    if (diagnostics)
        diagnostics->RecordContext(progressBucket, progressBucketCount, laneCount, context, canApplyPose,
                                   static_cast<int>(cache->PoseEntries.size()),
                                   static_cast<int>(cache->TimedCollidableObjects.size()));

    float startZ = 0, endZ = 0, nextBoundaryZ = 0;
    float blockStart = 0, blockEnd = 0;
    if (!RunnerPathProgressBucket::TryGetRange(block, blockStart, blockEnd) ||
        !TryGetProbeWindow(block, progressBucket, progressBucketCount, context.WorldZ, startZ, endZ, nextBoundaryZ))
        return fail("probeWindowUnavailable");
    if (diagnostics) diagnostics->RecordProbeWindow(startZ, endZ, nextBoundaryZ);
    // This may refill the cache, but does so in place, so the pointer held here stays good.
    if (canApplyPose) ApplyDeterministicPoses(game, context, startZ, endZ);

    auto& relevant = State().RelevantObjects;
    relevant.clear();
    AddRelevantTimedCollidableObjects(*cache, startZ, endZ, relevant);
    if (diagnostics) diagnostics->RecordRelevantObjects(relevant);
    RunnerPathTimedObstacleSignature signature;
    // An empty window is a valid answer with no bits set, and is recorded as a result rather than
    // a failure.
    if (relevant.empty()) {
        if (diagnostics) diagnostics->RecordResult(signature);
        return signature;
    }

    const CollisionController& collision = *game->CollisionController;
    const float laneWidth = std::max(runner->LaneWidth, MinLaneWidth);
    // A block whose range runs downward is probed the other way.
    const Vector3 forward = blockEnd < blockStart ? -Math::Forward : Math::Forward;
    const float frontLength = std::abs(endZ - context.WorldZ) + FrontProbeReach;
    for (int lane = 0; lane < laneCount; ++lane) {
        const float x = GetLaneCenterX(lane, laneCount, laneWidth);
        // The remainder keeps the shift within the 32 bits of an int; lane 32 would share bit 0
        // with lane 0.
        const int bit = 1 << (lane % 32);
        // Support is sampled under the runner and at the next boundary, and a hit at either sets
        // the lane's bit. The ray is as long as its start is high, so it reaches down to y 0 and
        // no further.
        for (const float z : {context.WorldZ, nextBoundaryZ}) {
            const auto hit =
                collision.RaycastCollidables(relevant, {x, SupportProbeHeight, z}, -Math::Up, SupportProbeHeight);
            const CollidableObject* object = hit ? hit->Object : nullptr;
            const bool timed = IsTimedObstacle(object, *cache);
            // Unstable supports are left out of the mask, though the diagnostics still see the
            // hit.
            if (hit && timed && !RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(object))
                signature.SupportLaneMask |= bit;
            if (diagnostics) diagnostics->RecordSupportSample(lane, z, object, hit.has_value(), timed);
        }
        const auto hit =
            collision.RaycastCollidables(relevant, {x, FrontProbeHeight, context.WorldZ}, forward, frontLength);
        const CollidableObject* object = hit ? hit->Object : nullptr;
        const bool timed = IsTimedObstacle(object, *cache);
        const Vector3 normal = hit ? hit->Normal : Math::Zero;
        const bool blocking = hit && IsBlockingFrontEffect(object, normal);
        if (hit && timed && blocking) {
            // A hit goes into one of the two masks, never both. A collidable that is not an
            // Obstacle cannot be ducked under and counts as blocking.
            const auto* obstacle = Engine::CastTo<Obstacle>(object);
            (obstacle && obstacle->IsDuckable() ? signature.DuckRequiredLaneMask : signature.BlockingLaneMask) |= bit;
        }
        if (diagnostics)
            diagnostics->RecordFrontSample(lane, context.WorldZ, object, normal, hit.has_value(), timed, blocking);
    }
    if (diagnostics) diagnostics->RecordResult(signature);
    return signature;
}

} // namespace Korvalen::Brisklane::RunnerPathTimedObstacleSignatureSampler
