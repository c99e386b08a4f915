/*
 * Moves the robber along the road by letting a probe run ahead in each lane and following the
 * probe of the lane he picked. UpdateMovement fixes the order: the objects near him are gathered
 * first, the probes then cast their rays against them, the lane choice reads what the probes met,
 * and the blend turns that choice into his position. The probes carry their own height and
 * velocity from frame to frame and do not read his transform. Coins and stop points are noticed
 * during the gathering and used later in the same frame.
 */
#include "runner/robber/RobberController.h"

#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "foundation/util/StaticRandom.h"
#include "runner/GameController.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/RunnerTrigger.h"
#include "runner/placeables/pickups/Coin.h"
#include "runner/world/WorldConfig.h"

#include <typeinfo>
#include <unordered_map>

namespace Korvalen::Brisklane {
namespace {

using Met = LanePositionAttributes;

constexpr float ForwardRayHeight = 0.65f;
constexpr float DownRayHeight = 3;
/// He jumps over anything lower, and jumps instead of stepping off anything higher.
constexpr float LowObstacleHeight = 1, RoofHeight = 1.8f;
// Up to this height a probe counts as grounded, even when it is not exactly on the surface.
constexpr float RoadLevel = 0.01f;
/// Two lanes, or a coin and the middle of the road, are as good as level within this.
constexpr float LaneTolerance = 0.2f;
// Slack behind him and beyond the look-ahead when near objects are picked.
constexpr float GatherMargin = 2;

/// The kinds of placeable that the robber tells apart, as bits.
enum Kind : uint8_t { OfGroup = 1, OfCoin = 2, OfCollidable = 4, OfTrigger = 8, Asked = 128 };

// Keyed by the address of the type information, so a lookup compares pointers and not names.
struct KindsOfClasses {
    std::unordered_map<const std::type_info*, uint8_t> Kinds;
};

template <class T>
uint8_t BitIf(const PlaceableObject& object, Kind bit) {
    return Engine::CastTo<const T>(&object) ? bit : 0;
}

/// Which of those kinds the object's class is of, asked once a class: he looks over every placeable near him in each
/// frame, and a `dynamic_cast` that fails walks all the class's bases comparing their names.
uint8_t KindsOf(const PlaceableObject& object) {
    uint8_t& kinds = Engine::Static<KindsOfClasses>().Kinds[&typeid(object)];
    // A class not seen before starts at 0. The Asked bit makes the stored value nonzero even for a
    // class of none of the kinds, which is kept as 128 and not asked again.
    if (!kinds) {
        kinds = Asked | BitIf<ObstacleGroup>(object, OfGroup) | BitIf<Coin>(object, OfCoin) |
                BitIf<CollidableObject>(object, OfCollidable) | BitIf<RunnerTrigger>(object, OfTrigger);
    }
    return kinds;
}

/// As `dynamic_cast`, for a kind that `KindsOf` tells.
template <class T>
T* CastTo(PlaceableObject& object, Kind kind) {
    // The bit test comes first, so the real cast runs only where it is known to succeed.
    return KindsOf(object) & kind ? Engine::CastTo<T>(&object) : nullptr;
}

bool IsSlope(Vector3 normal) {
    // For a unit normal this means a surface tilted between about 26 and 60 degrees from level.
    return normal.y > 0.5f && normal.y < 0.9f;
}

bool IsWall(Vector3 normal) {
    // For a unit normal this allows a face to lean about 3 degrees from upright.
    return std::abs(normal.y) < 0.05f;
}

bool IsDuckable(const CollidableObject* object) {
    const auto* obstacle = Engine::CastTo<const Obstacle>(object);
    return obstacle && obstacle->IsDuckable();
}

// Lanes count from 0 on the left, and the middle of the road is at x 0: a coin at 0.1 is in lane
// 1, one at 0.5 in lane 2.
int LaneOf(const PlaceableObject& coin) {
    const float x = coin.Position().x;
    return x > LaneTolerance ? 2 : x < -LaneTolerance ? 0 : 1;
}

/// `first` on the step on which a move starts, and `ongoing` on those that follow.
Met Phase(const LanePath& lane, Met first, Met ongoing) {
    // Reads the flags of the step before, so it must be called before UpdateLane overwrites them.
    return lane.Has(first | ongoing) ? ongoing : first;
}

} // namespace

// What Look found for one step of one probe. UpdateLane uses it up at once, and nothing of it
// outlives the step but what is copied into the lane.
struct RobberController::LaneSight {
    /// Any of `FrontCollision`, `DownCollision`, `Ramp` and `Hole`.
    Met Attributes = Met::None;
    Vector3 GroundPoint{0};
    Vector3 GroundNormal = Math::Up;
    /// What he would stand on: the ground point's, but not the top of a gate, and already that of a hurdle ahead.
    float GroundHeight = 0;
    // At most one of these two is set, since ducking needs a gate overhead and hurdling needs
    // there to be none.
    bool MustDuck = false;
    bool MustHurdle = false;
};

void RobberController::UpdateMovement(float deltaTime) {
    const Vector3 start = GetTransform().Position();
    // The reach matches the forward ray that Look casts, so whatever the ray could meet has been
    // gathered.
    AnalyzeNearObjects(start, FrontCheckDistance + CurrentSpeed * deltaTime);
    _laneCount = ActiveWorld()->NumberOfLanes;
    for (int lane = 0; lane < Lanes; ++lane) UpdateLane(_lanePaths[lane], deltaTime, lane == ActiveLaneIndex);

    const int previousTarget = TargetLaneIndex;
    ChooseLane(start);
    // Taken before the blend, and nonzero only in the frame in which a change begins, so the side
    // jump is triggered once.
    const int laneChange = TargetLaneIndex - previousTarget;

    const Vector3 position = BlendLanes(deltaTime);
    TryStartSlide(position, deltaTime);
    GetTransform().SetPosition(position);
    // The slide may just have changed the mode, and then its own animations take over.
    if (CurrentMode == Mode::Moving) AnimateMovement(laneChange);
}

RobberController::LaneSight RobberController::Look(Vector3 position, float step) const {
    const auto cast = [this](Vector3 origin, Vector3 direction, float length) {
        return GameController->CollisionController->RaycastCollidableObjects(_nearColliders.CollidableColliderCache,
                                                                             origin, direction, length);
    };
    // Starting above his feet, the ray passes over things too low to matter.
    const auto ahead = cast(position + Math::Up * ForwardRayHeight, Math::Forward, step + FrontCheckDistance);
    // Looks down at the place where this step will end, from a fixed height to the road at 0,
    // however high the probe itself is.
    const auto below = cast({position.x, DownRayHeight, position.z + step}, -Math::Up, DownRayHeight);

    // Without a hit below, the ground is the plain road at height 0.
    LaneSight sight{.GroundPoint = {position.x, 0, position.z + step}};
    bool isBlocked = ahead && IsWall(ahead->Normal);
    if (ahead && IsSlope(ahead->Normal)) sight.Attributes |= Met::Ramp;
    if (below) {
        sight.GroundPoint = below->Position;
        sight.GroundNormal = below->Normal;
        const bool isHole = Engine::CastTo<const Hole>(below->Object) != nullptr;
        sight.Attributes |= isHole ? Met::Hole : Met::DownCollision;
        if (!isHole && IsSlope(below->Normal)) {
            sight.Attributes |= Met::Ramp;
            // With a slope underfoot he is already on the ramp, so an upright face ahead does not
            // block the lane.
            isBlocked = false;
        }
    }

    const bool isUnderGate = below && IsDuckable(below->Object);
    // The ray from above hits the top of the gate, and taking that as ground would lift him onto
    // it. He keeps his own height instead.
    sight.GroundHeight = isUnderGate ? position.y : sight.GroundPoint.y;
    sight.MustDuck = ahead && isUnderGate;
    sight.MustHurdle = ahead && !isUnderGate && ahead->Object->ObstacleSize.y < LowObstacleHeight;
    // An obstacle standing at height 0 and 0.8 tall gives a ground height of 0.8, so he clears it
    // or lands on its top.
    if (sight.MustHurdle) sight.GroundHeight = ahead->Object->Position().y + ahead->Object->ObstacleSize.y;
    // A wall that he can duck under or hurdle is no reason to leave the lane.
    if (isBlocked && !sight.MustDuck && !sight.MustHurdle) sight.Attributes |= Met::FrontCollision;
    return sight;
}

// Advances one probe by one step: look, start a jump or duck, move forward, apply gravity, then
// settle on the ground. Only the lane passed in is changed.
void RobberController::UpdateLane(LanePath& lane, float deltaTime, bool isActiveLane) const {
    const Vector3 from = lane.PathPosition.Position;
    const float step = CurrentSpeed * deltaTime;
    const LaneSight sight = Look(from, step);
    Met attributes = sight.Attributes;

    const bool wasOnGround = lane.Has(Met::Ground);
    // Only the lane he is in takes the high leap. The other probes step off the edge and fall,
    // which shows what changing to them would be like.
    const bool leapsOffRoof = isActiveLane && wasOnGround && sight.GroundPoint.y < from.y && from.y > RoofHeight;
    // A hurdle sets the hop again as long as it is ahead, even in the air, while a hole does so
    // only from the ground.
    const bool hops = sight.MustHurdle || (wasOnGround && HasFlag(attributes, Met::Hole));
    if (leapsOffRoof || hops) {
        lane.GravityVelocity = leapsOffRoof ? TopJumpVelocity : SmallJumpVelocity;
        attributes |= Phase(lane, Met::Jump, Met::Jumping);
    }
    if (sight.MustDuck) attributes |= Phase(lane, Met::Duck, Met::Ducking);

    // The target has the probe's own height, so the whole step goes into distance along the road
    // and none into climbing.
    Vector3 to = Math::MoveTowards(from, {sight.GroundPoint.x, from.y, sight.GroundPoint.z}, step);
    // Follows rising ground such as a ramp. A probe that is moving up is left alone, or its jump
    // would be cut short here.
    if (lane.GravityVelocity <= 0 && sight.GroundHeight > to.y) {
        to.y = sight.GroundHeight;
        lane.GravityVelocity = 0;
    }
    // Half of this step's gravity gives the exact height under constant acceleration. With
    // velocity 6, gravity -20 and a step of 0.1, he rises 0.5 and leaves with velocity 4.
    to.y += (lane.GravityVelocity + GravityConstant * deltaTime / 2) * deltaTime;
    lane.GravityVelocity += GravityConstant * deltaTime;

    // This also holds while he rises below the ground height: meeting a 0.8 hurdle from the road
    // puts him at 0.8, and the upward speed kept below carries him on.
    const bool hasLanded = to.y <= sight.GroundHeight;
    if (hasLanded) {
        to.y = sight.GroundHeight;
        // Standing must not build up speed for the next drop.
        lane.GravityVelocity = std::max(lane.GravityVelocity, 0.0f);
    }
    if (hasLanded || to.y <= RoadLevel) {
        attributes |= Met::Ground;
    } else if (lane.GravityVelocity < 0) {
        attributes |= Met::Falling;
    }

    // Written only now, because the phases above needed the flags of the previous step.
    lane.LastAttributes = attributes;
    lane.SetPosition(to, attributes);
    lane.GroundPosition = {sight.GroundPoint.x, sight.GroundHeight, sight.GroundPoint.z};
    lane.GroundNormal = sight.GroundNormal;
}

void RobberController::ChooseLane(Vector3 position) {
    if (_laneCount == 1 || CurrentMode == Mode::Fight) {
        // Goes to the centre even from the middle of another change, which then restarts from
        // where he is.
        if (TargetLaneIndex != CentreLane) StartLaneChange(CentreLane, position);
        return;
    }
    // A change under way is finished before a new lane is considered.
    if (ActiveLaneIndex != TargetLaneIndex) return;

    CollectBestLanes(position);
    if (!_bestLaneIndices.IsEmpty())
        StartLaneChange(_bestLaneIndices[StaticRandom::Next() % _bestLaneIndices.Count()], position);
}

/// A coin is worth more than a way round, and that more than a ramp.
void RobberController::CollectBestLanes(Vector3 position) {
    _bestLaneIndices.Clear();
    const LanePath& active = _lanePaths[ActiveLaneIndex];
    // Ramps attract him only while he runs on the bare road, not from the top of something or from
    // another ramp.
    if (active.Has(Met::Ground) && !active.Has(Met::Ramp | Met::DownCollision)) {
        for (const int lane : {ActiveLaneIndex - 1, ActiveLaneIndex + 1}) {
            if (lane >= 0 && lane < Lanes && _lanePaths[lane].Has(Met::Ramp)) _bestLaneIndices.Add(lane);
        }
    }
    // Finding a free lane drops the ramps collected above. If no lane is free, they remain as
    // candidates.
    if (active.Has(Met::FrontCollision)) CollectNearestFreeLanes(position);

    const int coinLane = _closestCoin ? LaneOf(*_closestCoin) : ActiveLaneIndex;
    // A coin overrides the other candidates, unless its lane is blocked, and it may lie two lanes
    // away.
    if (coinLane != ActiveLaneIndex && !_lanePaths[coinLane].Has(Met::FrontCollision)) {
        _bestLaneIndices.Clear();
        _bestLaneIndices.Add(coinLane);
    }
}

// Keeps the free lanes that are about equally near. With distances 2.0, 2.1 and 2.5, the first two
// stay and the third is dropped, and the caller picks among them at random.
void RobberController::CollectNearestFreeLanes(Vector3 position) {
    float best = Math::Infinity;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (_lanePaths[lane].Has(Met::FrontCollision)) continue;

        const float distance = glm::distance(position, _lanePaths[lane].PathPosition.Position);
        if (distance >= best + LaneTolerance) continue;
        if (distance <= best - LaneTolerance) _bestLaneIndices.Clear();
        _bestLaneIndices.Add(lane);
        best = std::min(best, distance);
    }
}

