/*
 * Runs a box-shaped runner against shipped ramps, pads, pipes and floors, and checks the
 * obstacles' own timing, skin and pose logic on small hand-built objects. SetUp fills the template
 * pools before the collision controller reads their boxes. The collision tests put shapes into the
 * shared list with Place and then move the runner through them with RunAlong, which leaves his
 * final position and ground contact in the fixture. The floor tests instead step platform timers
 * frame by frame and watch states and holes.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/Ball.h"
#include "runner/placeables/obstacles/FloatingFloorObstacle.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/rides/FullPipe.h"
#include "runner/placeables/obstacles/rides/HalfPipe.h"
#include "runner/placeables/projectiles/DestructibleObjectTracker.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePool.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// Stands in for a shipped template: its boxes, with its collision flags, and a count of what the runner did.
struct Shape : CollidableObject {
    ObstacleCollisionConfig Config = ObstacleCollisionConfig::Collision;
    int Entered = 0;

    ObstacleCollisionConfig CollisionConfig() const override { return Config; }
    // It only counts, so a ramp or pad met here does not throw the runner, and his path stays the
    // straight one that RunAlong sets.
    void OnCustomTriggerEnter(CollidableObject&) override { ++Entered; }
};

/// The shipped ramps, pads and pitch, met by a runner that is only a box.
class StuntsTest : public EngineTest {
protected:
    void SetUp() override {
        const auto track = Spawn("from: Worlds/Track");
        Pools = track->GetComponentInChildren<TemplatePoolManager>();
        Collision = track->GetComponentInChildren<CollisionController>();
        auto init = Pools->Init(1000);
        Frames();
        Collision->RefreshStaticColliderField();
    }

    Ref<CollidableObject> Template(const std::string& name) const {
        // A name leads to the kit's template, its hash id to the pool, and the pool to the one
        // source object that all placements of that name share. An unknown name throws at the
        // lookup.
        const auto& templates = Engine::Assets::Load<WorldConfig>("Worlds/Town")->Kit->UsedTemplates();
        return Pools->FindPool(templates.at(name)->HashId)->TemplateSource.As<CollidableObject>();
    }

    /// The template's own boxes stand at `position`; spawning it would need a run.
    Ref<Shape> Place(const std::string& name, Vector3 position) {
        const auto source = Template(name);
        // The shape borrows the source's box transforms, so the source is moved as well. Two
        // shapes of one name therefore cannot stand at different places at once.
        source->GetTransform().SetPosition(position);
        const auto shape = Engine::SceneObject::Create(name)->AddComponent<Shape>();
        shape->GetTransform().SetPosition(position);
        shape->HashId = source->HashId;
        shape->ColliderTransforms = source->ColliderTransforms;
        shape->Config = source->CollisionConfig();
        Placeables.Add(shape);
        return shape;
    }

    /// Runs along z in small steps, pulled down a little as by gravity; the worst contact on the way.
    CollideType RunAlong(Vector3 from, float toZ) {
        Position = from;
        CollideType worst = CollideType::None;
        while (Position.z < toZ) {
            const Vector3 start = Position;
            Vector3 safe = start;
            Vector3 offset{0};
            // From z 5 to 16 this makes 44 steps. Each one also sinks 0.05, so the runner stays
            // pressed onto whatever he stands on and Collide has to hold him up.
            Position += Vector3(0, -0.05f, 0.25f);
            const CollideType type =
                Collision->Collide(Placeables, Position, Position, safe, start, start, OnGround, offset, {}, {});
            // A step without contact keeps what was met before, and a later contact replaces an
            // earlier one. A front contact ends the run and so is the one returned; a blocked
            // runner might otherwise never reach toZ.
            if (type != CollideType::None) worst = type;
            if (type == CollideType::Front) break;
        }
        return worst;
    }

    Ref<TemplatePoolManager> Pools;
    Ref<CollisionController> Collision;
    PlaceableList Placeables{10};
    Vector3 Position{0};
    bool OnGround = false;
};

TEST_F(StuntsTest, WhatThrowsOrPaysTheRunnerIsEnteredOnceAndStopsNobody) {
    for (const char* name : {"Kicker", "BouncyPad", "Corkscrew", "HalfPipeLeft", "Ball", "Fireworks"}) {
        SCOPED_TRACE(name);
        Placeables.Clear();
        const auto shape = Place(name, {0, 0, 10});
        EXPECT_EQ(RunAlong({0, 0, 5}, 16), CollideType::None);
        // The runner can overlap a trigger for several steps, yet it must be entered once. The
        // list is cleared for each name so that an earlier shape cannot be met again.
        EXPECT_EQ(shape->Entered, 1);
    }
    // A pop-up is to be jumped: it stops a runner who stays on the road.
    Placeables.Clear();
    Place("PopUp", {0, 0, 10});
    EXPECT_EQ(RunAlong({0, 0, 5}, 16), CollideType::Front);
}

TEST_F(StuntsTest, ARunnerStepsOntoTheGirderAndGrindsAlongItsTop) {
    const auto girder = Place("Girder", {0, 0, 10});
    // Contacts other than a front one are allowed, since stepping up and standing on the girder
    // may be reported. The run stops at z 15 with the runner still on top, so Position and
    // OnGround describe the grind itself.
    EXPECT_NE(RunAlong({0, 0, 8}, 15), CollideType::Front);
    // Its top, and the skin that every box keeps.
    EXPECT_NEAR(Position.y, 0.37f, 0.01f);
    EXPECT_TRUE(OnGround);
    EXPECT_EQ(girder->Entered, 1);
}

TEST_F(StuntsTest, ThePipeAndTheGoalLetTheRunnerThroughInEveryLane) {
    for (const char* name : {"FullPipe", "Goal"}) {
        Placeables.Clear();
        const auto shape = Place(name, {0, 0, 10});
        for (const float x : {-1.25f, 0.0f, 1.25f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, x));
            EXPECT_EQ(RunAlong({x, 0, 5}, 45), CollideType::None);
        }
    }
}

TEST_F(StuntsTest, ThePipesBoxesAreToldApartBySizeAndPlace) {
    int loops = 0, ends = 0, ramps = 0;
    for (const auto& box : Template("FullPipe")->Colliders) {
        EXPECT_TRUE(box->IsTrigger);
        // The loop check comes first and the end check second. Whatever neither claims counts as a
        // ramp, so the four boxes must come out as one, one and two.
        ++(FullPipe::IsLoopCollider(*box) ? loops : FullPipe::IsEndCollider(*box) ? ends : ramps);
    }
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ramps, 2);
}

TEST_F(StuntsTest, AHalfPipeStandsInAnOuterLaneOrNowhere) {
    HalfPipe pipe;
    pipe.Side = HalfPipeSide::Right;
    EXPECT_EQ(pipe.Lane(), 2);
    // A value outside the sides that Lane handles must throw rather than yield some lane.
    pipe.Side = static_cast<HalfPipeSide>(2);
    EXPECT_THROW(pipe.Lane(), Engine::NotSupportedError);
}

TEST_F(StuntsTest, AFireworksKickFliesFurtherTheFasterTheRunner) {
    EXPECT_FLOAT_EQ(Fireworks::DistanceMultiplier(14), 1);
    EXPECT_NEAR(Fireworks::DistanceMultiplier(28), 1.47f, 0.005f);
}

TEST_F(StuntsTest, AClipsTimeIsWrappedWhenItLoopsAndHeldOtherwise) {
    Engine::AnimationClip clip;
    clip.Length = 2;
    Engine::ClipState state("Loop", clip);
    const struct {
        Engine::WrapMode Wrap;
        float Time, Expected;
    } cases[] = {
        {Engine::WrapMode::Loop, 5, 1},
        {Engine::WrapMode::Loop, -0.5f, 1.5f},
        {Engine::WrapMode::Once, 5, 2},
        {Engine::WrapMode::Once, -1, 0},
    };
    // With a length of 2, looping turns 5 into 5 - 4 = 1 and -0.5 into -0.5 + 2 = 1.5, so negative
    // times wrap forwards. Without looping, the time is held between 0 and 2.
    for (const auto& test : cases) {
        state.Wrap = test.Wrap;
        EXPECT_FLOAT_EQ(AnimateableObstacle::LoopedTime(state, test.Time), test.Expected) << test.Time;
    }
    // The state still refers to this clip, so the new length counts at once. It also keeps the
    // Once of the last case, yet a zero length passes the time through instead of holding it at 0.
    clip.Length = 0;
    EXPECT_FLOAT_EQ(AnimateableObstacle::LoopedTime(state, 3), 3);
}

/// Opens the skin operations to the test.
struct SkinnedObstacle : AnimateableObstacle {
    using AnimateableObstacle::ApplySkin;
    using AnimateableObstacle::HandleBeforeSkinChange;
    using AnimateableObstacle::ResetSkin;
    const std::string& ActiveClip() const { return MainState()->Name; }
};

TEST_F(StuntsTest, ASkinHoldsTheBoxesAndHandsThemBackInOrder) {
    // The skin brings its own player, its own clip name and an empty parent for the boxes, so
    // taking it on shows in both the active clip and the boxes' parents.
    AddContent("Skin", R"(
AnimateableObstacleReferences: {Animation: ., ColliderTransformsParent: Boxes, OverrideAnimationName: Swing}
ClipPlayer: {PlayAutomatically: false, Clips: {Swing: {Length: 1, 0: {Boxes.x: 0}, 1: {Boxes.x: 1}}}}
/Boxes:)");
    // The two boxes hang at different depths, A under the root and C under B, so handing both back
    // to one common parent would fail the test.
    const auto root = Spawn(R"(
ClipPlayer: {PlayAutomatically: false, Clips: {Drop: {Length: 1, 0: {A.y: 0}, 1: {A.y: 1}}}}
/A: {KvBoxCollider: {Size: [1, 1, 1]}}
/B: {/C: {KvBoxCollider: {Size: [1, 1, 1]}}})");
    const auto obstacle = root->AddComponent<SkinnedObstacle>();
    obstacle->Animation = root->GetComponent<Engine::ClipPlayer>();
    obstacle->AnimationName = "Drop";
    for (const char* path : {"A", "B/C"}) obstacle->ColliderTransforms.push_back(root->GetTransform().Find(path));
    obstacle->ResetSkin();
    const std::vector<Ref<Engine::Transform>> parents{&root->GetTransform(), root->GetTransform().Find("B")};

    ReskinConfig config;
    config.AssetReference.ResourcePath = "Skin";
    // The second round shows that the first reset left the obstacle ready for another skin, with
    // the original parents found again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto skin = obstacle->ApplySkin(config);
        EXPECT_EQ(obstacle->ActiveClip(), "Swing");
        for (const auto& box : obstacle->ColliderTransforms)
            EXPECT_EQ(box->Parent(), skin->GetTransform().Find("Boxes"));
        obstacle->HandleBeforeSkinChange();
        obstacle->ResetSkin();
        EXPECT_EQ(obstacle->ActiveClip(), "Drop");
        for (size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(obstacle->ColliderTransforms[i]->Parent(), parents[i]);
    }
}

TEST_F(StuntsTest, APoseForAnyMomentFollowsTheLoopTheTriggerOrTheIdleClip) {
    const struct {
        bool OnSpawn, WithIdle;
        float RunnerZ;
        const char* Clip;
        float Time;
    } cases[] = {
        // Reach at z 10, trigger at 4; a training sample's times are the block's age, 1.3 s.
        {true, false, 0, "Drop", 1.3f - 0.5f + 0.5f}, // looping from half the clip, after its half-second delay
        {false, false, 6, "Drop", 0.5f + 1.3f},       // past the trigger
        {false, true, 2, "Wait", 1.3f - 1},           // before it, the looping idle clip at its own time
        {false, false, 2, "Drop", 0},                 // before it with no idle clip: the start pose
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto root = Spawn(R"(
ClipPlayer:
  PlayAutomatically: false
  Clips: {Drop: {Length: 2, 0: {A.y: 0}, 2: {A.y: 2}}, Wait: {Loop: true, Length: 1, 0: {A.x: 0}, 1: {A.x: 1}}}
/A:)");
        const auto obstacle = root->AddComponent<SkinnedObstacle>();
        obstacle->Animation = root->GetComponent<Engine::ClipPlayer>();
        obstacle->AnimationName = "Drop";
        obstacle->IdleAnimationName = test.WithIdle ? "Wait" : "";
        obstacle->PlayAnimationOnSpawn = test.OnSpawn;
        obstacle->AnimationStartDelay = 0.5f;
        // A quarter of the 2 s clip is 0.5 s, the offset in the first two expected times. Playing
        // on spawn also waits out the delay, 1.3 - 0.5 + 0.5 = 1.3, while the triggered case has
        // no delay taken off, 0.5 + 1.3 = 1.8.
        obstacle->AnimationStartPercentage = 25;
        obstacle->GetTransform().SetPosition({0, 0, 10});
        obstacle->TriggerPosition = {0, 0, 4};
        obstacle->ResetSkin();

        ASSERT_TRUE(obstacle->TryApplyRunnerPathPose({.BlockAge = 1.3f, .WorldZ = test.RunnerZ, .Speed = 10}));
        const auto state = obstacle->Animation->State(test.Clip);
        EXPECT_TRUE(state->Enabled);
        EXPECT_NEAR(state->Time, test.Time, 1e-4f);
        // An obstacle that plays on spawn counts as triggered wherever the runner is, even at z 0,
        // well before the trigger at 4.
        EXPECT_EQ(obstacle->IsTriggered(), test.OnSpawn || test.RunnerZ > 4);
    }
}

/// A floor whose platforms each have a hole and, when asked, the three clips.
Ref<FloatingFloorObstacle> MakeFloor(bool withClips) {
    const auto floor = Engine::SceneObject::Create("Floor")->AddComponent<FloatingFloorObstacle>();
    for (int i = 0; i < FloatingFloorObstacle::MaxPlatformCount; ++i) {
        const auto platform = Engine::SceneObject::Create(fmt::format("Platform{}", i));
        platform->GetTransform().SetParent(&floor->GetTransform());
        // The hole sits on the platform's own object, so the owner's active flag, which the tests
        // read as open or closed, is here that of the whole platform.
        floor->Platforms[i].Hole = platform->AddComponent<Hole>();
        if (!withClips) continue;
        floor->Platforms[i].Animation = platform->AddComponent<Engine::ClipPlayer>();
        for (const char* suffix : {"shake", "drop", "up"}) {
            // Static, so that the clip outlives this function along with the players it is added
            // to. All platforms and suffixes share this one clip.
            static Engine::AnimationClip clip;
            clip.Length = 1;
            floor->Platforms[i].Animation->AddClip(clip, fmt::format("obstaclearena_floatingfloor_{}_{}", i, suffix));
        }
    }
    floor->HoleActivationDelay = 0.1f;
    return floor;
}

TEST_F(StuntsTest, AFloorsPlatformsShakeDropStayDownAndRiseOnTheirOwnTimers) {
    using State = FloatingFloorObstacle::PlatformState;
    const auto floor = MakeFloor(true);
    const std::vector<float> delays{0, 2, -1};
    floor->SetPlatformTriggerDelays(&delays);
    // The active count overrules the delays: platforms 3 and 4 have a delay of 1 in the list
    // below, yet they stay disabled throughout.
    floor->SetActivePlatformCount(3);
    floor->ResetPlatforms(true);
    // A short list gives the rest a second; a negative delay is none.
    EXPECT_EQ(floor->GetPlatformTriggerDelaysCopy(), (std::array<float, 5>{0, 2, 0, 1, 1}));
    for (int i = 3; i < 5; ++i) EXPECT_EQ(floor->StateOf(i), State::Disabled);

    const auto at = [&](float seconds) {
        // Rounded, not cut off: 0.12 s is 7.2 frames and runs as 7, while a product that falls
        // just below a whole number still gives the full count. Over the calls below, the checks
        // come after 1, 31, 38, 113 and 135 frames.
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) floor->StepPlatforms(1 / 60.0f);
    };
    at(1 / 60.0f);
    EXPECT_EQ(floor->StateOf(0), State::Shaking); // no delay: at once
    EXPECT_EQ(floor->StateOf(1), State::Up);
    at(0.5f);
    EXPECT_EQ(floor->StateOf(0), State::Falling);
    EXPECT_FALSE(floor->Platforms[0].Hole->Owner().IsActiveSelf());
    at(0.12f);
    EXPECT_TRUE(floor->Platforms[0].Hole->Owner().IsActiveSelf()); // after its activation delay
    at(0.25f + 1);
    EXPECT_EQ(floor->StateOf(0), State::Rising);
    at(0.36f);
    // Up with its hole closed, and with no delay already shaking again.
    EXPECT_EQ(floor->StateOf(0), State::Shaking);
    EXPECT_FALSE(floor->Platforms[0].Hole->Owner().IsActiveSelf());
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(floor->StateOf(i), State::Disabled);
        EXPECT_FALSE(floor->Platforms[i].Hole->Owner().IsActiveSelf());
    }
}

TEST_F(StuntsTest, AFloorWithoutClipsFallsAtOnceAndAHoleTooSlowForTheFallNeverOpens) {
    using State = FloatingFloorObstacle::PlatformState;
    const auto floor = MakeFloor(false);
    floor->HoleActivationDelay = 5;
    floor->SetPlatformTriggerDelays(nullptr);
    floor->ResetPlatforms(true);
    bool everOpen = false;
    // One step just longer than the second that a missing delay is given, so the platform has to
    // pass through several states within a single call.
    floor->StepPlatforms(1.01f);
    // Shake and drop have no clip, so the platform is down in the frame that it starts to shake.
    EXPECT_EQ(floor->StateOf(0), State::Down);
    for (int frame = 0; frame < 300; ++frame) {
        floor->StepPlatforms(1 / 60.0f);
        // Asked after every frame, since a hole that opened briefly and closed again would not
        // show in a check at the end.
        everOpen = everOpen || floor->Platforms[0].Hole->Owner().IsActiveSelf();
    }
    // Rising cancels it, cycle after cycle.
    EXPECT_FALSE(everOpen);
}

TEST_F(StuntsTest, AFloorsHolesKeepTheirOwnBoxesAndCatchTheRunnerOnlyWhileOpen) {
    const auto& ice = *Engine::Assets::Load<WorldConfig>("Worlds/Ice");
    Pools->LoadWorldTemplatePools(const_cast<WorldConfig&>(ice));
    // The ice pools bring boxes that the field gathered in SetUp does not have, so it is refreshed
    // again.
    Collision->RefreshStaticColliderField();
    const int hashId = ice.Kit->UsedTemplates().at("FloatingFloor")->HashId;
    const auto source = Pools->FindPool(hashId)->TemplateSource.As<FloatingFloorObstacle>();
    // The floor has no box of its own: each lies with the hole above it, under an id that no pool has.
    EXPECT_THAT(source->Colliders, testing::IsEmpty());
    std::set<int> ids;
    for (int i = 0; i < 3; ++i) {
        const Hole& hole = *source->Platforms[i].Hole;
        EXPECT_EQ(hole.Colliders.size(), 1u);
        EXPECT_FALSE(Pools->IsInPool(hole.HashId));
        // No pool knows this id, but the collision controller must, as it keeps boxes by id. Three
        // distinct ids keep the tiles' boxes apart.
        EXPECT_TRUE(Collision->CollidersByHashId.contains(hole.HashId)) << i;
        ids.insert(hole.HashId);
    }
    EXPECT_EQ(ids.size(), 3u);

    const auto floor = Pools->Spawn<FloatingFloorObstacle>(hashId);
    floor->GetTransform().SetPosition({0, 0, 20});
    const Ref<Hole> middle = floor->Platforms[1].Hole;
    // The spawned hole carries its template's id, which ties it to the boxes registered above.
    EXPECT_EQ(middle->HashId, source->Platforms[1].Hole->HashId);
    Placeables.Add(floor);
    Placeables.Add(middle);
    const auto fallsIn = [&] {
        bool isInHole = false;
        // Walks 24 level steps of 0.25 across the floor at z 20. A single report of the middle
        // hole in any step is enough, and since the same walk is made before and after opening,
        // only the platform's state differs.
        Position = {0, 0, 18};
        while (Position.z < 24) {
            const Vector3 start = Position;
            Vector3 safe = start, offset{0};
            Position.z += 0.25f;
            Collision->Collide(
                Placeables, Position, Position, safe, start, start, OnGround, offset, {},
                [&](CollidableObject& object, KvBoxCollider*, KvHitInfo&, Vector3, Vector3, CollideDelegateType) {
                    isInHole |= &object == middle.Get();
                    return false;
                });
        }
        return isInHole;
    };
    EXPECT_FALSE(middle->Owner().IsActiveSelf());
    EXPECT_FALSE(fallsIn()) << "over a standing tile";
    floor->SetPlatformTriggerDelays(nullptr);
    // Two seconds are enough for the delay, the shake and the fall, yet end before the platform
    // rises again, which the state check below relies on.
    for (int frame = 0; frame < 120; ++frame) floor->StepPlatforms(1 / 60.0f);
    ASSERT_EQ(floor->StateOf(1), FloatingFloorObstacle::PlatformState::Down);
    EXPECT_TRUE(fallsIn()) << "over the open hole";

    // The nested boxes stay known while their template's pool does, and a floor taken again stands whole.
    Collision->RefreshStaticColliderField();
    EXPECT_TRUE(Collision->CollidersByHashId.contains(middle->HashId));
    // Moved by hand to leave the floor in a sunken pose, so the checks below fail if a floor is
    // handed out again without being restored.
    floor->Platforms[1].Animation->GetTransform().Find("Slab")->SetLocalPosition({0, -1.4f, 0});
    Pools->Despawn(*floor);
    const auto again = Pools->Spawn<FloatingFloorObstacle>(hashId);
    EXPECT_EQ(again->Platforms[1].Animation->GetTransform().Find("Slab")->LocalPosition().y, 0);
    EXPECT_FALSE(again->Platforms[1].Hole->Owner().IsActiveSelf());
}

TEST_F(StuntsTest, AShotPlaceableIsListedOnceHoweverOftenItIsHitInAFrame) {
    DestructibleObjectTracker tracker;
    const auto crate = Engine::SceneObject::Create("Crate");
    crate->AddComponent<DestructiblePlaceable>();
    const Ref<PlaceableObject> target = crate->AddComponent<Shape>();
    // The same type as the target but without the marker, so that the marker alone decides which
    // of the two can be destroyed.
    const Ref<PlaceableObject> wall = Engine::SceneObject::Create("Wall")->AddComponent<Shape>();

    EXPECT_FALSE(tracker.TryDestroyPlaceable(*wall));
    // More hits than the list could hold if each were listed.
    for (int hit = 0; hit < 2 * DestructibleObjectTracker::Capacity; ++hit)
        ASSERT_TRUE(tracker.TryDestroyPlaceable(*target));
    ASSERT_EQ(tracker.ObjectsToDestroy.Count(), 1);
    EXPECT_EQ(tracker.ObjectsToDestroy[0], target);
}

} // namespace
} // namespace Korvalen::Brisklane
