#pragma once

#include "foundation/util/collections/NonReallocatingList.h"
#include "runner/world/blocks/LaneMesh.h"
#include <optional>

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Brisklane {

class TriggerTargetObstacle;

class GameController;
class PlaceableObject;
class PlaceableObjectProxyReference;
struct RoadView;
class WorldConfig;
class WorldStage;

/// A range of z that is open at both ends, or none.
using SpawnInterval = std::optional<Vector2>;

/// One placed level block: it builds its road onto the block before, and spawns its placeables as the runner nears.
class LevelBlockBehaviour : public ActivatablePoolTemplateBase {
public:
    int LaneMeshHashId = 0;

    LevelBlockWithLane* LevelBlock = nullptr;
    Brisklane::WorldStage* WorldStage = nullptr;
    Brisklane::WorldConfig* WorldConfig = nullptr;
    /// How many blocks the run had counted when this one was made.
    int LevelBlockIndex = 0;
    /// The first continues the track.
    NonReallocatingList<Ref<LevelBlockBehaviour>> Children{10};
    /// From the left.
    NonReallocatingList<Ref<LaneMesh>> LaneMeshes{10};
    /// The lane that the runner follows.
    int CurrentLaneMeshIndex = 0;
    /// Its obstacles were cleared and its holes closed.
    bool LevelBlockRebuilded = false;
    /// The origin of its placeables: the middle of the road at its start.
    Vector3 PreviousLaneMeshPosition{0};
    Quaternion PreviousLaneMeshRotation = Math::Identity;
    float RunnerPathInstantiationTime = 0;

    /// The speed of the last stage that had one and got a block.
    static float PlayerSpeedOnSpawningLevelBlock();

    /// `previous` is none for the first block of a track, which starts at `positionOffset`.
    void Init(LevelBlockWithLane* block, TemplatePoolManager& pools, const LevelBlockBehaviour* previous,
              Brisklane::WorldStage* stage, Brisklane::WorldConfig* world, GameController* game, Vector3 positionOffset,
              int blockIndex);
    void OnDeSpawn(TemplatePoolManager& pools) override;

    void AddChild(const Ref<LevelBlockBehaviour>& block);
    /// The block that continues the track, or none.
    Ref<LevelBlockBehaviour> Next() const { return Children.IsEmpty() ? nullptr : Children[0]; }
    float StartZ() const { return LaneMeshes[0]->LaneMeshData.StartPosition.z; }
    float EndZ() const { return LaneMeshes[0]->LaneMeshData.EndPosition.z; }
    Ref<LaneMesh> GetCurrentLaneMesh() const { return LaneMeshes[CurrentLaneMeshIndex]; }
    Engine::Material* GetCurrentLaneMeshMaterial() const;

    void OffsetLaneMeshes(Vector3 offset);
    /// Lets the road's top near the camera skip the texture's mipmaps, as far as `view` sees it at full size.
    void FitRoadToView(const RoadView& view);
    void ClearAllHoles();

    /// Spawns the placeables within `spawnDistance` of the runner, and tells whether none is left. Pick-ups in
    /// `pickupInterval` are skipped, and in `ignoreInterval` everything that allows it.
    virtual bool SpawnPlaceables(float spawnDistance, Vector3 runnerPosition, SpawnInterval pickupInterval,
                                 SpawnInterval ignoreInterval);
    static bool CanSpawnPlaceable(const PlaceableObjectProxyReference& proxy, Vector3 position,
                                  SpawnInterval pickupInterval, SpawnInterval ignoreInterval);
    bool ShouldBlockObstacleSpawn(const PlaceableObjectProxyReference& proxy, float z) const;
    void StopSpawningRemainingPlaceables();
    void StopSpawningObstacles(float startZ, float endZ);
    bool TryPrepareAllPlaceablesForRunnerPathTraining(Vector3 runnerPosition);
    bool IsObstacleProxy(const PlaceableObjectProxyReference& proxy) const;
    static bool IsObstaclePlaceable(const PlaceableObject* placeable);

    /// For a block whose obstacles its plates set off: whether the next of them that still reaches past `runnerZ`
    /// (past them all, the last) has been set off, as the route agent's trigger bucket, 0 or 1. None for another block.
    std::optional<int> GetRunnerPathPlateTriggerBucket(float runnerZ) const;
    /// The first obstacle of the block that a plate sets off, once it is placed; none before or without one.
    TriggerTargetObstacle* FirstRunnerPathPlateTarget() const;
    float GetRunnerPathTimingAge(float gameTime) const;
    float GetRunnerPathTimingPhase(float gameTime, float period) const;
    int GetRunnerPathTimingPhaseSample(float gameTime, int sampleCount, float period) const;
    int GetStableRunnerPathTimingPhaseSample(float gameTime, int sampleCount, float period) const;

protected:
    void Attach(LevelBlockWithLane* block, TemplatePoolManager& pools, GameController* game);
    /// The proxy whose turn it is, or none when all are handled.
    const PlaceableObjectProxyReference* NextProxy() const;
    /// None when the proxy's own chance is against it.
    Ref<PlaceableObject> Spawn(const PlaceableObjectProxyReference& proxy, Vector3 runnerPosition) const;

    Dep<GameController> _game;
    int _numOfPlacedObstacles = 0;

private:
    template <class Visit>
    void ForEachPlacedPlateTarget(const Visit& visit) const;
    void SpawnLaneMeshes();
    void MoveAndRebuildLaneMeshes(const LevelBlockBehaviour* previous, Vector3 positionOffset);
    void RebuildLaneMeshes(bool ignoreHoles);
    void HideLaneMeshForTransitionAndSpecialWorlds();
    bool IsBigTransition() const;

    Dep<TemplatePoolManager> _pools;
    int _previousLaneCount = 0;
    Vector3 _previousCurveEndTangent{0};
    Vector3 _previousCurveEndPosition{0};
    bool _isPlaceablesSpawningBlocked = false;
    /// The range of z in which obstacles are skipped.
    std::optional<Vector2> _obstacleSpawnBlock;
};

/// A block of pick-ups in the sky, which has no road.
class JetPackLevelBlockBehaviour : public LevelBlockBehaviour {
public:
    Vector3 LastEndPosition{0};

    /// Starts at `lastEnd`, or at `offset` when that is zero.
    void Init(LevelBlockWithLane* block, TemplatePoolManager& pools, GameController* game, Vector3 lastEnd,
              Vector3 offset);
    void OffsetPosition(Vector3 offset);
    bool SpawnPlaceables(float spawnDistance, Vector3 runnerPosition, SpawnInterval pickupInterval,
                         SpawnInterval ignoreInterval) override;
};

} // namespace Korvalen::Brisklane
