/*
 * Fires the shipped laser shots at obstacles taken from the town's templates and checks how far
 * they fly, what stops them and which effect plays. The constructor fills the template pools, has
 * the collision controller read their boxes, and ties a bare game controller, runner and
 * projectile controller together. A test sets the runner's speed, places a target if it needs one,
 * fires, and lets Fly step the clock and the shots until none is left. The outcome is read from
 * the shot, the destruction tracker and the playing effects.
 */
#include "data/run/GameTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/projectiles/DestructibleObjectTracker.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePool.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

constexpr float Step = 1.0f / 60;

/// The shipped laser shots, fired down an empty road by a runner who is only a speed, at the town's obstacles.
class ProjectilesTest : public EngineTest {
protected:
    // The pools have to be filled and a frame run before the static collider field is refreshed,
    // because the boxes it gathers come from the templates in those pools.
    ProjectilesTest() {
        const auto track = Spawn("from: Worlds/Track");
        Pools = track->GetComponentInChildren<TemplatePoolManager>();
        Collision = track->GetComponentInChildren<CollisionController>();
        auto init = Pools->Init(1000);
        Frames();
        Collision->RefreshStaticColliderField();

        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->DestructibleObjectTracker->Init(Game.Get());
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Runner->CollisionController = Collision;
        Shots = Spawn("from: Run/Projectiles")->GetComponent<ProjectileController>();
        Frames();
        Shots->SetDependencies(Runner, Game);
        GameTime::Reset();
    }

    /// The template's own boxes stand at `position`, and a placeable with its id and marker is tracked there.
    Ref<CollidableObject> Place(const std::string& name, Vector3 position) {
        const auto& templates = Engine::Assets::Load<WorldConfig>("Worlds/Town")->Kit->UsedTemplates();
        const auto source = Pools->FindPool(templates.at(name)->HashId)->TemplateSource.As<CollidableObject>();
        // The placeable borrows the template's box transforms instead of owning copies, so the
        // template itself has to move to the target's position. A second placement of the same
        // name would move the first one's boxes too.
        source->GetTransform().SetPosition(position);
        const auto placeable = Engine::SceneObject::Create(name)->AddComponent<CollidableObject>();
        placeable->GetTransform().SetPosition(position);
        placeable->HashId = source->HashId;
        placeable->ColliderTransforms = source->ColliderTransforms;
        if (source->GetComponent<DestructiblePlaceable>()) placeable->Owner().AddComponent<DestructiblePlaceable>();
        Game->NearObstacles.Add(placeable);
        return placeable;
    }

    /// Frames until no shot flies, at most ten seconds.
    int Fly() {
        int frames = 0;
        while (!Shots->ActiveProjectiles.empty() && frames < 600) {
            GameTime::Advance(Step);
            Shots->OnUpdate(Step);
            ++frames;
        }
        return frames;
    }

    /// The effects that play now, by kind.
    int Playing(ProjectileVFX::VFXType type) const {
        int count = 0;
        for (const auto& effect : Shots->VfxController->GetComponentsInChildren<ProjectileVFX>())
            count += effect->ProjectileVfxType == type;
        return count;
    }

    Ref<TemplatePoolManager> Pools;
    Ref<CollisionController> Collision;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<ProjectileController> Shots;
};

TEST_F(ProjectilesTest, AShotWithNothingInItsWayKeepsPaceWithTheRunnerAndIsReturnedInTheFrameItArrives) {
    // With no speed of its own, a shot crosses its path in the time the runner takes to run its length.
    const ProjectileDescriptor& shipped = *Shots->LaserGunProjectileDescriptor;
    ProjectileDescriptor still;
    still.Distance = shipped.Distance;
    still.BoxExtents = shipped.BoxExtents;
    still.TrajectoryPercentageToStartFading = shipped.TrajectoryPercentageToStartFading;
    still.CurveZ = Engine::Curve::Constant(0);
    Shots->LaserGunProjectileDescriptor = &still;
    for (const float speed : {8.0f, 16.0f, 28.0f}) {
        SCOPED_TRACE(speed);
        Runner->RunningSpeed = speed;
        Shots->FireProjectile({0, 1, 0}, {0, 1, 0});
        // Held before the flight because the controller drops a finished shot from its active
        // list, while the shot's end state is still to be checked.
        const Ref<Projectile> shot = Shots->ActiveProjectiles.at(0);
        const int frames = Fly();
        // At speed 16 a shot covers 16/60, about 0.267, units a frame, so a distance of 10 would
        // take 37.5 frames and end in the 38th. At the slowest speed, 8, the 600-frame limit in
        // Fly leaves room for 80 units.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(still.Distance / (speed * Step))));
        EXPECT_FALSE(shot->HasCollided);
        // The last step has to be cut short at the path's end: rounding the frame count up must
        // not carry the shot past its distance.
        EXPECT_FLOAT_EQ(shot->GetTransform().Position().z, still.Distance);
    }
    EXPECT_EQ(Playing(ProjectileVFX::VFXType::LaserGunHit), 0);
}

TEST_F(ProjectilesTest, AShotEndsAtWhatItHitsAndDestroysOnlyWhatCarriesTheMarker) {
    const struct {
        const char* Obstacle;
        bool Destroyed;
    } cases[] = {{"Crates", true}, {"Crate", true}, {"Barrier", true}, {"Roadblock", false}, {"RedCar", false}};
    Runner->RunningSpeed = 16;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Obstacle);
        Game->NearObstacles.Clear();
        const auto target = Place(test.Obstacle, {0, 0, 20});
        Shots->FireProjectile({0, 0.5f, 0}, {0, 0.5f, 0});
        const Ref<Projectile> shot = Shots->ActiveProjectiles.at(0);
        Fly();
        EXPECT_TRUE(shot->HasCollided);
        // The target's origin is at 20, but a shot ends where it meets a box, so up to 1.5 units
        // either way are allowed.
        EXPECT_NEAR(shot->GetTransform().Position().z, 20, 1.5f);
        const PlaceableList& destroyed = Game->DestructibleObjectTracker->ObjectsToDestroy;
        EXPECT_EQ(destroyed.Contains(target.Get()), test.Destroyed);
        EXPECT_EQ(Playing(ProjectileVFX::VFXType::ObstacleDestroyed), test.Destroyed ? 1 : 0);
        EXPECT_EQ(Playing(ProjectileVFX::VFXType::LaserGunHit), test.Destroyed ? 0 : 1);
        // The effects are given back once their particles are done.
        Game->DestructibleObjectTracker->ObjectsToDestroy.Clear();
        // Without this wait and the update after it, an effect from one case could still be
        // counted in the next, which expects exactly one in total.
        RunFor(3);
        Shots->VfxController->OnUpdate(Step);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
