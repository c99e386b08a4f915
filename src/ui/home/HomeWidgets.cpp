#include "ui/home/HomeWidgets.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Material.h"
#include "platform/native/Publishing.h"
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

DESCRIBE(LeaderboardButtonController, Engine::Component) {}

DESCRIBE(AchievementsButtonController, Engine::Component) {
    REQUIRED(GplayIcon);
}

DESCRIBE(GameCenterButtonController, Engine::Component) {
    REQUIRED(GplayIcon);
    REQUIRED(AmazonIcon);
}

DESCRIBE(GrayedOutUIController, Engine::Component) {
    FIELD(NormalUIMaterial);
    REQUIRED(GrayUIMaterial);
    FIELD(TargetImages);
    FIELD(BuilderImages);
}

void MultiplayerButtonBannerController::ChangeButtonStyle(bool active) {
    MultiplayerButtonImage->SetSprite(active ? NormalButtonSprite : GreyButtonSprite);
    MultiplayerButtonTransform->SetSizeDelta(active ? NormalButtonSize : GreyButtonSize);
}

void MultiplayerButtonController::ChangeButtonStyle(bool active) {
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
    if (WeeklyRacingButton->Owner().IsActiveSelf())
        WeeklyRacingTimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(timeLeft));
}

void LeaderboardButtonController::OnActivated() {
    if (Publishing::Group() == StoreGroup::Huawei) Owner().SetActive(false);
}

void GameCenterButtonController::OnCreated() {
    GplayIcon->SetActive(true);
    if (Publishing::Group() == StoreGroup::Amazon) AmazonIcon->SetActive(true);
}

void GrayedOutUIController::SetMaterial(bool grayedOut, bool grayBuilder) {
    for (const auto& image : TargetImages) image->SetMaterial(grayedOut ? GrayUIMaterial : NormalUIMaterial);
    for (const auto& image : BuilderImages) image->SetMaterial(grayBuilder ? GrayUIMaterial : NormalUIMaterial);
}

} // namespace Korvalen::Brisklane
