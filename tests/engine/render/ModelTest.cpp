/*
 * Builds meshes from short model texts and checks their volume, placement, colours, bones and
 * errors, and the coarser copies made of them. A text is registered with Assets::AddFile, directly
 * or through Build, and its models are then required by file name and model name, as in "Far/M".
 * Mesh::Coarser leads from a model to ever coarser copies and gives null at the end, so several
 * tests walk that chain from the finest on. Exact triangle counts rest on a plain box having 12.
 */
#include "engine/render/mesh/Mesh.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

class ModelTest : public EngineTest {
protected:
    // Gives each text a file name of its own, so one test can build several without their names
    // meeting. The text must have a model M, written in it or taken over with "from".
    const MeshData& Build(const std::string& text) {
        const std::string file = fmt::format("Test{}", ++_files);
        Assets::AddFile(file + ".models", text);
        return Assets::Require<Mesh>(file + "/M").Data();
    }

    /// Positive only when the surface is closed and faces outwards.
    static float Volume(const MeshData& mesh) {
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. A
        // triangle facing the other way counts negative.
        float volume = 0;
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            // The shift leaves the volume of a closed surface as it is. Without it, a missing face
            // in a plane through the origin would add nothing and go unnoticed.
            const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]] + Vector3(3, 5, 7); };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }

    int _files = 0;
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Sizes are whole widths, not radii: "ball 2" has radius 1 and so 4.19, and "capsule 2 3" is
    // that ball plus a cylinder of height 1, 4.19 + 3.14 = 7.33. Copies add up even where they
    // coincide: the box mirrored in x and z makes four boxes in two places, and counts 4.
    const std::pair<const char*, float> cases[] = {
        {"box 1 2 3", 6},
        {"box 2 round .1", 7.9f},
        {"box 1 1 40", 40},
        {"ball 2 sides 40", 4.19f},
        {"dome 2 1 sides 40", 2.09f},
        {"cyl 2 1 sides 40", 3.14f},
        {"cone 2 3 sides 40", 3.14f},
        {"capsule 2 3 sides 40", 7.33f},
        {"torus 3 1 sides 40", 4.44f},
        {"wedge 1 2 3", 3},
        {"pyramid 3 1", 3},
        {"extrude 1 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 3},
        {"tube 1 0 0 0, 0 0 4 sides 40", 3.6f},
        {"box 1 at 2 0 0 mirror xz", 4},
        {"box 1 row 3 2 0 0 repeat 2 0 2 0", 6},
    };
    // The 3% leaves room for flat facets, which enclose a little less than the round shape they
    // stand for.
    for (const auto& [line, volume] : cases)
        EXPECT_NEAR(Volume(Build(fmt::format("M:\n  {}", line))), volume, volume * 0.03f) << line;
}

TEST_F(ModelTest, PartsArePlacedWithinTheirGroups) {
    // "on" places the middle of the base, so the box's centre is at (0, 3, 3) in the group. The
    // quarter turn about y takes that to (3, 3, 0) and swaps the box's x and z sizes; the group's
    // offset then adds 10 to x.
    const Bounds bounds = Build("M:\n  group at 10 0 0 ry 90\n    box 1 4 2 on 0 1 3").ComputeBounds();
    EXPECT_TRUE(Math::Approximately(bounds.Center, {13, 3, 0}));
    EXPECT_TRUE(Math::Approximately(bounds.Size(), {2, 4, 1}));
}

TEST_F(ModelTest, ColoursFromOutsideWin) {
    // The box names its colour "wall" instead of giving one, which is what lets a user of the
    // model replace it.
    Assets::AddFile("Town.models", "palette wall=#f00\nWall:\n  box 1 wall\nM:\n  use Wall");
    EXPECT_EQ(Build("M:\n  use Town/M").Colors.front(), Color::FromRgb(0xff0000));
    // The new value is itself a name, looked up in the palette of the file that uses the model.
    EXPECT_EQ(Build("palette leaf=#0f0\nM:\n  use Town/M wall=leaf").Colors.front(), Color::FromRgb(0x00ff00));
    // M is not written here but comes from Town, and this file's palette goes before Town's.
    EXPECT_EQ(Build("from Town\npalette wall=#00f").Colors.front(), Color::FromRgb(0x0000ff));
    // Two colours with a slash take turns over the repeated copies, so the second box is blue.
    EXPECT_EQ(Build("M:\n  box 1 #f00/#00f repeat 2 1 0 0").Colors.back(), Color::FromRgb(0x0000ff));
}

