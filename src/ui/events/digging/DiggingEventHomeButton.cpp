/*
 * Fills the digging event's home button and, after two separate waits, sets the wobble flag on its
 * two animators.
 */
#include "ui/events/digging/DiggingEventHomeButton.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Brisklane {

namespace {

const int WobbleProperty = Engine::Animator::StringToHash("Wobble");

} // namespace

DESCRIBE(DiggingEventHomeButtonController, HomeEntryButton) {
    FIELD(AnimatorToken);
    FIELD(AnimatorTimer);
    REQUIRED(DiggingEventIcon);
}

void DiggingEventHomeButtonController::OnCreated() {
    HomeEntryButton::OnCreated();
    SetGameAction(GameAction::OpenDiggingEvent);
}

void DiggingEventHomeButtonController::SetData(EventTime endDate) {
    SetTimerEndTime(endDate);
    // Drops waits left from an earlier call, so the delays count from the latest data. The timer's
    // wait is 0.1 seconds longer, so its wobble trails the token's.
    _tokenWobble.Stop();
    _timerWobble.Stop();
    _tokenWobble = StartRoutine(StartWobbling(AnimatorToken, TokenWobbleDelay));
    _timerWobble = StartRoutine(StartWobbling(AnimatorTimer, TimerWobbleDelay));
}

void DiggingEventHomeButtonController::SetIcon(Engine::Sprite* icon) {
    DiggingEventIcon->SetSprite(icon);
}

void DiggingEventHomeButtonController::UpdateCountdown() {
    ShowShortCountdown();
}

Engine::Task<> DiggingEventHomeButtonController::StartWobbling(Ref<Engine::Animator> animator, float delay) {
    co_await Engine::Seconds(delay);
    // Checked after the wait, since the animator may be unset or gone by then.
    if (animator) animator->SetBool(WobbleProperty, true);
}

} // namespace Korvalen::Brisklane
