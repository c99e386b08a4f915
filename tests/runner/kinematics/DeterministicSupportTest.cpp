/*
 * Tests how the runner finds ground, collision candidates, jump permission and bouncy-pad launches
 * in deterministic mode, with free mode as the contrast. One fixture wires a runner to a game
 * controller, a collision controller and a block, so obstacles reach him through the placeable
 * lists; the other drives a small runner subclass against a pad handed to it directly. Bounce
 * state carries over between calls: a pad is held as pending, turned into a launch at its trigger,
 * then remembered until the jump is reset. The order of calls within a test therefore matters, and
 * the tracing tests also switch flags in a shared trace context.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/MovingObstacle.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Status = RunnerPathBouncyPadBounceStatus;

/// A crate 1 high and 2 long whose boxes stand, as a pool's template would, on a copy at the origin.
constexpr const char* Crate = R"(
Obstacle: {ObstacleSize: [1, 1, 2]}
/Box: {position: [0, 0.5, 1], KvBoxCollider: {Size: [1, 1, 2]}}
)";

/// The player's runner on a block over z 0 to 40, in the middle lane, with the run's placeable lists.
class PlayerSupportTest : public EngineTest {
protected:
    // The components are created bare, so the links are made by hand. Runner and game controller
    // must share one CollisionController, since Place registers its boxes there. Deterministic
    // mode holds until a test turns it off.
    void SetUp() override {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Collision = Engine::SceneObject::Create("Collision")->AddComponent<CollisionController>();
        Game->CollisionController = Collision;
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        // The lane's end gives the block its length: a placeable at z 30 counts as on the block,
        // one at z 80 does not.
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        Block->LaneMeshes.Add(lane);
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Runner->GameController = Game;
        Runner->CollisionController = Collision;
        Runner->LevelBlockBehaviour = Block;
        Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    }

    // Builds the obstacle twice. The first copy stays at the origin and lends its collider to the
    // registry under a fresh hash; the second carries that hash, stands at the position and joins
    // the list. A crate placed at z 10 thus covers z 10 to 12 with its top at y 1, although the
    // registered collider still lies over z 0 to 2.
    Ref<Obstacle> Place(Vector3 position, PlaceableList& list, const char* yaml = Crate) {
        const auto source = Spawn(yaml)->GetComponent<Obstacle>();
        const int hash = ++_nextHash;
        // Registers just the first collider, so further boxes in the yaml would be left out, and a
        // yaml without one has nothing at index 0.
        Collision->CollidersByHashId[hash] = {source->ColliderTransforms.at(0)->Owner().GetComponent<KvBoxCollider>()};
        const auto placed = Spawn(yaml)->GetComponent<Obstacle>();
        placed->HashId = hash;
        placed->GetTransform().SetPosition(position);
        list.Add(placed);
        return placed;
    }

    // Gives a bare component on an object named Support, with no boxes and no hash. A test that
    // wants the runner to meet it must add it to a list itself.
    template <class T>
    static Ref<T> Make() {
        return Engine::SceneObject::Create("Support")->AddComponent<T>();
    }

    Ref<GameController> Game;
    Ref<CollisionController> Collision;
    Ref<LevelBlockBehaviour> Block;
    Ref<CharacterPathKinematics> Runner;

private:
    // Raised before use, so a fixture's first obstacle gets 901. A repeated hash would replace the
    // colliders registered earlier.
    int _nextHash = 900;
};

TEST_F(PlayerSupportTest, TheGroundRayCountsATopUpToANearGroundAboveTheRunnerAndOnlyInFreeModeAnyTop) {
    const auto crate = Place({0, 0, 10}, Game->NearObstacles);
    // The outputs start at values the probe has to overwrite, so an untouched one fails the
    // checks.
    float groundY = -1;
    bool hole = true;
    CollidableObject* ground = nullptr;
    // The crate covers z 10 to 12, so z 11 is over it. Its top at y 1 is 0.25 above the reference
    // of 0.75 and still counts as ground; the 0.7498 used next makes that 0.2502.
    ASSERT_TRUE(Runner->TryGetRunnerPathGroundProbe(11, 0.75f, groundY, hole, ground));
    EXPECT_NEAR(groundY, 1, 1e-5f);
    EXPECT_FALSE(hole);
    EXPECT_EQ(ground, crate.Get());
    EXPECT_EQ(Runner->RunnerPathGroundProbeSource(), "raycastHit");

    // A top more than a near-ground above is what he would run into: he is over the lane's surface.
    ASSERT_TRUE(Runner->TryGetRunnerPathGroundProbe(11, 0.7498f, groundY, hole, ground));
    // The ignored hit does not fail the probe: it returns true with the lane's height and clears
    // the pointer, which still held the crate from the call before.
    EXPECT_EQ(groundY, 0);
    EXPECT_EQ(ground, nullptr);
    EXPECT_EQ(Runner->RunnerPathGroundProbeSource(), "raycastHitAboveReferenceIgnored");
    // z 20 is past the crate's end at 12. The probe succeeds here too, and the source text tells a
    // miss from an ignored hit.
    ASSERT_TRUE(Runner->TryGetRunnerPathGroundProbe(20, 0, groundY, hole, ground));
    EXPECT_EQ(Runner->RunnerPathGroundProbeSource(), "raycastMiss");

    // In free mode the ray starts 10 above him, whatever the reference.
    Runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    ASSERT_TRUE(Runner->TryGetRunnerPathGroundProbe(11, 0, groundY, hole, ground));
    EXPECT_NEAR(groundY, 1, 1e-5f);
    EXPECT_EQ(ground, crate.Get());
}

TEST_F(PlayerSupportTest, DeterministicCollisionsMeetEverythingOnTheBlockOnceWhicheverListHoldsIt) {
    const auto near = Place({0, 0, 10}, Game->NearObstacles);
    const auto far = Place({0, 0, 30}, Game->LowFarAwayObjects);
    // The far crate is now in two lists, yet the result must hold it once. The crate at z 80 lies
    // beyond the block's end at 40 and is left out.
    Game->PlaceablesForUpdate.Add(far);
    Place({0, 0, 80}, Game->LowFarAwayObjects);

    bool canonical = false;
    const PlaceableList& objects = Runner->GetRunnerPathCollisionActiveObjects(canonical);
    EXPECT_TRUE(canonical);
    EXPECT_EQ(std::vector<Ref<PlaceableObject>>(objects.begin(), objects.end()),
              (std::vector<Ref<PlaceableObject>>{near, far}));

    // Nothing placed on the block: the near list, as in free mode.
    Game->NearObstacles.Clear();
    Game->LowFarAwayObjects.Clear();
    Game->PlaceablesForUpdate.Clear();
    // Compares addresses: the fallback is the near list itself, not a copy, and the flag goes back
    // to false so a caller can tell the two results apart.
    EXPECT_EQ(&Runner->GetRunnerPathCollisionActiveObjects(canonical), &Game->NearObstacles);
    EXPECT_FALSE(canonical);
}

TEST_F(PlayerSupportTest, OnlyStillFlatObstaclesAreStableGroundAndARampRestrictsTheJump) {
    const auto moving = Engine::SceneObject::Create("Mover")->AddComponent<MovingObstacle>();
    const auto member = Make<Obstacle>();
    // The member is a plain obstacle and is refused for its parent alone, so the answer depends on
    // the transform tree as well as on the type.
    member->GetTransform().SetParent(&moving->GetTransform());
    // Two questions are asked of each support: whether it may be promoted to stable ground, and
    // why it cannot suppress a clip-up contact, an empty text meaning that it can. The tunnel is
    // where they differ: yes to the first, no to the second. The ramp is used again below as
    // cases[2], so the order of the rows matters.
    const struct {
        Ref<CollidableObject> Support;
        bool Promotes;
        std::string ClipUpRejection;
    } cases[] = {
        {Make<Obstacle>(), true, ""},
        {Make<Tunnel>(), true, "Tunnel"},
        {Make<Ramp>(), false, "Ramp"},
        {Make<Hole>(), false, "hole"},
        {Make<BouncyPad>(), false, "BouncyPad"},
        {member, false, "movingObstacle"},
        {nullptr, false, "missingCollisionObject"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AbstractCharacterPathKinematics::FormatRunnerPathCollidableType(c.Support.Get()));
        // The last row passes null, so both functions have to accept a missing support.
        EXPECT_EQ(CharacterPathKinematics::CanPromoteRunnerPathDeterministicStableGround(c.Support.Get()), c.Promotes);
        std::string rejection;
        EXPECT_EQ(AbstractCharacterPathKinematics::CanSuppressRunnerPathDeterministicTransitionClipUpContact(
                      c.Support.Get(), rejection),
                  c.ClipUpRejection.empty());
        EXPECT_EQ(rejection, c.ClipUpRejection);
    }

    std::string reason;
    // The decisions ask without a reason; they must hear the same answer.
    const auto canJump = [&] {
        const bool unexplained = Runner->CanStartRunnerPathDeterministicJumpFromCurrentGround();
        const bool explained = Runner->CanStartRunnerPathDeterministicJumpFromCurrentGround(reason);
        EXPECT_EQ(unexplained, explained) << reason;
        return explained;
    };
    Runner->IsOnGround = true;
    EXPECT_TRUE(canJump()) << reason;
    // The kind claims a promoted support, but this test has set no support object, so being on the
    // ground is not enough.
    Runner->SetRunnerPathGroundContactKind(RunnerPathGroundContactKind::PromotedStableSupport);
    EXPECT_FALSE(canJump());
    EXPECT_EQ(reason, "promotedStableSupportMissing");

    // Standing on a ramp, by what the last collision touched.
    Runner->ResetRunnerPathGroundContactKind();
    // The contact kind was reset first to take away the earlier cause of refusal, leaving the ramp
    // as the one under test.
    Collision->LastCollidableObjectHit = cases[2].Support;
    Runner->SetRunnerPathCollisionContactDiagnostics(CollideType::ClipUp, true);
    EXPECT_FALSE(canJump());
    EXPECT_TRUE(reason.starts_with("blockedSupport=ramp support restricts policy actions evidence='collisionContact'"))
        << reason;
    // These refusals pile up, which shows their precedence: the ramp contact is still set when
    // isOnGround is reported, and the runner is still off the ground when animateJump is.
    Runner->IsOnGround = false;
    EXPECT_FALSE(canJump());
    EXPECT_EQ(reason, "isOnGround=False");
    Runner->AnimateJump = true;
    EXPECT_FALSE(canJump());
    EXPECT_EQ(reason, "animateJump=True");
    Runner->AnimateJump = false;
    Runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    EXPECT_FALSE(canJump());
    EXPECT_EQ(reason, "deterministicDisabled animateJump=False isOnGround=False");
}

TEST_F(PlayerSupportTest, ALaneChangeMayNotSweepAcrossAPadsTriggerWithinALaneChangesLength) {
    Runner->LaneWidth = 1.25f;
    Runner->CurrentLane = 1;
    Runner->WorldSpacePosition = Runner->CurrentLanePosition = {0, 0, 15};
    const auto pad = Make<BouncyPad>();
    pad->GetTransform().SetPosition({-1.25f, 0, 16});
    pad->TriggerPosition = {-1.25f, 0, 16};
    pad->ObstacleSize = {1.1f, 0.35f, 1.1f};
    Game->NearObstacles.Add(pad);

    // A whole lane change takes one unit of the run here, and the runner's box reaches a quarter ahead.
    std::string reason;
    // Lane 1 is the middle one, so a left move heads for x -1.25, where the pad lies. The trigger
    // is 16 - 15 = 1 ahead, within the 1 + 0.25 that the sweep covers.
    EXPECT_TRUE(Runner->TryGetRunnerPathBouncyPadSideStepBlockReason(MoveActions::Left, reason));
    EXPECT_TRUE(reason.ends_with("triggerZ=16.000 triggerPathDistance=1.000 mode=triggerCrossing")) << reason;
    EXPECT_FALSE(Runner->IsRunnerPathBouncyPadSideStepBlocked(MoveActions::Right)) << "the pad is on the left";
    // Now 1.3 ahead, just past 1.25. The pad's transform and size stay as they were, so the answer
    // follows the trigger position.
    pad->TriggerPosition.z = 16.3f;
    EXPECT_FALSE(Runner->IsRunnerPathBouncyPadSideStepBlocked(MoveActions::Left));
    Runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    // Back within reach, so the mode alone accounts for the answer.
    pad->TriggerPosition.z = 16;
    EXPECT_FALSE(Runner->IsRunnerPathBouncyPadSideStepBlocked(MoveActions::Left)) << "free mode";
}

// A traced lane change tells what its sweep may meet: the window, the boxes, and each of the solver's moves alone.
TEST_F(PlayerSupportTest, ATracedLaneChangeProbesEachOfTheSolversMovesAlone) {
    namespace Trace = RunnerPathTrainingTraceContext;
    EXPECT_FALSE(Runner->ShouldLogRunnerPathLaneChangeCollisionDiagnostics());
    Trace::Current().TrainingTraceActive = Trace::Current().CollisionTraceEnabled = true;
    Trace::BeginEdge("Street", 2, 1, RunnerPathAction::Left);
    EXPECT_TRUE(Runner->ShouldLogRunnerPathLaneChangeCollisionDiagnostics());
    // A crate stands in the left lane from z 9 on.
    const auto crate = Place({-1.25f, 0, 9}, Game->NearObstacles);
    const Vector3 target{-1.25f, 0, 9};

    // In the first row the runner goes from z 8 to 9 in the middle lane. Forward is free, and so
    // is a side move at z 8, as the crate begins at z 9. The side move at z 9 hits after 0.5, with
    // his centre at x -0.5, where a half-width of 0.25 meets the crate's face at -0.75. The window
    // spans start to target widened by 0.5 in x and z: -1.75 to 0.5 and 7.5 to 9.5.
    const struct {
        const char* Name;
        Vector3 Previous, Original;
        std::vector<std::string> Parts;
    } cases[] = {
        {"a step forward",
         {0, 0, 8},
         {0, 0, 9},
         {" laneChangeCollisionCandidates={windowX=-1.750..0.500 windowY=-0.250..1.250 windowZ=7.500..9.500 "
          "originalWorld=(0.000,0.000,9.000) previousWorld=(0.000,0.000,8.000) target=(-1.250,0.000,9.000) ",
          " canonicalCollisionObjects=1 nearObstacleCount=1 activeObjectCount=1 totalCollisionObjects=1 "
          "laneChangePolicyState=<none> solverProbe={colliderEntries=1 objectEntries=1 "
          "direct={from=(0.000,0.500,8.000) to=(0.000,0.500,9.000) hit=False}",
          " forward={from=(0.000,0.500,8.000) to=(0.000,0.500,9.000) hit=False}",
          " side={from=(0.000,0.500,8.000) to=(-1.250,0.500,8.000) hit=False}",
          " sideFromForwardEnd={from=(0.000,0.500,9.000) to=(-1.250,0.500,9.000) hit=True object='",
          " distance=0.500 point=(-0.500,0.500,9.000) normal=(1.000,0.000,0.000) blockingSurface=True "
          "timedPose=<none>}",
          " vertical={skipped=True}}}"}},
        {"standing still",
         {0, 0, 9},
         {0, 0, 9},
         {"direct={from=(0.000,0.500,9.000) to=(0.000,0.500,9.000) hit=False skipped=True} forward={skipped=True} "
          "side={from=(0.000,0.500,9.000) to=(-1.250,0.500,9.000) hit=True "}},
        {"rising in the lane",
         {-1.25f, 0, 8},
         {-1.25f, 0.5f, 8},
         {" forward={skipped=True} side={skipped=True} sideFromForwardEnd={skipped=True} "
          "up={from=(-1.250,0.500,8.000) to=(-1.250,1.000,8.000) hit=False}}}"}},
    };
    // A move with no length is skipped. Standing still leaves the side move, which finds the
    // crate; rising at the target's x leaves the vertical one, with the box centre going from 0.5
    // to 1.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string trace =
            Runner->BuildRunnerPathLaneChangeCollisionCandidateTrace(c.Original, c.Previous, target, c.Previous);
        // The parts are sought anywhere in the text, so neither their order nor what lies between
        // them is checked.
        for (const auto& part : c.Parts) EXPECT_NE(trace.find(part), std::string::npos) << part << "\n" << trace;
    }

    // Against the lane-change decision: a hit that no timed obstacle explains is no fault of the signature.
    EXPECT_EQ(Runner->FormatRunnerPathLaneChangeCollisionSignatureTrace(nullptr), "") << "no decision is held";
    // From lane 1 a left move leads to lane 0, given in the text as 1/3 and 0/3. With this
    // decision held, the crate's hit counts as predicted and not suspicious, though it has no
    // timed pose.
    Trace::SetActiveLaneChangeDecisionTrace({2, 1, 0, 0, 0, 0, 0, 0}, RunnerPathAction::Left, 3, {0b001, 0, 0}, true,
                                            true);
    EXPECT_TRUE(Runner->FormatRunnerPathLaneChangeCollisionSignatureTrace(crate.Get())
                    .starts_with(" laneChangeSignatureCompare={hitHasTimedPose=False hitPoseObject='<none>' "
                                 "hitPoseObjectType='<none>' hitPredictedBySignature=True laneChangeSuspicious=False "
                                 "laneChangePolicyState currentLane=1/3 targetLane=0/3 "));
    EXPECT_EQ(Runner->FormatRunnerPathTimedObstacleCollisionPoseTrace(Make<BouncyPad>().Get()), "");
    // One flag is enough to stop the diagnostics: TrainingTraceActive stays on.
    Trace::Current().CollisionTraceEnabled = false;
    EXPECT_FALSE(Runner->ShouldLogRunnerPathLaneChangeCollisionDiagnostics());
}

// A pad that lies behind the runner is no bar to a side step only if it launched him; otherwise the trace says why not.
TEST_F(PlayerSupportTest, APadBehindTheRunnerThatDidNotLaunchHimIsTraced) {
    namespace Trace = RunnerPathTrainingTraceContext;
    std::vector<std::string> lines;
    // The listener holds a reference to the local lines, so it must be removed before the test
    // returns.
    const int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Info) lines.push_back(entry.Message);
    });
    Runner->LaneWidth = 1.25f;
    Runner->CurrentLane = 1;
    Runner->WorldSpacePosition = Runner->CurrentLanePosition = {0, 0, 15};
    const auto pad = Make<BouncyPad>();
    pad->GetTransform().SetPosition({-1.25f, 0, 14.9f});
    pad->TriggerPosition = {-1.25f, 0, 14.9f};
    pad->ObstacleSize = {1.1f, 0.35f, 1.1f};
    Game->NearObstacles.Add(pad);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "traced" : "not traced");
        lines.clear();
        Trace::Current().TrainingTraceActive = Trace::Current().KinematicsTraceEnabled = on;
        Trace::BeginEdge("Street", 2, 1, RunnerPathAction::Left);
        std::string reason;
        // The step is blocked in both passes, with the trigger 0.1 behind the runner and no launch
        // from this pad on record. Tracing changes what is logged, not the decision.
        EXPECT_TRUE(Runner->TryGetRunnerPathBouncyPadSideStepBlockReason(MoveActions::Left, reason));
        const auto line = std::ranges::find_if(lines, [](const std::string& each) {
            return each.starts_with("bouncyPadLaunchPadPredicateFailed triggerZ=14.900 deterministic=True "
                                    "jumping=False arcActive=False samePad=False launchZMatches=False "
                                    "launchDelta=0.000000 launchZ=<none> lastPad='<null>' padId=");
        });
        EXPECT_EQ(line != lines.end(), on);
        // Guards the dereference, because the failed EXPECT above would not stop the test.
        if (on && line != lines.end())
            EXPECT_NE(line->find(" pad='Support' triggerZ=14.900 "), std::string::npos) << *line;
    }
    // Failed EXPECTs do not leave the test, so this is still reached after them. An ASSERT added
    // above would return early and leave the listener with a dead vector.
    Engine::Log::RemoveListener(listener);
}

/// A runner along z that jumps without an animation, on a block over z 0 to 40.
class PadRunner : public AbstractCharacterPathKinematics {
public:
    std::string_view Tag() const override { return "PadRunner"; }
    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    // Adds the step to z and ignores the other arguments, so no lane path is needed. The
    // using-declaration keeps the base's overloads visible, which this override would otherwise
    // hide.
    void MoveToNextIndexOnLane(float stepDistance, Vector3, float) override { CurrentLanePosition.z += stepDistance; }
    // Passes false as the second argument whatever the caller asked for.
    void Jump(float jumpSpeed, bool, bool resetJumpPosition) override {
        AbstractCharacterPathKinematics::Jump(jumpSpeed, false, resetJumpPosition);
    }
    // Records a swipe as accepted, so a test need not carry out the lane change itself.
    void SwipeInTheAir(MoveActions move) { RegisterAcceptedAirSwipeMove(move); }
    /// Whether the pads tell what they do, and what they told.
    bool PadTrace = false;
    // Holds copies, because an event arrives as a string_view that may not outlive the call.
    std::vector<std::string> PadEvents;
    bool ShouldLogRunnerPathBouncyPadDiagnostics() const override { return PadTrace; }
    void OnRunnerPathBouncyPadDiagnosticEvent(std::string_view eventName, const BouncyPad*) override {
        PadEvents.emplace_back(eventName);
    }
    // Moves the runner without stepping the kinematics. His world height is kept, while both lane
    // positions go to y 0.
    void StandAt(float z) {
        CurrentLanePosition = TargetLanePosition = {0, 0, z};
        WorldSpacePosition = {0, WorldSpacePosition.y, z};
    }
};

class BouncyPadTest : public EngineTest {
protected:
    // Also called by hand in a test that needs a second runner and pad; the two members are then
    // replaced.
    void SetUp() override {
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<PadRunner>();
        Runner->Reset({0, 0, 15}, IntroType::None, JumpMode::Normal);
        Runner->CurrentSpeed = 10;
        Runner->LaneWidth = 1.25f;
        Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
        Pad = NewPad(20);
    }

    // Transform and trigger are set to the same point by hand. A height of 0.35 on a base of 0.1
    // gives the visual top of 0.45 seen in the trace.
    static Ref<BouncyPad> NewPad(float z) {
        const auto pad = Engine::SceneObject::Create("Pad")->AddComponent<BouncyPad>();
        pad->GetTransform().SetPosition({0, 0.1f, z});
        pad->TriggerPosition = {0, 0.1f, z};
        pad->ObstacleSize = {1.1f, 0.35f, 1.1f};
        return pad;
    }

    Ref<PadRunner> Runner;
    Ref<BouncyPad> Pad;
};

TEST_F(BouncyPadTest, ABounceWaitsForTheTriggerAndStartsFromThePadItselfOnce) {
    Status status{};
    // Offering the pad before its trigger starts no bounce but stores it as pending, 20 - 15 = 5
    // ahead. The later call without a pad relies on that.
    EXPECT_FALSE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status));
    EXPECT_EQ(status, Status::WaitingForTrigger);
    EXPECT_EQ(Runner->PendingRunnerPathBouncyPad(), Pad.Get());
    EXPECT_EQ(Runner->TryGetPendingRunnerPathBouncyPadTriggerPathDistance(), 5);

    // Reached a little off the pad's height: the launch is put on the pad, at its trigger.
    Runner->StandAt(20);
    // This is 0.03 above the pad. Afterwards the jump's base and the runner are both at 0.1 and
    // JumpPosition is 0, so the offset does not carry into the arc.
    Runner->WorldSpacePosition.y = 0.13f;
    ASSERT_TRUE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(false, status));
    EXPECT_EQ(status, Status::Started);
    EXPECT_EQ(Runner->PendingRunnerPathBouncyPad(), nullptr);
    EXPECT_EQ(Runner->LastRunnerPathBouncyPad(), Pad.Get());
    EXPECT_EQ(Runner->RunnerPathActiveJumpRegime(), RunnerPathJumpRegime::Boosted);
    EXPECT_EQ(Runner->TryGetRunnerPathDeterministicJumpArcLaunchZ(), 20);
    EXPECT_NEAR(Runner->GetRunnerPathJumpBaseWorldY(), 0.1f, 1e-6f);
    EXPECT_NEAR(Runner->WorldSpacePosition.y, 0.1f, 1e-6f);
    EXPECT_EQ(Runner->JumpPosition, 0);

    // Coming down on it again before landing, it is not bounced and the pad is let go.
    Runner->JumpSpeed = -1;
    EXPECT_FALSE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status));
    EXPECT_EQ(status, Status::RepeatedPad);
    EXPECT_EQ(Runner->PendingRunnerPathBouncyPad(), nullptr);
    Runner->ResetJump();
    EXPECT_EQ(Runner->LastRunnerPathBouncyPad(), nullptr);
}

// Each step of a bounce is told, with the pad, while the pads' trace is on; none is while it is off.
TEST_F(BouncyPadTest, EachStepOfABounceIsToldOnlyWhileThePadTraceIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "traced" : "not traced");
        // A new runner brings an empty event list and no pending or last pad, so the passes do not
        // affect each other. PadTrace has to be set after this, as it starts out false.
        SetUp();
        Runner->PadTrace = on;
        Status status{};
        // From here three steps make one event each: waiting at z 15, starting at z 20, and
        // clearing the last pad when the jump is reset.
        Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status);
        Runner->StandAt(20);
        Runner->TryApplyPendingRunnerPathBouncyPadBounce(false, status);
        Runner->ResetJump();
        const std::vector<std::string> starts = {
            "bouncyPadApplyAttempt status='WaitingForTrigger' pad='Pad' triggerZ=20.000 triggerPathDistance=5.000000 "
            "triggerStatus='beforeTrigger' currentZ=15.000 visualTopY=0.450 ",
            "bouncyPadBounceStarted multiplier=",
            "bouncyPadLastLaunchPadCleared clearRequestPad='<null>' clearRequestPadId=<null> lastPadId=",
        };
        // Matches by prefix, since values such as the pad's id follow. Expecting exactly one also
        // catches a step told twice.
        for (const auto& start : starts)
            EXPECT_EQ(std::ranges::count_if(Runner->PadEvents,
                                            [&](const std::string& event) { return event.starts_with(start); }),
                      on ? 1 : 0)
                << start;
        if (on)
            for (const auto& event : Runner->PadEvents)
                EXPECT_NE(event.find(" jumpPhase animateJump="), std::string::npos)
                    << "the pad text ends each: " << event;
    }
}

TEST_F(BouncyPadTest, ABounceWhileRisingWaitsAndOneInALaneChangeIsGivenUp) {
    Status status{};
    Runner->StandAt(20);
    // He is at the trigger but moving up, which counts as recoverable: the pad stays pending for a
    // later try.
    Runner->Jump(Runner->InitialJumpSpeed, false, true);
    EXPECT_FALSE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status));
    EXPECT_EQ(status, Status::RisingFromJump);
    EXPECT_TRUE(AbstractCharacterPathKinematics::IsRecoverableRunnerPathBouncyPadBounceStatus(status));
    EXPECT_EQ(Runner->PendingRunnerPathBouncyPad(), Pad.Get());

    Runner->ResetJump();
    // The jump is ended and the runner grounded first, so the lane change is what stands in the
    // way. Unlike rising, this refusal drops the pending pad.
    Runner->IsOnGround = true;
    Runner->ChangingLane = true;
    EXPECT_FALSE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status));
    EXPECT_EQ(status, Status::InvalidCanonicalLaunchPose);
    EXPECT_EQ(Runner->PendingRunnerPathBouncyPad(), nullptr);
}

TEST_F(BouncyPadTest, OneSidewaysMoveAJumpAndABounceAllowsANewOne) {
    Runner->StandAt(10);
    Runner->Jump(Runner->InitialJumpSpeed, false, true);
    Runner->SwipeInTheAir(MoveActions::Left);
    std::string reason;
    EXPECT_TRUE(Runner->TryGetRunnerPathAirSwipeBlockReason(MoveActions::Right, reason));
    EXPECT_EQ(reason, "previousAcceptedAirSwipe=Left");
    EXPECT_FALSE(Runner->CanAcceptMoveAction(MoveActions::Right, false));
    EXPECT_EQ(Runner->GetRunnerPathAirSwipeBucket(), RunnerPathAirSwipeBucket::AfterLeft);

    // The mode is switched without touching the recorded swipe, so the different answer comes from
    // the mode.
    Runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    EXPECT_TRUE(Runner->CanAcceptMoveAction(MoveActions::Right, false)) << "free mode lets a swipe turn back";
    Runner->SetRunnerPathDeterministicKinematicsEnabled(true);

    // Coming down onto a pad: the bounce is a new jump.
    Runner->Jump(Runner->InitialJumpSpeed, false, true);
    // A swipe is recorded in this second jump too, so that there is one for the bounce to clear.
    Runner->SwipeInTheAir(MoveActions::Left);
    // Has to come after Jump, which sets a rising speed; while rising, the bounce would be put off
    // instead of started.
    Runner->JumpSpeed = -1;
    Runner->StandAt(20);
    Status status{};
    ASSERT_TRUE(Runner->TryApplyPendingRunnerPathBouncyPadBounce(Pad.Get(), false, status));
    EXPECT_FALSE(Runner->IsRunnerPathAirSwipeBlocked(MoveActions::Right));
}

} // namespace
} // namespace Korvalen::Brisklane