TEST_F(ModelTest, APartsShapesAreLeftOutOfTheModelAndMakeOneOfTheirOwnInItsColours) {
    Assets::AddFile("Folk.models", "palette skin=#f00\nFace:\n  group part face bone Head\n    box 1 skin at 0 2 0\n"
                                   "    box 1 #fff at 0 3 0\nFigure:\n  ball 4 at 0 -5 0 bone Hips\n  use Face\n"
                                   "Green:\n  use Figure skin=#0f0\nStone:\n  box 1");
    // The ball of width 4 at height -5 reaches up to -3. Were the face's boxes still in the model,
    // its top would be at 3.5 and the bone Head would be listed.
    const MeshData& body = Assets::Require<Mesh>("Folk/Green").Data();
    EXPECT_NEAR(body.ComputeBounds().Max().y, -3, 0.01f);
    EXPECT_THAT(body.BoneNames, testing::ElementsAre("Hips"));

    // With "keep face" the models taken from Folk are reduced to their shapes of that part. The
    // lower box is centred at 2, so the mesh begins at 1.5.
    Assets::AddFile("Faces.models", "from Folk\nkeep face\nBare:\n  use Folk/Figure");
    const MeshData& face = Assets::Require<Mesh>("Faces/Green").Data();
    EXPECT_EQ(face.ComputeBounds().Min().y, 1.5f) << "only the face";
    EXPECT_EQ(face.Colors.front(), Color::FromRgb(0x00ff00)) << "as the model that uses it colours it";
    EXPECT_EQ(face.Colors.back(), Color::White);
    EXPECT_THAT(face.BoneNames, testing::ElementsAre("Head"));
    // Two boxes of 12 triangles each, without the ball.
    EXPECT_EQ(Assets::Require<Mesh>("Faces/Bare").TriangleCount(), 24) << "of its own, from the library kept";
    EXPECT_EQ(Assets::Require<Mesh>("Faces/Green").SimplifiedRadius(),
              Assets::Require<Mesh>("Folk/Green").SimplifiedRadius())
        << "its far copies are taken where the whole model's are";
    EXPECT_THAT([] { Assets::Require<Mesh>("Faces/Stone").Data(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Stone has no shape of the part face")));
}

TEST_F(ModelTest, MirroredPartsTakeTheOtherSidesBone) {
    // The copy mirrored in x changes the prefix r_ to l_; the bone of the part as written comes
    // first.
    EXPECT_THAT(Build("M:\n  box 1 at 1 0 0 bone r_arm mirror x").BoneNames, testing::ElementsAre("r_arm", "l_arm"));
}

TEST_F(ModelTest, MistakesNameTheirLine) {
    for (const char* line :
         {"blob 1", "box", "box 1 at 1 2", "box 1 nocolour", "use Nothing", "use M", "tube 1 0 0 0 1 1"}) {
        EXPECT_THAT([&] { Build(fmt::format("M:\n  {}", line)); },
                    testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Test[0-9]+.models:[12]")))
            << line;
    }
}

TEST_F(ModelTest, ACoarseCopyThinsRoundShapesButKeepsTheirBonesAndStarPoints) {
    Assets::AddFile("Far.models", R"(M:
  ball 1 sides 16 bone Head
  cyl .5 1 sides 4 at 2 0 0 bone Foot
  star 1 .2 sides 7 at 4 0 0
Star:
  star 1 .2 sides 9
Crate:
  box 1
  box 1 at 2 0 0
  ball .1 sides 6 at 0 1 0
Block:
  box 1 round .1
  box 1 at 2 0 0)");
    // M has a ball that can be thinned beside a four-sided cylinder and a star, each on its own
    // terms, so the copies must lose triangles without losing a bone.
    Mesh& fine = Assets::Require<Mesh>("Far/M");
    Mesh* const middle = fine.Coarser();
    ASSERT_NE(middle, nullptr);
    EXPECT_GT(middle->SideShare(), 0.5f) << "one that keeps more than half the sides comes first";
    EXPECT_LT(middle->Data().Indices.size(), fine.Data().Indices.size() * 3 / 4);
    // There may be more than one copy above half the sides, so this passes over them to the first
    // at or below half, which must then be exactly half.
    Mesh* half = middle->Coarser();
    while (half && half->SideShare() > 0.5f) half = half->Coarser();
    ASSERT_NE(half, nullptr);
    const MeshData& coarse = half->Data();
    EXPECT_EQ(half->SideShare(), 0.5f);
    EXPECT_LT(coarse.Indices.size(), fine.Data().Indices.size() / 2);
    EXPECT_EQ(coarse.BoneNames, fine.Data().BoneNames);
    EXPECT_EQ(middle->Data().BoneNames, fine.Data().BoneNames);
    // The value is half the diagonal of the unit cube around the ball, about 0.87, not the ball's
    // radius of 0.5.
    EXPECT_NEAR(fine.SimplifiedRadius(), std::sqrt(3.0f) / 2, 0.05f) << "the ball's, the biggest round part";
    EXPECT_EQ(fine.Coarser(), middle) << "built once";

    // A star's points are its shape, not a way to draw a round one.
    EXPECT_EQ(Assets::Require<Mesh>("Far/Star").Coarser(), nullptr);
    // Halving the one small ball's sides would save too little to be worth a second mesh; only the far copies, which
    // take more of them, are.
    const Mesh* crate = Assets::Require<Mesh>("Far/Crate").Coarser();
    ASSERT_NE(crate, nullptr);
    EXPECT_LT(crate->SideShare(), 0.5f);
    // Rounded edges go sharp, and count as a round part several times their radius.
    // Only the half copy does that: one with three quarters of the sides, which keeps them, would save nothing.
    Mesh& block = Assets::Require<Mesh>("Far/Block");
    ASSERT_NE(block.Coarser(), nullptr);
    EXPECT_EQ(block.Coarser()->SideShare(), 0.5f);
    EXPECT_EQ(block.Coarser()->Data().Indices.size(), 2 * 36u) << "two plain boxes of 12 triangles";
    // With its edges sharp the block has nothing round left to thin, so the chain ends here.
    EXPECT_EQ(block.Coarser()->Coarser(), nullptr);
    EXPECT_GT(block.SimplifiedRadius(), 0.3f);
}

// A skinned model's copies are drawn in its place and read its bones, so they let their arrays go as well.
TEST_F(ModelTest, CoarseCopiesLetTheirArraysGoAndBuildThemAgainWhenRead) {
    Assets::AddFile("Bare.models", R"(M:
  ball 2 sides 16 bone Head
  ball .2 sides 16 at 3 0 0 bone Foot)");
    std::vector<Mesh*> copies;
    // The first entry is the model itself and the rest are its copies, finest first.
    for (Mesh* copy = &Assets::Require<Mesh>("Bare/M"); copy; copy = copy->Coarser()) copies.push_back(copy);
    // At least three, so that the last copy and copies[1], compared at the end, are different
    // meshes.
    ASSERT_GE(copies.size(), 3u);
    const std::vector<std::string> bones = copies[0]->Data().BoneNames;
    ASSERT_EQ(bones.size(), 2u);
    for (Mesh* copy : copies) {
        SCOPED_TRACE(copy->SideShare());
        EXPECT_EQ(copy->IsStandIn, copy != copies[0]);
        const int counted = copy->TriangleCount();
        const Bounds bounds = copy->LocalBounds();
        EXPECT_EQ(copy->Data().TriangleCount(), counted);
        // From here the order matters: bones, count and bounds are asked for before Data, which
        // builds the arrays again and would hide a value that had not been kept.
        copy->LetArraysGo();
        EXPECT_EQ(copy->BoneNames(), bones) << "kept without the arrays";
        EXPECT_EQ(copy->TriangleCount(), counted) << "known without building";
        EXPECT_EQ(copy->LocalBounds().Center, bounds.Center);
        EXPECT_EQ(copy->Data().TriangleCount(), counted) << "built again";
        EXPECT_EQ(copy->Data().BoneWeights.size(), copy->Data().Vertices.size());
    }
    EXPECT_LT(copies.back()->TriangleCount(), copies[1]->TriangleCount());
}

TEST_F(ModelTest, CoarseCopiesThinEachRoundPartByItsOwnSize) {
    Assets::AddFile("Farther.models", R"(M:
  ball 2 sides 16 bone Head
  ball .2 sides 16 at 3 0 0 bone Foot)");
    // Tells the balls apart by the x of each triangle's first corner: the big one spans -1 to 1
    // and the small one 2.9 to 3.1, so 1.5 lies between them. The comparison with the flag counts
    // one side or the other.
    const auto trianglesOf = [](const Mesh& mesh, bool small) {
        const MeshData& data = mesh.Data();
        int count = 0;
        for (size_t i = 0; i < data.Indices.size(); i += 3) count += (data.Vertices[data.Indices[i]].x > 1.5f) == small;
        return count;
    };
    std::vector<Mesh*> copies;
    for (Mesh* copy = &Assets::Require<Mesh>("Farther/M"); copy; copy = copy->Coarser()) copies.push_back(copy);
    // The model, a copy above half, the half one at index 2 and at least one beyond it.
    ASSERT_GE(copies.size(), 4u);
    // Both are written with 16 sides, so they start equal although one is ten times as wide.
    EXPECT_EQ(trianglesOf(*copies[0], true), trianglesOf(*copies[0], false)) << "drawn whole as written";
    EXPECT_EQ(copies[2]->SideShare(), 0.5f);
    EXPECT_LT(copies.back()->SideShare(), 0.5f) << "and far copies after the half one";
    for (size_t i = 1; i < copies.size(); ++i) {
        SCOPED_TRACE(copies[i]->SideShare());
        EXPECT_LT(copies[i]->SideShare(), copies[i - 1]->SideShare()) << "each drawn only farther away";
        // The small ball may have at most a quarter of the big one's triangles. Once the big one
        // is below 24, a quarter is less than 6, which the small one cannot reach, so exactly 6
        // passes too.
        const int big = trianglesOf(*copies[i], false), small = trianglesOf(*copies[i], true);
        EXPECT_LT(big, trianglesOf(*copies[i - 1], false)) << "the big ball thins in each";
        // Three sides about two pyramids are as few as a ball takes.
        EXPECT_TRUE(small <= big / 4 || small == 6) << small << " " << big << ": the small ball far sooner";
        EXPECT_EQ(copies[i]->Data().BoneNames, copies[0]->Data().BoneNames);
    }
}

} // namespace
} // namespace Korvalen::Engine
