#include "engine/core/Cast.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "playtest/Condition.h"
#include "playtest/Extensions.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/bossfight/TruckPlaneObstacle.h"
#include "runner/placeables/obstacles/Ball.h"
#include "runner/placeables/obstacles/ExtractionPoint.h"
#include "runner/placeables/obstacles/FloatingFloorObstacle.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/DriveInObstacle.h"
#include "runner/placeables/obstacles/moving/MovingObstacle.h"
#include "runner/placeables/obstacles/rides/FullPipe.h"
#include "runner/placeables/obstacles/rides/HalfPipe.h"
#include "runner/placeables/obstacles/rides/JumpRamp.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/placeables/obstacles/rides/SpeedBooster.h"
#include "runner/placeables/pickups/EventPickups.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "states/run/RunnerState.h"

#include <random>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

constexpr int Lanes = 3;
constexpr float HighestJumpable = 1.2f;
/// How many seconds before an obstacle each move is made.
constexpr float DodgeTime = 1.1f;
constexpr float JumpTime = 0.4f;
constexpr float SlideTime = 0.3f;
constexpr float LeapTime = 0.15f;
/// How long after coming down the runner must have before the next hurdle, to be off the ground again in time.
constexpr float TakeOffTime = 0.2f;
/// The runner's box touches a launcher a little before his middle reaches it.
constexpr float LauncherReach = 1;
/// A launcher that has not thrown the runner within this many frames of his leaving it never will.
constexpr int LaunchFrames = 10;

/// Every active `T` of the scene, as a full search finds them, in its order. The run's pools mostly switch what they
/// hold on and off, so the search, inactive objects included, is made again only once something has come, gone or
/// moved, and what it found is only looked at each time.
template <class T>
std::vector<Ref<T>> ActiveInScene() {
    struct Found {
        std::optional<uint64_t> Rearrangements;
        std::vector<Ref<T>> All;
    };
    static Found found;
    if (found.Rearrangements != Engine::SceneGraph::Rearrangements()) {
        found.All = Engine::Scenes::FindAll<T>(Engine::Search::IncludeInactive);
        found.Rearrangements = Engine::SceneGraph::Rearrangements();
    }
    std::vector<Ref<T>> active;
    for (const Ref<T>& item : found.All) {
        if (item && item->Owner().IsActiveInHierarchy()) active.push_back(item);
    }
    return active;
}

/// The distances from the runner to what comes next in one lane.
struct LaneView {
    float Wall = Math::Infinity;
    float Hurdle = Math::Infinity;
    float Gate = Math::Infinity;
    float RampStart = Math::Infinity;
    /// The nearest pad that speeds the runner up.
    float Pad = Math::Infinity;
    const SpeedBooster* NearestPad = nullptr;
    /// Where each hurdle begins and ends, and where each thing at all that stops the runner begins and whether he
    /// slides under it: to tell whether he can come down between them.
    std::map<float, float> Hurdles;
    std::map<float, bool> Blocks;
    /// The runner is on something that throws him.
    bool IsLaunching = false;
    /// Where the roofs at the runner's height begin and end.
    std::map<float, float> Roofs;

    /// How far the roofs reach without a gap; 0 beside none.
    float RoofEnd() const {
        float reach = 0;
        for (const auto& [start, end] : Roofs) {
            if (start < reach + 0.5f) reach = std::max(reach, end);
        }
        return reach;
    }

    /// A wall behind a ramp is a roof to run on.
    float Clear() const { return RampStart > 0 && RampStart < Wall ? Math::Infinity : Wall; }
};

/// Where an obstacle will be when the runner meets it. A vehicle that drives in, towards him or from the side, is
/// timed to reach its place as he does; the rest stand where they are, or are judged by how they move below.
Vector3 MeetingPosition(const Obstacle& obstacle) {
    const Vector3 position = obstacle.GetTransform().Position();
    const Ref<DriveInObstacle> vehicles = obstacle.GetComponentInParent<DriveInObstacle>();
    if (!vehicles || &vehicles->Owner() == &obstacle.Owner()) return position;
    return position - vehicles->Position() + vehicles->CharacterEndPosition();
}

