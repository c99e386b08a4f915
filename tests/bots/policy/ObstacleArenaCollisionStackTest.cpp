#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/Obstacle.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A collidable whose collision flags the test sets.
struct Box : CollidableObject {
    ObstacleCollisionConfig Config = ObstacleCollisionConfig::Collision;
    ObstacleCollisionConfig CollisionConfig() const override { return Config; }
};

/// A block over z 0 to 40, and the run's lists of placeables that its bots meet.
class CollisionStackTest : public EngineTest {
protected:
    void SetUp() override {
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        Block->LevelBlock = reinterpret_cast<LevelBlockWithLane*>(&Dummy);
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        Block->LaneMeshes.Add(lane);
    }

    template <class T = Box>
    Ref<T> Add(float z, float length, PlaceableList& list) {
        const auto placeable = Engine::SceneObject::Create("Placeable")->AddComponent<T>();
        placeable->GetTransform().SetPosition({0, 0, z});
        placeable->ObstacleSize = {1, 1, length};
        list.Add(placeable);
        return placeable;
    }

    std::vector<CollidableObject*> Query(float back, float front) {
        std::vector<CollidableObject*> found;
        EXPECT_TRUE(Stack.FillCandidates(&Far, &Near, Block.Get(), back, front, &found));
        return found;
    }

    int Dummy = 0;
    Ref<LevelBlockBehaviour> Block;
    PlaceableList Far{20}, Near{20};
    ObstacleArenaCollisionStack Stack;
};

TEST_F(CollisionStackTest, AWindowFindsEachCandidateOnceWhereverItsBucketsLie) {
    const auto longWall = Add(2, 13, Far);
    const auto crate = Add(20, 1, Near);
    Add(70, 1, Far);
    const auto trigger = Add(21, 1, Far);
    trigger->Config = ObstacleCollisionConfig::Trigger;

    EXPECT_EQ(Query(5, 14), (std::vector<CollidableObject*>{longWall.Get()}));
    EXPECT_EQ(Query(0, 30), (std::vector<CollidableObject*>{longWall.Get(), crate.Get()}));
    EXPECT_TRUE(Query(60, 80).empty()) << "beyond the block's margin, and never a trigger";

    // A turning obstacle is kept wherever it is, and found where it stands at the time.
    const auto bar = Add<RotatingObstacle>(90, 1, Near);
    EXPECT_TRUE(Query(25, 30).empty());
    bar->GetTransform().SetPosition({0, 0, 27});
    EXPECT_EQ(Query(25, 30), (std::vector<CollidableObject*>{bar.Get()}));

    // A group stands for its members.
    PlaceableList members{4};
    const auto member = Add(33, 1, members);
    const auto group = Engine::SceneObject::Create("Group")->AddComponent<ObstacleGroup>();
    group->CollidableObjects.push_back(member);
    Far.Add(group);
    EXPECT_EQ(Query(32, 35), (std::vector<CollidableObject*>{member.Get()}));
}

TEST_F(CollisionStackTest, APooledBlockThatTakesAnotherLevelBlockFindsOnlyWhatTheListsHoldNow) {
    Add(2, 13, Far);
    const auto crate = Add(20, 1, Near);
    EXPECT_EQ(Query(0, 30).size(), 2u);

    // Found by z, whatever the order of the lists: nothing of the wall's place in them is left over.
    int other = 0;
    Block->LevelBlock = reinterpret_cast<LevelBlockWithLane*>(&other);
    Far.Clear();
    const auto ahead = Add(25, 1, Far);
    const auto behind = Add(5, 1, Far);
    EXPECT_EQ(Query(0, 30), (std::vector<CollidableObject*>{behind.Get(), crate.Get(), ahead.Get()}));
    EXPECT_EQ(Query(0, 10), (std::vector<CollidableObject*>{behind.Get()}));
}

TEST_F(CollisionStackTest, ABlockWithoutARangeTakesCandidatesAtAnyZ) {
    Block->LaneMeshes.Clear();
    const auto far = Add(500, 1, Far);
    EXPECT_EQ(Query(499, 502), (std::vector<CollidableObject*>{far.Get()}));
    std::vector<CollidableObject*> none;
    EXPECT_FALSE(Stack.FillCandidates(nullptr, &Near, Block.Get(), 0, 1, &none));
}

/// Obstacles whose boxes stand, as a pool's templates would, on copies at the origin: a crate, one turned and tilted,
/// one in two stretched parts, and a plate flattened to nothing across x, which a ray at any x meets.
constexpr const char* Shapes[] = {
    R"(
Obstacle: {ObstacleSize: [1, 1, 2]}
/Box: {position: [0, 0.5, 1], KvBoxCollider: {Size: [1, 1, 2]}}
)",
    R"(
