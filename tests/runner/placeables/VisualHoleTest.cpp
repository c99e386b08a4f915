/*
 * Stretches one spawned pit through its proxy and checks that its size and culling bounds follow
 * the joints, until the proxy brings explicit values, which then take their place.
 */
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/obstacles/Subway.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// The shipped pit between two joints, stretched as a block asks.
class VisualHoleTest : public EngineTest {
protected:
    VisualHoleTest() { Hole = Spawn("from: Placeables/Transitions/VisualHole")->GetComponent<VisualHole>(); }

    void Write(const VisualHoleProxyReference& proxy) { proxy.WriteTo(*Hole, {0, 0, 10}, Math::Identity, {0, 0, 0}); }

    Ref<VisualHole> Hole;
};

TEST_F(VisualHoleTest, ItReachesAsFarAsItsFurtherJointAndIsCulledWithIt) {
    VisualHoleProxyReference proxy;
    proxy.BackJntLocalZ = 3;
    proxy.FrontJntLocalZ = 7;
    proxy.FrontJntLocalScaleX = 2;
    Write(proxy);

    EXPECT_FLOAT_EQ(Hole->ObstacleSize.z, 7);
    EXPECT_FLOAT_EQ(Hole->FrontJnt->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(Hole->FrontJnt->LocalPosition().z, 7);
    const Bounds culled = Hole->CullingBoundsRenderer->WorldBounds();
    // The pit is written at z 10 and its further joint is 7 on, so the bounds must reach at least
    // 17.
    EXPECT_GE(culled.Max().z, 17 - 1e-4f);

    proxy.HasObstacleSize = true;
    proxy.ObstacleSize = {1.25f, 0, 4};
    proxy.HasCullingBounds = true;
    proxy.CullingBounds = {{0, 0, 1}, {1, 1, 1}};
    // The joints are still at 3 and 7, yet the given size of 4 wins. The bounds end at 10 + 1 + 1
    // = 12: block, centre and half extent.
    Write(proxy);
    EXPECT_FLOAT_EQ(Hole->ObstacleSize.z, 4);
    EXPECT_FLOAT_EQ(Hole->CullingBoundsRenderer->WorldBounds().Max().z, 12);
}

} // namespace
} // namespace Korvalen::Brisklane