/// The lanes that an obstacle may block when the runner reaches it, `seconds` from now. One that sways across the road
/// is judged by how it moved since the last look.
std::vector<int> LanesAtArrival(const Obstacle& obstacle, float seconds, float laneWidth) {
    static std::map<const Obstacle*, float> lastX;
    const float x = MeetingPosition(obstacle).x;
    const int lane = Math::RoundToInt(x / laneWidth) + Lanes / 2;
    const Ref<MovingObstacle> group = obstacle.GetComponentInParent<MovingObstacle>();
    if (!group || group->Clamp > 0) return {lane};

    const float previous = std::exchange(lastX[&obstacle], x);
    const float low = std::min(group->StartPosition, group->EndPosition);
    const float high = std::max(group->StartPosition, group->EndPosition);
    const float velocity = (high - low) * group->Speed * (x >= previous ? 1 : -1);
    std::vector<int> lanes;
    // A little before and after, for the time that passing it takes.
    for (const float time : {seconds - 0.2f, seconds, seconds + 0.2f}) {
        float predicted = x + velocity * std::max(0.0f, time);
        for (int bounce = 0; bounce < 8 && (predicted < low || predicted > high); ++bounce)
            predicted = predicted < low ? 2 * low - predicted : 2 * high - predicted;
        for (int candidate = 0; candidate < Lanes; ++candidate) {
            const bool isNear = std::abs((candidate - Lanes / 2) * laneWidth - predicted) < 0.7f * laneWidth;
            if (isNear && !std::ranges::count(lanes, candidate)) lanes.push_back(candidate);
        }
    }
    return lanes;
}

/// Kickers, pads, corkscrews and half pipes throw the runner over what stands behind them.
bool IsLauncher(const Obstacle& obstacle) {
    return Engine::CastTo<const JumpRamp>(&obstacle) || Engine::CastTo<const BouncyPad>(&obstacle) ||
           Engine::CastTo<const CorkscrewRamp>(&obstacle) || Engine::CastTo<const HalfPipe>(&obstacle);
}

/// What the runner passes through or under: a pipe over the whole road, and a goal whose posts stand beside it.
bool IsOverhead(const Obstacle& obstacle) {
    return Engine::CastTo<const FullPipe>(&obstacle) ||
           (Engine::CastTo<const Goal>(&obstacle) && !obstacle.IsDuckable());
}

void See(const Obstacle& obstacle, float distance, LaneView& view, bool isOwnLane,
         const CharacterPathKinematics& runner) {
    const float floor = std::max(runner.GroundWorldSpacePosition.y, 0.0f);
    const float height = obstacle.GetTransform().Position().y + obstacle.ObstacleSize.y - floor;
    const bool isLauncher = IsLauncher(obstacle);
    const bool isRamp = Engine::CastTo<const Ramp>(&obstacle) != nullptr || isLauncher;
    const bool isHole = Engine::CastTo<const Hole>(&obstacle) != nullptr;
    if (floor > HighestJumpable && std::abs(height) < 0.1f && obstacle.ObstacleSize.z > 2)
        view.Roofs[distance] = distance + obstacle.ObstacleSize.z;
    if (height < 0.1f && !isHole && !isLauncher) return;
    if (isRamp && isOwnLane && distance <= (isLauncher ? LauncherReach : 0)) {
        view.RampStart = 0.001f;
        view.IsLaunching = isLauncher;
        return;
    }
    if (isLauncher && distance <= LauncherReach) return;

    float LaneView::* kind = &LaneView::Wall;
    if (isRamp && distance > 0)
        kind = &LaneView::RampStart;
    else if (obstacle.IsDuckable())
        kind = &LaneView::Gate;
    else if (height <= HighestJumpable)
        kind = &LaneView::Hurdle;
    view.*kind = std::min(view.*kind, distance);
    if (kind == &LaneView::RampStart) return;
    view.Blocks.emplace(distance, kind == &LaneView::Gate);
    const float end = distance + std::max(obstacle.ObstacleSize.z, 0.1f);
    if (kind == &LaneView::Hurdle) view.Hurdles[distance] = std::max(view.Hurdles[distance], end);
}

/// How far ahead the runner comes down from the jump he is in; 0 on the ground.
float LandingDistance(const CharacterPathKinematics& runner) {
    if (runner.IsOnGround || !runner.AnimateJump || runner.Gravity >= 0) return 0;
    const float rise = runner.JumpSpeed;
    const float fall = std::sqrt(std::max(rise * rise - 2 * runner.Gravity * runner.JumpPosition, 0.0f));
    return std::max(runner.CurrentSpeed, 1.0f) * (rise + fall) / -runner.Gravity;
}

