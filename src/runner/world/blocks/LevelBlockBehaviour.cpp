/*
 * Takes one block of track from the pool and back: Init builds its lanes on to the end of the
 * previous block, SpawnPlaceables sets out its objects bit by bit as the runner comes nearer, and
 * OnDeSpawn returns the lanes. Building the lanes also fixes PreviousLaneMeshPosition and
 * PreviousLaneMeshRotation, from which the objects are placed. `_numOfPlacedObstacles` remembers
 * between calls how far the list has been worked through. `_game` marks the block as in use, so it
 * has to be despawned before it is attached again. The jet pack kind shares the list and its
 * cursor but builds no lanes.
 */
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "events/RunnerReskinManager.h"
#include "runner/GameController.h"
#include "runner/placeables/Obstacle.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/Prop.h"
#include "runner/placeables/obstacles/moving/PressurePlate.h"
#include "runner/placeables/pickups/Pickup.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LaneMeshGenerator.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

namespace {

using Location = PlaceableObject::PlaceableLocation;

/// A stage that is slower than this keeps the speed of the one before.
constexpr float MinimumStageSpeed = 0.1f;
constexpr float StablePhaseTolerance = 0.001f;

// One value for all blocks, so that it outlasts the block that set it.
struct Spawning {
    float PlayerSpeed = 0;
};

// Without an interval nothing is inside, and the two ends themselves are outside.
bool IsInside(SpawnInterval interval, float z) {
    return interval && interval->x < z && z < interval->y;
}

} // namespace

DESCRIBE(LevelBlockBehaviour, ActivatablePoolTemplateBase) {
    FIELD(LaneMeshHashId);
}

DESCRIBE(JetPackLevelBlockBehaviour, LevelBlockBehaviour) {}

float LevelBlockBehaviour::PlayerSpeedOnSpawningLevelBlock() {
    return Engine::Static<Spawning>().PlayerSpeed;
}

// The part of the set-up that both kinds of Init share. A `_game` left over means that OnDeSpawn
// has not run since the last use.
void LevelBlockBehaviour::Attach(LevelBlockWithLane* block, TemplatePoolManager& pools, GameController* game) {
    if (!Owner().IsActiveSelf())
        throw Engine::InvalidOperationError("Init of a level block whose object is not active");
    if (_game) throw Engine::InvalidOperationError("GameController mem leak");

    LevelBlock = block;
    _pools = &pools;
    _game = game;
    _numOfPlacedObstacles = 0;
    Children.Clear();
}

void LevelBlockBehaviour::Init(LevelBlockWithLane* block, TemplatePoolManager& pools,
                               const LevelBlockBehaviour* previous, Brisklane::WorldStage* stage,
                               Brisklane::WorldConfig* world, GameController* game, Vector3 positionOffset,
                               int blockIndex) {
    // The order matters: choosing the lanes' material reads the stage and the world, and the
    // rebuild writes into the lanes just spawned.
    Attach(block, pools, game);
    WorldStage = stage;
    WorldConfig = world;
    LevelBlockIndex = blockIndex;
    LevelBlockRebuilded = false;
    RunnerPathInstantiationTime = GameTime::Time();
    _isPlaceablesSpawningBlocked = false;
    if (stage->PlayerSpeed > MinimumStageSpeed) Engine::Static<Spawning>().PlayerSpeed = stage->PlayerSpeed;

    SpawnLaneMeshes();
    MoveAndRebuildLaneMeshes(previous, positionOffset);
}

void LevelBlockBehaviour::OnDeSpawn(TemplatePoolManager& pools) {
    ActivatablePoolTemplateBase::OnDeSpawn(pools);
    // The list has to be empty afterwards, or SpawnLaneMeshes throws on the next use.
    for (const Ref<LaneMesh>& lane : LaneMeshes) pools.Despawn(*lane);
    LaneMeshes.Clear();

    LevelBlock = nullptr;
    WorldStage = nullptr;
    WorldConfig = nullptr;
    RunnerPathInstantiationTime = 0;
    _game = nullptr;
    // The range holds world positions of this use and must not reach the next one.
    _obstacleSpawnBlock.reset();
}

// Attach empties the list, so the limit holds for one use of the block.
void LevelBlockBehaviour::AddChild(const Ref<LevelBlockBehaviour>& block) {
    if (Children.Count() == Children.Capacity())
        throw Engine::InvalidOperationError("Can't have so many lane exit points! Max is 10");
    Children.Add(block);
}

