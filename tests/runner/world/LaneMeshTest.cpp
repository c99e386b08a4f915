/*
 * Renders a real stretch of road and checks how its drawing is split: the top's rings near the
 * camera get a second renderer whose texture has no mipmaps, and the rest keeps the road's own
 * material. FitToView makes the split from the camera's view. The tests compare screenshots and
 * draw calls before and after it, then try views and textures for which there should be no split.
 * The three lanes are joined into one mesh that the first lane draws, so that lane is the one
 * examined.
 */
#include "runner/world/blocks/LaneMesh.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/blocks/RoadView.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// The main street's road, 120 long and three lanes wide, from z = 0, seen by the run's camera as it follows a runner
/// at its start, over the world's bend.
class LaneMeshTest : public EngineTest {
protected:
    LaneMeshTest() {
        // The split depends on how much road a pixel covers, so the ring counts and pixel limits
        // below hold for this size.
        Engine::Screen::SetSize(540, 960);
        // Each character is 5 units of road, so 24 of them make the 120.
        const std::string lane(24, '.');
        AddContent("RoadLayouts", fmt::format("type: Table\nRoad: |\n  {0}\n  {0}\n  {0}\n", lane));
        AddContent("Road", "type: LevelBlockWithLane\nBuiltFrom: {World: Worlds/Town, Layout: RoadLayouts/Road, "
                           "Speed: 12}");
        const auto& block = Need(Engine::Assets::Load<LevelBlockWithLane>("Road"));
        _world = Engine::Assets::Load<WorldConfig>("Worlds/Town");
        const auto pools = Engine::SceneObject::Create("Pools")->AddComponent<TemplatePoolManager>();
        for (int i = 0; i < 3; ++i) {
            _lanes.push_back(Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>());
            _lanes.back()->OnInit(*pools);
            _lanes.back()->OnSpawn(*pools);
        }
        _lanes[0]->CreateMeshGeometryForLeftMostLane(block, *_world->ExtrudeMeshData, Math::Forward, {-1.25f, 0, 0}, 3,
                                                     false);
        // Each lane is built from the one to its left, so they have to be made in this order,
        // after the leftmost.
        for (int i = 1; i < 3; ++i)
            _lanes[i]->CreateMeshGeometry(block, *_world->ExtrudeMeshData, *_lanes[i - 1], i, false);
        // Puts all three lanes into the first one's mesh, which is why only that lane gets a
        // material and is shown.
        _lanes[0]->RedrawMesh(_lanes);
        _lanes[0]->Renderer->SetSharedMaterial(_world->WorldRoadMaterial);
        _lanes[0]->SetShown(true);

        Engine::WorldBend::SetGlobals({9, -13, 0, 0}, 0.01f);
        _camera = Spawn("{position: [0, 3.1, -4.6], Camera: {FieldOfView: 62, FarClipPlane: 150}}")
                      ->GetComponent<Engine::Camera>();
        _camera->GetTransform().LookAt({0, 0.9f, 4});
    }

    /// How many pixels of `after` differ from `before` by more than one step in any channel.
    static int Differing(const Engine::Bitmap& before, const Engine::Bitmap& after) {
        // Both pictures must have the same size, as pixels are paired by index. Alpha is not
        // compared.
        int count = 0;
        for (size_t i = 0; i < before.Pixels.size(); ++i) {
            const Engine::Pixel a = before.Pixels[i], b = after.Pixels[i];
            count += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 1;
        }
        return count;
    }

    const LaneMesh& Drawing() const { return *_lanes[0]; }

    WorldConfig* _world = nullptr;
    std::vector<Ref<LaneMesh>> _lanes;
    Ref<Engine::Camera> _camera;
};

TEST_F(LaneMeshTest, TheTopNearTheCameraSkipsTheMipmapsAndLooksTheSame) {
    // Taken before the first FitToView, so the whole road is still drawn with its mipmaps. This is
    // the picture and the number of draw calls that the split is held against.
    const Engine::Bitmap mipmapped = Engine::Graphics::Screenshot();
    const int calls = Engine::Graphics::Statistics().DrawCalls;
    EXPECT_FALSE(Drawing().NearTopRenderer->IsEnabled());

    _lanes[0]->FitToView(RoadView::Of(*_camera));
    const int rings = Drawing().NearTopRings();
    EXPECT_GT(rings, 2) << "the first few of the road, where a pixel covers less than a texel";
    EXPECT_LT(rings, 12) << "not the far road, which needs the smaller levels";
    // The near part has a material of its own that shares the road's shader, so the texture's
    // mipmaps are what sets the two apart.
    const Engine::Material* near = Drawing().NearTopRenderer->SharedMaterial();
    EXPECT_NE(near, _world->WorldRoadMaterial);
    EXPECT_FALSE(near->MainTexture()->Mipmaps);
    EXPECT_EQ(near->Shader(), _world->WorldRoadMaterial->Shader());
    const Engine::Bitmap split = Engine::Graphics::Screenshot();
    EXPECT_EQ(Engine::Graphics::Statistics().DrawCalls, calls + 1);
    EXPECT_LE(Differing(mipmapped, split), 4) << "at most the odd pixel where a side's edge meets the top";

    // A view that thinks the screen twice as tall takes in rings that the true one shows smaller than their texels,
    // and they look different without their mipmaps.
    RoadView coarse = RoadView::Of(*_camera);
    coarse.Pixels *= 2.0f;
    _lanes[0]->FitToView(coarse);
    EXPECT_GT(Drawing().NearTopRings(), rings);
    // Also proves the comparison above: if mipmaps made no visible difference here, finding at
    // most 4 changed pixels would mean nothing.
    EXPECT_GT(Differing(mipmapped, Engine::Graphics::Screenshot()), 200);

    // Going back to the true view must give the first count again, so the coarse view leaves
    // nothing behind.
    _lanes[0]->FitToView(RoadView::Of(*_camera));
    EXPECT_EQ(Drawing().NearTopRings(), rings);
    // Hiding the lane must take the second renderer with it, or the near top would stay on screen
    // alone.
    _lanes[0]->SetShown(false);
    EXPECT_FALSE(Drawing().NearTopRenderer->IsEnabled());
}

TEST_F(LaneMeshTest, AViewFromHighAboveOrATextureWithoutMipmapsKeepsTheWholeRoadInOneDraw) {
    // From 60 up, even the nearest road is too small on screen for a ring to do without its
    // mipmaps.
    _camera->GetTransform().SetPosition({0, 60, 20});
    _camera->GetTransform().LookAt({0, 0, 21});
    _lanes[0]->FitToView(RoadView::Of(*_camera));
    EXPECT_FALSE(Drawing().NearTopRenderer->IsEnabled());

    // Back to the fixture's view, in which the shipped material does split, so only the texture
    // can be the reason that this one does not.
    _camera->GetTransform().SetPosition({0, 3.1f, -4.6f});
    _camera->GetTransform().LookAt({0, 0.9f, 4});
    // A clone keeps the world's own material unchanged. The clone and the texture are handed on as
    // plain pointers, so both must live until FitToView has looked at them.
    const auto plain = _world->WorldRoadMaterial->Clone();
    auto texture = std::make_shared<Engine::Texture>(_world->WorldRoadMaterial->MainTexture()->Pixels());
    plain->SetMainTexture(texture.get());
    _lanes[0]->Renderer->SetSharedMaterial(plain.get());
    _lanes[0]->FitToView(RoadView::Of(*_camera));
    EXPECT_FALSE(Drawing().NearTopRenderer->IsEnabled());
}

} // namespace
} // namespace Korvalen::Brisklane
