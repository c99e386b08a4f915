/*
 * Counts up the earned gold, switches between the offers to double it and handles the fade-out for
 * the result screens. A clip or the doubling starts the count-up through StartCurrencyIncrease,
 * and OnUpdate then steps it and writes the label. ResetForEnter undoes what the last visit left
 * behind, so it belongs before a new entry. A fade-out begins in FadeOut, which blocks input, and
 * ends when FadeOutEnd tells the listeners.
 */
#include "ui/run/gameover/GameOverUiControllerBase.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Format.h"
#include "engine/core/time/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "player/currency/CurrencyState.h"
#include "ui/shop/vault/VaultButtonController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyController.h"

namespace Korvalen::Brisklane {

namespace {

// Width over height, from which a screen counts as a tablet's. 768 by 1024 gives 0.75 and passes;
// 1080 by 1920 gives about 0.56 and does not.
constexpr float TabletAspect = 0.6666667f;

} // namespace

DESCRIBE(GameOverUiControllerBase, StateControllerUiBehaviour) {
    REQUIRED(Animator);
    REQUIRED(CanvasGroup);
    REQUIRED(CharacterCamera);
    REQUIRED(VaultButtonController);
    FIELD(AudioEventIntro);
    FIELD(AudioEventDoubleBricks);
    FIELD(AudioGoldCounter);
    REQUIRED(BricksText);
    FIELD(BrickIncreaseCurve);
    FIELD(BrickIncreaseTime);
    FIELD(MinBrickIncreaseTime);
    FIELD(BricksTreshold);
    FIELD(FlashPercentageBricks);
    REQUIRED(DoubleItButton);
    REQUIRED(DoubleItVideoButton);
    REQUIRED(DoubleItPriceText);
    REQUIRED(DynamiteCurrencyPanel);
    REQUIRED(DynamiteCurrencyController);
    METHOD(PlayIntroSound);
    METHOD(StartCurrencyIncrease);
    METHOD(StartCharacterAnimation);
    METHOD(HideCharacter);
    METHOD(SetCanvasInteractable);
    METHOD(EnableVaultBadgeCanvasGroups);
    METHOD(GetBrickTextColor);
    METHOD(SetBrickTextColor);
    METHOD(FadeOutEnd);
}

void GameOverUiControllerBase::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    // Both sides are cast first, since a division of whole numbers would give 0 for a portrait
    // screen. The result is taken once, at creation.
    IsTablet =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()) >= TabletAspect;
}

void GameOverUiControllerBase::ResetForEnter() {
    // Reverses FadeOut, which left the canvas deaf to input.
    SetCanvasInteractable(true);
    _bricks.Stop();
    // With the doubling flag still on, the next count-up would start from the earned amount
    // instead of 0.
    _isDoubleBrickAnimation = CanSkipCurrentAnimation = false;
    SetNumberOfEarnedGoldBars(0);
    CharacterCamera->SetEnabled(true);
}

void GameOverUiControllerBase::OnUpdate() {
    // Runs on each update, counting or not, so CurrencyState has to be set before the first one.
    DynamiteCurrencyController->UpdateCurrency(Need(CurrencyState));
    if (!_bricks.IsRunning()) return;
    // Taking the request also clears it, so a subclass that updates after this call does not see
    // it.
    const auto [amount, flashes] = _bricks.Step(Engine::Time::Delta(), std::exchange(CanSkipCurrentAnimation, false));
    SetNumberOfEarnedGoldBars(amount);
    if (flashes) PlayBrickFlashAnimation();
}

void GameOverUiControllerBase::SetNumberOfEarnedGoldBars(int64_t amount) {
    BricksText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(amount));
}

void GameOverUiControllerBase::FadeOut() {
    // Blocks further taps while the screen fades.
    SetCanvasInteractable(false);
    Animator->SetBool("FadeOut", true);
}

bool GameOverUiControllerBase::DoubleItButtonVisible() const {
    return DoubleItButton->Owner().IsActiveSelf();
}

