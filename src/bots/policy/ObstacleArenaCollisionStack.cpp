/*
 * Finds the collidable objects that overlap a stretch of Z in a level block, without walking the
 * game's lists at each query. Each block gets a cache, filled from the two placeable lists through
 * AddPlaceables and Consider, which splits objects into static ones, sorted into Z buckets, and
 * dynamic ones, measured anew at each query. A query brings the cache up to date, collects the
 * overlapping objects and remembers which static entry each came from. KeepThoseUnder uses that
 * memory to narrow the result, so it has to follow the query whose vector it is given.
 */
#include "bots/policy/ObstacleArenaCollisionStack.h"

#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

namespace {

// The object's position is its lower Z edge, and the size extends upward from there: z 10 with
// size 4 gives 10 to 14. A negative size counts as 0, which keeps minZ <= maxZ.
void ZRange(const CollidableObject* collidable, float& minZ, float& maxZ) {
    minZ = maxZ = 0;
    if (!collidable) return;
    minZ = collidable->Position().z;
    maxZ = minZ + std::max(0.0f, collidable->ObstacleSize.z);
}

// Both ends are inclusive, so touching counts as overlap. The null test is needed because ZRange
// reports 0 to 0 for null, which could otherwise match.
bool Overlaps(const CollidableObject* collidable, float startZ, float endZ) {
    float minZ = 0, maxZ = 0;
    ZRange(collidable, minZ, maxZ);
    return collidable && startZ <= maxZ && endZ >= minZ;
}

/// Equal but for the rounding of a float.
bool Same(float a, float b) {
    // The tolerance grows with the values: at 1000 it is about 0.001, so 1000 and 1000.0005 are
    // the same but 1000 and 1000.01 are not. The tiny floor keeps it above zero, without which two
    // zeros would fail the strict comparison.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::min());
}

int Count(const PlaceableList* list) {
    return list ? list->Count() : 0;
}

} // namespace

bool ObstacleArenaCollisionStack::Cache::IsStale() const {
    return !Block || !Block->LevelBlock;
}

// Positions outside the range are clamped to the first or last bucket. With a start of 100 and a
// size of 10, z 125 gives bucket 2 and z 95 gives bucket 0. Entries and queries go through the
// same clamp, so a query still reaches the entries that overlap it.
int ObstacleArenaCollisionStack::Cache::BucketOf(float z) const {
    if (!HasFiniteStaticBuckets || StaticBuckets.size() <= 1) return 0;
    const int bucket = static_cast<int>(std::floor((z - StaticBucketStartZ) / StaticBucketSize));
    return std::clamp(bucket, 0, static_cast<int>(StaticBuckets.size()) - 1);
}

// Marking entries with a fresh number saves clearing a visited flag before each query. When the
// counter is about to overflow, the marks are cleared too, since an old mark could equal a
// restarted number and hide its entry.
int ObstacleArenaCollisionStack::Cache::NextQueryStamp() {
    if (QueryStamp == std::numeric_limits<int>::max()) {
        QueryStamp = 0;
        for (Entry& entry : StaticEntries) entry.LastQueryStamp = 0;
    }
    return ++QueryStamp;
}

// A BouncyPad counts even when its configuration lacks the Collision flag.
bool ObstacleArenaCollisionStack::IsCollisionCandidate(const CollidableObject* collidable) {
    if (!collidable) return false;
    return HasFlag(collidable->CollisionConfig(), ObstacleCollisionConfig::Collision) ||
           Engine::CastTo<BouncyPad>(collidable);
}

// Decides whether an object's Z range may be stored once or has to be read at each query. A
// BouncyPad with a deterministic pose stays static unless the timed-support test claims it.
bool ObstacleArenaCollisionStack::IsDynamicCollisionCandidate(const CollidableObject* collidable) {
    const bool posed =
        Engine::CastTo<IRunnerPathDeterministicObstaclePose>(collidable) && !Engine::CastTo<BouncyPad>(collidable);
    return posed || RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(collidable);
}

// The padding widens both ends: position 50, front distance 10 and padding 2 search 48 to 62.
bool ObstacleArenaCollisionStack::FillCollisionCandidates(const GameController* game, LevelBlockBehaviour* block,
                                                          float positionZ, float frontDistance, float zPadding,
                                                          std::vector<CollidableObject*>* target) {
    return FillCandidates(game, block, positionZ - zPadding, positionZ + frontDistance + zPadding, target);
}