/// A hurdle that leaves nowhere to come down and jump again, such as a car with the next of its queue close behind,
/// blocks the lane as a wall does; so does one that a runner in the air would come down on.
void SeeLandings(LaneView& view, float speed, float airTime, float landing) {
    const float takeOff = speed * TakeOffTime;
    if (landing > 0) {
        for (const auto& [start, end] : view.Hurdles) {
            if (start > 0 && landing >= start - takeOff && landing <= end) view.Wall = std::min(view.Wall, start);
        }
        return;
    }
    const auto hurdle = view.Hurdles.upper_bound(0);
    if (hurdle == view.Hurdles.end()) return;
    const auto [start, end] = *hurdle;
    // He can slide under a gate as soon as he is down, but must be down before it.
    const float down = std::max(start - speed * JumpTime, 0.0f) + speed * airTime;
    for (const auto& [next, isGate] : view.Blocks) {
        if (next > end && next < down + (isGate ? 0 : takeOff)) view.Wall = std::min(view.Wall, start);
    }
}

/// A floating floor's tile is a hole to jump over unless it stands, closed, until the runner is past it.
void SeeFloor(const FloatingFloorObstacle& floor, std::array<LaneView, Lanes>& lanes,
              const CharacterPathKinematics& runner) {
    using State = FloatingFloorObstacle::PlatformState;
    const float distance = floor.GetTransform().Position().z - runner.WorldSpacePosition.z;
    if (distance + floor.ObstacleSize.z < -0.3f) return;
    const float speed = std::max(runner.CurrentSpeed, 1.0f);
    const float passed = (std::max(0.0f, distance) + floor.ObstacleSize.z) / speed + JumpTime;
    for (int i = 0; i < floor.ActivePlatformCount; ++i) {
        const auto* platform = floor.GetPlatform(i);
        if (!platform || !platform->Hole || floor.StateOf(i) == State::Disabled) continue;
        if (floor.StateOf(i) == State::Up && floor.TimerOf(i) > passed) continue;
        const int lane = Math::RoundToInt(platform->Hole->GetTransform().Position().x / runner.LaneWidth) + Lanes / 2;
        if (lane >= 0 && lane < Lanes) See(*platform->Hole, distance, lanes[lane], lane == runner.CurrentLane, runner);
    }
}

/// With `seeksExit`, the ways out of an extraction run are no holes to jump but where the runner is going.
std::array<LaneView, Lanes> Look(GameController& game, bool seeksExit) {
    const CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    std::array<LaneView, Lanes> lanes;
    for (const auto& obstacle : ActiveInScene<Obstacle>()) {
        if (seeksExit && obstacle.As<ExtractionPoint>()) continue;
        if (const auto pad = obstacle.As<SpeedBooster>()) {
            const float distance = pad->GetTransform().Position().z - runner.WorldSpacePosition.z;
            const int lane = Math::RoundToInt(pad->GetTransform().Position().x / runner.LaneWidth) + Lanes / 2;
            if (pad->SpeedChangeOnHit > 0 && distance > 0 && lane >= 0 && lane < Lanes && distance < lanes[lane].Pad) {
                lanes[lane].Pad = distance;
                lanes[lane].NearestPad = pad.Get();
            }
            continue;
        }
        const bool isTrigger = obstacle->CollisionConfig() == ObstacleCollisionConfig::Trigger;
        if ((isTrigger && !obstacle.As<Hole>() && !IsLauncher(*obstacle)) || IsOverhead(*obstacle)) continue;
        const Vector3 position = MeetingPosition(*obstacle);
        const float distance = position.z - runner.WorldSpacePosition.z;
        if (distance + obstacle->ObstacleSize.z < -0.3f) continue;
        const float arrival = std::max(0.0f, distance) / std::max(runner.CurrentSpeed, 1.0f);
        for (const int lane : LanesAtArrival(*obstacle, arrival, runner.LaneWidth)) {
            if (lane >= 0 && lane < Lanes) See(*obstacle, distance, lanes[lane], lane == runner.CurrentLane, runner);
        }
        if (const auto floor = obstacle.As<FloatingFloorObstacle>()) SeeFloor(*floor, lanes, runner);
    }
    const float landing = LandingDistance(runner);
    for (LaneView& view : lanes) SeeLandings(view, std::max(runner.CurrentSpeed, 1.0f), 2 * runner.JumpTime, landing);
    return lanes;
}