void LevelBlockBehaviour::SpawnLaneMeshes() {
    if (!LaneMeshes.IsEmpty()) throw Engine::InvalidOperationError("LaneMeshes.Count > 0");

    Engine::Material* material = GetCurrentLaneMeshMaterial();
    for (int i = 0; i < LevelBlock->LaneCount(); ++i) {
        const Ref<LaneMesh> lane = _pools->Spawn<LaneMesh>(LaneMeshHashId);
        lane->GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
        lane->Renderer->SetSharedMaterial(material);
        LaneMeshes.Add(lane);
    }
}

// Goes from the most particular road to the most general, and the first that is set wins. The
// stage's material is looked up by the streaming controller's current index, not by this block's
// `WorldStage`, so the result depends on when the lanes are spawned.
Engine::Material* LevelBlockBehaviour::GetCurrentLaneMeshMaterial() const {
    if (WorldStage == &WorldConfig->VanStage && WorldStage->StageRoadMaterial) return WorldStage->StageRoadMaterial;

    const RunnerReskins reskin = RunnerReskinManager::GetCurrentActiveReskin();
    const auto& world = _game->CurrentWorld();
    if (auto* material = world.TryGetStageRoadMaterial(_game->WorldStreamingController->CurrentStageIndex, reskin))
        return material;
    if (world.SummerSportsRoadMaterial && RunnerReskinManager::ShouldShowSportsGameplayReskins())
        return world.SummerSportsRoadMaterial;
    return world.GetWorldRoadMaterial(reskin);
}

// The joint is kept in fields because ClearAllHoles may build the lanes again later, without the
// previous block at hand. With no previous block, the road starts at the curve's own start plus
// `positionOffset` and heads forward.
void LevelBlockBehaviour::MoveAndRebuildLaneMeshes(const LevelBlockBehaviour* previous, Vector3 positionOffset) {
    const ParametricCurveReference& curve = *LevelBlock->ParametricCurveSection.CurvePaths.at(0).Curves2.at(0);
    const LaneMeshData* before = previous ? &previous->LaneMeshes[0]->LaneMeshData : nullptr;
    _previousLaneCount = previous ? previous->LaneMeshes.Count() : 0;
    _previousCurveEndTangent = before ? before->EndTangent : Math::Forward;
    _previousCurveEndPosition = before ? before->EndPosition : curve.Evaluate(0) + positionOffset;
    RebuildLaneMeshes(false);
    HideLaneMeshForTransitionAndSpecialWorlds();

    // After another block, objects are placed from the middle of the road: a left-most lane at x
    // -3 and a right-most at 3 give x 0.
    const Vector3 left = LaneMeshes[0]->LaneMeshData.StartPosition;
    const Vector3 right = LaneMeshes[LaneMeshes.Count() - 1]->LaneMeshData.StartPosition;
    PreviousLaneMeshPosition = before ? (left + right) / 2.0f : positionOffset;
    PreviousLaneMeshRotation =
        before ? Math::FromToRotation(curve.EvaluateTangent(0), before->EndTangent) : Math::Identity;
}

void LevelBlockBehaviour::RebuildLaneMeshes(bool ignoreHoles) {
    const ExtrudeMeshData& profile = Need(WorldConfig->ExtrudeMeshData);
    LaneMeshes[0]->CreateMeshGeometryForLeftMostLane(*LevelBlock, profile, _previousCurveEndTangent,
                                                     _previousCurveEndPosition, _previousLaneCount, ignoreHoles);
    // Goes from left to right because each lane is copied from the one before it.
    for (int lane = 1; lane < LaneMeshes.Count(); ++lane)
        LaneMeshes[lane]->CreateMeshGeometry(*LevelBlock, profile, *LaneMeshes[lane - 1], lane, ignoreHoles);

    // One lane draws them all, so together they have to fit the limits of a single mesh: four
    // lanes of 500 vertices make 2000 and just pass, four of 501 throw. The fields hold last
    // indices, hence the added 1.
    int vertices = 0;
    int indices = 0;
    for (const Ref<LaneMesh>& lane : LaneMeshes) {
        vertices += lane->LaneMeshData.NumberOfVertices + 1;
        indices += lane->LaneMeshData.NumberOfIndices + 1;
    }
    LaneMeshGenerator::RequireRoom(*LevelBlock, vertices, indices);
    LaneMeshes[0]->RedrawMesh(LaneMeshes);
}

