#include "playtest/ShotChecks.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/text/OutsideText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A list that fills the screen, with a card holding a heading and a button, and a band drawn over part of it as a
/// screen's header or Go bar is drawn over its list.
class ShotChecks : public CanvasFixture {
protected:
    ShotChecks() {
        Assets::AddFile("Kit.svg", R"(<svg>
            <symbol id="Panel" viewBox="0 0 96 96" data-slice="42"><rect width="96" height="96" rx="30" fill="#fff"/>
            </symbol></svg>)");
    }

    /// What a screenshot of the list under `band` finds, with the paths read from the canvas down.
    ShotFindings Look(const std::string& band, bool dragged = false) {
        Show(R"(
/List:
  rect: fill
  RectMask:
  ScrollRect: Content
  /Content:
    rect: top *x1000
    TouchArea:
    /Card:
      rect: top 800x640 at 0 -100
      Image: {Sprite: Kit/Panel, Color: f4e8d0}
      /Heading: {rect: top 700x100 at 0 -40, Text: {Text: Get more tokens, Size: 60, Wrap: false}}
      /Buy: {rect: bottom 400x160 at 0 40, Image: {Sprite: Kit/Panel, Color: 40a040}, TouchArea: , Button: }
)" + band);
        if (dragged) {
            // A player's finger pulls the list, as long as the screen, and lets it spring back to where it rests.
            Press({500, 500});
            for (float y = 520; y <= 600; y += 20) Move({500, y});
            Lift({500, 600});
            RunFor(2);
        }
        ShotFindings found = LookAtShot();
        found.Failing = WithoutRoot(found.Failing);
        found.Noted = WithoutRoot(found.Noted);
        return found;
    }

    std::string WithoutRoot(std::string text) const {
        const std::string root = Root->GetTransform().Path() + "/";
        for (size_t at; (at = text.find(root)) != std::string::npos;) text.erase(at, root.size());
        return text;
    }
};

TEST_F(ShotChecks, AListAtRestUnderABandFailsTheScreenshot) {
    struct Case {
        std::string Band;
        std::string Failing;
    };
    // The card runs from 100 to 740 pixels down the screen: its heading from 140 to 240, its button from 540 to 700.
    const Case cases[] = {
        // A bar over the list's foot, as Go over a list that runs on under it, cuts the button.
        {"/Band: {rect: bottom *x400, Image: {Color: 203040}}", "panels.cut=List/Content/Card/Buy: 42% under Band"},
        // A header over the list's top cuts its heading's letters.
        {"/Band: {rect: top *x190, Image: {Color: 203040}}", "texts.unfit=List/Content/Card/Heading: under Band"},
        // A band that leaves the card whole, and one that lets the card show through it, cut nothing.
        {"/Band: {rect: bottom *x250, Image: {Color: 203040}}", ""},
        {"/Band: {rect: bottom *x400, Image: {Color: 203040/0.5}}", ""},
    };
    for (const auto& [band, failing] : cases) {
        const ShotFindings found = Look(band);
        EXPECT_EQ(found.Failing.substr(0, failing.size()), failing) << band << "\n" << found.Failing;
        EXPECT_EQ(found.Failing.empty(), failing.empty()) << band << "\n" << found.Failing;
    }
}

TEST_F(ShotChecks, AButtonOutsideAListThatABubbleCoversIsNoted) {
    // A bubble that a button opens over its neighbour for a moment.
    Show("/Play: {rect: center 400x200, Image: {Sprite: Kit/Panel}, TouchArea: , Button: }\n"
         "/Bubble: {rect: center 400x200 at 0 -120, Image: {Sprite: Kit/Panel, Color: 203040}}");
    const ShotFindings found = LookAtShot();
    EXPECT_EQ(found.Failing, "");
    EXPECT_EQ(WithoutRoot(found.Noted), "panels.cut=Play: 58% under Bubble");
}

TEST_F(ShotChecks, AListThatThePlayerMovedOnlyNotesItsRowUnderABand) {
    const ShotFindings found = Look("/Band: {rect: bottom *x400, Image: {Color: 203040}}", true);
    ASSERT_TRUE(Part<ScrollRect>("List").IsMovedByPlayer());
    EXPECT_EQ(found.Failing, "");
    EXPECT_EQ(found.Noted.substr(0, 26), "lists.cut=List/Content/Car") << found.Noted;
}