bool ObstacleArenaCollisionStack::FillSupportCandidates(const GameController* game, LevelBlockBehaviour* block,
                                                        float worldZ, float zPadding,
                                                        std::vector<CollidableObject*>* target) {
    return FillCandidates(game, block, worldZ - zPadding, worldZ + zPadding, target);
}

bool ObstacleArenaCollisionStack::FillCandidates(const GameController* game, LevelBlockBehaviour* block,
                                                 float backTestZ, float frontTestZ,
                                                 std::vector<CollidableObject*>* target) {
    return FillCandidates(game ? &game->LowFarAwayObjects : nullptr, game ? &game->NearObstacles : nullptr, block,
                          backTestZ, frontTestZ, target);
}

// False means that there was no target or no cache to search, while true may still come with an
// empty target. The caller passes the lower Z first, as the bucket loop only runs upward.
bool ObstacleArenaCollisionStack::FillCandidates(const PlaceableList* lowFarAwayObjects,
                                                 const PlaceableList* nearObstacles, LevelBlockBehaviour* block,
                                                 float backTestZ, float frontTestZ,
                                                 std::vector<CollidableObject*>* target) {
    if (!target) return false;
    target->clear();
    // Old indexes are dropped before TryGetCache, which may rebuild the cache and renumber its
    // static entries.
    _lastQueryEntries.clear();
    _lastQueryTarget = target;
    _lastQueryCache = TryGetCache(lowFarAwayObjects, nearObstacles, block);
    Cache* cache = _lastQueryCache;
    if (!cache) return false;
    const int stamp = cache->NextQueryStamp();
    for (int bucket = cache->BucketOf(backTestZ); bucket <= cache->BucketOf(frontTestZ); ++bucket) {
        for (const int index : cache->StaticBuckets[bucket]) {
            Entry& entry = cache->StaticEntries[index];
            // An entry in several buckets is met once; its range is read before its object, which lies elsewhere.
            if (entry.LastQueryStamp == stamp) continue;
            entry.LastQueryStamp = stamp;
            // Buckets are coarse, so sharing one does not prove overlap and the exact range is
            // still compared. The last test skips objects destroyed since they were cached.
            if (backTestZ > entry.MaxZ || frontTestZ < entry.MinZ || !entry.Collidable) continue;
            target->push_back(entry.Collidable.Get());
            // Pushed in step with the target, so position i in both lists speaks of the same
            // object.
            _lastQueryEntries.push_back(index);
        }
    }
    for (const auto& dynamic : cache->DynamicObjects) {
        if (!dynamic || !Overlaps(dynamic.Get(), backTestZ, frontTestZ)) continue;
        target->push_back(dynamic.Get());
        // -1 marks an object without a static entry, and KeepThoseUnder relies on it.
        _lastQueryEntries.push_back(-1);
    }
    return true;
}

// The target has to be a different vector from the candidates, because it is emptied before they
// are read.
void ObstacleArenaCollisionStack::KeepThoseUnder(const CollisionController& collision, float x, float z,
                                                 const std::vector<CollidableObject*>& candidates,
                                                 std::vector<CollidableObject*>* target) {
    target->clear();
    // The last query is recognised by the vector's address and length, not its contents, so the
    // caller must not reorder or replace elements in between. For another vector, every candidate
    // is kept.
    const bool isLastQuery =
        _lastQueryCache && &candidates == _lastQueryTarget && candidates.size() == _lastQueryEntries.size();
    for (size_t i = 0; i < candidates.size(); ++i) {
        // A moving one is always kept: its footprint would have to be measured again at every pose.
        const int index = isLastQuery ? _lastQueryEntries[i] : -1;
        // The sign test comes first so that -1 is never used as an index into the static entries.
        if (index < 0 ||
            collision.MayHitFromAbove(*candidates[i], x, z, _lastQueryCache->StaticEntries[index].Footprint))
            target->push_back(candidates[i]);
    }
}

// The remembered cache is a plain pointer into the map, so it is dropped along with the caches it
// points to.
void ObstacleArenaCollisionStack::Clear() {
    _lastQueryCache = nullptr;
    _lastQueryTarget = nullptr;
    _lastQueryEntries.clear();
    _caches.clear();
    _buildVisitedIds.clear();
}