void LevelBlockBehaviour::HideLaneMeshForTransitionAndSpecialWorlds() {
    // Lane 0 draws the whole road, so it is the only one to show or hide.
    LaneMeshes[0]->SetShown(!_game->CurrentWorld().RoadIsHidden && !IsBigTransition());
}

/// The tunnel back to the main world brings a floor of its own.
bool LevelBlockBehaviour::IsBigTransition() const {
    const auto leadsOutOf = [&](const Brisklane::WorldConfig* world) {
        return world && ContainsStage(world->BigTransitionStages, WorldStage);
    };
    // The last of the worlds asked about counts only while the run has side worlds.
    const RunnerStateData& run = *_game->RunnerStateData;
    return std::ranges::any_of(run.SideWorlds, leadsOutOf) || std::ranges::any_of(run.SpecialSideWorlds, leadsOutOf) ||
           (!run.SideWorlds.empty() && leadsOutOf(_game->UniverseConfig->RacoonChaseWorld));
}

// Does nothing once the lanes have gone back to the pool.
void LevelBlockBehaviour::FitRoadToView(const RoadView& view) {
    if (!LaneMeshes.IsEmpty()) LaneMeshes[0]->FitToView(view);
}

// The rings at the holes' edges remain, so the vertices come out in the same places and only faces
// are added.
void LevelBlockBehaviour::ClearAllHoles() {
    const bool hasHoles = std::ranges::any_of(LevelBlock->Gaps, [](const auto& lane) { return !lane.empty(); });
    if (hasHoles) RebuildLaneMeshes(true);
}

// Whatever the block holds in world space has to move together; without
// `_previousCurveEndPosition`, a later ClearAllHoles would rebuild the road where it used to be.
// An offset of -100 in z takes an obstacle-free range of 140 to 160 to 40 to 60. The end tangent
// is a direction and stays.
void LevelBlockBehaviour::OffsetLaneMeshes(Vector3 offset) {
    for (const Ref<LaneMesh>& lane : LaneMeshes) lane->OffsetAndReapplyVertices(offset);
    PreviousLaneMeshPosition += offset;
    _previousCurveEndPosition += offset;
    if (_obstacleSpawnBlock) *_obstacleSpawnBlock += offset.z;
}

// Null once the whole list has been worked through.
const PlaceableObjectProxyReference* LevelBlockBehaviour::NextProxy() const {
    const auto& proxies = LevelBlock->Placeables2;
    return _numOfPlacedObstacles < std::ssize(proxies) ? proxies[_numOfPlacedObstacles].get() : nullptr;
}

Ref<PlaceableObject> LevelBlockBehaviour::Spawn(const PlaceableObjectProxyReference& proxy,
                                                Vector3 runnerPosition) const {
    return proxy.SpawnPlaceableObject(*_pools, PreviousLaneMeshPosition, PreviousLaneMeshRotation, runnerPosition);
}

// True means that nothing is left to place, false that the next object is still too far away and
// waits for another call. With objects 10, 30 and 80 away and a distance of 50, two are placed and
// the third stays next. It can stop there because the list runs from near to far.
bool LevelBlockBehaviour::SpawnPlaceables(float spawnDistance, Vector3 runnerPosition, SpawnInterval pickupInterval,
                                          SpawnInterval ignoreInterval) {
    if (_isPlaceablesSpawningBlocked) return true;

    for (; const auto* proxy = NextProxy(); ++_numOfPlacedObstacles) {
        const Vector3 position = proxy->SpawnPosition() + PreviousLaneMeshPosition;
        const bool isWanted = proxy->IgnoresSpawnIntervals()
                                  ? proxy->CanSpawn()
                                  : CanSpawnPlaceable(*proxy, position, pickupInterval, ignoreInterval);
        // An object turned down here is dropped for good, even one still out of range, because the
        // cursor moves on past it.
        if (!isWanted || ShouldBlockObstacleSpawn(*proxy, position.z)) continue;
        if (LevelBlockRebuilded && proxy->PreventSpawnOnClearedLevelBlocks()) continue;
        if (glm::distance(position, runnerPosition) > spawnDistance) return false;

        // A proxy that yields no object counts as done too.
        if (const Ref<PlaceableObject> placeable = Spawn(*proxy, runnerPosition)) {
            _game->LowFarAwayObjects.Add(placeable);
            placeable->OnPlaced(Location::Low);
        }
    }
    return true;
}