bool GameOverUiControllerBase::DoubleItVideoButtonVisible() const {
    return DoubleItVideoButton->Owner().IsActiveSelf();
}

void GameOverUiControllerBase::ShowDoubleItButtons(bool forDynamite, bool forVideo) {
    // The buttons' active flags are the sole record of which offer stands; the two getters above
    // read them back.
    DoubleItButton->Owner().SetActive(forDynamite);
    DoubleItVideoButton->Owner().SetActive(forVideo);
}

void GameOverUiControllerBase::SetDoubleItButtonsEnabled(bool enabled) {
    // Both are switched, so a caller need not know which one is on offer. Visibility is left
    // alone.
    DoubleItButton->SetEnabled(enabled);
    DoubleItVideoButton->SetEnabled(enabled);
}

void GameOverUiControllerBase::SetDoubleItPriceText(std::string_view price) {
    DoubleItPriceText->SetContent(price);
}

void GameOverUiControllerBase::ChangeDoubleItToDynamite() {
    // The balance is hidden while a video is offered, so it has to come back along with the
    // dynamite button. That button appears even if no offer was showing, so call this just when
    // one should stand.
    DynamiteCurrencyPanel->SetActive(true);
    ShowDoubleItButtons(true, false);
}

void GameOverUiControllerBase::StartDoubleEarnedGoldBarsAnimation() {
    // Takes the offer away at once, so that it cannot be tapped a second time during the count-up.
    HideDoubleItButtons();
    // Has to be set before the call below, which reads it to choose the starting amount.
    _isDoubleBrickAnimation = true;
    StartCurrencyIncrease();
    AudioEventDoubleBricks.Play();
}

void GameOverUiControllerBase::StartCurrencyIncrease() {
    // With 120 bars the first count-up runs from 0 to 120 and the doubling from 120 to 240.
    // NumberOfEarnedGoldBars must therefore still hold the undoubled amount. 120 reaches the
    // default threshold of 100 and takes BrickIncreaseTime; 40 would take MinBrickIncreaseTime.
    const int64_t from = _isDoubleBrickAnimation ? NumberOfEarnedGoldBars : 0;
    const float seconds = NumberOfEarnedGoldBars >= BricksTreshold ? BrickIncreaseTime : MinBrickIncreaseTime;
    _bricks.Start(from, from + NumberOfEarnedGoldBars, seconds, BrickIncreaseCurve, FlashPercentageBricks);
    CanSkipCurrentAnimation = false;
    AudioGoldCounter.Play();
}

void GameOverUiControllerBase::HideCharacter() {
    // Raised first, so listeners run while the character's camera is still on.
    OnCharacterHide.Raise();
    CharacterCamera->SetEnabled(false);
}

void GameOverUiControllerBase::SetCanvasInteractable(bool interactable) {
    CanvasGroup->SetInteractable(interactable);
}

void GameOverUiControllerBase::EnableVaultBadgeCanvasGroups() {
    VaultButtonController->CanShowLabels = true;
}

void GameOverUiControllerBase::GetBrickTextColor() {
    _brickTextColor = BricksText->Color();
}

void GameOverUiControllerBase::SetBrickTextColor() {
    // GetBrickTextColor has to have run before, or there is no saved colour to put back.
    BricksText->SetColor(_brickTextColor);
}

void GameOverUiControllerBase::FadeOutEnd() {
    // Cleared before the event, so a listener that opens the screen again does not find the fade
    // still requested.
    Animator->SetBool("FadeOut", false);
    OnFadeOutEnd.Raise();
}

std::string GameOverUiControllerBase::Grouped(int64_t number) {
    // Without decimals: in English 1234567 becomes 1,234,567.
    return Engine::ToText(number, "N0", Engine::Culture::Current());
}

void GameOverUiControllerBase::PlayBrickFlashAnimation() {
    Animator->SetBool("BrickIncreaseDone", true);
}

} // namespace Korvalen::Brisklane
