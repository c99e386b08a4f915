/*
 * Feeds the manual news button with files of picture bytes and checks which sprite it shows,
 * whether it is shown at all and how many impressions reach the plugin. The fixture builds a small
 * screen and hands its manager to the controller. Name then plays the native side: it writes a
 * file, reports the path to the manager as JSON and runs frames until the button's handler is
 * there.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "promo/news/NewsManager.h"
#include "support/HostilePictures.h"
#include "ui/home/ManualNewsButtonController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {
namespace {

// The opening calls do nothing, so impressions are all that a test can read from it.
struct CountingNews : Enterprise::INewsPlugin {
    int Impressions = 0;
    void InitNews() override {}
    void OpenManualNews() override {}
    void OpenAutoNews() override {}
    void OnManualNewsButtonImpression() override { ++Impressions; }
};

class NewsButtonTest : public ToolkitFixture {
protected:
    NewsButtonTest() {
        Show(R"(
/News:
  rect: center 120
  Image: UI/Skin/Card
  GameActionButton: Grid
  ManualNewsButtonController: {RawImageComponent: Picture, DefaultImage: UI/News/Art/Default, GameActionButton: .}
  /Picture: {rect: fill, Image: }
)");
        Part<ManualNewsButtonController>("News").Initialize(Manager);
    }

    /// Has the native side name a file with these bytes, and waits until the button has read it.
    void Name(const std::string& contents) { Name(Engine::ToBytes(contents)); }
    void Name(const Engine::Bytes& contents) {
        // The counter gives each call its own path. An update that repeats a path keeps the old
        // handler, and the new bytes would go unread.
        const auto file = DataFolder() / fmt::format("button-{}.png", ++_files);
        Engine::Files::WriteBytes(file, contents);
        Manager.OnManualNewsButtonUpdate(fmt::format(R"({{"img": "{}"}})", file.string()));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return Manager.Interaction.GetButtonHandler() != nullptr; }));
        Frames(2);
    }

    Engine::Sprite* Shown() const { return Part<Engine::Image>("News/Picture").Sprite(); }
    Engine::Sprite* Default() const { return Engine::Assets::Load<Engine::Sprite>("UI/News/Art/Default"); }

    CountingNews Plugin;
    Enterprise::ManualNewsManager Manager{Plugin};

private:
    int _files = 0;
};

TEST_F(NewsButtonTest, APictureThatDoesNotReadShowsTheDefaultOneAndEachPictureCountsOnce) {
    EXPECT_FALSE(Part<ManualNewsButtonController>("News").IsShown());
    Name(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    EXPECT_TRUE(Part<ManualNewsButtonController>("News").IsShown());
    // A picture that reads must differ from the default, or the loop below would prove nothing.
    EXPECT_NE(Shown(), Default());
    EXPECT_EQ(Plugin.Impressions, 1);

    int impressions = 1;
    for (const auto& [name, bytes] : HostilePictures()) {
        Name(bytes);
        EXPECT_EQ(Shown(), Default()) << name;
        // Counting goes on from the SVG's 1, so the first refused picture makes it 2.
        EXPECT_EQ(Plugin.Impressions, ++impressions) << name;
    }

    Manager.OnManualNewsButtonUpdate(R"({"img": ""})");
    Frames();
    EXPECT_FALSE(Part<ManualNewsButtonController>("News").IsShown());
}

} // namespace
} // namespace Korvalen::Brisklane
