/*
 * Sends simulated fingers to dialog buttons, links and swipe areas, and checks which dialog
 * actions come out. A touch passes through TouchEventSystem to the widget, whose action ends in
 * the OnAction of a dialog that records it. Tests compare that record, in order, with what they
 * expect. One test also registers a touch consumer, to see which touches get past the buttons.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/LocalizationHelper.h"
#include "runner/input/MainTouchController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/buttons/DialogActionButtonPlus.h"
#include "ui/toolkit/input/TouchEventSystem.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::InputFeed;
using testing::ElementsAre;

struct ListeningDialog : BaseDialogState {
    using BaseDialogState::BaseDialogState;

    std::vector<DialogAction> Actions;
    // When set, all pointer data is cleared from inside the action, while the press that caused it
    // is still being handled.
    bool DropsPresses = false;

    void OnEnter(BaseDialogState*, const Payload&) override {}
    void OnExit(BaseDialogState*, const Payload&) override {}
    void OnAction(DialogAction action, const Payload&) override {
        Actions.push_back(action);
        if (DropsPresses) TouchEventSystem::ClearPointerData();
    }
};

struct OpenMachine : BrskDialogStateManager {
    ListeningDialog Dialog{*this};

    // Makes the dialog current directly, with no state change, so actions can reach it from the
    // start.
    OpenMachine() { _currentState = &Dialog; }
};

struct Steering : TouchController {
    int Touches = 0;

    // The incremented count is at least 1 and converts to true, so every touch is reported as
    // handled.
    bool HandleTouch(const TouchWrapper&) override { return ++Touches; }
};

class Buttons : public ToolkitFixture {
protected:
    Buttons() {
        // The fixture's own event system goes at once, before the game's TouchEventSystem is
        // spawned in its place.
        Engine::DestroyNow(&Events->Owner());
        Spawn("TouchEventSystem:");
        Engine::Loop::On(Engine::Phase::LateUpdate).Add(&StateManagerBase::AfterUpdate);
    }

    /// Two buttons side by side in the middle of the screen, old enough to be touched.
    void ShowPair(const std::string& left, const std::string& right) {
        Show("/Left: {from: UI/Kit/Button, rect: left 400, " + left +
             "}\n/Right: {from: UI/Kit/Button, rect: right 400, " + right + "}");
        // Buttons ignore touches while they are young, so this wait has to come before the first
        // tap.
        RunFor(0.6f);
    }

    static constexpr Vector2 Left{200, 500};
    static constexpr Vector2 Right{800, 500};
    static constexpr Vector2 Outside{500, 900};
    OpenMachine Machine;
    // Declared after Machine because it binds to a member inside it.
    std::vector<DialogAction>& Actions = Machine.Dialog.Actions;
};

TEST_F(Buttons, TwoTappedInOneFrameGiveOneAction) {
    ShowPair("DialogActionButtonPlus: Confirm", "DialogActionButton: Close");
    // Both fingers land in one frame and lift in one frame; only the first one's action counts.
    // The later tap on the right button shows that it still works.
    InputFeed::FingerDown(0, Left);
    InputFeed::FingerDown(1, Right);
    Frames();
    InputFeed::FingerUp(0, Left);
    InputFeed::FingerUp(1, Right);
    Frames();
    EXPECT_THAT(Actions, ElementsAre(DialogAction::Confirm));
    Tap(Right);
    EXPECT_THAT(Actions, ElementsAre(DialogAction::Confirm, DialogAction::Close));
}

TEST_F(Buttons, ADragBegunOnOneNeverReachesTheTouchConsumer) {
    ShowPair("DialogActionButtonPlus: Confirm", "DialogActionButton: Close");
    const auto touches = Spawn("MainTouchController:")->GetComponent<MainTouchController>();
    const auto steering = touches->Owner().AddComponent<Steering>();
    touches->Register(steering);
    Engine::Loop::On(Engine::Phase::Update).Add(touches.Get(), &MainTouchController::OnUpdate);

    Drag(Left, Outside, 5);
    Drag(Right, Outside, 5);
    EXPECT_EQ(steering->Touches, 0);
    // Begun outside, this drag belongs to the consumer even though it ends on a button. Seven
    // touches are a press, five moves and a lift.
    Drag(Outside, Left, 5);
    EXPECT_EQ(steering->Touches, 7);
    EXPECT_THAT(Actions, ElementsAre());
}

TEST_F(Buttons, NothingFiresWhileYoungDisabledOrDuringAStateChange) {
    Show("/Young: {TouchArea: , DialogActionButton: Close}");
    // No frames are waited for after Show, so the button is still too young; the pair below is old
    // enough and is held back by other causes.
    Tap(Left);
    ShowPair("DialogActionButtonPlus: {OnClick: confirm, Interactable: false}", "DialogActionButtonPlus: Close");
    Tap(Left);
    StateManagerBase::Flags().StateChanging = StateManagerBase::Flags().StateChangingInternal = true;
    Tap(Right);
    EXPECT_THAT(Actions, ElementsAre());
}

TEST_F(Buttons, SlidingOffFiresTheCancelActionAndNoClick) {
    ShowPair("DialogActionButton: {OnClick: Confirm, OnCancel: Decline}", "DialogActionButton: Close");
    Press(Left);
    Move(Outside);
    // Coming back before the lift does not revive the click, and Decline is not sent a second
    // time.
    Move(Left);
    Lift(Left);
    EXPECT_THAT(Actions, ElementsAre(DialogAction::Decline));
}

TEST_F(Buttons, AnActionThatDropsThePressesLeavesNoButtonHeldDown) {
    Machine.Dialog.DropsPresses = true;
    ShowPair("DialogActionButtonPlus: {OnDown: Confirm}", "DialogActionButton: {OnDown: Close}");
    // Measured before any press, so that a face left in its pressed position would show as a
    // difference at the end.
    const Rect resting = OnScreen("Right/Face");
    Tap(Left);
    Tap(Right);
    EXPECT_THAT(Actions, ElementsAre(DialogAction::Confirm, DialogAction::Close));
    EXPECT_FALSE(Part<DialogActionButtonPlus>("Left").Pressed());
    EXPECT_EQ(OnScreen("Right/Face"), resting);
}

TEST_F(Buttons, OneWithoutAnActionIsAnError) {
    Show("/Idle: {DialogActionButton: }");
    // The message names both the button's object and the current dialog state, so that the faulty
    // content can be found.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(
                                  "No dialog action set on button 'Idle' in dialog state 'ListeningDialog'")));
}

TEST_F(Buttons, OnlyTheMarkedStretchOfATextIsALink) {
    Show(R"(/Text: {Text: ["WWWWW <b>WWWWW</b>", 80], ClickableText: ["<b>", "</b>", InfoLinkPressed]})");
    // The text is centred, so x 300 falls on the plain letters and x 700 on the bold ones.
    Tap({300, 500});
    EXPECT_THAT(Actions, ElementsAre());
    Tap({700, 500});
    EXPECT_THAT(Actions, ElementsAre(DialogAction::InfoLinkPressed));
}

// A link in Arabic that wraps is drawn line by line in an order of its own; each of its letters, and only those, still
// opens it.
TEST_F(Buttons, EveryLetterOfAWrappedRightToLeftLinkOpensIt) {
    const std::string text = Enterprise::LocalizationHelper::FixArabic("اقرأ هنا <b>الشروط والأحكام الكاملة للعبة</b>");
    Show(fmt::format(
        R"(/Text: {{rect: center 300x400, Text: ["{}", 40], ClickableText: ["<b>", "</b>", InfoLinkPressed]}})", text));
    const Engine::RectTransform& element = Part("Text");
    const auto& characters = Part<Engine::Text>("Text").CurrentLayout().Characters();
    // With fewer lines the test would not cover a link that wraps.
    ASSERT_GE(Part<Engine::Text>("Text").CurrentLayout().Lines().size(), 3);
    int links = 0;
    for (size_t index = 0; index < characters.size(); ++index) {
        const Engine::CharacterBox character = characters[index];
        // Markup, characters without a glyph and those with no advance have no area of their own
        // to tap.
        if (character.IsMarkup || !character.Glyph || character.Advance <= 0) continue;
        // The cell is as wide as the advance and half the font size high, so its centre falls
        // within the letter's body.
        const Rect cell{character.Pen.x, character.Pen.y, character.Advance, character.FontSize / 2};
        Tap(element.ToScreenRect(cell, Engine::Canvas::Of(element)->EventCamera()).Center());
        // The exchange empties the record, so each letter is judged by its own tap alone.
        const bool opened = !std::exchange(Actions, {}).empty();
        // Only the link stands between the bold tags, so Bold tells which letters should open it.
        EXPECT_EQ(opened, character.Bold) << index;
        links += opened;
    }
    // Keeps the loop from passing without having met the link's letters.
    EXPECT_GT(links, 10);
}

TEST_F(Buttons, OnlyAQuickSidewaysDragIsASwipe) {
    Show("/Area: {TouchArea: , DialogScreenSwipeController: }");
    // The first drag goes further up than sideways and the second is spread over 150 steps, so
    // neither counts. The last two are swipes: moving right gives LeftArrowKey, and moving left
    // gives RightArrowKey.
    Drag(Left, Left + Vector2(80, 90), 5);
    Drag(Left, Right, 150);
    Drag(Left, Left + Vector2(80, 30), 5);
    Drag(Right, Left, 5);
    EXPECT_THAT(Actions, ElementsAre(DialogAction::LeftArrowKey, DialogAction::RightArrowKey));
}

} // namespace

} // namespace Korvalen::Brisklane