void RobberController::StartLaneChange(int lane, Vector3 position) {
    TargetLaneIndex = lane;
    // The blend runs from this fixed point, so it is shifted along with him when the world is
    // offset.
    _laneBlendPosition = position;
    _laneBlend = 0;
}

Vector3 RobberController::BlendLanes(float deltaTime) {
    if (TargetLaneIndex != ActiveLaneIndex) {
        // Progress goes by distance run: at a blend speed of 0.1 the change takes 10 units of
        // road, and at speed 0 it does not advance.
        _laneBlend += _laneBlendSpeed * deltaTime * CurrentSpeed;
        if (_laneBlend >= 1) ActiveLaneIndex = TargetLaneIndex;
    }
    const LanePath& target = _lanePaths[TargetLaneIndex];
    if (TargetLaneIndex == ActiveLaneIndex) return target.PathPosition.Position;

    Vector3 position = Math::Lerp(_laneBlendPosition, target.PathPosition.Position, _laneBlend);
    // While the target probe falls, he keeps the height he started from, so he does not sink
    // before he is across.
    if (target.Has(Met::Falling)) position.y = _laneBlendPosition.y;
    return position;
}

void RobberController::TryStartSlide(Vector3 position, float deltaTime) {
    if (!RobberStopTarget) return;

    Vector3 stop = RobberStopTarget->GetTransform().Position();
    // A stop within 1 of the last one along the road is taken for the same stop and does not start
    // a second slide.
    const bool isNew = std::abs(_checkpointToPosition.z - stop.z) > 1;
    const bool isReached = stop.z <= position.z + CurrentSpeed * CheckpointPreBlendTime * deltaTime;
    const bool isInstant = std::exchange(_coonChaseInstantBlendToCheckpoint, false);
    if (!isInstant && !(isNew && isReached)) return;

    if (isInstant) stop += CoonChaseCheckpointPositionOffset;
    RobberStopTarget = nullptr;
    CurrentMode = Mode::BlendBackToTrigger;
    _currentCheckpointBlend = 0;
    // For an instant blend both ends are the stop itself, so he is there on the first slide step
    // and only waits out its time.
    _checkpointFromPosition = isInstant ? stop : position;
    _checkpointToPosition = stop;
    PutLanesOnRoad(stop.z);
}

