/*
 * Feeds simulated fingers to a canvas and checks which element answers and what its components
 * hear. Recording components write each callback as a word into a string, so one comparison covers
 * both which events came and in what order. The first tests ask the raycast directly; the later
 * ones press, move and lift, and then look at clicks, tap runs, widgets and scrolling lists.
 * Between a press and its lift a test may move or cover the element, which takes effect in the
 * frames that the lift runs.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Engine {
namespace {

using CanvasEvents = CanvasFixture;

struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    std::string Seen;

    void OnPointerEnter(PointerEvent&) override { Seen += "enter "; }
    void OnPointerDown(PointerEvent&) override { Seen += "down "; }
    void OnPointerUp(PointerEvent&) override { Seen += "up "; }
    void OnPointerClick(PointerEvent&) override { Seen += "click "; }
    void OnPointerExit(PointerEvent&) override { Seen += "exit "; }
};

// Also takes drags, so that beside a plain Recorder on the same object it shows that drag words
// reach the handler that asks for them and the rest reach both.
struct DragRecorder : Recorder, IDragHandler {
    void OnBeginDrag(PointerEvent&) override { Seen += "begin "; }
    void OnDrag(PointerEvent&) override { Seen += "drag "; }
    void OnEndDrag(PointerEvent&) override { Seen += "end "; }
};

// Accepts touches in the left half of the 1000-pixel screen and refuses the rest.
struct Veto : Component, IRaycastFilter {
    bool IsRaycastLocationValid(Vector2 point, Camera*) const override { return point.x < 500; }
};

std::string NameAt(Vector2 point) {
    const Graphic* hit = EventSystem::Raycast(point);
    return hit ? hit->ObjectName() : "nothing";
}

TEST_F(CanvasEvents, WhatIsDrawnLastIsHitFirst) {
    // A later sibling lies over an earlier one, and a child over its parent. A sorting order
    // without OverrideSorting has no effect, which is why B wins in the first case with a canvas.
    // With the margin, A spans 525 to 535, so the point at 500 is 25 pixels from its edge and
    // within the 40 allowed.
    const std::pair<std::string, std::string> cases[] = {
        {"/A: {TouchArea: }\n/B: {TouchArea: }", "B"},
        {"/A: {TouchArea: , /Child: {TouchArea: }}", "Child"},
        {"/A: {TouchArea: }\n/B: {Text: label}", "A"},
        {"/A: {TouchArea: }\n/B: {TouchArea: , active: false}", "A"},
        {"/A: {TouchArea: }\n/B: {TouchArea: , scale: 0}", "A"},
        {"/A: {TouchArea: }\n/B: {CanvasGroup: {BlocksRaycasts: false}, /C: {TouchArea: }}", "A"},
        {"/B: {CanvasGroup: {BlocksRaycasts: false}, /C: {TouchArea: , CanvasGroup: {IgnoreParentGroups: true}}}", "C"},
        {"/A: {rect: top 100, RectMask: , /B: {rect: center 5000, TouchArea: }}", "nothing"},
        {"/A: {rect: center 10 at 30 0, TouchArea: {TouchMargin: 40}}", "A"},
        {"/A: {TouchArea: , Canvas: {SortingOrder: 6}}\n/B: {TouchArea: }", "B"},
        {"/A: {TouchArea: , Canvas: {OverrideSorting: true, SortingOrder: 6}}\n/B: {TouchArea: }", "A"},
        {"/A: {TouchArea: }\n/B: {TouchArea: , Canvas: {OverrideSorting: true, SortingOrder: -1}}", "A"},
    };
    for (const auto& [children, expected] : cases) {
        Show(children);
        EXPECT_EQ(NameAt({500, 500}), expected) << children;
    }
}

TEST_F(CanvasEvents, APanelOrVeilTakesTheTouchesThatItCoversWhateverItsScreenSays) {
    Assets::AddFile("Kit.svg", R"(<svg>
        <symbol id="Panel" viewBox="0 0 96 96" data-slice="42"><rect width="96" height="96" rx="30" fill="#fff"/></symbol>
        <symbol id="Frame" viewBox="0 0 96 96" data-slice="42"><rect x="5" y="5" width="86" height="86" rx="32"
            fill="none" stroke="#fff" stroke-width="10"/></symbol>
        <symbol id="Hand" viewBox="0 0 96 96"><rect width="96" height="96" fill="#fff"/></symbol></svg>)");
    const std::string under = "/Button: {TouchArea: }\n";
    // Opacity counts as it appears on screen: 0.45 under a group of 0.3 is 0.135, which lets the
    // touch through, as 0.1 does, while 0.3 stops it. The hand is solid too, but has no slices as
    // a panel has.
    const std::pair<std::string, std::string> cases[] = {
        {"/Veil: {Image: {Sprite: Kit/Panel, Color: 000000/0.45, RaycastTarget: false}}", "Veil"},
        {"/Veil: {Image: {Color: 000000/0.3, RaycastTarget: false}}", "Veil"},
        {"/Veil: {Image: {Sprite: Kit/Panel, Color: 000000/0.1, RaycastTarget: false}}", "Button"},
        {"/Veil: {CanvasGroup: {Alpha: 0.3}, Image: {Sprite: Kit/Panel, Color: 000000/0.45, RaycastTarget: false}}",
         "Button"},
        {"/Veil: {CanvasGroup: {BlocksRaycasts: false}, Image: {Sprite: Kit/Panel, RaycastTarget: false}}", "Button"},
        // A picture that waits for its sprite, a frame's hole, a pointing hand and letters show what lies under them.
        {"/Waiting: {Image: {RaycastTarget: false}}", "Button"},
        {"/Frame: {Image: {Sprite: Kit/Frame, RaycastTarget: false}}", "Button"},
        {"/Hand: {Image: {Sprite: Kit/Hand, RaycastTarget: false}}", "Button"},
        {"/Label: {Text: covered}", "Button"},
    };
    for (const auto& [cover, expected] : cases) {
        Show(under + cover);
        EXPECT_EQ(NameAt({500, 500}), expected) << cover;
    }
}

TEST_F(CanvasEvents, ACanvasAddedAtRunTimeLiftsAButtonAndAFilterVetoes) {
    Show("/Button: {TouchArea: }\n/Dimmer: {TouchArea: }");
    const Ref<Canvas> lift = Part("Button").Owner().AddComponent<Canvas>();
    lift->OverrideSorting = true;
    lift->SortingOrder = 6;
    Part("Button").Owner().AddComponent<Veto>();
    // Sorting order 6 lifts the button over the dimmer, though the dimmer is the later sibling. At
    // x 900 the filter refuses, and the touch goes on to what lies next below.
    EXPECT_EQ(NameAt({100, 100}), "Button");
    EXPECT_EQ(NameAt({900, 100}), "Dimmer");
    // With its canvas off, the button falls back to its place among its siblings, under the
    // dimmer.
    lift->SetEnabled(false);
    EXPECT_EQ(NameAt({100, 100}), "Dimmer");
}

TEST_F(CanvasEvents, EveryComponentHearsOfATapAndADragOnTheSameElementStillClicks) {
    // The touch area is on the child and the recorders are on its parent, so events have to travel
    // up to be heard.
    Show("/A: {rect: center 400, /Face: {TouchArea: }}");
    const auto plain = Part("A").Owner().AddComponent<Recorder>();
    const auto dragged = Part("A").Owner().AddComponent<DragRecorder>();
    Press({500, 500});
    EXPECT_TRUE(Events->IsPointerOverUi(0));
    // A spans 300 to 700, so the finger is still over it at 600 and the lift counts as a click
    // despite the drag. Moving to 900 further down leaves it, and the click is lost.
    Move({600, 500});
    Lift({600, 500});
    EXPECT_EQ(plain->Seen, "enter down up click exit ");
    EXPECT_EQ(dragged->Seen, "enter down begin drag up click end exit ");

    plain->Seen.clear();
    Press({500, 500});
    Move({900, 500});
    Lift({900, 500});
    EXPECT_EQ(plain->Seen, "enter down exit up ");
}

TEST_F(CanvasEvents, AStillFingerClicksWhatSlidFromUnderItAndAMovedOneDoesNot) {
    Show("/A: {rect: center 200, TouchArea: }");
    const auto button = Part("A").Owner().AddComponent<Recorder>();
    Press({500, 500});
    // A spans 400 to 600 and slides up to between 800 and 1000, away from the finger. The exit is
    // heard, yet the click still comes, because the finger itself did not move.
    Part("A").SetAnchoredPosition({0, 400});
    Lift({500, 500});
    EXPECT_EQ(button->Seen, "enter down exit up click ");

    button->Seen.clear();
    Part("A").SetAnchoredPosition({0, 0});
    Frames();
    Press({500, 500});
    Part("A").SetAnchoredPosition({0, 400});
    // Here the finger travels 200 pixels, so the allowance for a still finger no longer applies.
    Move({500, 300});
    Lift({500, 300});
    EXPECT_EQ(button->Seen, "enter down exit up ");
}

TEST_F(CanvasEvents, AStillFingerClicksNothingThatSomethingShownSinceCovers) {
    Show("/Backdrop: {TouchArea: }\n/A: {rect: center 200, TouchArea: }\n/Dimmer: {TouchArea: , active: false}");
    const auto button = Part("A").Owner().AddComponent<Recorder>();
    const auto dimmer = Part("Dimmer").Owner().AddComponent<Recorder>();
    Press({500, 500});
    // The finger is now over the backdrop, which already lay there at the press and so does not
    // stop the click.
    Part("A").SetAnchoredPosition({0, 400});
    Lift({500, 500});
    EXPECT_EQ(button->Seen, "enter down exit up click ");

    button->Seen.clear();
    Part("A").SetAnchoredPosition({0, 0});
    Frames();
    Press({500, 500});
    Part("Dimmer").Owner().SetActive(true);
    Lift({500, 500});
    EXPECT_EQ(button->Seen, "enter down exit up ");
    // The dimmer came under a finger that was already down, so it hears the finger enter and leave
    // but gets neither the press nor the release.
    EXPECT_EQ(dimmer->Seen, "enter exit ");
}

TEST_F(CanvasEvents, QuickTapsOnOneSpotAreOneRunThatBeganWithTheFirst) {
    Show("/A: {TouchArea: }");
    struct RunRecorder : Component, IPointerDownHandler {
        std::vector<float> Starts;
        void OnPointerDown(PointerEvent& event) override { Starts.push_back(event.TapRunStart); }
    };
    const auto area = Part("A").Owner().AddComponent<RunRecorder>();
    const auto tapAfter = [&](int frames, Vector2 point) {
        Frames(frames);
        Tap(point);
    };
    tapAfter(1, {500, 500});
    const float first = area->Starts.back();
    // A run is open as long as its start lies before the present time; with none open, the present
    // time itself is returned, as the end of the test checks.
    EXPECT_LT(Events->OpenTapRunStart(), Time::Unscaled());
    // Two pixels away and a few frames later is the same run, so the start stays that of the first
    // tap. A tap 300 pixels away, or one on the same spot after 30 frames, begins a new one.
    tapAfter(6, {502, 500});
    EXPECT_EQ(area->Starts.back(), first);
    tapAfter(6, {800, 500});
    EXPECT_GT(area->Starts.back(), first);
    const float elsewhere = area->Starts.back();
    tapAfter(30, {800, 500});
    EXPECT_GT(area->Starts.back(), elsewhere);
    Frames(30);
    EXPECT_EQ(Events->OpenTapRunStart(), Time::Unscaled());
}

TEST_F(CanvasEvents, RestartingTheSystemInsideAClickDropsTheOtherPresses) {
    Show("/A: {rect: left 400, TouchArea: , Button: }\n/B: {rect: right 400, TouchArea: }");
    const auto held = Part("B").Owner().AddComponent<Recorder>();
    int clicks = 0;
    Part<Button>("A").Clicked.Add(nullptr, [&] {
        ++clicks;
        // Switching the system off in the middle of a click lets go of the finger held on B while
        // events are still being handed out.
        Events->SetEnabled(false);
        Events->SetEnabled(true);
    });
    InputFeed::FingerDown(7, {900, 500});
    Tap({100, 500});
    InputFeed::FingerUp(7, {900, 500});
    Frames();
    EXPECT_EQ(clicks, 1);
    // B gets its release from the restart, without a click. The real lift of finger 7 comes later
    // and must add nothing.
    EXPECT_EQ(held->Seen, "enter down up exit ");
    EXPECT_EQ(Events->Selected(), nullptr);
    Tap({100, 500});
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasEvents, WidgetsTakeTheirInput) {
    Show(R"(
/Tabs:
  ToggleGroup:
  /One: {rect: top-left 100, TouchArea: , Toggle: {IsOn: true, Group: ..}}
  /Two: {rect: top-right 100, TouchArea: , Toggle: {Group: ..}}
/Locked: {rect: top 100, CanvasGroup: {Interactable: false}, TouchArea: , Toggle: }
/Slider: {rect: center *x100, TouchArea: , Slider: {Value: 4, MaxValue: 10, WholeNumbers: true, Handle: Knob}, /Knob: {rect: 20}}
/Field: {rect: bottom *x100, TouchArea: , InputField: {Label: Label, ContentType: IntegerNumber, CharacterLimit: 3}, /Label: {Text: }})");
    Tap({950, 950});
    // A second tap on the toggle that is on must not switch it off, because one of the group stays
    // chosen.
    Tap({950, 950});
    Tap({500, 950});
    EXPECT_FALSE(Part<Toggle>("Tabs/One").IsOn());
    EXPECT_TRUE(Part<Toggle>("Tabs/Two").IsOn());
    EXPECT_FALSE(Part<Toggle>("Locked").IsOn());

    // The slider spans the screen's 1000 pixels, so a value of 4 out of 10 puts the knob at 400.
    // The tap at 720 means 7.2, which whole numbers turn into 7.
    EXPECT_EQ(OnScreen("Slider/Knob").Center().x, 400);
    Tap({720, 500});
    EXPECT_EQ(Part<Slider>("Slider").Value(), 7);

    std::string submitted;
    Part<InputField>("Field").Submitted.Add(nullptr, [&](const std::string& text) { submitted = text; });
    Tap({500, 50});
    // The letters are refused and the limit of three stops the input after 123. Backspace leaves
    // 12, which Enter submits, ending text entry as well.
    InputFeed::Type("1a2é345");
    Frames();
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Enter);
    Frames();
    EXPECT_EQ(submitted, "12");
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(CanvasEvents, AListTakesTheFingerFromItsButtonCoastsAndSpringsBack) {
    Show("/List: {ScrollRect: Content, /Content: {rect: top *x3000, TouchArea: , /Row: {TouchArea: }}}");
    ScrollRect& list = Part<ScrollRect>("List");
    const auto row = Part("List/Content/Row").Owner().AddComponent<Recorder>();
    // The position is 1 at the top and 0 at the bottom. The content of 3000 in a view of 1000 can
    // travel 2000 pixels.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

    Press({500, 100});
    // Ten steps with frames between them give the list a speed to coast with after the lift.
    for (float y = 120; y <= 300; y += 20) Move({500, y});
    Lift({500, 300});
    // The row hears the press and its release but no click, since the list has taken the finger
    // over.
    EXPECT_EQ(row->Seen, "enter down up exit ");
    const float released = list.VerticalNormalizedPosition();
    RunFor(1);
    // A tenth of the range is 200 pixels of coasting after the finger has gone.
    EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.1f);

    list.Velocity.y = -9000;
    float highest = 0;
    list.ValueChanged.Add(nullptr, [&](Vector2 position) { highest = std::max(highest, position.y); });
    RunFor(3);
    // More than 1 means pulled past the top edge, here by over 20 pixels, before the spring brings
    // the list back to rest at 1.
    EXPECT_GT(highest, 1.01f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 0.001);

    list.Movement = MovementType::Clamped;
    list.SetVerticalNormalizedPosition(0);
    list.Velocity.y = 5000;
    Frames(3);
    // The speed pushes upwards at the bottom end. Clamped movement must hold the content's lower
    // edge on the screen's lower edge, without the overshoot seen above.
    EXPECT_EQ(OnScreen("List/Content").y, 0);
}

TEST_F(CanvasEvents, AListKnowsWhetherThePlayerHasMovedItSinceItOpened) {
    Show("/List: {ScrollRect: Content, /Content: {rect: top *x3000, TouchArea: }}");
    ScrollRect& list = Part<ScrollRect>("List");
    // Where the screen sets it, and where it coasts, the list still rests as it opened.
    list.SetVerticalNormalizedPosition(0.5f);
    list.Velocity.y = 2000;
    RunFor(0.5f);
    // Neither setting the position nor coasting on a speed set from code counts as the player's
    // doing; a finger's drag does.
    EXPECT_FALSE(list.IsMovedByPlayer());

    Press({500, 100});
    for (float y = 120; y <= 300; y += 20) Move({500, y});
    Lift({500, 300});
    EXPECT_TRUE(list.IsMovedByPlayer());

    // Opened afresh, it rests again.
    list.Owner().SetActive(false);
    // Switching the object off and on is what counts as opening, and the mark is cleared at once,
    // with no frame in between.
    list.Owner().SetActive(true);
    EXPECT_FALSE(list.IsMovedByPlayer());
}

} // namespace
} // namespace Korvalen::Engine
