/*
 * Switches the race buttons between their normal and grey looks, and shows or hides a weekly
 * racing button that carries the time left. The three components work independently and remember
 * nothing between calls: the caller passes in the state, and each method writes it straight to the
 * bound widgets.
 */
#include "ui/run/race/MultiplayerHomeButtons.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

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

// Writes both sprite and size for either state, so calls may repeat or come in any order.
void MultiplayerButtonBannerController::ChangeButtonStyle(bool active) {
    MultiplayerButtonImage->SetSprite(active ? NormalButtonSprite : GreyButtonSprite);
    MultiplayerButtonTransform->SetSizeDelta(active ? NormalButtonSize : GreyButtonSize);
}

void MultiplayerButtonController::ChangeButtonStyle(bool active) {
    // Null clears the override, which leaves the image's own sprite as the normal look; hence only
    // the grey one is a field.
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
    // A hidden button's label is not written, so once shown again it keeps its earlier text until
    // the next call.
    if (WeeklyRacingButton->Owner().IsActiveSelf())
        WeeklyRacingTimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(timeLeft));
}

} // namespace Korvalen::Brisklane
