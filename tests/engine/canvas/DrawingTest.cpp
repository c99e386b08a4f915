/*
 * Draws small scenes and checks both the pixels and the work that it took to make them. Some tests
 * go through a whole canvas and read a screenshot or the list of drawn graphics; others drive a
 * picture cache directly, asking for sprites at a size and watching the texture that they land in.
 * The cache counts in frames, so the number of frames run between two requests is part of what
 * such a test says. Recording of drawn graphics and the world's bend are global, and the tests
 * that switch them on switch them off again at their end.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/drawing/PictureCache.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/render/gl/Gl.h"

#include <functional>
#include <ranges>

namespace Korvalen::Engine {
namespace {

using CanvasDrawing = CanvasFixture;

// Counts how often the canvas rebuilds the mesh of its object or measures it for layout. It leaves
// the mesh as it is, so attaching it does not alter the picture, and a count that stands still
// means that neither kind of work was done.
struct WorkCounter : MeshModifier, ILayoutElement {
    int Count = 0;

    void ModifyMesh(UiMesh&) override { ++Count; }
    LayoutSizes Measure(Axis) override {
        ++Count;
        return {};
    }
};

MATCHER_P3(IsColored, red, green, blue, "") {
    *result_listener << int{arg.R} << " " << int{arg.G} << " " << int{arg.B};
    // Tolerates a difference of up to 3 in each channel for rounding and blending, so 128 accepts
    // 125 to 131. Alpha is not compared.
    return std::abs(arg.R - red) < 4 && std::abs(arg.G - green) < 4 && std::abs(arg.B - blue) < 4;
}

TEST_F(CanvasDrawing, SlicesMasksFillsAndTintsReachThePicture) {
    Assets::AddFile("Art.svg", R"(<svg viewBox="0 0 30 30"><symbol id="Cap" data-slice="0 10 0 0">
        <rect width="30" height="30" fill="#00f"/><rect width="30" height="10" fill="#f00"/></symbol></svg>)");
    Show(R"(
/Sliced: {rect: top-left 200, Image: Art/Cap}
/Mask: {rect: top 100, RectMask: , /In: {rect: center 400, Image: {Color: 00ff00}}}
/Faded: {rect: top-right 100, CanvasGroup: 0.5, Image: {Color: ffff00}}
/Pie: {rect: center 200, Image: {Color: ff0000, Type: Filled, FillMethod: Clockwise, FillAmount: 0.25}})");
    // The fade multiplies the image's own colour: yellow times cyan leaves green. The group's 0.5
    // over black then makes it 128, which is what the pixel at 950, 50 must show.
    Part<Image>("Faded").CrossFadeColor({0, 1, 1, 1}, 0.1f);
    // Twice the length of the fade, so the picture is taken after it has ended.
    RunFor(0.2f);
    const Bitmap picture = Graphics::Screenshot();
    // Bitmap rows count from the top, unlike touch points. The cap is the upper 10 units of the
    // sprite and keeps its size when the picture is stretched to 200, so row 5 is red and row 15
    // blue.
    EXPECT_THAT(picture.At(100, 5), IsColored(255, 0, 0));
    EXPECT_THAT(picture.At(100, 15), IsColored(0, 0, 255));
    // The mask is 100 wide and centred, from 450 to 550. The green child reaches far beyond it, so
    // 545 shows green and 555 must stay black.
    EXPECT_THAT(picture.At(545, 95), IsColored(0, 255, 0));
    EXPECT_THAT(picture.At(555, 95), IsColored(0, 0, 0));
    EXPECT_THAT(picture.At(950, 50), IsColored(0, 128, 0));
    // The pie spans 400 to 600 both ways. A clockwise quarter from the top fills its upper right
    // part, so a point just below the middle is empty.
    EXPECT_THAT(picture.At(590, 410), IsColored(255, 0, 0));
    EXPECT_THAT(picture.At(590, 510), IsColored(0, 0, 0));
}

TEST_F(CanvasDrawing, ACameraCanvasIsDrawnAndHitInItsViewportUnderTheOverlay) {
    Show("/Over: {rect: center 100, Image: {Color: 0000ff}}");
    Spawn(R"(
/Eye: {position: [9, 2, 0], rotation: [20, 70, 0], Camera: {Viewport: [0.25, 0, 0.5, 1]}}
/Ui:
  rect: fill
  Canvas: {Mode: Camera, WorldCamera: ../Eye, SortingOrder: 50}
  CanvasScaler: {ReferenceResolution: [250, 500]}
  /Mask: {rect: left 150, RectMask: , /Under: {rect: center 900, Image: {Color: 00ff00}}})");
    Frames();
    const Bitmap picture = Graphics::Screenshot();
    // The viewport is 500x1000 pixels starting at x 250, twice the reference size, so the 150-unit
    // mask covers 300 pixels: x from 250 to 550 and y from 350 to 650. Row 355 lies just inside
    // and row 345 just outside.
    EXPECT_THAT(picture.At(255, 355), IsColored(0, 255, 0));
    EXPECT_THAT(picture.At(255, 345), testing::Not(IsColored(0, 255, 0)));
    // The overlay wins here in spite of the camera canvas's sorting order of 50, and the raycast
    // below must agree with what is drawn.
    EXPECT_THAT(picture.At(500, 500), IsColored(0, 0, 255));
    EXPECT_EQ(Need(EventSystem::Raycast({255, 500})).ObjectName(), "Under");
    EXPECT_EQ(Need(EventSystem::Raycast({500, 500})).ObjectName(), "Over");
}

TEST_F(CanvasDrawing, AFullAtlasStartsAfreshWithoutSpoilingTheFrame) {
    Assets::AddFile("Red.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
    std::string children = "/First: {rect: top-left 50, Image: Red}\n";
    // A file for each tile keeps the pictures from sharing one place. At 600 pixels, three fit
    // side by side in a width of 2048, so forty would need fourteen rows, 8400 pixels high.
    for (int index = 0; index < 40; ++index) {
        Assets::AddFile(fmt::format("Blue{}.svg", index),
                        R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#00f"/></svg>)");
        children += fmt::format("/Tile{0}: {{rect: center 600, Image: Blue{0}}}\n", index);
    }
    Show(children);
    const Bitmap picture = Graphics::Screenshot();
    // The red picture was asked for before the tiles. If starting afresh left its old place in
    // use, this corner would show whatever was drawn there later.
    EXPECT_THAT(picture.At(25, 25), IsColored(255, 0, 0));
    EXPECT_THAT(picture.At(500, 500), IsColored(0, 0, 255));
}

TEST_F(CanvasDrawing, ATallPictureHasATextureOfItsOwnAndLeavesWhatWasDrawnBefore) {
    Assets::AddFile("Red.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
    Assets::AddFile("Blue.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#00f"/></svg>)");
    // Puts the small red picture in place first, so that the second scene can show whether the
    // tall one disturbs it.
    Show("/Small: {rect: top-left 50, Image: Red}");
    Show("/Small: {rect: top-left 50, Image: Red}\n/Tall: {rect: right 200x1000, Image: Blue}");
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_THAT(picture.At(25, 25), IsColored(255, 0, 0));
    EXPECT_THAT(picture.At(900, 500), IsColored(0, 0, 255));
    // At least, not exactly, because a picture may be rasterised a little larger than it is shown.
    EXPECT_GE(CanvasPainter::LargePicturePixels(), 200 * 1000);
}

/// Asks for a square picture of each name, drawn at `pixels`, and tells how high the atlas then is.
int AtlasHeightWith(PictureCache& pictures, std::initializer_list<std::string> names, float pixels) {
    int height = 0;
    for (const std::string& name : names) {
        // The same name is asked for over and over, and its file must be added just once to stand
        // for the same sprite.
        if (!Assets::Exists(name))
            Assets::AddFile(name + ".svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)");
        const PicturePlace place = pictures.Of(Assets::Require<Sprite>(name), Vector2(pixels));
        // Overwritten for each name, since a later picture can make the atlas grow. The last value
        // is the one returned, and an empty list gives 0.
        height = place.Texture->Height();
    }
    return height;
}

// Five pictures of 362 fill a row of the atlas, and no second row fits.
TEST_F(CanvasDrawing, TheAtlasGrowsOnlyForPicturesShownTogether) {
    PictureCache pictures;
    const auto heightWith = [&](std::initializer_list<std::string> names) {
        const int height = AtlasHeightWith(pictures, names, 350);
        // Runs after the height is read, so that the next call's requests belong to a later frame
        // and these pictures count as no longer shown unless they are asked for again.
        Frames();
        return height;
    };
    EXPECT_EQ(heightWith({"A1", "A2", "A3", "A4", "A5"}), 512);
    EXPECT_EQ(heightWith({"B1", "B2", "B3", "B4", "B5"}), 512) << "the first screen's pictures make room";
    EXPECT_EQ(heightWith({"B1", "B2", "B3", "B4", "B5"}), 512);
    // The height of this first request is left open. What must hold is that a frame later, with
    // the same six asked for together, the atlas has grown.
    heightWith({"B1", "B2", "B3", "B4", "B5", "C1"});
    EXPECT_EQ(heightWith({"B1", "B2", "B3", "B4", "B5", "C1"}), 1024) << "six at once";
    EXPECT_EQ(heightWith({"B1", "B2", "B3", "B4", "B5", "C1"}), 1024);
}

// Six pictures of 350 need two rows of a grown atlas; one of them alone fits in its first size.
TEST_F(CanvasDrawing, AGrownAtlasGoesBackToItsFirstSizeOnceWhatIsAskedForFitsThere) {
    PictureCache pictures;
    const std::initializer_list<std::string> six = {"A1", "A2", "A3", "A4", "A5", "A6"};
    const auto frames = [&](int count, std::initializer_list<std::string> names) {
        int height = 0;
        for (int frame = 0; frame < count; ++frame) {
            // Comes before the requests of the frame, so a picture is judged by the frames already
            // past.
            pictures.LetUnshownGo();
            height = AtlasHeightWith(pictures, names, 350);
            Frames();
            Graphics::DrawFrame();
        }
        return height;
    };
    const auto framesUntilFirstSize = [&] {
        // Asks for a single picture per frame and counts the frames until the atlas is back at
        // 512. The bound of eight keeping times lies well above the longest wait expected below,
        // which is four; 0 means that it did not shrink in that time.
        for (int frame = 1; frame <= PictureCache::FramesToKeepUnshown * 8; ++frame)
            if (frames(1, {"A1"}) == 512) return frame;
        return 0;
    };
    // Six pictures of 362 do not fit side by side, since 6 x 362 is 2172 and the atlas is 2048
    // wide. Two rows need 724 pixels of height, which is more than 512 and less than 1024.
    ASSERT_EQ(frames(2, six), 1024);
    EXPECT_EQ(frames(PictureCache::FramesToKeepUnshown * 3, six), 1024) << "all six are still asked for";
    const int generation = pictures.Generation();
    EXPECT_NEAR(framesUntilFirstSize(), PictureCache::FramesToKeepUnshown, 2);
    // Places handed out under the old generation no longer hold after the shrink. Exactly one step
    // shows that the atlas was not cleared more than once on the way.
    EXPECT_EQ(pictures.Generation(), generation + 1) << "what lay in the grown atlas is drawn afresh";

    // A screen that still shows all six asks for them again at once: the atlas grows back, and waits twice as long
    // before it tries again.
    ASSERT_EQ(frames(2, six), 1024);
    EXPECT_NEAR(framesUntilFirstSize(), PictureCache::FramesToKeepUnshown * 2, 2);
    ASSERT_EQ(frames(2, six), 1024);
    // The wait has doubled again, so the three shrinks take one, two and four keeping times.
    // Without this, a screen that alternates between few and many pictures would redraw its atlas
    // over and over.
    EXPECT_NEAR(framesUntilFirstSize(), PictureCache::FramesToKeepUnshown * 4, 2);
}

// A tall picture leaves most of the atlas's width beside it: rows of one height each would leave that empty, and room
// for no more than two rows of small pictures under it.
TEST_F(CanvasDrawing, PicturesOfEveryHeightShareTheAtlasRowsWithoutOverlapping) {
    PictureCache pictures;
    std::vector<std::pair<std::string, float>> shown{{"Banner", 350}, {"Strip", 40}};
    // The sizes cycle through 100, 110 and 120. Without borders the 42 pictures cover about
    // 609,000 of the 1,048,576 pixels in 2048x512, so they fit if the space beside the banner is
    // used.
    for (int index = 0; index < 40; ++index) shown.emplace_back(fmt::format("Icon{}", index), 100 + index % 3 * 10);
    for (const auto& [name, pixels] : shown) AtlasHeightWith(pictures, {name}, pixels);
    EXPECT_EQ(pictures.Generation(), 0) << "the atlas started afresh";

    // The places are collected in a second pass, once everything has been put in, because a place
    // given earlier would be out of date had the atlas changed since.
    std::vector<PicturePlace> places;
    for (const auto& [name, pixels] : shown)
        places.push_back(pictures.Of(Assets::Require<Sprite>(name), Vector2(pixels)));
    EXPECT_EQ(places.front().Texture->Height(), 512);
    // Two rectangles are apart if one ends before the other begins along either axis. Touching
    // edges count as apart.
    const auto apart = [](const PicturePlace& one, const PicturePlace& other) {
        return one.Offset.x >= other.Offset.x + other.Scale.x || one.Offset.x + one.Scale.x <= other.Offset.x ||
               one.Offset.y >= other.Offset.y + other.Scale.y || one.Offset.y + one.Scale.y <= other.Offset.y;
    };
    for (size_t one = 0; one < places.size(); ++one)
        for (size_t other = one + 1; other < places.size(); ++other)
            EXPECT_TRUE(apart(places[one], places[other])) << shown[one].first << " lies over " << shown[other].first;
}

TEST_F(CanvasDrawing, AForgottenSpriteLetsItsOwnTextureGoAndIsRasterisedAgainWhenAskedFor) {
    for (const char* name : {"Town", "Hills", "Dot"})
        Assets::AddFile(fmt::format("{}.svg", name), R"(<svg viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)");
    PictureCache pictures;
    const auto deviceName = [&](const char* sprite, float pixels) {
        // Binding is the way to learn the texture's name: the query answers for the texture unit
        // that is active, so it relies on Bind leaving unit 3 active.
        pictures.Of(Assets::Require<Sprite>(sprite), Vector2(pixels)).Texture->Bind(3);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    };
    // At 1500 pixels Town and Hills get a texture each, while Dot at 50 goes into the shared
    // atlas.
    const GLuint town = deviceName("Town", 1500), hills = deviceName("Hills", 1500), atlas = deviceName("Dot", 50);
    ASSERT_NE(town, hills);
    int clearings = 0;
    pictures.Clearing.Add(nullptr, [&] { ++clearings; });
    pictures.Forget(Assets::Require<Sprite>("Dot"));
    EXPECT_EQ(clearings, 0) << "a picture in the atlas takes no texture with it";
    pictures.Forget(Assets::Require<Sprite>("Town"));
    // Forgetting Town deletes a texture, which listeners have to hear of, as they may still hold
    // its place.
    EXPECT_EQ(clearings, 1);
    EXPECT_FALSE(glIsTexture(town));
    EXPECT_TRUE(glIsTexture(hills));
    EXPECT_TRUE(glIsTexture(atlas));
    EXPECT_EQ(deviceName("Hills", 1500), hills);
    // Asks whether the name is a live texture, not whether it differs from the old one, because
    // OpenGL may hand out a deleted name again.
    EXPECT_TRUE(glIsTexture(deviceName("Town", 1500)));
}

TEST_F(CanvasDrawing, ALargePictureStaysWhileShownGoesOnceUnshownAndComesBackWhenShownAgain) {
    Assets::AddFile("Glare.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
    // See-through, so that nothing but a frame that draws over it asks for its picture.
    Show("/Glare: {rect: center 800, Image: {Sprite: Glare, Color: ffffff/0.5}}");
    const auto draw = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) Graphics::DrawFrame();
    };
    draw(1);
    // Kept as the yardstick for the rest of the test: the figure must stay the same while the
    // picture is shown, fall to 0, and return to exactly this.
    const int held = CanvasPainter::LargePicturePixels();
    ASSERT_GE(held, 800 * 800) << "a picture this large has a texture of its own";
    // A still screen keeps its picture without drawing it again: being shown is enough.
    draw(PictureCache::FramesToKeepUnshown * 2);
    EXPECT_EQ(CanvasPainter::LargePicturePixels(), held);

    Part("Glare").Owner().SetActive(false);
    Frames();
    // Stops ten frames short of the keeping time. The twenty frames after it end ten frames past
    // it, so the picture has to go within that window.
    draw(PictureCache::FramesToKeepUnshown - 10);
    EXPECT_EQ(CanvasPainter::LargePicturePixels(), held) << "gone too soon";
    draw(20);
    EXPECT_EQ(CanvasPainter::LargePicturePixels(), 0);

    Part("Glare").Owner().SetActive(true);
    Frames();
    const Bitmap picture = Graphics::Screenshot();
    // Half-transparent red over black gives 128. The second point lies outside the picture, which
    // spans 100 to 900.
    EXPECT_THAT(picture.At(500, 500), IsColored(128, 0, 0));
    EXPECT_THAT(picture.At(50, 50), IsColored(0, 0, 0));
    EXPECT_EQ(CanvasPainter::LargePicturePixels(), held);
}

TEST_F(CanvasDrawing, ASmoothSpriteIsRasterisedAtItsShareOfThePixels) {
    Assets::AddFile("Sky.svg", R"(<svg viewBox="0 0 9 9"><symbol id="Fine"><rect width="9" height="9"/></symbol>
        <symbol id="Smooth" data-detail="0.25"><rect width="9" height="9"/></symbol></svg>)");
    PictureCache pictures;
    const auto widthOf = [&](const char* sprite) {
        // Scale is the picture's share of the atlas, which is 2048 wide, so the product is its
        // width in pixels.
        return pictures.Of(Assets::Require<Sprite>(sprite), Vector2(300)).Scale.x * 2048;
    };
    EXPECT_GT(widthOf("Sky/Fine"), 300);
    // A quarter of 300 is 75 pixels, and the limit of 90 leaves room for a border.
    EXPECT_LT(widthOf("Sky/Smooth"), 90);
    // A detail of 2 is refused, and the message must point to the symbol's line, the second one
    // after the line break.
    EXPECT_THAT(
        [] { SvgDrawing::Read("<svg viewBox='0 0 9 9'>\n<symbol id='S' data-detail='2'/></svg>", "Art.svg", "S"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Art.svg:2")));
}

TEST_F(CanvasDrawing, AMistakeInADrawingNamesItsLine) {
    // In turn: an element that the reader does not take, a reference to nothing, a group that uses
    // itself, and a closing tag that does not match. Without a check, the third would be followed
    // without end.
    for (const std::string mistake :
         {"<text/>", "<use href='#none'/>", "<g id='g'><use href='#g'/></g>", "<g></rect>"}) {
        EXPECT_THAT([&] { SvgDrawing::Read("<svg viewBox='0 0 9 9'>\n" + mistake + "</svg>", "Art.svg", ""); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("Art.svg:2")));
    }
}

// A red picture under a blue one that may cover it: left out only where it could not have shown.
TEST_F(CanvasDrawing, WhatAnOpaquePictureCoversWholeIsLeftOut) {
    Assets::AddFile("Art.svg",
                    R"(<svg viewBox="0 0 10 10"><symbol id="Opaque"><rect width="10" height="10" fill="#00f"/>
        </symbol><symbol id="Half"><rect width="10" height="5" fill="#00f"/></symbol></svg>)");
    CanvasPainter::RecordDrawn(true);
    struct Case {
        std::string Scene;
        bool Hides;
    };
    const std::string under = "/Under: {rect: fill, Image: {Color: ff0000}}\n";
    // The cover must be opaque, upright, unclipped, drawn later and at least as large. The near
    // misses leave the corner pixel uncovered: "fill 1" falls short by one pixel on each side, and
    // the mask cuts the cover to the inner 800x800. The turned cover is 1040 wide, so it reaches
    // 520 from the middle, but after 3 degrees a screen corner lies 500 x (cos 3 + sin 3), about
    // 525.5, along one of its axes. An opacity of 0.9 lets red through whether it comes from the
    // colour or the group.
    const Case cases[] = {
        {under + "/Cover: {rect: fill, Image: {Color: 0000ff}}", true},
        {"/Under: {rect: fill, Image: {Color: ff0000}, /Label: {rect: fill, Text: Hi}}\n"
         "/Cover: {rect: fill, Image: {Color: 0000ff}}",
         true},
        {under + "/Cover: {rect: fill -20, Image: Art/Opaque}", true},
        {under + "/Cover: {rect: fill, Image: Art/Half}", false},
        {under + "/Cover: {rect: fill, Image: {Color: 0000ff/0.9}}", false},
        {under + "/Cover: {rect: fill, CanvasGroup: 0.9, Image: {Color: 0000ff}}", false},
        {under + "/Cover: {rect: fill -20, rotation: [0, 0, 3], Image: {Color: 0000ff}}", false},
        {under + "/Cover: {rect: fill 1, Image: {Color: 0000ff}}", false},
        {under + "/Mask: {rect: fill 100, RectMask: , /Cover: {rect: fill -100, Image: {Color: 0000ff}}}", false},
        {"/Cover: {rect: fill, Image: {Color: 0000ff}}\n" + under, false},
    };
    for (const auto& [scene, hides] : cases) {
        Show(scene);
        const Bitmap picture = Graphics::Screenshot();
        const auto drawn = CanvasPainter::LastDrawn();
        // Matches the end of the path, so the label inside Under is not mistaken for it.
        const auto isUnder = [](const DrawnGraphic& graphic) { return graphic.Path.ends_with("/Under"); };
        const auto found = std::ranges::find_if(drawn, isUnder);
        // A graphic that is left out is still listed, with Hidden set; its absence would mean that
        // the scene was not drawn as expected.
        ASSERT_NE(found, drawn.end()) << scene;
        EXPECT_EQ(found->Hidden, hides) << scene;
        // Bottom left pixel of the screen, where the near misses show red.
        if (hides) EXPECT_THAT(picture.At(0, 999), IsColored(0, 0, 255)) << scene;
        if (!hides) EXPECT_THAT(picture.At(0, 999), testing::Not(IsColored(0, 0, 255))) << scene;
    }
    CanvasPainter::RecordDrawn(false);
}

/// Draws a frame, and gives how many pixels of what it keeps differ from the same frame drawn whole.
size_t StalePixels() {
    // Brings the kept picture up to date, redrawing only what changed. Nothing in the scene may
    // change between this frame and the second one, or the comparison would count that change as
    // stale.
    Graphics::DrawFrame();
    const Bitmap kept = Graphics::LastFrame();
    // Without the kept picture, the next frame has to draw everything, which gives the reference.
    Graphics::ForgetLastFrame();
    Graphics::DrawFrame();
    const Bitmap whole = Graphics::LastFrame();
    return static_cast<size_t>(
        std::ranges::count_if(std::views::iota(size_t{0}, kept.Pixels.size()),
                              [&](size_t index) { return kept.Pixels[index] != whole.Pixels[index]; }));
}

// Each change reaches the kept picture, though the frame after it draws only where something changed.
TEST_F(CanvasDrawing, AFrameDrawsOnlyWhatChangedAndKeepsTheWholePicture) {
    Assets::AddFile("Art.svg", R"(<svg viewBox="0 0 10 10"><symbol id="Dot"><circle cx="5" cy="5" r="5" fill="#0f0"/>
        </symbol></svg>)");
    const std::string scene = R"(
/Back: {rect: fill 100, Image: {Color: 2040a0}}
/Moving: {rect: top-left 120 at 200 200, Image: Art/Dot}
/Label: {rect: center 400x100, Text: Hello}
/Faded: {rect: bottom 300, CanvasGroup: 1, Image: {Color: ffff00}}
/Over: {rect: center 200, Image: {Color: ff0000/0.5}})";
    struct Case {
        std::string Change;
        std::function<void()> Make;
    };
    // Several of these uncover something: after a move, a hiding or a shorter text, the old area
    // has to be redrawn as well as the new one. Raising Back alters nothing but the order, and
    // puts it over its neighbours.
    const Case cases[] = {
        {"moved", [this] { Part("Moving").SetAnchoredPosition({400, -300}); }},
        {"recoloured", [this] { Part<Image>("Back").SetColor({0, 1, 1, 1}); }},
        {"new text", [this] { Part<Text>("Label").SetContent("Goodbye"); }},
        {"faded", [this] { Part<CanvasGroup>("Faded").Alpha = 0.3f; }},
        {"hidden", [this] { Part("Over").Owner().SetActive(false); }},
        {"raised", [this] { Part("Back").SetAsLastSibling(); }},
    };
    for (const auto& [change, make] : cases) {
        // Builds the scene anew, so a change does not carry over into the next case.
        Show(scene);
        Frames();
        EXPECT_EQ(StalePixels(), 0u) << change;
        Graphics::DrawFrame();
        // Proves that the frame before the change is at rest. Otherwise a painter that redraws
        // everything would pass as well.
        EXPECT_EQ(Graphics::Statistics().DrawCalls, 0) << "nothing changed before " << change;
        make();
        Frames();
        EXPECT_EQ(StalePixels(), 0u) << change;
    }
}

// A camera that fills its texture with an opaque colour hides what lies under the picture that shows it.
TEST_F(CanvasDrawing, ATextureThatACameraFillsOpaqueCoversWhatLiesUnderIt) {
    // A canvas picture shows this texture, and a camera standing apart from the scene fills it
    // with its background colour.
    RenderTexture target(64, 64, false);
    Show("/Under: {rect: fill, Image: {Color: ff0000}}\n/Cover: {rect: fill, RawImage: }");
    const auto eye = Spawn("{position: [500, 0, -10], Camera: {Orthographic: true, Clear: SolidColor}}");
    Camera& camera = *eye->GetComponent<Camera>();
    camera.TargetTexture = &target;
    Part<RawImage>("Cover").SetTexture(&target);
    CanvasPainter::RecordDrawn(true);
    // The second round alters just the alpha of the background, so the answer must follow the
    // camera's colour and not be remembered from the first. Half blue over red gives 128, 0, 128.
    for (const float alpha : {1.0f, 0.5f}) {
        camera.BackgroundColor = {0, 0, 1, alpha};
        Frames();
        Graphics::DrawFrame();
        Graphics::DrawFrame();
        const auto drawn = CanvasPainter::LastDrawn();
        const auto under =
            std::ranges::find_if(drawn, [](const DrawnGraphic& graphic) { return graphic.Path.ends_with("/Under"); });
        ASSERT_NE(under, drawn.end());
        EXPECT_EQ(under->Hidden, alpha == 1) << alpha;
        EXPECT_THAT(Graphics::LastFrame().At(500, 500), alpha == 1 ? IsColored(0, 0, 255) : IsColored(128, 0, 128));
    }
    CanvasPainter::RecordDrawn(false);
}

// Finds a graphic by the end of its path. Recording has to be on, and an entry counts even if it
// is marked Hidden.
bool WasDrawn(std::string_view path) {
    return std::ranges::any_of(CanvasPainter::LastDrawn(),
                               [&](const DrawnGraphic& graphic) { return graphic.Path.ends_with(path); });
}

// As the subway shows one sign of several by its renderer, or a reskin hides a model.
TEST_F(CanvasDrawing, AWordInTheWorldIsSeenAndHitOnlyWhileTheRendererThatItStandsOnIs) {
    // Words has no renderer of its own and stands between the board and the canvas, so the search
    // for a renderer must go further up than the direct parent.
    const auto scene = Spawn(R"(
/Eye: {position: [0, 0, -10], Camera: {IsMain: true}}
/Board:
  MeshRenderer: Models/Shapes/Quad
  /Words:
    /Word: {rect: center 200, scale: 0.01, Canvas: {Mode: World}, /Paint: {rect: fill, Image: {Color: ff0000}}})");
    auto& board = *scene->GetTransform().Find("Board")->GetComponent<Renderer>();
    CanvasPainter::RecordDrawn(true);
    // Returning to true at the end shows that hiding leaves nothing behind that keeps the word
    // away.
    for (const bool shown : {true, false, true}) {
        board.SetEnabled(shown);
        Frames();
        EXPECT_EQ(Graphics::Screenshot().At(500, 500).R > 200, shown) << shown;
        EXPECT_EQ(WasDrawn("/Word/Paint"), shown) << shown;
        // The raycast may find nothing at all, hence the test for null before the name is read.
        const Graphic* hit = EventSystem::Raycast({500, 500});
        EXPECT_EQ(hit && hit->ObjectName() == "Paint", shown) << shown;
    }
    CanvasPainter::RecordDrawn(false);
}

// A label far down the road is culled where the world's bend draws it, not where it stands.
TEST_F(CanvasDrawing, AFarWordInTheWorldIsCulledWhereTheBendDrawsIt) {
    const auto scene = Spawn(R"(
/Eye: {position: [0, 0, 0], Camera: {IsMain: true}}
/Ahead: {position: [0, 0, 100], rect: center 200, scale: 0.01, Canvas: {Mode: World}, /Paint: {rect: fill, Image: {Color: ff0000, Material: UI/Materials/WorldLetters}}}
/Aside: {position: [80, 0, 100], rect: center 200, scale: 0.01, Canvas: {Mode: World}, /Paint: {rect: fill, Image: {Color: 00ff00, Material: UI/Materials/WorldLetters}}})");
    Camera& eye = *scene->GetTransform().Find("Eye")->GetComponent<Camera>();
    // At a distance of 100, the factor 0.01 makes 1, so the full -80 applies there. Aside,
    // standing at x 80, is drawn in the middle, and Ahead, standing at 0, is drawn 80 to the side
    // and out of view.
    WorldBend::SetGlobals({-80, 0, 0, 0}, 0.01f);
    CanvasPainter::RecordDrawn(true);
    for (const bool bends : {true, false}) {
        // The bend's globals stay set throughout; this switch decides whether the camera's picture
        // is bent, and with it which label is culled.
        eye.Atmosphere = bends;
        Frames();
        Graphics::DrawFrame();
        EXPECT_EQ(WasDrawn("Ahead/Paint"), !bends) << bends;
        EXPECT_EQ(WasDrawn("Aside/Paint"), bends) << bends;
    }
    CanvasPainter::RecordDrawn(false);
    // The values outlive the scene, so they are put back for the tests that follow.
    WorldBend::SetGlobals({0, 0, 0, 0}, 0);
}

TEST_F(CanvasDrawing, TheSampleTakesFewCallsAndNoWorkAtRestOnEveryScreen) {
    // Takes the place of the fixture's scene, so that Part and OnScreen look inside the sample.
    Root = Instantiate(Assets::Load<SceneObject>("Samples/Widgets"));
    const auto counter = Part("Panel/Pictures/Amount").Owner().AddComponent<WorkCounter>();
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2400), Vector2Int(1200, 1500)}) {
        Screen::SetSize(size.x, size.y);
        // Lets the layout for the new size settle before the count is taken.
        Frames(2);
        const int workDone = counter->Count;
        Frames(5);
        Graphics::Screenshot().SavePng(fmt::format("widgets-{}x{}.png", size.x, size.y));
        // Compared after the screenshot, so drawing at rest must not rebuild or measure anything
        // either.
        EXPECT_EQ(counter->Count, workDone);
        EXPECT_LT(Graphics::Statistics().DrawCalls, 20);
        EXPECT_EQ(OnScreen("Sky"), Rect::FromCorners({0, 0}, size));
    }
}

} // namespace
} // namespace Korvalen::Engine
