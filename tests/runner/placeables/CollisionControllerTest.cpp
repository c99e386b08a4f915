/*
 * Moves a box through pooled obstacles and checks where the collision code stops, lifts or lets it
 * pass. SetUp spawns the track and fills the pools; Place then takes obstacles from them into the
 * list that Move and the rays hand to the controller. Position and OnGround carry over from one
 * move to the next, so a run of moves acts like a runner travelling. The last test looks at the
 * pool alone.
 */
#include "runner/placeables/collision/CollisionController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// The shipped pools and obstacles, and a runner that is only a box.
class CollisionControllerTest : public EngineTest {
protected:
    void SetUp() override {
        const auto track = Spawn("from: Worlds/Track");
        Pools = track->GetComponentInChildren<TemplatePoolManager>();
        Collision = track->GetComponentInChildren<CollisionController>();
        // The pools are filled while the frames run, and the collider field is refreshed after
        // that, so the order of these three steps matters.
        auto init = Pools->Init(1000);
        Frames();
        Collision->RefreshStaticColliderField();
    }

    static int HashId(const std::string& name) {
        // A name that is not among the kit's templates throws here instead of giving a wrong id.
        return Engine::Assets::Load<WorldConfig>("Worlds/Town")->Kit->UsedTemplates().at(name)->HashId;
    }

    void Place(const std::string& name, Vector3 position) {
        const auto object = Pools->Spawn<PlaceableObject>(HashId(name));
        object->Owner().SetActive(true);
        object->GetTransform().SetPosition(position);
        Placeables.Add(object);
    }

    CollideType Move(Vector3 by) {
        const Vector3 from = Position;
        Vector3 safe = from;
        Vector3 offset{0};
        // The full move is made first. Collide then gets both the start and the wished end, and
        // corrects Position where something is in the way.
        Position += by;
        return Collision->Collide(Placeables, Position, Position, safe, from, from, OnGround, offset, {}, {});
    }

    Ref<TemplatePoolManager> Pools;
    Ref<CollisionController> Collision;
    PlaceableList Placeables{10};
    Vector3 Position{0};
    bool OnGround = false;
};

