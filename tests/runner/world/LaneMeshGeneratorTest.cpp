/*
 * Builds the left lane's mesh from layouts written as text and checks its geometry by measuring
 * it, not by comparing vertices. Each test gives Build a row of characters, one for every 5 units
 * of road, and gets the filled mesh back. Flat area, faces across the road and the ring noted for
 * each top face then show whether holes are left out and pieces closed. The road is straight and
 * runs along z, which the measurements rely on.
 */
#include "runner/world/blocks/LaneMeshGenerator.h"

#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

class LaneMeshGeneratorTest : public EngineTest {
protected:
    /// The left lane of a block whose other lanes are empty.
    LaneMeshData Build(const std::string& name, const std::string& lane) {
        // The three rows of the layout must be equally long, so the other two are filled to the
        // lane's length.
        const std::string empty(lane.size(), '.');
        AddContent(name + "Layouts", fmt::format("type: Table\n{}: |\n  {}\n  {}\n  {}\n", name, lane, empty, empty));
        AddContent(name, fmt::format("type: LevelBlockWithLane\n"
                                     "BuiltFrom: {{World: Worlds/Town, Layout: {0}Layouts/{0}, Speed: 12}}",
                                     name));
        LaneMeshData mesh;
        // The buffers are made before the generator fills them. How much of them is in use is told
        // by NumberOfIndices, not by their size.
        mesh.Allocate();
        LaneMeshGenerator::GenerateNewMesh(Need(Engine::Assets::Load<LevelBlockWithLane>(name)),
                                           *Engine::Assets::Load<WorldConfig>("Worlds/Town")->ExtrudeMeshData, mesh,
                                           {{-1.25f, 0, 100}, Math::Forward, 3}, false);
        return mesh;
    }

    /// Seen from above. The profile is closed, so the underside is half of all that lies flat.
    static float Area(const LaneMeshData& mesh) {
        float area = 0;
        for (int i = 0; i < mesh.NumberOfIndices; i += 3) {
            const Vector3 corner = mesh.Vertices[mesh.Indices[i]];
            const Vector3 a = mesh.Vertices[mesh.Indices[i + 1]] - corner;
            const Vector3 b = mesh.Vertices[mesh.Indices[i + 2]] - corner;
            // Half the cross product's vertical part is the triangle's area from above. Upright
            // faces add 0, and the absolute value makes the winding irrelevant.
            area += std::abs(a.x * b.z - a.z * b.x) / 2;
        }
        return area / 2;
    }
};

TEST_F(LaneMeshGeneratorTest, ContinuesTheRoadAndLeavesOutItsHoles) {
    const LaneMeshData whole = Build("Whole", "....");
    EXPECT_NEAR(whole.StartPosition.z, 100, 1e-3f);
    EXPECT_NEAR(whole.EndPosition.z, 120, 1e-3f);
    EXPECT_NEAR(Area(whole), 20 * 1.25f, 0.01f);

    // The hole takes 4 units off the surface, so the area falls from 20 * 1.25 = 25 to 16 * 1.25 =
    // 20, while the lane still ends at 120.
    const LaneMeshData holed = Build("Holed", ".h..");
    EXPECT_NEAR(holed.EndPosition.z, 120, 1e-3f);
    EXPECT_NEAR(Area(holed), 16 * 1.25f, 0.01f);
}

TEST_F(LaneMeshGeneratorTest, ClosesEachPieceOfRoadAtItsStartAndNowhereWithin) {
    // Across the straight road, a face lies at one distance along it.
    const auto across = [](const LaneMeshData& mesh) {
        // Two triangles close one end of the profile. A whole road therefore has 2, and a road in
        // two pieces 4; closing the far ends as well would double both.
        int triangles = 0;
        for (int i = 0; i < mesh.NumberOfIndices; i += 3) {
            const float z = mesh.Vertices[mesh.Indices[i]].z;
            triangles += std::abs(mesh.Vertices[mesh.Indices[i + 1]].z - z) < 1e-4f &&
                         std::abs(mesh.Vertices[mesh.Indices[i + 2]].z - z) < 1e-4f;
        }
        return triangles;
    };
    EXPECT_EQ(across(Build("Whole", "....")), 2);
    EXPECT_EQ(across(Build("Holed", ".h..")), 4) << "the piece after the hole starts again";
}

TEST_F(LaneMeshGeneratorTest, MarksTheTopsFacesWithTheRingThatEndsThem) {
    const LaneMeshData mesh = Build("Holed", ".h..");
    float topArea = 0;
    for (int triangle = 0; triangle <= mesh.NumberOfIndices / 3; ++triangle) {
        // Negative for a face that is not part of the top.
        const int ring = mesh.TopRings[triangle];
        const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices[triangle * 3 + i]]; };
        const bool isFlatOnTop = corner(0).y == 0 && corner(1).y == 0 && corner(2).y == 0;
        EXPECT_EQ(ring >= 0, isFlatOnTop) << "triangle " << triangle;
        if (ring < 0) continue;
        // Not halved again as in Area, because the underside has no ring and was skipped above.
        topArea += std::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y) / 2;
        // The ring's vertices follow the lane's centre, which is written first.
        const float ringZ = mesh.Vertices[1 + ring * 4].z;
        EXPECT_NEAR(std::max({corner(0).z, corner(1).z, corner(2).z}), ringZ, 1e-3f) << "triangle " << triangle;
    }
    EXPECT_NEAR(topArea, 16 * 1.25f, 0.01f) << "the hole has no top";
}

TEST_F(LaneMeshGeneratorTest, RejectsABlockThatIsTooLongByItsName) {
    try {
        Build("Endless", std::string(5000, '.'));
        // Reached only if Build did not throw. FAIL records the failure and returns, so the
        // handler below does not take it for the expected error.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Endless"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Korvalen::Brisklane