void RobberController::AnimateMovement(int laneChange) {
    using enum Brisklane::RobberAnimationController::Action;
    const LanePath& active = _lanePaths[ActiveLaneIndex];
    RobberAnimationController->SetAnimationInAir(!active.Has(Met::Ground));

    // Only the first step of a jump or duck triggers it. Either one wins over a side jump chosen
    // in the same frame.
    if (active.Has(Met::Jump)) {
        RobberAnimationController->SetAnimationAction(Jump);
    } else if (active.Has(Met::Duck)) {
        RobberAnimationController->SetAnimationAction(Duck);
    } else if (laneChange != 0) {
        RobberAnimationController->SetAnimationAction(laneChange > 0 ? JumpRight : JumpLeft);
    }
}

void RobberController::AnalyzeNearObjects(Vector3 position, float lookAhead) {
    // The coin and the list hold bare pointers to placeables, so both are built anew in each
    // gathering.
    _closestCoin = nullptr;
    _nearCollidableObjects.Clear();
    AddPlacableObjectListToNearObjects(GameController->LowFarAwayObjects, position, lookAhead);
    AddPlacableObjectListToNearObjects(GameController->NearObstacles, position, lookAhead);
    _nearColliders.Initialize(_nearCollidableObjects, GameController->CollisionController->CollidersByHashId);
}