ObstacleArenaCollisionStack::Cache* ObstacleArenaCollisionStack::TryGetCache(const PlaceableList* far,
                                                                             const PlaceableList* near,
                                                                             LevelBlockBehaviour* block) {
    if (!far || !near || !block) return nullptr;
    auto found = _caches.find(block->InstanceId());
    if (found == _caches.end()) {
        // Pruning comes before the new cache is inserted: until its Block is set, that cache would
        // itself count as stale and be erased.
        Prune();
        found = _caches.emplace(block->InstanceId(), std::make_unique<Cache>()).first;
        found->second->Block = block;
    }
    Cache& cache = *found->second;
    if (NeedsRebuild(cache, block)) {
        Rebuild(cache, block, *far, *near);
    } else if (const int tracked = far->Count() + near->Count(); tracked > cache.TrackedPlaceableObjectCount) {
        // Lists that grew bring new candidates; those that shrank lose theirs through the destroyed-object check.
        _buildVisitedIds.clear();
        // Both lists are walked whole. Consider skips the ids it already knows, so only new
        // objects are added.
        AddPlaceables(cache, *far);
        AddPlaceables(cache, *near);
        _buildVisitedIds.clear();
        cache.TrackedPlaceableObjectCount = tracked;
    } else {
        // Lowering the count after a shrink lets later growth be noticed: from 12 to 9 and then
        // 11, the 11 is compared with 9 and the new objects are added.
        cache.TrackedPlaceableObjectCount = tracked;
    }
    return &cache;
}

bool ObstacleArenaCollisionStack::NeedsRebuild(Cache& cache, LevelBlockBehaviour* block) const {
    if (!cache.Initialized || cache.Block.Get() != block || cache.LevelBlock != block->LevelBlock) return true;
    float start = 0, end = 0;
    // A block that moved makes the stored Z ranges wrong. If no range can be had, this test is
    // passed over and the cache may stay.
    if (RunnerPathProgressBucket::TryGetRange(block, start, end) &&
        (!Same(start, cache.BlockStartZ) || !Same(end, cache.BlockEndZ)))
        return true;
    const int frame = Engine::Time::Frame();
    // Looking for destroyed objects walks the whole list, so it is done at most once per frame for
    // a cache, and later queries in that frame reuse the answer.
    if (cache.LastMissingObjectValidationFrame != frame) {
        cache.LastMissingObjectValidationFrame = frame;
        cache.LastMissingObjectValidationResult =
            std::ranges::any_of(cache.CollidableObjects, [](const Ref<CollidableObject>& c) { return !c; });
    }
    return cache.LastMissingObjectValidationResult;
}

/// Everything back to its start, the lists keeping their room: a pooled block that comes back rebuilds its cache in
/// the frame that it is met, and allocates nothing once its lists have been this long.
void ObstacleArenaCollisionStack::Cache::Reset() {
    // The lists are moved out first, as the assignment below would otherwise free their memory.
    auto objects = std::move(CollidableObjects);
    auto ids = std::move(CollidableIds);
    auto entries = std::move(StaticEntries);
    auto buckets = std::move(StaticBuckets);
    auto dynamics = std::move(DynamicObjects);
    *this = {};
    objects.clear(), ids.clear(), entries.clear(), dynamics.clear();
    // Buckets are emptied one by one: clearing the outer list would destroy the inner vectors and
    // their room.
    for (std::vector<int>& bucket : buckets) bucket.clear();
    CollidableObjects = std::move(objects);
    CollidableIds = std::move(ids);
    StaticEntries = std::move(entries);
    StaticBuckets = std::move(buckets);
    DynamicObjects = std::move(dynamics);
}

