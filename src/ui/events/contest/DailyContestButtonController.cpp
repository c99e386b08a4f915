/*
 * Fills the daily contest's button on home from values its callers pass in; it doesn't work out
 * for itself whether the contest is open. The part is joined to home's template under a name, and
 * DailyContestButtonOf finds it by that name. After creation the setters can run in any order,
 * since each touches its own piece of the view.
 */
#include "ui/events/contest/DailyContestButtonController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "services/TimerTextHelper.h"
#include "ui/home/HomeUiController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<DailyContestButtonController>(&HomeUiController::Joined, "DailyContestButton");

} // namespace

DESCRIBE(DailyContestButtonController, HomeEntryButton) {
    REQUIRED(BackgroundImage);
    REQUIRED(GreenButtonSprite);
    // From here on the parts may be absent, and their setters test for them first.
    FIELD(Shine);
    FIELD(CountdownTimer);
    FIELD(CountdownTimerText);
    FIELD(TrophyIconAnimator);
}

void DailyContestButtonController::OnCreated() {
    HomeEntryButton::OnCreated();
    _pulsateHash = Engine::Animator::StringToHash("Pulsate");
    _backgroundSprite = BackgroundImage->Sprite();
    SetGameAction(GameAction::DailyContest);
}

// The mode is packed into the click's payload here, so a change of mode needs another call.
void DailyContestButtonController::SetDailyContestMode(RunnerMode mode) {
    if (Button) Button->RegisterClick(GameAction::DailyContest, Payload(mode));
}

void DailyContestButtonController::SetEnabled(bool enabled) {
    BackgroundImage->SetOverrideSprite(enabled ? GreenButtonSprite : nullptr);
    if (Button) Button->SetInteractable(enabled);
}

void DailyContestButtonController::SetCountdownTimerVisibility(bool visible) {
    if (CountdownTimer) CountdownTimer->SetActive(visible);
}

void DailyContestButtonController::SetCountdownTimer(TimeSpan timeLeft) {
    SetCountdownTimerText(TimerTextHelper::GetFormattedTimerText(timeLeft));
}

void DailyContestButtonController::SetCountdownTimerText(std::string_view text) {
    if (CountdownTimerText) CountdownTimerText->SetContent(text);
}

void DailyContestButtonController::SetShineVisibility(bool visible) {
    if (Shine) Shine->SetActive(visible);
}

// A request made while the animator is inactive is dropped, not remembered, so it has to be
// repeated once the button shows.
void DailyContestButtonController::SetIconAnimatorState(bool pulsating) {
    if (TrophyIconAnimator && TrophyIconAnimator->IsActiveAndEnabled())
        TrophyIconAnimator->SetBool(_pulsateHash, pulsating);
}

// The name must match the one given to JoinRequiredPart above.
DailyContestButtonController& DailyContestButtonOf(const HomeUiController& home) {
    return Need(home.Joined.Find<DailyContestButtonController>("DailyContestButton"));
}

} // namespace Korvalen::Brisklane
