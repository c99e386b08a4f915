#pragma once

#include "runner/placeables/PlaceableList.h"
#include "runner/placeables/collision/CollisionController.h"

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Korvalen::Brisklane {

class CollidableObject;
class GameController;
class LevelBlockBehaviour;
class LevelBlockWithLane;

/// What an obstacle-arena run's bots test their collisions and ground support against: per level block, the
/// collidables that can stop or carry a runner, the still ones filed in 4-unit buckets of z, so that each bot's query
/// for a short window is a small list. One per arena run, on the main thread; queries must not nest.
class ObstacleArenaCollisionStack {
public:
    static constexpr float BlockCandidateMargin = 10.35f;
    static constexpr float StaticBucketSize = 4;
    static constexpr int PruneFromCacheCount = 65;

    /// [z - padding, z + frontDistance + padding].
    bool FillCollisionCandidates(const GameController* game, LevelBlockBehaviour* block, float positionZ,
                                 float frontDistance, float zPadding, std::vector<CollidableObject*>* target);
    bool FillSupportCandidates(const GameController* game, LevelBlockBehaviour* block, float worldZ, float zPadding,
                               std::vector<CollidableObject*>* target);
    bool FillCandidates(const GameController* game, LevelBlockBehaviour* block, float backTestZ, float frontTestZ,
                        std::vector<CollidableObject*>* target);
    /// The same over the run's far and near placeable lists.
    bool FillCandidates(const PlaceableList* lowFarAwayObjects, const PlaceableList* nearObstacles,
                        LevelBlockBehaviour* block, float backTestZ, float frontTestZ,
                        std::vector<CollidableObject*>* target);
    /// Of what the last query found, those that a ray straight down through (x, z) may meet, in the same order.
    void KeepThoseUnder(const CollisionController& collision, float x, float z,
                        const std::vector<CollidableObject*>& candidates, std::vector<CollidableObject*>* target);
    void Clear();

    static bool IsCollisionCandidate(const CollidableObject* collidable);
    static bool IsDynamicCollisionCandidate(const CollidableObject* collidable);
    int CacheCount() const { return static_cast<int>(_caches.size()); }

private:
    struct Entry {
        float MinZ = 0;
        float MaxZ = 0;
        int LastQueryStamp = 0;
        Ref<CollidableObject> Collidable;
        DownwardFootprint Footprint;
    };

    struct Cache {
        std::vector<Ref<CollidableObject>> CollidableObjects;
        /// Sorted, so that a cache that keeps its room allocates nothing as it fills again.
        std::vector<int> CollidableIds;
        std::vector<Entry> StaticEntries;
        /// Indices into `StaticEntries`.
        std::vector<std::vector<int>> StaticBuckets;
        std::vector<Ref<CollidableObject>> DynamicObjects;
        Ref<LevelBlockBehaviour> Block;
        const LevelBlockWithLane* LevelBlock = nullptr;
        bool Initialized = false;
        int TrackedPlaceableObjectCount = 0;
        float BlockStartZ = 0, BlockEndZ = 0;
        float MinCandidateZ = -std::numeric_limits<float>::infinity();
        float MaxCandidateZ = std::numeric_limits<float>::infinity();
        float StaticBucketStartZ = 0;
        bool HasFiniteStaticBuckets = false;
        int QueryStamp = 0;
        int LastMissingObjectValidationFrame = -1;
        bool LastMissingObjectValidationResult = false;

        bool IsStale() const;
        void Reset();
        int BucketOf(float z) const;
        int NextQueryStamp();
    };

    Cache* TryGetCache(const PlaceableList* lowFarAwayObjects, const PlaceableList* nearObstacles,
                       LevelBlockBehaviour* block);
    bool NeedsRebuild(Cache& cache, LevelBlockBehaviour* block) const;
    void Rebuild(Cache& cache, LevelBlockBehaviour* block, const PlaceableList& far, const PlaceableList& near);
    void AddPlaceables(Cache& cache, const PlaceableList& list);
    void Consider(Cache& cache, CollidableObject* collidable);
    void Prune();

    std::unordered_map<int, std::unique_ptr<Cache>> _caches;
    /// For each candidate of the last query, its static entry there, or -1 for a moving one.
    Cache* _lastQueryCache = nullptr;
    const std::vector<CollidableObject*>* _lastQueryTarget = nullptr;
    std::vector<int> _lastQueryEntries;
    /// Sorted, so that a pass keeps its capacity and allocates nothing once the lists have been this long.
    std::vector<int> _buildVisitedIds;
};

} // namespace Korvalen::Brisklane
