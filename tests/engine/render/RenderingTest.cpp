/*
 * Spawns small scenes in a headless-sized screen, has the engine draw them, and compares single
 * pixels and draw statistics with numbers worked out by hand. The fixture supplies a camera, a
 * helper that spawns a coloured quad and one that turns whole world units into a pixel of a new
 * screenshot. Because a screenshot draws the scene, the statistics read after it describe that
 * drawing, so the order of looking and counting matters. Other tests go below the scene and use
 * meshes, textures, framebuffers and GL programs directly, watching how often data is built and
 * how much memory stays held. Those that make GL calls before any drawing ask for the device
 * first.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Portraits.h"
#include "engine/render/Shader.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/EngineTest.h"

#include <malloc.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Korvalen::Engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

/// Looks along +z from (0, 0, -10) at a 100-pixel screen on which a unit is 10 pixels.
class RenderingTest : public EngineTest {
protected:
    // The screen gets its size before the camera exists. At 10 pixels to a unit the 100 pixels
    // show x and y from -5 to 5, so a test that wants something out of view puts it at x = 6 or x
    // = 50.
    RenderingTest() {
        Screen::SetSize(100, 100);
        _camera =
            Spawn("{position: [0, 0, -10], Camera: {Orthographic: true, Clear: SolidColor}}")->GetComponent<Camera>();
    }

    // The doubled braces are literal braces to fmt; the single ones take the shader and the
    // colour. What comes back is the renderer, so a caller that needs the object's layer or active
    // state goes through Owner().
    Ref<MeshRenderer> Quad(Vector3 position, std::string_view color, std::string_view shader = "Unlit") {
        const auto object = Spawn(fmt::format(
            "MeshRenderer: {{Mesh: Models/Shapes/Quad, Material: {{Shader: {}, _Color: '{}'}}}}", shader, color));
        object->GetTransform().SetPosition(position);
        return object->GetComponent<MeshRenderer>();
    }

    // Each call takes a new screenshot, so a change made just before it shows, and statistics read
    // next belong to this drawing. Rows count downwards, hence the minus: (2, 0) is pixel (70, 50)
    // and (0, 3) is pixel (50, 20). The sum holds only while the camera looks at the origin as the
    // fixture set it up.
    static Pixel Seen(int x, int y) { return Graphics::Screenshot().At(50 + x * 10, 50 - y * 10); }

    Ref<Camera> _camera;
};

TEST_F(RenderingTest, OnlyClockwiseTrianglesFaceTheCameraEvenWhenMirrored) {
    const auto quad = Quad({0, 0, 0}, "#f00");
    // Seen from the camera, the corners run lower left, top, lower right, which is clockwise. The
    // second triangle names one vertex three times and has no area; the count of 1 below shows
    // that it is dropped.
    Mesh mesh({.Vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .Indices = {0, 1, 2, 0, 0, 0}});
    quad->SharedMesh = &mesh;
    EXPECT_EQ(Seen(0, 0), Red);
    EXPECT_EQ(Graphics::Statistics().Triangles, 1);
    // A negative scale on one axis turns the winding round on the screen. The renderer has to
    // allow for that, or mirrored models would vanish.
    quad->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen(0, 0), Red);
    // The object is still mirrored here, so this checks that the allowance for mirroring does not
    // simply switch culling off: indices in the opposite order must show nothing.
    mesh.Edit().Indices = {0, 2, 1};
    EXPECT_EQ(Seen(0, 0), Black);
}

TEST_F(RenderingTest, ClonesShareOneCallUntilOneTakesItsOwnMaterial) {
    const auto first = Quad({0, 0, 0}, "#f00");
    const auto second = Instantiate(first);
    second->GetTransform().SetPosition({2, 0, 0});
    // At x = 50 this third copy lies outside the view. Two visible quads of two triangles each
    // make the 4 counted below; with the third it would be 6.
    Instantiate(first)->GetTransform().SetPosition({50, 0, 0});
    EXPECT_EQ(Seen(2, 0), Red);
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().Triangles, 4);

    // Asking for Material() gives this renderer a material of its own, which is why the first quad
    // stays red. Going through SharedMaterial() would be a different matter, since the clones hold
    // that one in common.
    second->Material().SetMainColor({0, 1, 0, 1});
    EXPECT_EQ(Seen(2, 0), Green);
    EXPECT_EQ(Seen(0, 0), Red);
    first->SetEnabled(false);
    EXPECT_EQ(Seen(0, 0), Black);
}

// Both quads are opaque in colour, so whichever is drawn last hides the other. The nearer one is
// spawned first, so drawing in the order of creation would show blue and fail.
TEST_F(RenderingTest, TransparentThingsGoBackToFrontWithinTheirQueue) {
    Quad({0, 0, 1}, "#0f0", "UnlitTransparent");
    const auto behind = Quad({0, 0, 2}, "#00f", "UnlitTransparent");
    EXPECT_EQ(Seen(0, 0), Green);
    // A later queue outranks distance: the farther quad is now drawn last and covers the nearer
    // one.
    behind->Material().SetRenderQueue(3001);
    EXPECT_EQ(Seen(0, 0), Blue);
}

TEST_F(RenderingTest, CamerasKeepToTheirOrderLayersAndViewports) {
    Quad({2, 0, 0}, "#f00")->Owner().Layer = 3;
    // The mask holds one bit for each layer, so 1 stands for layer 0 and leaves out the quad in
    // layer 3, whose bit is 1 << 3.
    _camera->CullingMask = {1};
    Spawn(
        "Camera: {Depth: 1, Viewport: [0, 0, 0.5, 1], Clear: SolidColor, BackgroundColor: '#00f', CullingMask: none}");
    // The second camera fills the left half, pixels 0 to 50, with blue. Pixel 30 lies in it, while
    // pixel 70 still shows the first camera's black background.
    EXPECT_EQ(Seen(-2, 0), Blue);
    EXPECT_EQ(Seen(2, 0), Black);
    _camera->CullingMask = {1 << 3};
    EXPECT_EQ(Seen(2, 0), Red);
    // With the greater depth the first camera now draws last, and its clear of the whole screen
    // wipes out the blue half.
    _camera->Depth = 2;
    EXPECT_EQ(Seen(-2, 0), Black);
}

TEST_F(RenderingTest, ADepthClearWaitsForTheFirstDrawThatTestsDepthAndKeepsToItsScissor) {
    Quad({0, 0, 5}, "#f00")->GetTransform().SetLocalScale(Vector3(8));
    // The green quad lies behind the red one and in a layer that the first camera leaves out. It
    // can therefore show only if a second camera draws it after the depth of the red one has been
    // cleared.
    const auto behind = Quad({0, 0, 8}, "#0f0");
    behind->GetTransform().SetLocalScale(Vector3(8));
    behind->Owner().Layer = 3;
    _camera->CullingMask = {1};
    const auto top =
        Spawn("{position: [0, 0, -10], Camera: {Orthographic: true, Depth: 1, Clear: Depth, CullingMask: none}}")
            ->GetComponent<Camera>();
    EXPECT_EQ(Seen(0, 0), Red);
    // The one clear counted is the first camera's. The top camera asks for a clear too, but with
    // nothing to draw it is never carried out.
    EXPECT_EQ(Graphics::Statistics().DepthClears, 1) << "the top camera draws nothing that tests depth";

    top->CullingMask = {1 << 3};
    EXPECT_EQ(Seen(0, 0), Green);
    EXPECT_EQ(Graphics::Statistics().DepthClears, 2);

    // Only the left half is cleared, so the green quad drawn after it shows only there.
    top->CullingMask = {0};
    // From here on the top camera neither clears nor draws by itself, so what it adds to the
    // picture comes from the callback alone.
    top->Clear = ClearMode::Nothing;
    Graphics::CameraDrawn().Add(top.Get(), [&](DrawContext& context) {
        // The callback also hears of other cameras, and without this check the green quad would be
        // drawn for them as well.
        if (context.Camera() != top.Get()) return;
        context.SetScissor(Rect::FromCorners({0, 0}, {50, 100}));
        context.ClearDepth();
        // The scissor is lifted before the draw, so the quad itself is not cut. Since the clear
        // waits for that draw, it has to remember the scissor in force when it was asked for;
        // using the current one would clear the right half too and turn pixel 70 green.
        context.SetScissor(std::nullopt);
        context.Draw(*behind);
    });
    EXPECT_EQ(Seen(-2, 0), Green);
    EXPECT_EQ(Seen(2, 0), Red);
}

TEST_F(RenderingTest, WhatTheBendBringsIntoViewIsDrawn) {
    // The quad stands 100 units ahead of the camera and 20 to the right, far outside a view that
    // ends at x = 5.
    Quad({20, 0, 90}, "#f00");
    EXPECT_EQ(Seen(0, 0), Black);
    // At a distance of 100 the factor 0.01 comes to 1, so the whole offset of -20 applies and
    // brings the quad from x = 20 to 0. Culling by the unbent position would still leave it out.
    WorldBend::SetGlobals({-20, 0, 0, 0}, 0.01f);
    EXPECT_EQ(Seen(0, 0), Red);
    // A camera without atmosphere sees the world unbent, so the quad is out of view again even
    // though the globals are still set.
    _camera->Atmosphere = false;
    EXPECT_EQ(Seen(0, 0), Black);
}

struct KeptFrame {
    /// Of the picture that the frame kept, against the same frame drawn whole.
    size_t StalePixels = 0;
    // Triangles drawn by the frame that could keep part of the last picture; the next field counts
    // those of the same scene drawn from nothing.
    int Triangles = 0;
    int WholeTriangles = 0;
};

// Draws the scene twice, first on top of the kept picture and then whole, and compares the two.
// Nothing may change the scene between the two frames, or the difference would no longer come from
// what was kept. Statistics and picture are taken right after each frame because the next one
// replaces them.
KeptFrame DrawKeptFrame() {
    KeptFrame frame;
    Graphics::DrawFrame();
    frame.Triangles = Graphics::Statistics().Triangles;
    const Bitmap kept = Graphics::LastFrame();
    // Without this the second frame would find an unchanged scene, keep the picture as it is and
    // be compared with itself.
    Graphics::ForgetLastFrame();
    Graphics::DrawFrame();
    frame.WholeTriangles = Graphics::Statistics().Triangles;
    const Bitmap whole = Graphics::LastFrame();
    // Each comparison adds 0 or 1, so the sum is the number of pixels that differ. Both pictures
    // come from the same screen and have the same size.
    for (size_t index = 0; index < kept.Pixels.size(); ++index)
        frame.StalePixels += kept.Pixels[index] != whole.Pixels[index];
    return frame;
}

// While the camera holds still, a frame draws again only what lies where the scene changed, and keeps the rest of the
// picture; what it keeps is what drawing it whole gives.
TEST_F(RenderingTest, AStillSceneDrawsAgainOnlyWhereItChangedAndKeepsTheWholePicture) {
    _camera->Orthographic = false;
    Assets::AddFile("Flags.models", "Flag:\n  quad 1 #f00 at 1 0 0 bone Pole");
    const auto flag =
        Spawn("{/Pole: {position: [1, -3, 0]}, /Skin: {SkinnedMeshRenderer: {Mesh: Flags/Flag, Shader: Unlit}}}");
    const auto solid = Quad({-2, 0, 0}, "#f00");
    // The two half-transparent quads overlap the solid one and each other. A change to one of the
    // three forces the others to be drawn again in the right order where they overlap, or the
    // blended colour would come out wrong.
    const auto glass = Quad({-1.5f, 0.5f, -1}, "#0f0/0.5", "UnlitTransparent");
    const auto under = Quad({-1.5f, 0, -0.5f}, "#00f/0.5", "UnlitTransparent");
    // No case touches this quad, which stands apart from the others. It is what makes a partial
    // frame cheaper than a whole one in the comparisons below.
    Quad({3, 3, 0}, "#ff0");
    Mesh shape({.Vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .Indices = {0, 1, 2}});
    const auto triangle = Quad({2, -2, 0}, "#0ff");
    triangle->SharedMesh = &shape;
    struct Case {
        std::string Change;
        std::function<void()> Make;
    };
    // The changes add up: each case starts from the scene that the ones before it left. A new case
    // has to go where its objects are still visible, for instance before the one that hides the
    // glass.
    const Case cases[] = {
        {"moved", [&] { solid->GetTransform().SetPosition({-1, -2, 1}); }},
        {"recoloured", [&] { solid->Material().SetMainColor({0, 1, 1, 1}); }},
        {"tinted", [&] { glass->Properties.SetColor("_Color", {1, 0, 1, 0.5f}); }},
        {"reshaped", [&] { shape.Edit().Vertices[1] = {0, 2, 0}; }},
        {"raised", [&] { under->Material().SetRenderQueue(3001); }},
        {"hidden", [&] { glass->SetEnabled(false); }},
        {"waved", [&] { flag->GetTransform().Find("Pole")->SetLocalPosition({0, -2, 0}); }},
    };
    for (const auto& [change, make] : cases) {
        // Gives the scene time to settle after the last change. The fourth frame must then draw
        // nothing at all, which shows that the triangles counted later come from the change being
        // tested.
        for (int frame = 0; frame < 4; ++frame) Graphics::DrawFrame();
        EXPECT_EQ(Graphics::Statistics().DrawCalls, 0) << "nothing changed before " << change;
        make();
        const KeptFrame frame = DrawKeptFrame();
        EXPECT_EQ(frame.StalePixels, 0u) << change;
        EXPECT_GT(frame.Triangles, 0) << change;
        EXPECT_LT(frame.Triangles, frame.WholeTriangles) << "the yellow quad stays as it was when " << change;
    }
    // What changes the whole view draws it whole.
    WorldBend::SetGlobals({-2, 0, 0, 0}, 0.01f);
    KeptFrame frame = DrawKeptFrame();
    EXPECT_EQ(frame.Triangles, frame.WholeTriangles) << "bent";
    // Even half a unit to the side shifts everything on the screen, so nothing of the last picture
    // can be used again.
    _camera->GetTransform().SetPosition({0.5f, 0, -10});
    frame = DrawKeptFrame();
    EXPECT_EQ(frame.Triangles, frame.WholeTriangles) << "turned";
}

TEST_F(RenderingTest, QueuedDrawsKeepTheirValuesAndLastOneFrame) {
    // Stands out of view at x = 50 and merely lends its mesh and material to the queued draws.
    const auto model = Quad({50, 0, 0}, "#f00");
    PropertyBlock block;
    for (float x : {-2.0f, 2.0f}) {
        // The first three rows are a transform whose last column is the position, so the quads
        // land at (-2, 1) and (2, 1). The matrix handed to DrawMesh is the identity and moves
        // nothing.
        const Vector4 rows[6] = {{1, 0, 0, x}, {0, 1, 0, 1}, {0, 0, 1, 0}, {}, {}, {}};
        block.SetVectorArray("_InstanceData", rows);
        // The same block is filled again for the next draw. If the queue kept a reference to it,
        // both quads would end up at x = 2.
        Graphics::DrawMesh(*model->SharedMesh, Matrix4(1), model->SharedMaterial(), 0, nullptr, &block);
    }
    EXPECT_EQ(Seen(-2, 1), Red);
    EXPECT_EQ(Seen(2, 1), Red);
    EXPECT_EQ(Graphics::Statistics().Triangles, 4);
    // Several screenshots in a row still showed the queued draws; it is running a frame that ends
    // them.
    Frames();
    EXPECT_EQ(Seen(2, 1), Black);
}

TEST_F(RenderingTest, SkinFollowsItsBonesAndTheirReplacements) {
    Assets::AddFile("Flags.models", "Flag:\n  quad 1 #f00 at 1 0 0 bone Pole");
    const auto figure =
        Spawn("{/Pole: {position: [1, -1, 0]}, /Skin: {SkinnedMeshRenderer: {Mesh: Flags/Flag, Shader: Unlit}}}");
    // The quad lies at (1, 0), one unit above the pole's first place at (1, -1). Raising the pole
    // by 3 to (1, 2) takes the quad to (1, 3).
    figure->GetTransform().Find("Pole")->SetLocalPosition({1, 2, 0});
    EXPECT_EQ(Seen(1, 3), Red);
    // The quad keeps its place relative to the bone, one unit above it, so a replacement at (-3,
    // 0) shows it at (-3, 1).
    figure->GetComponentInChildren<SkinnedMeshRenderer>()->SetBones({&Spawn("position: [-3, 0, 0]")->GetTransform()});
    EXPECT_EQ(Seen(-3, 1), Red);
}

TEST_F(RenderingTest, ASkinBlendedBetweenThreeBonesFarFromTheOriginStaysWhereItsWeightsPutIt) {
    // Weights whose narrowed shares, each rounded on its own, would add up to more than one: at this distance from the
    // origin the square would then be drawn 15 pixels off to the right.
    MeshData data;
    data.Vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    data.Indices = {0, 1, 2, 0, 2, 3};
    data.BoneNames = {"A", "B", "C"};
    // In sixteen bits, with 65535 for a whole, the shares are 13107, 19660.5 and 32767.5. Rounding
    // both halves up gives 65536 in all, one too many, and 1/65535 of 100000 is about 1.5 units or
    // 15 pixels.
    data.BoneWeights.assign(4, BoneWeight{{0, 1, 2, 0}, {0.2f, 0.3f, 0.5f, 0}});
    Mesh mesh(data);
    const auto figure = Spawn("{position: [100000, 0, 0], /A: {}, /B: {}, /C: {}, "
                              "/Skin: {SkinnedMeshRenderer: {Material: {Shader: Unlit, _Color: '#f00'}}}}");
    figure->GetComponentInChildren<SkinnedMeshRenderer>()->SetMesh(&mesh);
    // The camera moves along with the figure, so the square appears in the middle of the screen
    // while its world coordinates stay large.
    _camera->GetTransform().SetPosition({100000, 0, -10});

    const Bitmap shot = Graphics::Screenshot();
    // The square is one unit wide and covers pixels 45 to 55. Looking one pixel inside and outside
    // of both edges catches even a small shift.
    for (const int x : {46, 54}) EXPECT_EQ(shot.At(x, 50), Red) << x;
    for (const int x : {44, 56}) EXPECT_EQ(shot.At(x, 50), Black) << x;
}

TEST_F(RenderingTest, AMeshWithMoreVerticesThanSixteenBitsCanNameDrawsItsLastOnes) {
    MeshData data;
    // The unused vertices all lie at the origin. Cut to sixteen bits, index 69996 would become
    // 4460 and name one of them, so the triangles would have no area and the screen would stay
    // black.
    data.Vertices.assign(70000, Vector3(0));
    const std::array<Vector3, 4> corners{{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}};
    std::ranges::copy(corners, data.Vertices.end() - 4);
    data.Indices = {69996, 69997, 69998, 69996, 69998, 69999};
    Mesh mesh(data);
    Quad({0, 0, 0}, "#00f")->SetMesh(&mesh);
    EXPECT_EQ(Seen(0, 0), Blue);
    EXPECT_EQ(Seen(0, 2), Black);
}

TEST_F(RenderingTest, ASkinIsLeftOutUnlessOneOfItsBonesCarriesItIntoView) {
    Assets::AddFile("Arms.models", "Arm:\n  quad 1 #f00 bone Shoulder\n  quad 1 #f00 at 0 2 0 bone Hand");
    // Just beyond the right of the view, which ends at x = 5.
    const auto figure = Spawn("{position: [6, 0, 0], /Shoulder: {/Hand: {position: [0, 2, 0]}}, "
                              "/Skin: {SkinnedMeshRenderer: {Mesh: Arms/Arm, Shader: Unlit}}}");
    // The picture itself is not needed; taking it brings the statistics up to date.
    Graphics::Screenshot();
    EXPECT_EQ(Graphics::Statistics().Triangles, 0);

    figure->GetTransform().Find("Shoulder/Hand")->SetLocalPosition({-3, 2, 0});
    EXPECT_EQ(Seen(3, 2), Red) << "the hand reaches in";
    // Once one bone brings the skin into view it is drawn whole, the quad on the shoulder
    // included, hence two quads and 4 triangles.
    EXPECT_EQ(Graphics::Statistics().Triangles, 4);
}

TEST_F(RenderingTest, RoundModelsFarAwayInPerspectiveAreDrawnCoarse) {
    Assets::AddFile("Balls.models", "Ball:\n  ball 1 sides 16\nFigure:\n  ball 1 sides 16 bone Body");
    const auto ball = Spawn("MeshRenderer: {Mesh: Balls/Ball, Shader: Unlit}");
    const auto figure = Spawn("{/Body: {}, /Skin: {SkinnedMeshRenderer: {Mesh: Balls/Figure, Shader: Unlit}}}");
    // Counts the triangles of both models together. They stand half a unit to either side of the
    // middle, so both are equally far from the camera and should change to a coarser copy at the
    // same moment.
    const auto trianglesAt = [&](float z) {
        ball->GetTransform().SetPosition({-0.5f, 0, z});
        figure->GetTransform().SetPosition({0.5f, 0, z});
        Graphics::Screenshot();
        return Graphics::Statistics().Triangles;
    };
    const int fine = trianglesAt(0);
    EXPECT_EQ(trianglesAt(200), fine) << "an orthographic view has no distance";

    _camera->Orthographic = false;
    EXPECT_EQ(trianglesAt(0), fine);
    EXPECT_LT(trianglesAt(200), fine / 2) << "both the mesh and the skinned mesh";
    // Collects the different counts met on the way out. The loop also checks that a step away from
    // the camera never adds triangles.
    std::set<int> steps;
    for (int last = fine, z = 0; z <= 200; z += 2) {
        const int triangles = trianglesAt(static_cast<float>(z));
        EXPECT_LE(triangles, last) << z;
        steps.insert(last = triangles);
    }
    size_t copies = 0;
    // The chain begins with the whole mesh and ends with a null pointer, so the whole mesh counts
    // as one of the copies.
    for (Mesh* copy = &Assets::Require<Mesh>("Balls/Ball"); copy; copy = copy->Coarser()) ++copies;
    EXPECT_GE(copies, 4u) << "whole, with three quarters of the sides, with half, and at least one far copy";
    // Fewer steps would mean that some copy is never drawn; more would mean that the mesh and the
    // skinned mesh change at different distances.
    EXPECT_EQ(steps.size(), copies) << "each in turn";
    // At a hundred times the size the models fill much of the view from the same distance, so it
    // is the size on the screen that decides and not the distance alone.
    ball->GetTransform().SetLocalScale(Vector3(100));
    figure->GetTransform().SetLocalScale(Vector3(100));
    EXPECT_EQ(trianglesAt(200), fine) << "big enough to be seen whole";
}

TEST_F(RenderingTest, FarModelsThatTheFogFadesAreDrawnCoarserThanInClearAir) {
    _camera->Orthographic = false;
    Assets::AddFile("Balls.models", "Ball:\n  ball 1 sides 16");
    const auto ball = Spawn("MeshRenderer: {Mesh: Balls/Ball, Shader: Unlit}");
    // The camera stands 10 behind the origin.
    const auto trianglesAt = [&](float ahead) {
        ball->GetTransform().SetPosition({0, 0, ahead - 10});
        Graphics::Screenshot();
        return Graphics::Statistics().Triangles;
    };
    const float distances[] = {5, 35, 60, 80};
    std::vector<int> clear;
    // Measured before the fog is set, to compare the same distances with and without it.
    for (const float ahead : distances) clear.push_back(trianglesAt(ahead));
    // A haze from 30 to 40 ahead, then melting into the sky until 90.
    Shader::Globals().SetVector("_FogParameters", {30, 40, 90, 1 / 10.0f});
    // These repeat the distances 30, 40 and 90 as ready-made spans: 1 / (90 - 30), 1 / (90 - 40),
    // 40 - 30 and 1 / (40 - 30). Whoever changes one vector has to change the other to match.
    Shader::Globals().SetVector("_FogParameters2", {1 / 60.0f, 1 / 50.0f, 10, 1 / 10.0f});
    EXPECT_EQ(trianglesAt(distances[0]), clear[0]) << "before the fog";
    EXPECT_EQ(trianglesAt(distances[1]), clear[1]) << "a light haze leaves outlines as sharp";
    EXPECT_LT(trianglesAt(distances[2]), clear[2]);
    EXPECT_LT(trianglesAt(distances[3]), clear[3]);
    EXPECT_LE(trianglesAt(distances[3]), trianglesAt(distances[2])) << "the deeper in the fog, the coarser";
}

TEST_F(RenderingTest, APartSeenOnlyFromItsFrontIsLeftOutFromFartherRound) {
    Assets::AddFile("Faces.models", "Eye:\n  ball 1 #f00 sides 8\nMuzzle:\n  ball 1 #f00 sides 8 bone Head");
    const auto eye = Spawn("MeshRenderer: {Mesh: Faces/Eye, Shader: Unlit, SeenWithin: 100}");
    // A skinned part is judged by the bone that it follows, not by its own object, which here faces the other way.
    const auto head = Spawn("{position: [0, 3, 0], /Head: {}, /Muzzle: {rotation: [0, 180, 0], "
                            "SkinnedMeshRenderer: {Mesh: Faces/Muzzle, Shader: Unlit, SeenWithin: 100}}}")
                          ->GetTransform()
                          .Find("Head");
    // The camera stands behind the origin, so that a part turned by 180 degrees looks straight at it.
    const std::pair<float, bool> cases[] = {{180, true}, {90, true}, {-85, true}, {60, false}, {0, false}};
    // Measured from looking straight at the camera, the yaws are 0, 90, 95, 120 and 180 degrees
    // off. The limit of 100 lies between the third and the fourth, on whichever side the part
    // turns.
    for (const auto& [yaw, seen] : cases) {
        eye->GetTransform().SetEulerAngles({0, yaw, 0});
        head->SetEulerAngles({0, yaw, 0});
        EXPECT_EQ(Seen(0, 0), seen ? Red : Black) << yaw;
        EXPECT_EQ(Seen(0, 3), seen ? Red : Black) << yaw;
    }
    // The front is now the object's x axis. A yaw of 90 degrees turns x towards the camera and one
    // of -90 turns it away, the reverse of what the default front would need.
    eye->GetComponent<MeshRenderer>()->Front = Math::Right;
    eye->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Seen(0, 0), Red) << "a part that faces along its object's x";
    eye->GetTransform().SetEulerAngles({0, -90, 0});
    EXPECT_EQ(Seen(0, 0), Black);
    // The head was left at yaw 0 by the last case and is hidden too. Zero triangles shows that
    // both parts are left out before drawing, not merely covered or culled face by face.
    EXPECT_EQ(Graphics::Statistics().Triangles, 0);
}

TEST_F(RenderingTest, CopiesOfAMeshNearAndFarShareOneFineCallUnlessDrawingTheFarOnesCoarseSavesMuch) {
    _camera->Orthographic = false;
    Assets::AddFile("Blocks.models", "Small:\n  box 1 round .2\n  ball 1 sides 8 at 2 0 0\n"
                                     "Big:\n  box 1 round .2\n  ball 1 sides 32 at 2 0 0");
    for (const char* model : {"Small", "Big"}) {
        SCOPED_TRACE(model);
        const auto near = Spawn(fmt::format("MeshRenderer: {{Mesh: Blocks/{}, Shader: Unlit}}", model));
        const auto far = Instantiate(near);
        // Places the two copies and returns the calls and triangles of the one frame drawn, so
        // both numbers belong to the same placement.
        const auto drawnAt = [&](float nearZ, float farZ) {
            near->GetTransform().SetPosition({-1, 0, nearZ});
            far->GetTransform().SetPosition({1, 0, farZ});
            Graphics::Screenshot();
            return std::pair(Graphics::Statistics().DrawCalls, Graphics::Statistics().Triangles);
        };
        const auto [calls, fine] = drawnAt(0, 0);
        EXPECT_EQ(calls, 1);
        const auto [farCalls, coarse] = drawnAt(300, 300);
        EXPECT_EQ(farCalls, 1);
        EXPECT_LT(coarse, fine);
        // Both counts are for two copies, so half their difference is what drawing one copy coarse
        // saves. From 256 triangles on, that is worth a second call.
        const bool splits = (fine - coarse) / 2 >= 256;
        EXPECT_EQ(splits, model == std::string_view("Big")) << fine << " " << coarse;
        // When split, one copy is fine and one coarse, which is half of each total. Otherwise both
        // are drawn fine in a single call, since sharing the coarse mesh would spoil the near one.
        EXPECT_EQ(drawnAt(0, 300), splits ? std::pair(2, (fine + coarse) / 2) : std::pair(1, fine));
        far->GetTransform().SetLocalScale(Vector3(50));
        // The parts are swapped: the copy at 400 is fifty times as large and needs the fine mesh,
        // while the one at 300 gets the coarse one. The totals stay the same.
        EXPECT_EQ(drawnAt(300, 400), splits ? std::pair(2, (fine + coarse) / 2) : std::pair(1, fine))
            << "the farther one is big enough to be seen whole";
        // The objects outlive this turn of the loop, and the next model's counts must not include
        // them.
        near->SetActive(false);
        far->SetActive(false);
    }
}

TEST_F(RenderingTest, BelowTheHorizonTheSkyHasTheHorizonsColourAsItsShaderWouldGiveIt) {
    _camera->SetEnabled(false);
    // Looking down by 25 degrees puts the horizon near the top of the picture, so the rows from 40
    // down lie below it.
    Spawn("{rotation: [25, 0, 0], Camera: {Clear: Sky}}");
    Shader::Globals().SetColor("_NearFogColor", {0.2f, 0.4f, 0.6f, 1});
    const Bitmap sky = Graphics::Screenshot();
    // The colour's shares of 255 are 0.2, 0.4 and 0.6, that is 51, 102 and 153. The match has to
    // be exact all the way down, with no gradient left.
    for (int y = 40; y < 100; y += 5) EXPECT_EQ(sky.At(50, y), (Pixel{51, 102, 153, 255})) << y;
    EXPECT_GT(sky.At(50, 2).B, 153 + 20) << "the gradient above";

    Shader::Globals().SetFloat("_Grayout", 1);
    const Pixel grey = Graphics::Screenshot().At(50, 95);
    // Before greying, blue exceeds red by 153 - 51 = 102.
    EXPECT_LT(grey.B - grey.R, 40) << "the horizon greys with the world";
}

TEST_F(RenderingTest, ACamerasOwnSkyChangesOnlyWhatItSetsOfTheScenes) {
    Spawn("Sky: {Zenith: '#f00', SunColor: '#000'}");
    // This sky names the sun's colour alone. The red zenith has to come from the scene's sky,
    // while the scene's black sun must give way to the green one.
    const auto camera = Spawn("{Camera: {}, Sky: {SunColor: '#0f0'}}")->GetComponent<Camera>();
    const PropertyBlock& values = Sky::For(*camera)->ShaderValues();
    EXPECT_EQ(values.GetVector("_SkyColor"), Vector4(1, 0, 0, 1));
    EXPECT_EQ(values.GetVector("_SunColor"), Vector4(0, 1, 0, 1));

    camera->Atmosphere = false;
    EXPECT_FALSE(Sky::For(*camera)->ShaderValues().Find("_SkyColor"));
}

TEST_F(RenderingTest, TexturesStandUprightThroughRenderTexturesAndPortraits) {
    Assets::AddFile("Cards.models", "Card: glow\n  quad 1 #f00 at 0 .5 0\n  quad 1 #00f at 0 -.5 0");
    const auto quad = Quad({0, 0, 0}, "#fff");
    quad->GetTransform().SetLocalScale(Vector3(8));
    // The quad is white, so it shows the texture's colours unchanged. The card is red above and
    // blue below, which makes a picture turned upside down at either stage visible.
    quad->Material().SetMainTexture(&Portrait::Of("Cards/Card?yaw=180,pitch=0"));
    EXPECT_EQ(Seen(0, 2), Red);
    EXPECT_EQ(Seen(0, -2), Blue);

    Texture stripes(Bitmap(1, 2, Blue));
    // Without smoothing the two pixels do not blend into each other, so exact colours can be
    // expected in each half.
    stripes.Smooth = false;
    quad->Material().SetMainTexture(&stripes);
    EXPECT_EQ(Seen(0, 2), Blue);
    // The texture has already been drawn in blue, so this also checks that a later change to its
    // pixels reaches the device. Row 0 is the top one.
    stripes.SetPixels(0, 0, Bitmap(1, 1, Green));
    RenderTexture target(10, 10);
    _camera->TargetTexture = &target;
    _camera->Render();
    EXPECT_EQ(target.ReadPixels().At(5, 2), Green);
    EXPECT_EQ(target.ReadPixels().At(5, 7), Blue);
}

TEST_F(RenderingTest, ACamerasTextureTakesTheSamplesOfTheScreenAndAPortraitKeepsItsOwn) {
    Assets::AddFile("Cards.models", "Card: glow\n  quad 1 #f00");
    const auto quad = Quad({0, 0, 0}, "#f00");
    quad->GetTransform().SetLocalScale(Vector3(8));
    RenderTexture target(10, 10);
    _camera->TargetTexture = &target;
    Portrait& card = Portrait::Of("Cards/Card?yaw=180,pitch=0");
    card.Prepare();
    Graphics::SetAntiAliasing(1);
    target.ReadPixels(); // so that the frame draws it
    Graphics::DrawFrame();
    EXPECT_EQ(target.Framebuffer().Samples(), 1);
    EXPECT_EQ(target.ReadPixels().At(5, 5), Red);
    // The setting is still 1, yet a screenshot is drawn with four samples, and the camera's
    // texture has to follow it.
    Graphics::Screenshot();
    EXPECT_EQ(target.Framebuffer().Samples(), 4);
    EXPECT_EQ(target.ReadPixels().At(5, 5), Red);
    EXPECT_EQ(card.Framebuffer().Samples(), 4);
    EXPECT_EQ(card.ReadPixels().At(128, 128), Red);
}

// A camera off to the side draws a red quad into a texture, which a quad before the screen's camera shows.
TEST_F(RenderingTest, ACameraWhosePictureNothingShowsWaitsUntilSomethingDoes) {
    RenderTexture target(10, 10, false);
    const auto side = Spawn("{position: [100, 0, -10], Camera: {Orthographic: true, Clear: SolidColor, Depth: -1}}");
    side->GetComponent<Camera>()->TargetTexture = &target;
    Quad({100, 0, 0}, "#f00")->GetTransform().SetLocalScale(Vector3(50));
    const auto screen = Quad({0, 0, 0}, "#fff");
    screen->GetTransform().SetLocalScale(Vector3(4));
    screen->Material().SetMainTexture(&target);
    // The camera at the side is ready to draw, but with this quad inactive nothing on the screen
    // uses its texture.
    screen->Owner().SetActive(false);
    Graphics::Screenshot();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0) << "nothing samples the texture";

    screen->Owner().SetActive(true);
    EXPECT_EQ(Seen(0, 0), Red) << "the first frame that samples it draws it first";
    // One call draws the red quad into the texture and one draws the quad that shows it.
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 2);
    screen->Owner().SetActive(false);
    Graphics::Screenshot();
    // The texture is no longer shown, but the frame before still used it, so it is drawn once
    // more. The frame after that leaves it out.
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1) << "drawn while the frame before sampled it";
    Graphics::Screenshot();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0);
}

TEST_F(RenderingTest, EveryShaderCompiles) {
    Shader::GlobalKeywords().Enable("UNDERWATER");
    for (const std::string& path : Assets::List("Shaders")) {
        // A path in the list that yields no shader gives null and is passed over.
        Shader* shader = Assets::Load<Shader>(path);
        if (shader) EXPECT_NO_THROW(shader->Variant(Shader::Textured | Shader::Skinned, {})) << path;
    }
}

TEST_F(RenderingTest, ShadersThatDifferOnlyInDefaultsAndCommentsShareOneProgramWithoutItsStages) {
    Gl::Program& character = Shader::Find("Character")->Variant(0, {});
    // Comparing addresses shows that the two shaders share one program object, not just two equal
    // ones. The checks below make sure that a different pass or different code still gets its own.
    EXPECT_EQ(&Shader::Find("Outline")->Variant(0, {}), &character);
    EXPECT_NE(&Shader::Find("Outline")->Variant(Shader::OutlinePass, {}), &character);
    EXPECT_NE(&Shader::Find("RimLight")->Variant(0, {}), &character);
    // Starts at -1 so that a query that fails and writes nothing cannot pass for the expected 0.
    GLint stages = -1;
    glGetProgramiv(character.Name(), GL_ATTACHED_SHADERS, &stages);
    EXPECT_EQ(stages, 0);
}

TEST_F(RenderingTest, ALinkedProgramIsKeptForTheNextOfItsSourceAndADamagedCopyIsCompiledAfreshAndReplaced) {
    Gl::Device::Require();
    // Both stages use the uniform. One that nothing used could be removed by the linker and would
    // then have no location to ask for.
    const std::string source = "uniform vec4 _Tint;\n#ifdef VERTEX\nvoid main() { gl_Position = _Tint; }\n#endif\n"
                               "#ifdef FRAGMENT\nout vec4 colour;\nvoid main() { colour = _Tint * 0.5; }\n#endif\n";
    const Files::Path file = Gl::Program::BinaryFile(source);
    // A binary kept from an earlier run would be loaded at once and spoil the first check.
    Files::Delete(file);
    // Callers drop the program at the end of their statement, so the next one cannot lean on a
    // live copy and has to go by the file. The check for GL errors also makes sure that a refused
    // binary leaves none behind.
    const auto made = [&] {
        auto program = std::make_unique<Gl::Program>("Tinted", source);
        EXPECT_GE(glGetUniformLocation(program->Name(), "_Tint"), 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return program;
    };
    EXPECT_FALSE(made()->WasLoaded());
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // The tests give the driver a cache folder of its own, without which it offers no binary form of a program.
    ASSERT_GT(formats, 0) << "The driver's shader cache is off or its folder cannot be written.";
    ASSERT_TRUE(Files::Exists(file));
    EXPECT_TRUE(made()->WasLoaded());

    const Bytes kept = Files::ReadBytes(file, Files::AnySize).value();
    const std::vector<Bytes> damaged = {ToBytes("not a program"), Bytes(kept.begin(), kept.begin() + kept.size() / 2),
                                        Bytes(kept.begin(), kept.begin() + 2)};
    // For each damaged file the first program must be compiled, and the second must load what that
    // compilation wrote back.
    for (const Bytes& bytes : damaged) {
        Files::WriteBytes(file, bytes);
        EXPECT_FALSE(made()->WasLoaded()) << bytes.size();
        EXPECT_TRUE(made()->WasLoaded()) << "replaced after " << bytes.size() << " bytes";
    }
}

TEST_F(RenderingTest, TheDriversCompilerLetsItsFunctionsGoOnceTwoSecondsOfFramesPassWithoutCompiling) {
    const auto source = [](std::string_view uniform) {
        return fmt::format("uniform vec4 {0};\n#ifdef VERTEX\nvoid main() {{ gl_Position = {0}; }}\n#endif\n"
                           "#ifdef FRAGMENT\nout vec4 colour;\nvoid main() {{ colour = {0}; }}\n#endif\n",
                           uniform);
    };
    const auto compiled = [&](std::string_view uniform) {
        // With its kept binary deleted the program has to go through the driver's compiler, which
        // is what this test is about.
        Files::Delete(Gl::Program::BinaryFile(source(uniform)));
        auto program = std::make_unique<Gl::Program>("Glowing", source(uniform));
        EXPECT_FALSE(program->WasLoaded());
        EXPECT_GE(glGetUniformLocation(program->Name(), std::string(uniform).c_str()), 0);
        return program;
    };
    const auto heldMegabytes = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    compiled("_Glow");
    [[maybe_unused]] const double afterCompiling = heldMegabytes();
    // Draws 119 frames, one short of the 120 that make two seconds at sixty a second, so the
    // memory must still be held. The single frame after the next measurement completes them.
    for (int frame = 1; frame < 120; ++frame) Graphics::DrawFrame();
    [[maybe_unused]] const double beforeReleasing = heldMegabytes();
    Graphics::DrawFrame();
    [[maybe_unused]] const double afterReleasing = heldMegabytes();
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
    EXPECT_GT(beforeReleasing, afterCompiling - 1);
    EXPECT_LT(afterReleasing, beforeReleasing - 3) << "the built-in functions take about 6 MB";
#endif
    // A compiler that has let its functions go must be able to fetch them again.
    compiled("_Shine");
}

/// The software renderer's compiler's code that is in memory now, in megabytes: what the loader wrote as it fixed up
/// addresses is not code, and stays.
double CompilerCodeMegabytes() {
    std::ifstream maps("/proc/self/smaps");
    double kilobytes = 0;
    bool isCompilerCode = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string range, permissions, offset, device, inode, file;
        // A mapping begins with a line of address range, permissions, offset, device, inode and
        // file. The lines of figures after it are shorter, such as "Rss: 2048 kB", so for them the
        // first word holds the name and the second the number.
        words >> range >> permissions >> offset >> device >> inode >> file;
        // A range has a dash and no colon at its end, which tells it from the lines of figures.
        // The flag set here then holds for those lines until the next mapping begins. Writable
        // mappings are not counted.
        if (range.find('-') != std::string::npos && !range.ends_with(':'))
            isCompilerCode = file.find("/libLLVM") != std::string::npos && permissions.find('w') == std::string::npos;
        else if (isCompilerCode && range == "Rss:")
            kilobytes += std::stod(permissions);
        else if (isCompilerCode && range == "Anonymous:")
            kilobytes -= std::stod(permissions);
    }
    // The figures are in kilobytes. With 2048 resident and 48 of them anonymous, 2000 remain, or
    // about 1.95 megabytes.
    return kilobytes / 1024;
}

/// Draws one point with a program that no draw has used before, so that the driver compiles its code afresh, and
/// returns the colour drawn.
Pixel DrawWithNewProgram() {
    static int drawn = 0;
    // The number goes into the source, so no two programs have the same text and no cache can
    // answer for them. Multiplied by 1e-9 it is too small to change the green that is drawn.
    const std::string number = std::to_string(++drawn);
    // A point at the centre, 64 pixels wide, covers the whole 8 by 8 target and needs no vertex
    // data.
    const std::string vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0, 0, 0, 1); gl_PointSize = 64.0; }";
    const std::string fragment = "#version 300 es\nprecision highp float;\nout vec4 colour;\n"
                                 "void main() { colour = vec4(0, 1, 0, 1) * (1.0 + float(" +
                                 number + ") * 1e-9); }";
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A shader attached to a program is merely marked here, and GL frees it along with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    Gl::Framebuffer target(8, 8, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawTarget());
    glViewport(0, 0, 8, 8);
    // Frames drawn earlier may have left these switched on, and each of them could hide or change
    // the point.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST}) glDisable(capability);
    glUseProgram(program);
    glDrawArrays(GL_POINTS, 0, 1);
    glDeleteProgram(program);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target.Read(true).At(4, 4);
}

TEST_F(RenderingTest, ASoftwareRenderersCompilerGivesItsCodeBackOnceTwoSecondsOfFramesPassAndCompilesAgainAfter) {
    Gl::Device::Require();
    // Only a software renderer compiles with a library of its own: a graphics device has none to give back.
    if (!Gl::Device::IsSoftware()) return;
    EXPECT_EQ(DrawWithNewProgram(), Green);
    EXPECT_GT(CompilerCodeMegabytes(), 4) << "compiling runs through megabytes of its code";
    // The first frames may meet states that the driver compiles for; within the second two seconds, it gives its
    // code back after the last of them.
    for (int frame = 0; frame < 240; ++frame) Graphics::DrawFrame();
    EXPECT_LT(CompilerCodeMegabytes(), 1);
    // Drawing with yet another new program forces the compiler's code back into memory, and the
    // right colour shows that it still works.
    EXPECT_EQ(DrawWithNewProgram(), Green);
    EXPECT_GT(CompilerCodeMegabytes(), 4);
}

TEST_F(RenderingTest, ABuiltMeshLetsItsArraysGoOnceOnTheDeviceAndBuildsThemAgainWhenRead) {
    const Mesh& quad = Assets::Require<Mesh>("Models/Shapes/Quad");
    int builds = 0;
    const auto built = [&](bool withBones) {
        auto mesh = std::make_unique<Mesh>();
        // The builder runs long after this lambda has returned, so it takes the parameter by
        // value. The counter and the quad belong to the test and outlive the meshes.
        mesh->BuildLater([&builds, &quad, withBones] {
            ++builds;
            MeshData data = quad.Data();
            if (withBones) {
                data.BoneNames = {"Root"};
                data.BindPoses = {glm::translate(Matrix4(1), {0, 1, 0})};
                data.BoneWeights.resize(data.Vertices.size());
            }
            return data;
        });
        return mesh;
    };
    const auto plain = built(false);
    // Builds the arrays, hands them to the device and lets them go.
    plain->Buffers();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(plain->TriangleCount(), quad.Data().TriangleCount());
    EXPECT_EQ(plain->LocalBounds().Size(), quad.LocalBounds().Size());
    EXPECT_TRUE(plain->BoneNames().empty());
    EXPECT_EQ(builds, 1) << "what a draw asks for is kept";
    EXPECT_EQ(plain->Data().Vertices, quad.Data().Vertices);
    EXPECT_EQ(plain->Data().Indices, quad.Data().Indices);
    // The first read built the arrays again; the second found them still there.
    EXPECT_EQ(builds, 2);

    const auto boned = built(true);
    boned->Buffers();
    EXPECT_EQ(boned->BoneNames(), std::vector<std::string>{"Root"});
    EXPECT_EQ(boned->BindPoses(), std::vector{glm::translate(Matrix4(1), {0, 1, 0})});
    EXPECT_TRUE(boned->IsSkinned());
    EXPECT_FALSE(plain->IsSkinned());
    EXPECT_EQ(builds, 3) << "what a skinned draw reads of the bones is kept";
    EXPECT_EQ(boned->Data().Vertices, quad.Data().Vertices);
    EXPECT_EQ(builds, 4);

    const auto edited = built(false);
    // Editing builds the arrays, the fifth time in all. From then on the builder can no longer
    // reproduce them, so they have to stay after the upload.
    edited->Edit().Vertices.front().x += 1;
    edited->Buffers();
    EXPECT_NE(edited->Data().Vertices, quad.Data().Vertices) << "an edited mesh is no longer what it was built as";
    EXPECT_EQ(builds, 5);
}

// A character's mesh is built when a clone asks for its bones, and a far one may only ever be drawn as a coarser copy.
TEST_F(RenderingTest, AMeshBuiltOnlyToBeLookedAtLetsItsArraysGoWhenNoDrawTakesThemSoon) {
    const Mesh& quad = Assets::Require<Mesh>("Models/Shapes/Quad");
    int builds = 0;
    const auto built = [&] {
        auto mesh = std::make_unique<Mesh>();
        mesh->BuildLater([&builds, &quad] {
            ++builds;
            MeshData data = quad.Data();
            data.BoneNames = {"Root"};
            data.BindPoses = {glm::translate(Matrix4(1), {0, 1, 0})};
            data.BoneWeights.resize(data.Vertices.size());
            return data;
        });
        return mesh;
    };
    const auto looked = built();
    const auto drawn = built();
    auto dropped = built();
    EXPECT_EQ(looked->BoneNames(), std::vector<std::string>{"Root"});
    drawn->BindPoses();
    dropped->LocalBounds();
    // This mesh is destroyed while its arrays are still waiting to be let go. The frames below
    // must not touch it any more.
    dropped.reset();
    EXPECT_EQ(builds, 3);
    // Stops one frame short of the limit, so both remaining meshes still have their arrays.
    for (int frame = 1; frame < Mesh::IdleFrames; ++frame) Graphics::DrawFrame();
    drawn->Buffers();
    // Reading the arrays does not start the wait afresh: the single frame below still lets them
    // go, as the fourth build shows.
    looked->Data();
    EXPECT_EQ(builds, 3) << "kept for a draw that comes soon";

    Graphics::DrawFrame();
    EXPECT_EQ(looked->BoneNames(), std::vector<std::string>{"Root"});
    EXPECT_EQ(looked->BindPoses(), std::vector{glm::translate(Matrix4(1), {0, 1, 0})});
    EXPECT_TRUE(looked->IsSkinned());
    EXPECT_EQ(looked->TriangleCount(), quad.Data().TriangleCount());
    EXPECT_EQ(looked->LocalBounds().Size(), quad.LocalBounds().Size());
    EXPECT_EQ(builds, 3) << "what is looked at stays";
    EXPECT_EQ(looked->Data().Vertices, quad.Data().Vertices);
    EXPECT_EQ(builds, 4) << "the arrays are built again when read";
    looked->Buffers();
    EXPECT_EQ(builds, 4) << "and what reads them next is the draw";

    // The upload above let the arrays go once more, so the edit needs the fifth build. After that
    // they are kept however many frames pass.
    looked->Edit().Vertices.front().x += 1;
    for (int frame = 0; frame < Mesh::IdleFrames; ++frame) Graphics::DrawFrame();
    EXPECT_NE(looked->Data().Vertices, quad.Data().Vertices) << "an edited mesh keeps its arrays";
    EXPECT_EQ(builds, 5);
}

TEST_F(RenderingTest, AMipmappedTextureDrawnSmallShowsTheMeanOfThePixelsUnderEachOfItsPixels) {
    // One red pixel in each 4x4 block: drawn at a quarter of its size, each pixel on the screen shows a block.
    Bitmap dots(8, 8, Black);
    for (int y = 0; y < 8; y += 4)
        for (int x = 0; x < 8; x += 4) dots.At(x, y) = Red;
    Texture texture(dots);
    texture.Mipmaps = true;
    const auto quad = Quad({0, 0, 0}, "#fff");
    // At 0.2 units the quad covers 2 by 2 pixels around the middle of the screen, one for each 4
    // by 4 block of the texture.
    quad->GetTransform().SetLocalScale(Vector3(0.2f));
    quad->Material().SetMainTexture(&texture);
    for (const auto [x, y] : {std::pair{49, 49}, {50, 49}, {49, 50}, {50, 50}}) {
        const Pixel seen = Graphics::Screenshot().At(x, y);
        // One red pixel among sixteen gives 255 / 16, about 15. Without mipmaps the result would
        // hang on which pixel happened to be sampled.
        EXPECT_NEAR(seen.R, 255 / 16, 1) << x << ", " << y;
        EXPECT_EQ(seen.G, 0);
    }
    // An odd side takes the pixel under the middle, as the driver's own levels would.
    Bitmap square(3, 3, Black);
    square.At(1, 1) = Green;
    Texture odd(square);
    odd.Mipmaps = true;
    quad->Material().SetMainTexture(&odd);
    EXPECT_EQ(Graphics::Screenshot().At(50, 49), Green);
}

// The hub's billboards are drawn from SVG, and nothing reads their pixels once the device has them.
TEST_F(RenderingTest, ATextureDrawnFromSvgLetsItsPixelsGoOnceOnTheDeviceAndDrawsThemAgainWhenAskedFor) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024">)"
                            R"(<rect width="1024" height="1024" fill="#00ff00"/></svg>)";
    const auto quad = Quad({0, 0, 0}, "#fff");
    const auto heldMegabytes = [] {
        const auto held = mallinfo2();
        // Large blocks are mapped by themselves and counted apart from the rest of the heap, so
        // both figures are needed to see the pixels come and go.
        return static_cast<double>(held.uordblks + held.hblkhd) / (1 << 20);
    };
    const auto heldOnceDrawn = [&](Texture& texture) {
        // Has the pixels in memory before the first measurement, so the result is what drawing
        // adds or, for a negative number, releases.
        texture.Pixels();
        const double before = heldMegabytes();
        quad->Material().SetMainTexture(&texture);
        EXPECT_EQ(Graphics::Screenshot().At(50, 50), Green);
        return heldMegabytes() - before;
    };
    Texture drawn;
    drawn.SetSvg(svg);
    // The same picture, but handed over as pixels. This texture has no SVG to draw them from again
    // and must keep them.
    Texture made(*Bitmap::Decode({reinterpret_cast<const uint8_t*>(svg.data()), svg.size()}));
    Texture first(made.Pixels());
    // Goes first so that whatever the first draw sets up for good is not charged to the two that
    // are compared.
    heldOnceDrawn(first);
    [[maybe_unused]] const double keptFromSvg = heldOnceDrawn(drawn);
    [[maybe_unused]] const double keptMade = heldOnceDrawn(made);
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
    EXPECT_LT(keptFromSvg, keptMade - 3) << "its 4 MB of pixels are let go";
#endif
    EXPECT_EQ(drawn.Width(), 1024);
    EXPECT_EQ(drawn.Height(), 1024);
    EXPECT_TRUE(drawn.IsOpaque());
    EXPECT_EQ(drawn.Pixels().At(1023, 1023), Green) << "drawn again";

    // Drawing it once more lets the pixels go, so the paste below first has to bring the whole
    // picture back.
    quad->Material().SetMainTexture(&drawn);
    Graphics::Screenshot();
    drawn.SetPixels(0, 0, Bitmap(2, 2, Red));
    EXPECT_EQ(drawn.Pixels().At(1, 1), Red);
    EXPECT_EQ(drawn.Pixels().At(2, 2), Green) << "pasted onto the picture, which the SVG no longer stands for";
    // Setting the SVG anew replaces the pasted pixels as well.
    drawn.SetSvg(svg);
    EXPECT_EQ(drawn.Pixels().At(1, 1), Green);
}

TEST_F(RenderingTest, ADeviceTextureKeepsItsStorageWhenEmptiedAndLetsItGoForAnotherSize) {
    DeviceTexture atlas(64, 32);
    atlas.SetRegion(0, 0, Bitmap(4, 4, {255, 0, 0, 255}));
    // The query below answers for the active texture unit, so it relies on this call leaving its
    // unit active.
    atlas.Bind(3);
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    ASSERT_NE(name, 0);
    // Emptying keeps the texture's name and storage for the next use; a change of size, further
    // down, gives them up.
    atlas.Forget();
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_FALSE(atlas.IsLost());
    atlas.Resize(64, 64);
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(RenderingTest, APictureThatKeepsOnlyItselfLetsItsDrawingBuffersGoUntilItIsDrawnAgain) {
    for (const int samples : {1, 4}) {
        Gl::Framebuffer picture(8, 8, samples);
        const auto fill = [&](Color color) {
            glBindFramebuffer(GL_FRAMEBUFFER, picture.DrawTarget());
            glClearColor(color.r, color.g, color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // Brings what was drawn into the picture that Read returns, which matters with four
            // samples, where drawing goes to buffers of its own.
            picture.Resolve();
        };
        fill({1, 0, 0, 1});
        GLint depth = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, picture.DrawTarget());
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &depth);
        ASSERT_NE(depth, 0);
        picture.KeepOnlyPicture();
        EXPECT_FALSE(glIsRenderbuffer(depth)) << samples;
        EXPECT_EQ(picture.Read(true).At(4, 4), Red) << samples;
        // Asking for the draw target again has to create the buffers that were let go, otherwise
        // there would be nothing to draw into.
        fill({0, 1, 0, 1});
        EXPECT_EQ(picture.Read(true).At(4, 4), Green) << samples;
    }
}

TEST_F(RenderingTest, ScreenRaysHitTheNearestColliderOfTheirLayers) {
    // A viewport that is off the corner and not full size shows whether the conversions take its
    // place and extent into account.
    const auto camera = Spawn("{position: [1, 4, -9], rotation: [20, 10, 0], Camera: {Viewport: [0.2, 0, 0.8, 0.9]}}")
                            ->GetComponent<Camera>();
    const auto box = Spawn("{position: [2, 1, 3], rotation: [0, 45, 0], layer: 2, BoxCollider: {}}");
    const Vector3 point = camera->WorldToScreenPoint({2, 1, 3});
    // The screen point carries its depth in z, which is what makes the way back to the world
    // possible.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), Vector3(2, 1, 3)), 1e-3f);

    const Ray ray = camera->ScreenPointToRay(point);
    Spawn("{scale: 2, BoxCollider: {}}")->GetTransform().SetPosition(ray.At(4));
    // The box is 2 units wide and centred 4 along the ray, so its near face lies about 3 along it.
    // The ray meets the face at a slant, hence the tolerance.
    EXPECT_NEAR(Physics::Raycast(ray).value().Distance, 3, 0.2f);
    // Restricted to layer 2, the ray passes through the nearer box and reaches the first one.
    EXPECT_EQ(&Physics::Raycast(ray, 100, {1 << 2}).value().Collider->Owner(), box.Get());
    // A reach of 2 ends before the nearest face at about 3.
    EXPECT_FALSE(Physics::Raycast(ray, 2));
}

// Set RENDER_TEST_PICTURE to a file name to see it.
TEST_F(RenderingTest, AStreetStaysWithinItsDrawCalls) {
    Screen::SetSize(540, 960);
    _camera->SetEnabled(false);
    Assets::AddRoot(TestsFolder() / "engine/render/content");
    const auto street = Instantiate(&Assets::Require<SceneObject>("SampleStreet"));
    PropertyBlock& globals = Shader::Globals();
    globals.SetVector("_FogParameters", {5, 40, 80, 1 / 35.0f});
    // The spans that belong to 5, 40 and 80 above: 80 - 5 = 75, 80 - 40 = 40 and 40 - 5 = 35.
    globals.SetVector("_FogParameters2", {1 / 75.0f, 1 / 40.0f, 35, 1 / 35.0f});
    WorldBend::SetGlobals({10, -14, 0, 0}, 0.01f);
    for (int i = 0; i < 14; ++i)
        Instantiate(&Assets::Require<SceneObject>("SampleBlock"), {0, 0, i * 6}, Math::Identity);
    const auto player = street->GetComponentInChildren<ClipPlayer>();
    player->Play("Stride");
    Frames(2);
    player->CrossFade("Cheer", 0.4f);
    Frames(12);

    const Bitmap picture = Graphics::Screenshot();
    if (const char* file = std::getenv("RENDER_TEST_PICTURE")) picture.SavePng(file);
    // A call for each part, and one more for each coarser copy that far copies of a part are drawn with, the fog's
    // included.
    EXPECT_LE(Graphics::Statistics().DrawCalls, 14);
    // A scene that failed to appear would also stay within the limit on calls, so this makes sure
    // that the street was really drawn.
    EXPECT_GT(Graphics::Statistics().Triangles, 10000);
    EXPECT_GT(picture.At(270, 5).B, picture.At(270, 5).R + 100) << "the sky is blue";
}

} // namespace
} // namespace Korvalen::Engine