/// The side on which the road stays clear for longer, if the way there is open.
std::optional<Direction> ChooseSide(const std::array<LaneView, Lanes>& lanes, int current, float speed) {
    std::optional<Direction> choice;
    float best = lanes[current].Clear();
    for (const int side : {-1, 1}) {
        for (int lane = current + side; lane >= 0 && lane < Lanes; lane += side) {
            const LaneView& view = lanes[lane];
            if (std::min({view.Clear(), view.Hurdle, view.Gate}) < speed * SlideTime) break;
            if (view.Clear() <= best + 1) continue;
            best = view.Clear();
            choice = side < 0 ? Direction::Left : Direction::Right;
        }
    }
    return choice;
}

/// Near the end of a roof: over to a longer one, or across the gap to the next.
std::optional<Direction> StayOnRoofs(const std::array<LaneView, Lanes>& lanes, int current, float speed) {
    const float end = lanes[current].RoofEnd();
    if (end <= 0 || end > speed * JumpTime) return std::nullopt;

    for (const int lane : {current - 1, current + 1}) {
        if (lane >= 0 && lane < Lanes && lanes[lane].RoofEnd() > end + 2)
            return lane < current ? Direction::Left : Direction::Right;
    }
    const auto next = lanes[current].Roofs.upper_bound(end);
    const bool isInReach = next != lanes[current].Roofs.end() && next->first - end < speed * 0.8f;
    if (isInReach && end < speed * LeapTime) return Direction::Up;
    return std::nullopt;
}

/// The lane of the nearest bomb that the boss's rig has dropped and nobody has kicked yet.
std::optional<int> NearestBombLane(const CharacterPathKinematics& runner) {
    std::optional<int> lane;
    float nearest = Math::Infinity;
    for (const auto& bomb : ActiveInScene<TruckPlaneBomb>()) {
        if (!bomb->IsActive || bomb->BombKicked) continue;
        const Vector3 position = bomb->GetTransform().Position();
        const float distance = position.z - runner.WorldSpacePosition.z;
        if (distance < 0.5f || distance >= nearest) continue;
        nearest = distance;
        lane = std::clamp(Math::RoundToInt(position.x / runner.LaneWidth) + Lanes / 2, 0, Lanes - 1);
    }
    return lane;
}

/// The lane of the nearest way out of an extraction run ahead of the runner.
std::optional<int> NearestExitLane(const CharacterPathKinematics& runner) {
    std::optional<int> lane;
    float nearest = Math::Infinity;
    for (const auto& exit : ActiveInScene<ExtractionPoint>()) {
        const Vector3 position = exit->GetTransform().Position();
        const float distance = position.z - runner.WorldSpacePosition.z;
        if (distance < 0.5f || distance >= nearest) continue;
        nearest = distance;
        lane = std::clamp(Math::RoundToInt(position.x / runner.LaneWidth) + Lanes / 2, 0, Lanes - 1);
    }
    return lane;
}

/// The lane of the nearest token of the token or digging event that lies ahead of the runner, not yet taken, and near
/// enough to reach.
std::optional<int> NearestTokenLane(const CharacterPathKinematics& runner) {
    std::optional<int> lane;
    float nearest = runner.CurrentSpeed * 3;
    for (const auto& token : ActiveInScene<TokenPickup>()) {
        if (!token->IsActiveAndEnabled() || !token->Glow || !token->Glow->Owner().IsActiveSelf()) continue;
        const Vector3 position = token->GetTransform().Position();
        const float distance = position.z - runner.WorldSpacePosition.z;
        if (distance < 0.5f || distance >= nearest) continue;
        nearest = distance;
        lane = std::clamp(Math::RoundToInt(position.x / runner.LaneWidth) + Lanes / 2, 0, Lanes - 1);
    }
    return lane;
}

/// One lane over towards the target lane: in the air at once, on the road only through a lane that stays open.
std::optional<Direction> StepTowards(const CharacterPathKinematics& runner, std::optional<int> target,
                                     const std::array<LaneView, Lanes>* lanes) {
    const int current = std::clamp(runner.CurrentLane, 0, Lanes - 1);
    if (!target || *target == current || runner.ChangingLane) return std::nullopt;

    const int next = current + (*target < current ? -1 : 1);
    if (lanes) {
        const LaneView& view = (*lanes)[next];
        if (std::min({view.Clear(), view.Hurdle, view.Gate}) < runner.CurrentSpeed * DodgeTime) return std::nullopt;
    }
    return next < current ? Direction::Left : Direction::Right;
}

