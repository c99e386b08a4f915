/*
 * Checks how the layout follows the display: the safe area under cut-outs, its recovery after an
 * error, and scaling by aspect ratio. Changes of size or obstructions are applied first, and
 * frames are then run before the result is measured.
 */
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "services/device/ResolutionDetectionSystem.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::Screen;

// Reports nothing at the start; cut-outs arrive only when CutOut raises OnInfoChanged.
struct Display : IDisplayObstructionsPlugin {
    std::string LoadInfo() override { return {}; }
};

class Adapting : public ToolkitFixture {
protected:
    Adapting() {
        Engine::Loop::On(Engine::Phase::Update).Add(&ResolutionDetectionSystem::OnUpdate);
        SaferAreaSystem::Init(nullptr, &_obstructions);
        Screen::SetSize(1080, 2400);
        Root = Spawn("from: UI/Kit/Screen\n/Canvas/Content/Sky: {SaferAreaStretch: Top}");
        Frames(2);
    }

    // The heights become the insets: 80 at the top and 60 at the bottom, leaving 2400 - 80 - 60 =
    // 2260 for the content. Sky stretches to the top and gets 2340.
    void CutOut() {
        _display.OnInfoChanged.Raise(R"({"obstructions": [{"y": 100, "height": 80}, {"y": 2340, "height": 60}]})");
        Frames();
    }

private:
    Display _display;
    // Declared after _display, which it is constructed from.
    DisplayObstructionsManager _obstructions{_display};
};

TEST_F(Adapting, ContentStaysInsideTheSafeAreaUnderCutOutsAndAfterAResize) {
    EXPECT_EQ(OnScreen("Canvas/Content"), Rect(0, 0, 1080, 2400));
    CutOut();
    EXPECT_EQ(OnScreen("Canvas/Content"), Rect(0, 60, 1080, 2260));
    EXPECT_EQ(OnScreen("Canvas/Content/Sky"), Rect(0, 60, 1080, 2340));
    EXPECT_NEAR(Part("Canvas").Width(), 960, 0.01);

    Screen::SetSize(1200, 1500);
    Frames(2);
    EXPECT_EQ(OnScreen("Canvas/Content"), Rect(0, 60, 1200, 1360));
    // On the tall screen the canvas keeps a width of 960; on this wider one it keeps a height of
    // 1440.
    EXPECT_NEAR(Part("Canvas").Height(), 1440, 0.01);
}

TEST_F(Adapting, AnErrorInOnePassIsReportedAndLaterPassesStillRun) {
    SaferAreaSystem::TotalArea().Changed.Add(Root.Get(), [](const Rect&) { throw Engine::Error("broken"); });
    CutOut();
    Frames(5);
    // The listener throws once for the change, and the further frames add no second report.
    EXPECT_EQ(TakeErrors().size(), 1u);
    Screen::SetSize(1080, 2000);
    Frames(2);
    EXPECT_EQ(OnScreen("Canvas/Content"), Rect(0, 60, 1080, 1860));
    TakeErrors();
}

TEST_F(Adapting, PresetsAreTakenWholeOnTallScreensAndBlendedOnTheOthers) {
    const auto fitted = Spawn("KvAspectRatioFitter: {Scales: [1, 2, 3, 4, 5, 6]}");
    // 1200x1920 lies between the third and fourth presets, hence 3.641.
    const std::tuple<int, int, float> screens[] = {{1080, 2400, 1},      {1080, 2200, 2}, {1080, 1920, 3},
                                                   {1200, 1920, 3.641f}, {1536, 2048, 5}, {2000, 1000, 6}};
    for (const auto& [width, height, scale] : screens) {
        Screen::SetSize(width, height);
        Frames(2);
        EXPECT_NEAR(fitted->GetTransform().LocalScale().x, scale, 0.001) << width << "x" << height;
    }
}

} // namespace

} // namespace Korvalen::Brisklane
