#include "playtest/Sight.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A label, and over it a picture of a texture, as the driver's checks see such a screen.
class Sights : public CanvasFixture {
protected:
    Sight OfLabelUnder(std::shared_ptr<Texture> picture) {
        Show("/Label: {rect: center 400x100, Text: {Text: Play, Size: 60}}\n/Picture: {rect: center 600x200, RawImage: "
             "}");
        Part<RawImage>("Picture").SetOwnTexture(std::move(picture));
        Frames();
        return Playtest::Sights().Of(Part<Text>("Label"));
    }

    Sight OfLabelUnderFrame() {
        Assets::AddFile("Kit.svg", R"(<svg><symbol id="Frame" viewBox="0 0 96 96" data-slice="42"><rect x="5" y="5"
            width="86" height="86" rx="32" fill="none" stroke="#fff" stroke-width="10"/></symbol></svg>)");
        Show("/Label: {rect: center 400x100, Text: {Text: Play, Size: 60}}\n"
             "/Frame: {rect: center 600x200, Image: {Sprite: Kit/Frame, Color: 203040}}");
        return Playtest::Sights().Of(Part<Text>("Label"));
    }

    static std::shared_ptr<Texture> Filled(uint8_t alpha) {
        auto texture = std::make_shared<Texture>();
        Bitmap pixels;
        pixels.Width = pixels.Height = 4;
        pixels.Pixels.assign(16, {40, 60, 90, alpha});
        texture->SetPixels(std::move(pixels));
        return texture;
    }
};

TEST_F(Sights, AnOpaquePictureOverALabelHidesIt) {
    // A photograph or a camera's picture of a scene hides the letters under it as a panel does.
    EXPECT_LT(OfLabelUnder(Filled(255)).Shown, UnseenShare);
    // One that lets them show through, as a picture of characters drawn over the screen does, hides nothing.
    EXPECT_FLOAT_EQ(OfLabelUnder(Filled(0)).Shown, 1);
}

TEST_F(Sights, AFrameOverALabelHidesNothingInItsHole) {
    EXPECT_FLOAT_EQ(OfLabelUnderFrame().Shown, 1);
}

} // namespace
} // namespace Korvalen::Playtest