// The first interval keeps out pickups alone, the second only the objects whose proxy asks for it.
bool LevelBlockBehaviour::CanSpawnPlaceable(const PlaceableObjectProxyReference& proxy, Vector3 position,
                                            SpawnInterval pickupInterval, SpawnInterval ignoreInterval) {
    if (IsInside(pickupInterval, position.z) && Engine::CastTo<const PickupProxyReference>(&proxy)) return false;
    return !(IsInside(ignoreInterval, position.z) && proxy.DontSpawnUnderIgnoreSpawnInterval());
}

// Unlike in IsInside, both ends count. The pool is looked up last, as that is needed only within
// the range.
bool LevelBlockBehaviour::ShouldBlockObstacleSpawn(const PlaceableObjectProxyReference& proxy, float z) const {
    return _obstacleSpawnBlock && _obstacleSpawnBlock->x <= z && z <= _obstacleSpawnBlock->y && IsObstacleProxy(proxy);
}

// Nothing has been spawned yet, so the pool's template is examined instead. A proxy without a pool
// does not count as an obstacle.
bool LevelBlockBehaviour::IsObstacleProxy(const PlaceableObjectProxyReference& proxy) const {
    const TemplatePool* pool = _pools->FindPool(proxy.HashId);
    return pool && IsObstaclePlaceable(pool->TemplateSource.As<PlaceableObject>().Get());
}

// A prop is judged solely by whether it belongs to a hole, before the other kinds are tried.
bool LevelBlockBehaviour::IsObstaclePlaceable(const PlaceableObject* placeable) {
    if (const auto* prop = Engine::CastTo<const Prop>(placeable)) return prop->BelongsToHole();
    return Engine::CastTo<const Obstacle>(placeable) || Engine::CastTo<const ObstacleGroup>(placeable);
}

// SpawnPlaceables then reports that it is done without placing more; objects already out stay. The
// next Init lifts this.
void LevelBlockBehaviour::StopSpawningRemainingPlaceables() {
    if (LevelBlock) _isPlaceablesSpawningBlocked = true;
}

// The range is in world z. A second call replaces the first range.
void LevelBlockBehaviour::StopSpawningObstacles(float startZ, float endZ) {
    if (LevelBlock) _obstacleSpawnBlock = Vector2(startZ, endZ);
}

// With the largest float as the distance, the whole list is worked through in one call. A block
// whose spawning was stopped gives false here, although SpawnPlaceables returns true for it; one
// without a `LevelBlock` has nothing to place and gives true.
bool LevelBlockBehaviour::TryPrepareAllPlaceablesForRunnerPathTraining(Vector3 runnerPosition) {
    if (_isPlaceablesSpawningBlocked) return false;
    return !LevelBlock || SpawnPlaceables(std::numeric_limits<float>::max(), runnerPosition, {}, {});
}

namespace {

// Goes by the block's own list, so a target counts even before it is placed.
bool HoldsPlateTargets(const LevelBlockWithLane* block) {
    return block && std::ranges::any_of(block->Placeables2, [](const auto& proxy) {
               return Engine::CastTo<const TriggerTargetObstacleProxyReference>(proxy.get()) != nullptr;
           });
}

} // namespace

// The game's lists are not kept per block, so a target is taken for this block's by its z, both
// ends included. Nothing sorts the visits by z, which is why the callers compare it themselves.
template <class Visit>
void LevelBlockBehaviour::ForEachPlacedPlateTarget(const Visit& visit) const {
    for (const PlaceableList* list : {&_game->PlaceablesForUpdate, &_game->LowFarAwayObjects, &_game->NearObstacles}) {
        for (const Ref<PlaceableObject>& placeable : *list) {
            auto* target = Engine::CastTo<TriggerTargetObstacle>(placeable.Get());
            if (!target || !target->Owner().IsActiveInHierarchy()) continue;
            if (const float z = target->Position().z; z >= StartZ() && z <= EndZ()) visit(*target, z);
        }
    }
}

std::optional<int> LevelBlockBehaviour::GetRunnerPathPlateTriggerBucket(float runnerZ) const {
    if (!HoldsPlateTargets(LevelBlock)) return std::nullopt;
    const TriggerTargetObstacle* next = nullptr;
    const TriggerTargetObstacle* last = nullptr;
    // A target is ahead until the runner is past its far end. With targets 4 deep at 20 and 60, a
    // runner at 23 still has the first ahead and one at 25 the second; one at 70 has none and
    // falls back on the second, the last one passed.
    ForEachPlacedPlateTarget([&](const TriggerTargetObstacle& target, float z) {
        if (z + target.ObstacleSize.z >= runnerZ) {
            if (!next || z < next->Position().z) next = &target;
        } else if (!last || z > last->Position().z) {
            last = &target;
        }
    });
    // One not yet placed has not been set off either.
    const TriggerTargetObstacle* target = next ? next : last;
    return target && target->IsSetOff() ? 1 : 0;
}

