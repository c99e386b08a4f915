/*
 * Gives a flag image country codes and compares the sprite it shows, then goes through the flag
 * atlas to check that no two countries share a picture.
 */
#include "ui/home/settings/FlagImage.h"
#include "desktop/plugins/DesktopActivity.h"
#include "engine/canvas/sprites/Sprite.h"
#include "platform/native/NativePlatformContext.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/CanvasAtlas.h"

namespace Korvalen::Brisklane {
namespace {

class FlagImages : public ToolkitFixture {
protected:
    // The platform must be set up before Show creates the FlagImage.
    FlagImages() {
        // The store group, which decides between flags and portraits, comes from the platform.
        Desktop::DesktopActivity::Install();
        NativePlatformContext::Init();
        Show("/Flag: {rect: center 100, FlagImage: {}}");
    }

    // The same FlagImage serves every call, so each code also has to replace the picture of the
    // one before.
    std::string Shows(std::string_view countryCode) {
        FlagImage& flag = Part<FlagImage>("Flag");
        flag.SetCountryCode(countryCode);
        return flag.SpriteName();
    }
};

TEST_F(FlagImages, ACodeInEitherCaseShowsItsFlagAndAnyOtherTheWorld) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"us", "us"}, {"US", "us"}, {"Si", "si"}, {"", "world"}, {"XX", "world"}};
    for (const auto& [code, sprite] : cases) EXPECT_EQ(Shows(code), sprite) << code;
}

TEST_F(FlagImages, EveryCountryHasAPictureOfItsOwnFromTheColourFont) {
    const auto& table = Engine::Assets::Require<SpriteTable>("UI/Atlases/Flags");
    std::set<std::string> pictures;
    for (const SpriteTable::Entry& entry : table.Entries) {
        // The world picture stands for unknown codes, not for a country, so it stays out of the
        // count.
        if (entry.Name == "world") continue;
        const Engine::Texture* picture = entry.Sprite->Texture();
        ASSERT_TRUE(picture) << entry.Name;
        EXPECT_GT(picture->Width(), 64) << entry.Name;
        const auto& pixels = picture->Pixels().Pixels;
        // The raw pixels serve as the key. The length is passed along because pixel data may hold
        // zero bytes. Only pictures equal in every byte count as the same.
        const std::string bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Engine::Pixel));
        EXPECT_TRUE(pictures.insert(bytes).second) << entry.Name << " looks like another flag";
    }
    // A country missing from the atlas would also make this count fall short.
    EXPECT_EQ(pictures.size(), 195u);
}

} // namespace
} // namespace Korvalen::Brisklane