/// Over towards a bomb, to kick it back.
std::optional<Direction> SeekBomb(const CharacterPathKinematics& runner, const std::array<LaneView, Lanes>* lanes) {
    return StepTowards(runner, NearestBombLane(runner), lanes);
}

/// A throw that has begun: the runner has touched a launcher, and perhaps left the ground.
struct Launch {
    int Frames = 0;
    bool IsAirborne = false;
};

/// A racer of some skill: he goes out of his way for that share of the speed pads in reach, each tried for or let go
/// once, and the less skilled he is, the more often his mind wanders for a moment and he dodges nothing. Now and then
/// he changes lanes on a clear road for no reason at all, as people do.
struct PadHunting {
    /// Lapses a second for a racer of no skill at all.
    static constexpr float LapseRate = 1.0f;
    static constexpr float LapseSeconds = 0.6f;
    /// Aimless lane changes a second, at any skill.
    static constexpr float WanderRate = 0.4f;

    float Skill = 0;
    std::mt19937 Random;
    std::map<const SpeedBooster*, bool> Decided;
    float LapseLeft = 0;

    /// Once a frame: whether his mind is elsewhere now.
    bool IsLapsing() {
        LapseLeft = std::max(LapseLeft - 1.0f / Session::FramesPerSecond, 0.0f);
        const float chance = (1 - Skill) * LapseRate / Session::FramesPerSecond;
        if (LapseLeft <= 0 && std::uniform_real_distribution<float>(0, 1)(Random) < chance) LapseLeft = LapseSeconds;
        return LapseLeft > 0;
    }

    /// Once a frame: which way he would wander now, if the road allows.
    std::optional<Direction> Wander() {
        std::uniform_real_distribution<float> roll(0, 1);
        if (roll(Random) >= WanderRate / Session::FramesPerSecond) return std::nullopt;
        return roll(Random) < 0.5f ? Direction::Left : Direction::Right;
    }

    bool Wants(const SpeedBooster& pad) {
        const auto [decision, isNew] = Decided.try_emplace(&pad, false);
        if (isNew) decision->second = std::uniform_real_distribution<float>(0, 1)(Random) < Skill;
        return decision->second;
    }
};

/// Over to a pad in the next lane, when the road there stays clear until well past it.
std::optional<Direction> SeekPad(const std::array<LaneView, Lanes>& lanes, int current, float speed,
                                 PadHunting& hunting) {
    if (lanes[current].Pad < speed * DodgeTime) return std::nullopt;
    for (const int lane : {current - 1, current + 1}) {
        if (lane < 0 || lane >= Lanes || !lanes[lane].NearestPad) continue;
        const LaneView& view = lanes[lane];
        if (view.Pad < speed * SlideTime || view.Pad > speed * 2 * DodgeTime) continue;
        const float past = view.Pad + speed * DodgeTime;
        if (std::min({view.Clear(), view.Hurdle, view.Gate}) < past) continue;
        if (hunting.Wants(*view.NearestPad)) return lane < current ? Direction::Left : Direction::Right;
    }
    return std::nullopt;
}

/// What a player goes out of the way for, besides the speed pads of a skilled one.
struct Seeking {
    /// The ways out of an extraction run.
    bool Exits = false;
    /// The tokens of the token or digging event.
    bool Tokens = false;
};

