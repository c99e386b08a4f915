#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/ObstacleGroup.h"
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

TEST_F(CollisionStackTest, ABlockWithoutARangeTakesCandidatesAtAnyZ) {
    Block->LaneMeshes.Clear();
    const auto far = Add(500, 1, Far);
    EXPECT_EQ(Query(499, 502), (std::vector<CollidableObject*>{far.Get()}));
    std::vector<CollidableObject*> none;
    EXPECT_FALSE(Stack.FillCandidates(nullptr, &Near, Block.Get(), 0, 1, &none));
}

} // namespace
} // namespace Korvalen::Brisklane