void RobberController::AddPlacableObjectListToNearObjects(const PlaceableList& objects, Vector3 position,
                                                          float lookAhead) {
    const auto isNear = [&](const PlaceableObject& object) {
        const float z = object.Position().z;
        // Counts the object's length: one at 10 that is 5 long reaches to 15 and is still near
        // when he is at 16.
        return z + object.ObstacleSize.z > position.z - GatherMargin && z < position.z + lookAhead + GatherMargin;
    };
    for (const auto& object : objects) {
        if (const auto* group = object ? CastTo<ObstacleGroup>(*object, OfGroup) : nullptr) {
            for (const auto& member : group->CollidableObjects) {
                // Coins in a group skip the distance test, so he can head for one beyond his
                // look-ahead.
                if (member && (isNear(*member) || (KindsOf(*member) & OfCoin) != 0)) AddNearObject(*member, position);
            }
        } else if (object && isNear(*object)) {
            AddPlacableObjectToNearObject(*object, position);
        }
    }
}

void RobberController::AddPlacableObjectToNearObject(PlaceableObject& object, Vector3 position) {
    const auto* trigger = CastTo<const RunnerTrigger>(object, OfTrigger);
    const bool isStopPoint = trigger && trigger->Trigger == RunnerTriggerType::RobberStopPoint;
    // Only free running picks up a stop, and the first one found is kept until the slide takes it.
    if (isStopPoint && CurrentMode == Mode::Moving && !RobberStopTarget) RobberStopTarget = &object.Owner();
    AddNearObject(object, position);
}

void RobberController::AddNearObject(PlaceableObject& object, Vector3 position) {
    // A coin he has already passed cannot draw him.
    if ((KindsOf(object) & OfCoin) != 0 && object.Position().z >= position.z) {
        const float distance = glm::distance(position, object.Position());
        if (!_closestCoin || distance < _closestCoinDistance) {
            _closestCoin = &object;
            _closestCoinDistance = distance;
        }
    }

    const auto* collidable = CastTo<const CollidableObject>(object, OfCollidable);
    const bool isSolid = collidable && HasFlag(collidable->CollisionConfig(), ObstacleCollisionConfig::Collision);
    // Once the list is full, further solid objects are left out and the probes do not see them.
    if (isSolid && _nearCollidableObjects.Count() < _nearCollidableObjects.Capacity())
        _nearCollidableObjects.Add(&object);
}

} // namespace Korvalen::Brisklane