std::optional<Direction> ChooseSwipe(GameController& game, std::optional<Launch>& launch,
                                     std::optional<PadHunting>& hunting, Seeking seeking) {
    const CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    // A tutorial allows only the move that it is waiting for.
    switch (runner.CurrentInputFilter) {
    case MoveActions::Left: return Direction::Left;
    case MoveActions::Right: return Direction::Right;
    case MoveActions::Jump: return Direction::Up;
    case MoveActions::Down: return Direction::Down;
    default: break;
    }
    if (!runner.CanMove || runner.LaneWidth <= 0) return std::nullopt;
    if (runner.IsInJetPack()) return SeekBomb(runner, nullptr);
    if (hunting && hunting->IsLapsing()) return std::nullopt;

    const auto lanes = Look(game, seeking.Exits);
    const int current = std::clamp(runner.CurrentLane, 0, Lanes - 1);
    const LaneView& ahead = lanes[current];
    const float speed = runner.CurrentSpeed;
    // Once thrown, the runner flies over what he would otherwise dodge, until he is down again.
    if (ahead.IsLaunching) launch = {.Frames = 0, .IsAirborne = false};
    if (launch && !runner.IsOnGround) launch->IsAirborne = true;
    if (launch && runner.IsOnGround && !ahead.IsLaunching && (launch->IsAirborne || ++launch->Frames > LaunchFrames))
        launch.reset();
    if (launch) return std::nullopt;
    if (!runner.ChangingLane && runner.IsOnGround) {
        if (const auto move = StayOnRoofs(lanes, current, speed)) return move;
    }
    if (!runner.ChangingLane && ahead.Clear() < speed * DodgeTime) {
        if (const auto side = ChooseSide(lanes, current, speed)) return side;
    }
    if (ahead.Clear() >= speed * DodgeTime) {
        if (const auto side = SeekBomb(runner, &lanes)) return side;
        if (const auto side = seeking.Exits ? StepTowards(runner, NearestExitLane(runner), &lanes) : std::nullopt)
            return side;
        if (const auto side = seeking.Tokens ? StepTowards(runner, NearestTokenLane(runner), &lanes) : std::nullopt)
            return side;
    }
    if (ahead.Gate > 0 && ahead.Gate < speed * SlideTime && !runner.IsDucking) return Direction::Down;
    if (ahead.Hurdle > 0 && ahead.Hurdle < speed * JumpTime && runner.IsOnGround) return Direction::Up;
    if (!hunting || runner.ChangingLane || !runner.IsOnGround || ahead.Clear() < speed * 2 * DodgeTime ||
        std::min(ahead.Hurdle, ahead.Gate) < speed * DodgeTime)
        return std::nullopt;
    if (const auto pad = SeekPad(lanes, current, speed, *hunting)) return pad;
    const auto wander = hunting->Wander();
    const int next = current + (wander == Direction::Left ? -1 : 1);
    if (!wander || next < 0 || next >= Lanes) return std::nullopt;
    const LaneView& there = lanes[next];
    if (std::min({there.Clear(), there.Hurdle, there.Gate}) < speed * 2 * DodgeTime) return std::nullopt;
    return wander;
}

/// Plays as a player would: it only looks at the track and swipes. With a skill (0 to 1), it goes for that share of
/// the speed pads that it could reach, drawn from the seed. With "out", it heads for the ways out of an extraction
/// run, as a player who wants out with the loot, and with "tokens" for the token or digging event's tokens, as a
/// player who plays for the event. With a condition, it stops once that holds, and fails when the run or the time
/// ends first.
const Command
    Autoplay("autoplay", "S [skill K] [out] [tokens] [until KEY OP VALUE]", [](Session& session, Arguments& arguments) {
        const double end = session.Elapsed() + arguments.Number();
        std::optional<Condition> condition;
        std::optional<PadHunting> hunting;
        Seeking seeking;
        while (!arguments.IsEmpty()) {
            const std::string word = arguments.Word();
            if (word == "out") {
                seeking.Exits = true;
            } else if (word == "tokens") {
                seeking.Tokens = true;
            } else if (word == "skill" && !hunting) {
                hunting.emplace(PadHunting{.Skill = static_cast<float>(arguments.Number()),
                                           .Random = std::mt19937(static_cast<std::uint32_t>(session.Seed())),
                                           .Decided = {}});
            } else if (word == "until") {
                condition.emplace(arguments);
                break;
            } else {
                throw Failure("\"{}\" is none of \"skill\", \"out\", \"tokens\" and \"until\".", word);
            }
        }
        const auto states = BrskGameStateManager::Instance();
        std::optional<Launch> launch;
        while (session.Elapsed() < end && states->CurrentState() == states->RunnerState.Get()) {
            if (condition && condition->Holds()) return;
            GameController& game = *states->RunnerState->LogicController();
            if (game.CharacterPathKinematics->GameOver) break;
            if (const auto swipe = ChooseSwipe(game, launch, hunting, seeking))
                session.Swipe(*swipe);
            else
                session.Frame();
        }
        if (condition && !condition->Holds()) throw Failure("Autoplay ended, and {}.", condition->Actual());
    });

} // namespace
} // namespace Korvalen::Playtest