// Null also while none of the block's targets has been placed.
TriggerTargetObstacle* LevelBlockBehaviour::FirstRunnerPathPlateTarget() const {
    if (!HoldsPlateTargets(LevelBlock)) return nullptr;
    TriggerTargetObstacle* first = nullptr;
    ForEachPlacedPlateTarget([&](TriggerTargetObstacle& target, float z) {
        if (!first || z < first->Position().z) first = &target;
    });
    return first;
}

// A block set up at 12 is 3 old at 15, and 0 at any time before 12.
float LevelBlockBehaviour::GetRunnerPathTimingAge(float gameTime) const {
    return std::max(0.0f, gameTime - RunnerPathInstantiationTime);
}

// The block's age goes in, not the game time, so the phase is counted from this block's own Init.
float LevelBlockBehaviour::GetRunnerPathTimingPhase(float gameTime, float period) const {
    return LevelBlock ? LevelBlockWithLane::GetRunnerPathTimingPhase(GetRunnerPathTimingAge(gameTime), period) : 0;
}

int LevelBlockBehaviour::GetRunnerPathTimingPhaseSample(float gameTime, int sampleCount, float period) const {
    if (!LevelBlock) return 0;
    return LevelBlockWithLane::GetRunnerPathTimingPhaseSample(GetRunnerPathTimingAge(gameTime), sampleCount, period);
}

int LevelBlockBehaviour::GetStableRunnerPathTimingPhaseSample(float gameTime, int sampleCount, float period) const {
    if (!LevelBlock) return 0;
    return LevelBlockWithLane::GetStableRunnerPathTimingPhaseSample(GetRunnerPathTimingAge(gameTime), sampleCount,
                                                                    period, StablePhaseTolerance);
}

// A `lastEnd` of about zero stands for no block before, and `offset` then gives the start. The
// length is the z of the first curve's end: a block that starts at z 200 with a curve ending at z
// 50 ends at 250.
void JetPackLevelBlockBehaviour::Init(LevelBlockWithLane* block, TemplatePoolManager& pools, GameController* game,
                                      Vector3 lastEnd, Vector3 offset) {
    Attach(block, pools, game);
    PreviousLaneMeshPosition = Math::Approximately(lastEnd, Math::Zero) ? offset : lastEnd;
    PreviousLaneMeshRotation = Math::Identity;
    const float length = block->ParametricCurveSection.CurvePaths.at(0).Curves2.at(0)->Evaluate(1).z;
    LastEndPosition = PreviousLaneMeshPosition + Math::Forward * length;
}

// No lanes are built for this kind, so these positions are what has to move.
void JetPackLevelBlockBehaviour::OffsetPosition(Vector3 offset) {
    PreviousLaneMeshPosition += offset;
    LastEndPosition += offset;
}

bool JetPackLevelBlockBehaviour::SpawnPlaceables(float spawnDistance, Vector3 runnerPosition,
                                                 SpawnInterval pickupInterval, SpawnInterval ignoreInterval) {
    for (; const auto* proxy = NextProxy(); ++_numOfPlacedObstacles) {
        const Vector3 position = proxy->SpawnPosition() + PreviousLaneMeshPosition;
        // Past the start of the pickup interval everything but a boss is dropped, not only pickups
        // and not only up to its end: with 300 to 400, an obstacle at 450 goes too. What
        // StopSpawningRemainingPlaceables and StopSpawningObstacles set is not consulted in this
        // loop.
        const bool isPastFlight = pickupInterval && position.z > pickupInterval->x && !proxy->IsBoss;
        if (isPastFlight || !CanSpawnPlaceable(*proxy, position, pickupInterval, ignoreInterval)) continue;
        if (glm::distance(position, runnerPosition) > spawnDistance) return false;

        if (const Ref<PlaceableObject> placeable = Spawn(*proxy, runnerPosition)) {
            _game->HighFarAwayObjects.Add(placeable);
            placeable->OnPlaced(Location::High);
        }
    }
    return true;
}

} // namespace Korvalen::Brisklane