TEST_F(ShotChecks, ACaptionFailsTheScreenshotWhereItsInkLeavesItsButtonsFace) {
    // A button with a lip under its face, and a caption at the foot of a face far taller than the caption, as under a
    // menu button's picture: the face is the caption's frame all the same, and a descender that hangs into the lip
    // leaves it.
    struct Case {
        std::string Caption;
        float Raised;
        bool Leaves;
    };
    const Case cases[] = {
        {"Bygone", 0, true},   // the descenders of y and g reach below the face
        {"Bygone", 30, false}, // raised, they keep on it
        {"ABCDE", 0, false},   // capitals sit on the baseline, on the face
    };
    for (const auto& [caption, raised, leaves] : cases) {
        Show(fmt::format(R"(
/Menu:
  rect: center 300x300
  Image: {{Sprite: Kit/Panel, Color: 203060}}
  TouchArea:
  Button:
  /Face:
    rect: fill 0 0 0 40
    Image: {{Sprite: Kit/Panel, Color: 4080c0}}
    /Caption: {{rect: bottom *x40 at 0 {}, Text: {{Text: {}, Size: 40, Wrap: false}}}}
)",
                         raised, caption));
        const std::string failing = WithoutRoot(LookAtShot().Failing);
        EXPECT_EQ(failing.starts_with("texts.unfit=Menu/Face/Caption: leaves Menu/Face rows"), leaves)
            << caption << " " << raised << "\n"
            << failing;
        if (!leaves) EXPECT_EQ(failing, "") << caption << " " << raised;
    }
}

// A sign that French holds to its word with a no-break space is no word of its own: a last line of "Policier !" is one
// word alone, where the check once counted two; syllables that a no-break space joins, as Vietnamese writes a word,
// still count apart. A label so narrow that it splits a word keeps what its layout could not mend.
TEST_F(ShotChecks, AWordAloneWithItsSignUnderALineOfSeveralFailsTheScreenshot) {
    const std::pair<std::string, std::string> cases[] = {
        {"Policier\\u00A0!", "\"Policier\u00A0!\" alone under \"er Bodo\""},
        {"Policier\\u202F?", "\"Policier\u202F?\" alone under \"er Bodo\""},
        {"Poli\\u00A0cier", ""},
    };
    for (const auto& [last, alone] : cases) {
        Show("/Label: {rect: center 450x1200, Text: {Text: \"Ramasse des engrenages pour débloquer Bodo " + last +
             "\", Size: 100, Wrap: true, BestFit: false}}");
        const std::string failing = WithoutRoot(LookAtShot().Failing);
        if (alone.empty())
            EXPECT_EQ(failing.find("alone under"), std::string::npos) << last << "\n" << failing;
        else
            EXPECT_NE(failing.find(alone), std::string::npos) << last << "\n" << failing;
    }
}

// A label that has to shrink far below the size that its screen gives it to fit its box reads as fine print: the
// screenshot fails it, naming the share at which its letters are drawn, whether its size is its own or the most that
// its best fit may take. One that shrinks a little, or a label that draws at its size and wraps, passes, and so does
// text from outside, which shrinks as far as it must.
TEST_F(ShotChecks, ALabelShrunkFarBelowItsSizeFailsTheScreenshot) {
    struct Case {
        std::string Text;
        bool Small;
    };
    const Case cases[] = {
        {"Size: 60, Wrap: false", false},                 // the box's own size, which fits
        {"Size: 90, Wrap: false", false},                 // a little too large: drawn at about .8
        {"Size: 150, Wrap: false", true},                 // at about half
        {"Size: 20, MaxSize: 150, Wrap: false", true},    // the most that its best fit may take counts as its size
        {"Size: 150, Wrap: true, BestFit: false", false}, // drawn at its size, on lines of its own
    };
    for (const auto& [text, small] : cases) {
        Show("/Label: {rect: center 600x300, Text: {Text: Get more tokens, " + text + "}}");
        std::string failing = WithoutRoot(LookAtShot().Failing);
        if (small)
            EXPECT_TRUE(failing.starts_with("texts.unfit=Label: small 0.") && failing.ends_with("/0.70"))
                << text << "\n"
                << failing;
        else
            EXPECT_EQ(failing.find("small"), std::string::npos) << text << "\n" << failing;
        Part<Text>("Label").SetPlainContent(OutsideText("Get more tokens"));
        failing = WithoutRoot(LookAtShot().Failing);
        EXPECT_EQ(failing.find("small"), std::string::npos) << "from outside: " << text << "\n" << failing;
    }
}

} // namespace
} // namespace Korvalen::Playtest
