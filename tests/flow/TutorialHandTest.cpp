/*
 * Checks when the tutorial hand appears and disappears by running time past each deadline. The
 * helper is reached through static calls, so the fixture sets it up and gives it a button as
 * target before each test.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "flow/tutorial/HelperHandController.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "support/DesktopTest.h"

namespace Korvalen::Brisklane {

namespace {

class TutorialHandTest : public DesktopTest {
protected:
    TutorialHandTest() {
        TutorialHandHelper::Init(nullptr);
        Target = Spawn("{rect: fill, Canvas: , /Button: {rect: center 100 at 40 60}}")->GetTransform().Find("Button");
        TutorialHandHelper::SetData(Target, TutorialHandMode::Click);
    }

    static bool IsShown() { return TutorialHandHelper::HelperHand()->Owner().IsActiveSelf(); }

    Ref<Engine::Transform> Target;
};

TEST_F(TutorialHandTest, ADelayedShowingIsReplacedByTheNextAndCancelledByHiding) {
    std::string calls;
    TutorialHandHelper::ShowHandWithDelay(0.2f, [&] { calls += "first"; });
    TutorialHandHelper::ShowHandWithDelay(1, [&] { calls += "second"; });
    // At 0.5 s the replaced delay of 0.2 s is over, and at 1.1 s the second one of 1 s; only the
    // latter may show the hand.
    RunFor(0.5f);
    EXPECT_FALSE(IsShown());
    RunFor(0.6f);
    EXPECT_TRUE(IsShown());

    TutorialHandHelper::ShowHandWithDelay(1, [&] { calls += "third"; });
    // Hides the hand that the second request showed and cancels the third, whose callback must not
    // run.
    TutorialHandHelper::HideHand();
    RunFor(2);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(calls, "second");
}

TEST_F(TutorialHandTest, StaysOnItsTargetUntilTheTimeOrTheTargetIsGone) {
    TutorialHandHelper::ShowHandForDuration(1);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(TutorialHandHelper::HelperHand()->Hand->Position(), Target->Position()), 0.01f);
    RunFor(0.6f);
    EXPECT_FALSE(IsShown());

    TutorialHandHelper::ShowHand();
    // The hand was shown without a duration this time, so losing its target is what hides it.
    Engine::Destroy(&Target->Owner());
    Frames(2);
    EXPECT_FALSE(IsShown());
}

TEST_F(TutorialHandTest, ARequestIsDroppedWhileItIsDisabled) {
    TutorialHandHelper::SetDisabledHand(true);
    TutorialHandHelper::ShowHandWithDelay(0.1f);
    // Enabled again before the 0.1 s are over: the request was dropped, not put off.
    TutorialHandHelper::SetDisabledHand(false);
    RunFor(1);
    EXPECT_FALSE(IsShown());
}

} // namespace

} // namespace Korvalen::Brisklane
