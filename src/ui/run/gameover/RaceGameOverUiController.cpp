/*
 * Fills and runs the race result screen together with its animator. InitData and the setters load
 * texts, panels and animator parameters; from then on the clips decide the timing and call back
 * into the methods registered below. The token event has the longest path: InitData stores the
 * amount, a clip calls StartTokenIncrease, OnUpdate steps the count each frame, and UpdateTokens
 * opens the progress bar once the count has ended. InitData has to come before that clip, because
 * it sets the event flag and the amount that StartTokenIncrease reads.
 */
#include "ui/run/gameover/RaceGameOverUiController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/run/hud/RaceWidgets.h"
#include "ui/shop/vault/VaultButtonController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/TweenSequencer.h"
#include "ui/toolkit/tween/UiInterpolators.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

/// Where the winner's glow stands behind each place of the podium.
constexpr Vector2 GlowPositions[] = {{0, 500}, {-220, 400}, {220, 340}};

} // namespace

DESCRIBE(RaceGameOverUiController, GameOverUiControllerBase) {
    REQUIRED(ConfettiPS);
    REQUIRED(LeaderboardsButton);
    REQUIRED(VaultButton);
    REQUIRED(VaultText);
    REQUIRED(PointsRewardText);
    REQUIRED(GlowLight);
    REQUIRED(FirstPlayer);
    REQUIRED(SecondPlayer);
    REQUIRED(ThirdPlayer);
    FIELD(AudioEventVault);
    FIELD(AudioShowButton1);
    REQUIRED(MiddlePanelRect);
    REQUIRED(FirstPlacePos);
    REQUIRED(SecondPlacePos);
    REQUIRED(ThirdPlacePos);
    REQUIRED(PlayerPanelPositionInterpolator);
    REQUIRED(PanelRewardToken);
    REQUIRED(PanelTokensCollected);
    REQUIRED(TokensCollectedText);
    REQUIRED(TokensCollectedImage);
    REQUIRED(ProgressBarController);
    FIELD(ScoreIncreaseCurve);
    FIELD(AudioEventProgressBarOpen);
    REQUIRED(ProgressBarEntrySequence);
    FIELD(TokenIncreaseTime);
    // These entries match the header's group for the clips, so a new clip event needs a line here
    // as well as its declaration.
    METHOD(StartTokenIncrease);
    METHOD(StartScoreIncrease);
    METHOD(StartConfettiAnimation);
    METHOD(PlayFirstPlaceSound);
    METHOD(PlaySecondPlaceSound);
    METHOD(PlayThirdPlaceSound);
    METHOD(PlayVaultSound);
    METHOD(PlayButton1Sound);
}

void RaceGameOverUiController::OnCreated() {
    GameOverUiControllerBase::OnCreated();
    // The clicks are registered at creation and not in InitData, so filling the screen a second
    // time does not register them twice.
    LeaderboardsButton->RegisterClick(GameAction::LeaderBoardMenu);
    VaultButton->RegisterClick(GameAction::Vault);
}

void RaceGameOverUiController::OnUpdate() {
    GameOverUiControllerBase::OnUpdate();
    // The check stops UpdateTokens after the step that ends the count, so the progress bar is
    // opened once for each count.
    if (_tokens.IsRunning()) UpdateTokens();
}

// Without progressBarData there is no token event, and tokenImage and tokensCollected are ignored.
void RaceGameOverUiController::InitData(int vaultsAcquired, int vaultBalance, int maxVaults,
                                        Dep<SharedEventsManager> analytics, Engine::Sprite* tokenImage,
                                        int tokensCollected,
                                        const std::optional<ProgressBarControllerInitData>& progressBarData) {
    Animator->SetBool("VaultFlash", vaultsAcquired > 0);
    VaultText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(vaultsAcquired));
    // All token parts are hidden before the event is looked at, so the early return below cannot
    // leave any from an earlier result on screen.
    PanelRewardToken->SetActive(false);
    PanelTokensCollected->SetActive(false);
    ProgressBarController->Owner().SetActive(false);
    VaultButtonController->Init(vaultBalance, maxVaults, analytics, true);

    // A count still running from an earlier result would go on in OnUpdate and open the progress
    // bar at its end.
    _tokens.Stop();
    _isProgressionTokenEvent = progressBarData.has_value();
    Animator->SetBool("SummerSportsEvent", _isProgressionTokenEvent);
    if (!progressBarData) return;
    // Just the reward panel shows at this point. The collected panel waits for StartTokenIncrease,
    // and the progress bar for the end of the count.
    PanelRewardToken->SetActive(true);
    TokensCollectedImage->SetSprite(tokenImage);
    _tokensCollected = tokensCollected;
    // The bar gets its values while it is still hidden, so they are in place when UpdateTokens
    // shows it.
    ProgressBarController->UpdateProgress(*progressBarData, progressBarData->CurrentTokensAmount);
}