Obstacle: {ObstacleSize: [1, 1, 2]}
/Box: {position: [0.2, 0.6, 1], rotation: [12, 35, -8], KvBoxCollider: {Center: [0, 0.1, 0], Size: [1, 0.8, 1.6]}}
)",
    R"(
Obstacle: {ObstacleSize: [2, 1, 3]}
/Low: {position: [-0.5, 0.25, 0.5], scale: [1, 0.5, 2], KvBoxCollider: {Size: [1, 1, 1]}}
/High: {position: [0.5, 1, 2.5], rotation: [0, 0, 20], KvBoxCollider: {Size: [1.2, 0.4, 1]}}
)",
    R"(
Obstacle: {ObstacleSize: [1, 1, 1]}
/Plate: {position: [0, 0.5, 0.5], scale: [0, 1, 1], KvBoxCollider: {Size: [1, 1, 1]}}
)",
};

/// The arena's ground probe leaves out the candidates beside its ray; a ray meets what it met over them all.
class DownwardRayTest : public CollisionStackTest {
protected:
    Ref<Obstacle> Place(const char* yaml, Vector3 position, Vector3 degrees) {
        const auto source = Spawn(yaml)->GetComponent<Obstacle>();
        std::vector<Ref<KvBoxCollider>>& boxes = Collision->CollidersByHashId[++_nextHash];
        for (const auto& transform : source->ColliderTransforms)
            boxes.push_back(transform->Owner().GetComponent<KvBoxCollider>());
        const auto placed = Spawn(yaml)->GetComponent<Obstacle>();
        placed->HashId = _nextHash;
        placed->GetTransform().SetPositionAndRotation(position, Math::Euler(degrees));
        Near.Add(placed);
        return placed;
    }

    /// Every ray of a grid over the block, cast over all candidates and over those kept; returns how many met a box.
    int CompareGrid(const std::vector<CollidableObject*>& candidates, size_t& kept) {
        int hits = 0;
        kept = 0;
        std::vector<CollidableObject*> under;
        for (float x = -3; x <= 3; x += 0.0625f) {
            for (float z = -1; z <= 42; z += 0.125f) {
                const Vector3 origin{x, 4, z};
                const auto all = Collision->RaycastCollidables(candidates, origin, -Math::Up, 6);
                Stack.KeepThoseUnder(*Collision, x, z, candidates, &under);
                kept += under.size();
                const auto some = Collision->RaycastCollidables(under, origin, -Math::Up, 6);
                EXPECT_EQ(all.has_value(), some.has_value()) << x << ' ' << z;
                if (!all || !some) continue;
                ++hits;
                EXPECT_EQ(all->Object, some->Object) << x << ' ' << z;
                EXPECT_EQ(all->Position, some->Position) << x << ' ' << z;
                EXPECT_EQ(all->Normal, some->Normal) << x << ' ' << z;
            }
        }
        return hits;
    }

    Ref<CollisionController> Collision = Engine::SceneObject::Create("Collision")->AddComponent<CollisionController>();

private:
    int _nextHash = 900;
};

TEST_F(DownwardRayTest, RaysStraightDownMeetTheSameBoxesWhenThoseBesideThemAreLeftOut) {
    std::vector<Ref<Obstacle>> placed;
    for (int i = 0; i < 12; ++i) {
        const float lane = static_cast<float>(i % 3 - 1) * 1.25f;
        placed.push_back(Place(Shapes[i % 4], {lane, static_cast<float>(i % 2) * 0.3f, 3.0f * static_cast<float>(i)},
                               {0, static_cast<float>(i) * 17.0f, static_cast<float>(i % 3) * 4.0f}));
    }
    const std::vector<CollidableObject*> candidates = Query(-1, 42);
    ASSERT_EQ(candidates.size(), placed.size());

    size_t kept = 0;
    EXPECT_GT(CompareGrid(candidates, kept), 1000);
    const size_t rays = 97 * 345;
    EXPECT_LT(kept, rays * 4) << "the flattened plates are kept for every ray, the others only near theirs";

    // A box that moves is measured again: the crate slides a lane over, within its range of z.
    placed[0]->GetTransform().SetPosition({2.5f, 0, 0});
    const auto hit = Collision->RaycastCollidables(candidates, {2.5f, 4, 1}, -Math::Up, 6);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object, placed[0].Get());
    EXPECT_GT(CompareGrid(candidates, kept), 1000);

    // Kept only from the query that found them: another list keeps all it has.
    std::vector<CollidableObject*> under;
    const std::vector<CollidableObject*> other = candidates;
    Stack.KeepThoseUnder(*Collision, -3, -1, other, &under);
    EXPECT_EQ(under, other);
}

} // namespace
} // namespace Korvalen::Brisklane