TEST_F(CollisionControllerTest, StopsAtABusFromTheFrontAndTheSideButNotBesideItAndStepsOntoItFromJustBelowItsRoof) {
    Place("Bus", {0, 0, 100});
    // The second row would end 20 units past the bus's front and still stops before it, so the way
    // is tested, not just its end. At the side x is held at 0.79 while z goes on to 103.2. A rise
    // of about 0.1 onto the roof is stepped up, one of about 0.5, from 1.4, is not.
    const struct {
        Vector3 From, By;
        CollideType Type;
        Vector3 End;
    } cases[] = {
        {{0, 0, 99}, {0, 0, 1}, CollideType::Front, {0, 0, 99.73f}},
        {{0, 0, 90}, {0, 0, 30}, CollideType::Front, {0, 0, 99.73f}},
        {{1.25f, 0, 103}, {-1, 0, 0.2f}, CollideType::Side, {0.79f, CollisionController::MaxStepHeight, 103.2f}},
        {{1.25f, 0, 99}, {0, 0, 2}, CollideType::None, {1.25f, 0, 101}},
        {{0, 2.5f, 103}, {0, -1, 0.2f}, CollideType::None, {0, 1.92f, 103.2f}},
        // Just below the roof, a step takes the runner up onto it, from the front and from the side.
        {{0, 1.8f, 99.5f}, {0, 0, 1}, CollideType::ClipFront, {0, 1.92f, 100.5f}},
        {{1.25f, 1.8f, 103}, {-1, 0, 0.2f}, CollideType::ClipSideStep, {0.25f, 1.92f, 103.2f}},
        {{0, 1.4f, 99.5f}, {0, 0, 1}, CollideType::Front, {0, 1.4f, 99.73f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Position = test.From;
        EXPECT_EQ(Move(test.By), test.Type);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(Position[axis], test.End[axis], 0.011f);
    }
}

struct CountingTrigger : CollidableObject {
    int Entered = 0, Exited = 0;

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnCustomTriggerEnter(CollidableObject&) override { ++Entered; }
    void OnCustomTriggerExit(CollidableObject&) override { ++Exited; }
};

TEST_F(CollisionControllerTest, ATriggerIsEnteredAndLeftOnceAtEverySpeedAndStopsNobody) {
    const auto shape = Pools->Spawn<CollidableObject>(HashId("Trigger"));
    shape->GetTransform().SetPosition({0, 0, 10});
    const auto trigger = Engine::SceneObject::Create("Trigger")->AddComponent<CountingTrigger>();
    trigger->GetTransform().SetPosition({0, 0, 10});
    trigger->HashId = shape->HashId;
    // Takes the shape of a shipped trigger for an object that counts. The spawned one is not put
    // in the list, so the moves meet the counting one alone.
    trigger->ColliderTransforms = shape->ColliderTransforms;
    Placeables.Add(trigger);

    // At 7 units a move the runner goes from 5 to 12 and past the trigger's origin at 10 in one
    // go, yet entering and leaving must each be reported once.
    for (const float step : {0.05f, 0.4f, 7.0f}) {
        SCOPED_TRACE(step);
        trigger->Entered = trigger->Exited = 0;
        Position = {0, 0, 5};
        while (Position.z < 25) ASSERT_EQ(Move({0, 0, step}), CollideType::None);
        EXPECT_EQ(trigger->Entered, 1);
        EXPECT_EQ(trigger->Exited, 1);
    }
}

TEST_F(CollisionControllerTest, ARampLeadsOntoTheRoofAtEverySpeed) {
    Place("Ramp", {0, 0, 10});
    Place("Bus", {0, 0, 14});
    for (const float step : {0.1f, 0.2f, 0.4f, 0.8f}) {
        SCOPED_TRACE(step);
        Position = {0, 0, 8};
        while (Position.z < 17) ASSERT_NE(Move({0, -0.02f, step}), CollideType::Front) << Position.z;
        // These moves press the runner down while it goes on, to show that the roof carries it: it
        // stays at 1.92, a little above the roof's 1.9.
        for (int i = 0; i < 10; ++i) Move({0, -0.1f, 0.1f});
        EXPECT_NEAR(Position.y, 1.92f, 0.02f);
        EXPECT_TRUE(OnGround);
    }
}

TEST_F(CollisionControllerTest, RaysFindRoofsAndHolesApart) {
    Place("Bus", {0, 0, 10});
    Place("Pit", {1.25f, 0, 10});

    const auto roof = Collision->RaycastAllObstacles(Placeables, {0, 5, 12}, -Math::Up, 10);
    ASSERT_TRUE(roof);
    EXPECT_NEAR(roof->Position.y, 1.9f, 1e-3f);
    EXPECT_NEAR(roof->Normal.y, 1, 1e-3f);
    // The roof is 3.1 below the ray's start, so a ray of length 2 ends above it.
    EXPECT_FALSE(Collision->RaycastAllObstacles(Placeables, {0, 5, 12}, -Math::Up, 2));
    // The bus is not a hole, so this query passes over it; the same ray above the pit finds one.
    EXPECT_FALSE(Collision->RaycastAllHolesObstacles(Placeables, {0, 5, 12}, -Math::Up, 10));
    EXPECT_TRUE(Collision->RaycastAllHolesObstacles(Placeables, {1.25f, 5, 12}, -Math::Up, 10));
}

TEST_F(CollisionControllerTest, APoolHandsOutAnInstanceOnceHoweverOftenItCameBack) {
    const int bus = HashId("Bus");
    const auto first = Pools->Spawn(bus);
    Pools->Despawn(*first);
    // Coming back twice must not put the instance in the pool twice, or the two spawns below would
    // share one object. The second spawn has to make a new one, hence a total of 2.
    Pools->Despawn(*first);

    EXPECT_EQ(Pools->Spawn(bus), first);
    EXPECT_NE(Pools->Spawn(bus), first);
    EXPECT_EQ(Pools->FindPool(bus)->TotalCount(), 2);
}

} // namespace
} // namespace Korvalen::Brisklane