// The two doubling buttons exclude each other, and the dynamite panel goes with the one that has
// no video.
void RaceGameOverUiController::SetDoubleBarsVideoIconVisibility(bool video) {
    DoubleItVideoButton->Owner().SetActive(video);
    DoubleItButton->Owner().SetActive(!video);
    DynamiteCurrencyPanel->SetActive(!video);
}

void RaceGameOverUiController::SetEntryAnimationEnabled(bool enabled) {
    Animator->SetBool("Start", enabled);
}

void RaceGameOverUiController::SetVaultAnimation(bool enabled) {
    Animator->SetBool("GotVault", enabled);
    // Only switching on touches the labels; passing false leaves CanShowLabels as it was.
    if (enabled) VaultButtonController->CanShowLabels = false;
}

// Places count from 1. The animator receives any number, while the glow ignores those outside the
// podium.
void RaceGameOverUiController::SetPlayerPosition(int place) {
    Animator->SetInteger("RaceWinnerNum", place);
    SetGlowPosition(place);
}

void RaceGameOverUiController::SetGlowPosition(int place) {
    // Place 2 reads index 1 and puts the glow at (-220, 400). Places such as 0 or 4 leave it where
    // it is, and std::ssize keeps the comparison signed.
    if (place < 1 || place > std::ssize(GlowPositions)) return;
    GlowLight->SetAnchoredPosition(GlowPositions[place - 1]);
}

void RaceGameOverUiController::SetPointsRewardText(const std::string& text) {
    PointsRewardText->SetContent(text);
}

void RaceGameOverUiController::UpdateVaultState(TimeSpan timeLeft, bool isFreeVaultReady, bool isVaultReady) {
    VaultButtonController->UpdateVaultState(timeLeft, isFreeVaultReady, isVaultReady);
    // Either kind of ready vault is enough to light the icon.
    VaultButtonController->SetNotificationIconVisible(isFreeVaultReady || isVaultReady);
}

void RaceGameOverUiController::SetMiddlePanelScale(float scale) {
    MiddlePanelRect->SetLocalScale(Vector3(scale));
}

void RaceGameOverUiController::SetPlayerPanelPositions(float position916, float position23, float position34,
                                                       float position45) {
    PlayerPanelPositionInterpolator->SetNewPositions(position916, position23, position34, position45);
}

void RaceGameOverUiController::StartTokenIncrease() {
    // The clip may raise this without a token event, and then the panel has to stay hidden.
    if (!_isProgressionTokenEvent) return;
    PanelTokensCollected->SetActive(true);
    _tokens.Start(0, _tokensCollected, TokenIncreaseTime, ScoreIncreaseCurve);
}

void RaceGameOverUiController::UpdateTokens() {
    // The step comes before the check below, so the text of the last step is written before the
    // bar opens.
    TokensCollectedText->SetContent(
        StringFormatHelper::FormatCurrencyAmountGained(_tokens.Step(Engine::Time::Delta()).Value));
    if (_tokens.IsRunning()) return;
    // InitData switched the bar off, so it is switched on before its glow and entry sequence
    // start.
    ProgressBarController->Owner().SetActive(true);
    ProgressBarController->ActivateGlowAnimation();
    AudioEventProgressBarOpen.Play();
    ProgressBarEntrySequence->Play();
}

void RaceGameOverUiController::StartConfettiAnimation() {
    // The object is activated first, so that the particles also play if it was switched off until
    // now.
    ConfettiPS->Owner().SetActive(true);
    ConfettiPS->Play();
}

void RaceGameOverUiController::PlayFirstPlaceSound() {
    FirstPlayer->AudioEventOnAppear.Play();
}

void RaceGameOverUiController::PlaySecondPlaceSound() {
    SecondPlayer->AudioEventOnAppear.Play();
}

void RaceGameOverUiController::PlayThirdPlaceSound() {
    ThirdPlayer->AudioEventOnAppear.Play();
}

} // namespace Korvalen::Brisklane