// The order matters: the candidate range and the buckets have to be in place before AddPlaceables,
// because Consider filters by the one and files entries into the other.
void ObstacleArenaCollisionStack::Rebuild(Cache& cache, LevelBlockBehaviour* block, const PlaceableList& far,
                                          const PlaceableList& near) {
    cache.Reset();
    cache.Block = block;
    cache.LevelBlock = block->LevelBlock;
    cache.Initialized = true;
    cache.TrackedPlaceableObjectCount = Count(&far) + Count(&near);
    if (RunnerPathProgressBucket::TryGetRange(block, cache.BlockStartZ, cache.BlockEndZ)) {
        cache.MinCandidateZ = std::min(cache.BlockStartZ, cache.BlockEndZ) - BlockCandidateMargin;
        cache.MaxCandidateZ = std::max(cache.BlockStartZ, cache.BlockEndZ) + BlockCandidateMargin;
    }
    // Without a finite range there is a single bucket, and BucketOf returns 0 for every position,
    // so queries fall back to testing all static entries.
    cache.HasFiniteStaticBuckets = std::isfinite(cache.MinCandidateZ) && std::isfinite(cache.MaxCandidateZ) &&
                                   cache.MaxCandidateZ > cache.MinCandidateZ;
    int buckets = 1;
    if (cache.HasFiniteStaticBuckets) {
        cache.StaticBucketStartZ = cache.MinCandidateZ;
        // The extra bucket gives the far edge a place of its own: a range of 100 with a size of 10
        // makes 11 buckets, and its end falls into index 10.
        buckets = std::max(
            static_cast<int>(std::ceil((cache.MaxCandidateZ - cache.MinCandidateZ) / StaticBucketSize)) + 1, 1);
    }
    cache.StaticBuckets.resize(buckets);
    _buildVisitedIds.clear();
    AddPlaceables(cache, far);
    AddPlaceables(cache, near);
    _buildVisitedIds.clear();
}

void ObstacleArenaCollisionStack::AddPlaceables(Cache& cache, const PlaceableList& list) {
    for (const Ref<PlaceableObject>& placeable : list) {
        if (!placeable) continue;
        // The visited ids are kept sorted for the binary search, and are shared by both lists so
        // that a placeable found in each is expanded once.
        const auto visited = std::ranges::lower_bound(_buildVisitedIds, placeable->InstanceId());
        if (visited != _buildVisitedIds.end() && *visited == placeable->InstanceId()) continue;
        _buildVisitedIds.insert(visited, placeable->InstanceId());
        if (const auto* group = Engine::CastTo<ObstacleGroup>(placeable.Get())) {
            // Groups are opened one level deep. A member that also stands in a list by itself is
            // caught by the id check in Consider.
            for (const Ref<PlaceableObject>& member : group->CollidableObjects) {
                if (auto* collidable = Engine::CastTo<CollidableObject>(member.Get())) Consider(cache, collidable);
            }
        } else if (auto* collidable = Engine::CastTo<CollidableObject>(placeable.Get())) {
            Consider(cache, collidable);
        }
    }
}

void ObstacleArenaCollisionStack::Consider(Cache& cache, CollidableObject* collidable) {
    if (!IsCollisionCandidate(collidable)) return;
    const bool isDynamic = IsDynamicCollisionCandidate(collidable);
    // Only static objects are dropped for lying outside the block's range, since a dynamic one may
    // move into it later.
    if (!isDynamic && !Overlaps(collidable, cache.MinCandidateZ, cache.MaxCandidateZ)) return;
    // The ids stay sorted by inserting at the place found. This check is what allows the lists to
    // be added again to a filled cache.
    const auto known = std::ranges::lower_bound(cache.CollidableIds, collidable->InstanceId());
    if (known != cache.CollidableIds.end() && *known == collidable->InstanceId()) return;
    cache.CollidableIds.insert(known, collidable->InstanceId());
    cache.CollidableObjects.emplace_back(collidable);
    if (isDynamic) {
        cache.DynamicObjects.emplace_back(collidable);
        return;
    }
    Entry& entry = cache.StaticEntries.emplace_back();
    entry.Collidable = collidable;
    // Measured once and kept until the next rebuild, which is why objects that change their pose
    // must not get this far.
    ZRange(collidable, entry.MinZ, entry.MaxZ);
    const int index = static_cast<int>(cache.StaticEntries.size()) - 1;
    // An entry is filed in each bucket it touches: with a start of 0 and a size of 10, a range of
    // 8 to 23 goes into 0, 1 and 2. The query stamp then keeps it from being returned three times.
    for (int bucket = cache.BucketOf(entry.MinZ); bucket <= cache.BucketOf(entry.MaxZ); ++bucket)
        cache.StaticBuckets[bucket].push_back(index);
}

// Waits until the map has reached the threshold, then removes only stale caches, so many live
// blocks can still take it past that count.
void ObstacleArenaCollisionStack::Prune() {
    if (std::ssize(_caches) < PruneFromCacheCount) return;
    std::erase_if(_caches, [](const auto& cache) { return cache.second->IsStale(); });
}

} // namespace Korvalen::Brisklane
