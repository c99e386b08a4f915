/*
 * Adds the race parts to home's template and controls how they look. The static joins register
 * each part under a name, and the free functions below find it in home's Joined fields by that
 * same name, so the two strings must match. Showing the race button goes from the panel to the
 * banner's style and then to the animator's wobble. The weekly timer and the labelled button work
 * through their own references instead.
 */
#include "ui/events/race/MultiplayerHomeButtons.h"

#include "data/modes/race/PlayerRanking.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "services/TimerTextHelper.h"
#include "ui/home/HomeUiController.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

namespace {

// Home's template names them as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<GameActionButton>(&HomeUiController::Joined, "MultiplayerButton") &&
    Engine::JoinRequiredPart<MultiplayerButtonBannerController>(&HomeUiController::Joined,
                                                                "MultiplayerButtonController") &&
    Engine::JoinRequiredPart<WeeklyRacingButtonUiController>(&HomeUiController::Joined,
                                                             "WeeklyRacingButtonController") &&
    Engine::JoinRequiredPart<Engine::SceneObject>(&HomeUiController::Joined, "MultiplayerPanel") &&
    Engine::JoinRequiredPart<Engine::Animator>(&HomeUiController::Joined, "MultiplayerButtonAnimator");

// The panel holds the visibility of the race button as a whole: SetMultiplayerButtonVisibility
// switches this object, not the button itself.
Engine::SceneObject& MultiplayerPanelOf(const HomeUiController& home) {
    return Need(home.Joined.Find<Engine::SceneObject>("MultiplayerPanel"));
}

Engine::Animator& MultiplayerButtonAnimatorOf(const HomeUiController& home) {
    return Need(home.Joined.Find<Engine::Animator>("MultiplayerButtonAnimator"));
}

} // namespace

DESCRIBE(MultiplayerButtonBannerController, Engine::Component) {
    REQUIRED(MultiplayerButtonTransform);
    REQUIRED(MultiplayerButtonImage);
    REQUIRED(NormalButtonSprite);
    REQUIRED(GreyButtonSprite);
    FIELD(NormalButtonSize);
    FIELD(GreyButtonSize);
}

DESCRIBE(MultiplayerButtonController, Engine::Component) {
    REQUIRED(MultiplayerButtonImage);
    REQUIRED(MultiplayerButtonText);
    REQUIRED(MultiplayerButtonShadow);
    REQUIRED(GreyButtonSprite);
    FIELD(NormalTextColor);
    FIELD(GreyTextColor);
    FIELD(NormalShadowColor);
    FIELD(GreyShadowColor);
}

DESCRIBE(WeeklyRacingButtonUiController, Engine::Component) {
    REQUIRED(WeeklyRacingButton);
    REQUIRED(WeeklyRacingTimerText);
}

// Sprite and size change together, since the grey banner has its own size; with the header's
// defaults it goes from 160 to 120.
void MultiplayerButtonBannerController::ChangeButtonStyle(bool active) {
    MultiplayerButtonImage->SetSprite(active ? NormalButtonSprite : GreyButtonSprite);
    MultiplayerButtonTransform->SetSizeDelta(active ? NormalButtonSize : GreyButtonSize);
}

void MultiplayerButtonBannerController::OnHomeCreated(HomeUiController& home) {
    // The click goes on the button joined to home, because the banner holds no reference to it.
    MultiplayerButtonOf(home).RegisterClick(GameAction::OpenMultiplayerYard);
}

void MultiplayerButtonController::ChangeButtonStyle(bool active) {
    // The active look passes no override sprite, which is why this class holds a grey sprite but
    // no normal one.
    MultiplayerButtonImage->SetOverrideSprite(active ? nullptr : GreyButtonSprite);
    MultiplayerButtonText->SetColor(active ? NormalTextColor : GreyTextColor);
    MultiplayerButtonShadow->SetEffectColor(active ? NormalShadowColor : GreyShadowColor);
}

void WeeklyRacingButtonUiController::OnCreated() {
    WeeklyRacingButton->RegisterClick(GameAction::WeeklyRacing);
}

void WeeklyRacingButtonUiController::SetWeeklyRacingButtonVisibility(bool visible) {
    WeeklyRacingButton->Owner().SetActive(visible);
}

void WeeklyRacingButtonUiController::UpdateWeeklyRacingTime(TimeSpan timeLeft) {
    // A switched-off button gets no new text, so after being shown again it keeps the old time
    // until the next call.
    if (WeeklyRacingButton->Owner().IsActiveSelf())
        WeeklyRacingTimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(timeLeft));
}

// Home's parts

GameActionButton& MultiplayerButtonOf(const HomeUiController& home) {
    return Need(home.Joined.Find<GameActionButton>("MultiplayerButton"));
}

WeeklyRacingButtonUiController& WeeklyRacingButtonControllerOf(const HomeUiController& home) {
    return Need(home.Joined.Find<WeeklyRacingButtonUiController>("WeeklyRacingButtonController"));
}

void SetMultiplayerButtonVisibility(HomeUiController& home, MultiplayerButtonStatus status, bool wobble) {
    // The panel is switched first, and a hidden one ends the call there: banner style and wobble
    // stay as they were.
    MultiplayerPanelOf(home).SetActive(status != MultiplayerButtonStatus::Hidden);
    if (status == MultiplayerButtonStatus::Hidden) return;
    Need(home.Joined.Find<MultiplayerButtonBannerController>("MultiplayerButtonController"))
        .ChangeButtonStyle(status == MultiplayerButtonStatus::Enabled);
    // The wobble argument counts only for an enabled button. A greyed one ignores it and leaves
    // the animator's flag alone.
    if (status == MultiplayerButtonStatus::Enabled) MultiplayerButtonAnimatorOf(home).SetBool("Wobble", wobble);
}

void StopMultiplayerButtonWobble(HomeUiController& home) {
    MultiplayerButtonAnimatorOf(home).SetBool("Wobble", false);
}

void ShowTutorialHandOnMultiplayerYardButton(HomeUiController& home) {
    // The button wobbles along with the hand, whatever SetMultiplayerButtonVisibility last set.
    // StopMultiplayerButtonWobble clears the flag again.
    MultiplayerButtonAnimatorOf(home).SetBool("Wobble", true);
    TutorialHandHelper::SetData(&MultiplayerButtonOf(home).GetTransform(), {100, -130}, 0, false, -1);
    TutorialHandHelper::ShowHandWithDelay(1, nullptr);
}

void ShowTutorialHandOnMultiplayerRaceButton(HomeUiController& home) {
    // Hands already on home are dismissed before the helper receives its new target. That target
    // is the go button's panel, not the button in the multiplayer panel.
    home.DismissTutorialHands();
    TutorialHandHelper::SetData(&home.GoButtonPanel->GetTransform(), {-125, 170}, 256, true, -1);
    TutorialHandHelper::ShowHandWithDelay(1.4f, nullptr);
}

} // namespace Korvalen::Brisklane
