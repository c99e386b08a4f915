#include "playtest/Veils.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasFixture.h"
#include "playtest/Arguments.h"

#include <gtest/gtest.h>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A button in the middle of the screen, and over it whatever each case draws, as the driver reads such a screen.
class Veils : public CanvasFixture {
protected:
    Veils() {
        Assets::AddFile("Kit.svg", R"(<svg>
            <symbol id="Panel" viewBox="0 0 96 96" data-slice="42"><rect width="96" height="96" rx="30" fill="#fff"/></symbol>
            <symbol id="Frame" viewBox="0 0 96 96" data-slice="42"><rect x="5" y="5" width="86" height="86" rx="32"
                fill="none" stroke="#fff" stroke-width="10"/></symbol>
            <symbol id="Sheet" viewBox="0 0 96 96"><rect width="96" height="96" fill="#fff"/></symbol>
            <symbol id="Fade" viewBox="0 0 96 96"><rect width="96" height="48" fill="#fff"/></symbol></svg>)");
    }

    std::string VeiledUnder(const std::string& cover) {
        Show("/Play: {rect: center 400x200, TouchArea: , Button: }\n" + cover);
        return WithoutRoot(FindVeiledButtons());
    }

    /// The text with the paths of the screen's elements read from the canvas down.
    std::string WithoutRoot(std::string text) const {
        const std::string root = Root->GetTransform().Path() + "/";
        for (size_t at; (at = text.find(root)) != std::string::npos;) text.erase(at, root.size());
        return text;
    }
};

TEST_F(Veils, AButtonThatATapReachesUnderAPanelOrVeilIsNamed) {
    // Each cover lets touches through by its canvas group, so a tap on the button still presses it.
    const std::string passes = "CanvasGroup: {BlocksRaycasts: false}";
    const std::pair<std::string, std::string> cases[] = {
        {"/Veil: {" + passes + ", Image: {Color: 000000/0.2, RaycastTarget: false}}", "Play under Veil"},
        {"/Veil: {" + passes + ", Image: {Color: 000000/0.15, RaycastTarget: false}}", "none"},
        {"/Veil: {" + passes + ", Image: {Sprite: Kit/Panel, Color: 000000/0.45, RaycastTarget: false}}",
         "Play under Veil"},
        {"/Veil: {" + passes + ", Image: {Sprite: Kit/Frame, RaycastTarget: false}}", "none"},
        // Over the lower half of the button, below its middle, where a finger pressing there still reaches it.
        {"/Bar: {rect: center 400x100 at 0 -60, " + passes + ", Image: {Color: 203040}}", "Play under Bar"},
        {"/Bar: {rect: center 400x100 at 0 -160, " + passes + ", Image: {Color: 203040}}", "none"},
        // A frame veils by its rim and not by its hole: its rim crosses the button at a quarter of the way in from
        // each side, where a finger may press it.
        {"/Veil: {rect: center 300x300, " + passes +
             ", Image: {Sprite: Kit/Frame, Color: 000000, RaycastTarget: false}}",
         "Play under Veil"},
        // A panel filled only a sliver of the way across draws nothing over the button's spots beyond it.
        {"/Bar: {" + passes + ", Image: {Sprite: Kit/Panel, Type: Filled, FillAmount: 0.02, Color: 203040}}", "none"},
        {"/Bar: {" + passes + ", Image: {Sprite: Kit/Panel, Type: Filled, FillAmount: 0.5, Color: 203040}}",
         "Play under Bar"},
        // A veil that takes the touches that it covers hides the button from the finger as from the eye.
        {"/Veil: {Image: {Color: 000000/0.6, RaycastTarget: false}}", "none"},
        {"/Veil: {CanvasGroup: {Alpha: 0.3, BlocksRaycasts: false}, Image: {Color: 000000/0.6, RaycastTarget: false}}",
         "none"},
    };
    for (const auto& [cover, expected] : cases) EXPECT_EQ(VeiledUnder(cover), expected) << cover;
}

TEST_F(Veils, AFrameTakesTheTouchesOfItsRimAndPassesThoseOfItsHole) {
    Show("/Play: {rect: center 400x200, TouchArea: , Button: }\n"
         "/Veil: {rect: center 300x300, Image: {Sprite: Kit/Frame, Color: 000000, RaycastTarget: false}}");
    const Vector2 middle = OnScreen("Play").Center();
    // The rim runs down the button 140 pixels either side of its middle; the hole within it is clear.
    EXPECT_FALSE(Reaches(middle + Vector2(140, 0), Part("Play")));
    EXPECT_TRUE(Reaches(middle, Part("Play")));
    EXPECT_TRUE(Reaches(middle + Vector2(180, 0), Part("Play")));
}

TEST_F(Veils, AScreenshotOfAVeiledButtonFails) {
    VeiledUnder("/Veil: {CanvasGroup: {BlocksRaycasts: false}, Image: {Color: 000000/0.5, RaycastTarget: false}}");
    try {
        HoldToVeils("home.png");
        FAIL() << "the screenshot passed";
    } catch (const Failure& failure) {
        EXPECT_EQ(WithoutRoot(failure.what()),
                  "home.png shows a button that a tap reaches under a panel or veil: Play under Veil");
    }
    VeiledUnder("/Veil: {Image: {Color: 000000/0.5, RaycastTarget: false}}");
    EXPECT_NO_THROW(HoldToVeils("home.png"));
}

} // namespace
} // namespace Korvalen::Playtest
