/*
 * Moves a progress bar from one token amount to another and keeps its label, overlay images and
 * glow in step. The set-up methods store a base amount, a signed distance and the timers;
 * `OnFrame` counts the timers down, and `FillStep` turns the time left into the amount to show.
 * `_previousTokensAmount` and `_tokensCollected` must therefore belong to the same fill. The
 * callback of an after-claim update does not depend on these timers: it comes from a delayed call
 * or at once.
 */
#include "ui/events/token/TokenEventProgressBarController.h"

#include "data/rewards/RewardData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/events/token/RungRewardImage.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <limits>

namespace Korvalen::Brisklane {

namespace {

const int FillingParameter = Engine::Animator::StringToHash("filling");

/// Both amounts whole, while the bar fills too.
std::string AmountLabel(float amount, float goal) {
    return StringFormatHelper::FormatProgress(Math::ToInt64(amount), Math::ToInt64(goal));
}

} // namespace

DESCRIBE(TokenEventProgressBarController, Engine::Component) {
    FIELD(FillingDelayTime);
    FIELD(FillingTime);
    FIELD(TutorialFillingTime);
    FIELD(TokenImage);
    REQUIRED(RungRewardImage);
    FIELD(TokensIncreaseCurve);
    FIELD(ParticleGlows);
    FIELD(GlowWrapper);
    REQUIRED(ProgressBarStartLocator);
    REQUIRED(ProgressBarEndLocator);
    FIELD(FillImage);
    FIELD(GradientTexture);
    REQUIRED(AmountText);
    FIELD(RewardAmountText);
    FIELD(AmountTextOutline);
    REQUIRED(ProgressBar);
    FIELD(ProgressBarAnimator);
    // `UpdateProgress` also names this method in a string for `CallLater`, so a rename has to
    // change both.
    METHOD(OnAnimationComplete);
}

bool TokenEventProgressBarController::EnoughTokensToClimb() const {
    if (ProgressBar->MinValue() == ProgressBar->MaxValue()) return false;
    // The tolerance is the smallest positive float, far below the gap between 1 and its
    // neighbours, so the share must be exactly 1: 99 of 100 is not enough.
    return std::abs(ProgressBar->NormalizedValue() - 1) <= std::numeric_limits<float>::denorm_min();
}

void TokenEventProgressBarController::Init(Engine::Sprite* tokenImage, Engine::Sprite* rungImage,
                                           CurrencyType currencyType, RewardType rewardType, int currentAmount,
                                           int rungGoalAmount, Engine::Sprite* fillImage,
                                           Engine::Sprite* gradientTexture, Color textColor, Color textOutlineColor,
                                           int rewardAmount, bool isReskinnableWorldTokenEvent) {
    _fillingActive = false;
    // The after-claim `UpdateProgress` sets no delay of its own. This negative value lets its fill
    // begin on the next frame.
    _fillingDelayTimer = _fillingTimer = -0.1f;
    if (ParticleGlows) ParticleGlows->Owner().SetActive(false);
    _rungGoalAmount = rungGoalAmount;
    _isReskinnableWorld = isReskinnableWorldTokenEvent;
    _previousTokensAmount = static_cast<float>(currentAmount);
    SetTokenImage(tokenImage);
    SetFillImage(fillImage);
    SetGradientTexture(gradientTexture);
    RungRewardImage->SetRungImage(rungImage, currencyType, rewardType);
    SetTokenAmountText(static_cast<float>(currentAmount), static_cast<float>(rungGoalAmount));
    SetTokenAmountTextColor(textColor, textOutlineColor);
    InitSliderValues(static_cast<float>(currentAmount), static_cast<float>(rungGoalAmount));
    SetRewardAmountText(rewardAmount);
}

void TokenEventProgressBarController::UpdateProgress(Engine::Sprite* rungImage, CurrencyType currencyType,
                                                     RewardType rewardType, int currentTokensAmount,
                                                     int newRungGoalAmount,
                                                     std::function<void()> onSliderAnimationComplete) {
    const auto amount = static_cast<float>(currentTokensAmount);
    const auto goal = static_cast<float>(newRungGoalAmount);
    // A reskinnable world's row keeps its reward and label until it is bound again.
    if (!_isReskinnableWorld) {
        RungRewardImage->SetRungImage(rungImage, currencyType, rewardType);
        SetTokenAmountText(amount, goal);
    }
    const bool reached = currentTokensAmount >= newRungGoalAmount;
    if (reached) {
        InitSliderValues(amount, goal);
    } else {
        // The fill runs from the amount of the last set-up, which after a claim is the higher one.
        _fillingActive = true;
        _fillingTimer = _timerTargetValue = FillingTime;
        // Negative when the claim lowered the amount: going from 120 to 30 stores -90, and the
        // fill runs down from 120.
        _tokensCollected = amount - _previousTokensAmount;
        ProgressBar->SetMaxValue(goal);
        // The bar stands full until the first `FillStep` replaces this value.
        ProgressBar->SetValue(goal);
        SyncEventFill();
    }
    // Stored before either way of finishing, because `OnAnimationComplete` takes the callback from
    // this field.
    _onSliderAnimationComplete = std::move(onSliderAnimationComplete);
    if (reached) return OnAnimationComplete();
    // This wait is separate from `_fillingTimer`. Both use `FillingTime`, and a change to one
    // length must be made to the other, or the callback and the end of the fill drift apart.
    CallLater("OnAnimationComplete", FillingTime);
}

void TokenEventProgressBarController::UpdateProgress(const ProgressBarControllerInitData& initData, int targetAmount) {
    _fillingActive = true;
    _fillingTimer = _timerTargetValue = FillingTime;
    _fillingDelayTimer = FillingDelayTime;
    SetTokenImage(initData.TokenImage);
    SetFillImage(initData.TokenFillImage);
    SetGradientTexture(initData.TokenGradientTexture);
    RungRewardImage->SetRungImage(initData.RungImage, initData.CurrencyType, initData.RewardType);
    const auto previous = static_cast<float>(initData.PreviousTokensAmount);
    const auto goal = static_cast<float>(initData.RungTokensGoalAmount);
    // The bar and label show the previous amount during the delay, since `FillStep` does not run
    // until it is over.
    InitSliderValues(previous, goal);
    SetTokenAmountText(previous, goal);
    SetTokenAmountTextColor(initData.TextColor, initData.TextOutlineColor);
    _previousTokensAmount = previous;
    _tokensCollected = static_cast<float>(targetAmount) - previous;
    // Stays set until `OnAnimationComplete` is called, which this overload does not schedule.
    if (ProgressBarAnimator) ProgressBarAnimator->SetBool(FillingParameter, true);
}

void TokenEventProgressBarController::InitSliderValues(float amount, float goal) {
    if (!ProgressBar) return;
    ProgressBar->SetMaxValue(goal);
    ProgressBar->SetValue(amount);
    // Comes last because it reads the share that the two setters have just changed.
    SyncEventFill();
}

void TokenEventProgressBarController::SyncEventFill() {
    // The event's own fill and gradient lie over the bar's, and show as much of themselves as it does.
    const float share = ProgressBar->NormalizedValue();
    if (FillImage) FillImage->SetFillAmount(share);
    if (GradientTexture) GradientTexture->SetFillAmount(share);
}

void TokenEventProgressBarController::SetTokenAmountText(float amount, float goal) {
    AmountText->SetContent(AmountLabel(amount, goal));
}

void TokenEventProgressBarController::SetTokenAmountTextColor(std::optional<Color> textColor,
                                                              std::optional<Color> textOutlineColor) {
    if (textColor) AmountText->SetColor(*textColor);
    if (textOutlineColor && AmountTextOutline) AmountTextOutline->SetEffectColor(*textOutlineColor);
}

void TokenEventProgressBarController::ActivateGlowAnimation() {
    if (ProgressBarAnimator) ProgressBarAnimator->SetBool(FillingParameter, true);
}

void TokenEventProgressBarController::InitForTutorial() {
    // `UpdateProgressBarTutorial` sets no base amount and counts on this zero.
    _previousTokensAmount = 0;
    SetTokenAmountText(0, static_cast<float>(_rungGoalAmount));
    ProgressBar->SetValue(ProgressBar->MinValue());
    SyncEventFill();
}

void TokenEventProgressBarController::UpdateProgressBarTutorial() {
    // The first frame with a positive delta takes this below zero, so the fill starts without a
    // pause.
    _fillingDelayTimer = 0;
    _fillingTimer = _timerTargetValue = TutorialFillingTime;
    _fillingActive = true;
    // The distance is the whole maximum, which fits only a base of 0: with a maximum of 50 the
    // fill ends at 50, while a base of 20 would carry it to 70.
    _tokensCollected = ProgressBar->MaxValue();
}

void TokenEventProgressBarController::UpdateProgressBarImmediateTutorial() {
    const auto goal = static_cast<float>(_rungGoalAmount);
    InitSliderValues(goal, goal);
    SetTokenAmountText(goal, goal);
}

void TokenEventProgressBarController::OnFrame() {
    if (!_fillingActive) return;
    _fillingDelayTimer -= Engine::Time::Delta();
    if (_fillingDelayTimer >= 0) return;
    // Tested before the subtraction, so that the frame in which the timer passes zero still draws
    // the end state. With 1.5 seconds and frames of 0.4, the timer goes 1.1, 0.7, 0.3, -0.1; the
    // last is clamped to 0 and drawn, and the frame after it ends the fill.
    if (_fillingTimer <= 0) {
        _fillingActive = false;
        return StopGlow();
    }
    _fillingTimer -= Engine::Time::Delta();
    FillStep();
}

void TokenEventProgressBarController::FillStep() {
    const float remaining = _timerTargetValue > 0 ? Math::Clamp01(_fillingTimer / _timerTargetValue) : 0;
    const float progress = Math::Clamp01(TokensIncreaseCurve.Evaluate(remaining));
    // From 20 with 30 collected, a curve result of 0.5 gives 35. The value is not held to the
    // maximum, so a target above the goal makes the label count past it.
    const float value = _previousTokensAmount + _tokensCollected * progress;
    const float maximum = ProgressBar->MaxValue();
    // Rounded down, so a token counts once it is complete: 35.7 shows as 35.
    AmountText->SetContent(AmountLabel(std::floor(value), maximum));
    ProgressBar->SetValue(value);
    SyncEventFill();

    const float startX = ProgressBarStartLocator->LocalPosition().x;
    const float endX = ProgressBarEndLocator->LocalPosition().x;
    // Places the glow at the same share of the way between the locators: from -100 to 100, a value
    // of 35 out of 50 gives 40. A maximum of zero keeps it at the start.
    const float x = startX + (endX - startX) * (maximum != 0 ? value / maximum : 0);
    if (!ParticleGlows || !GlowWrapper) return;
    // At or past the end the glow stops. A fill that runs down from above the goal shows it only
    // once the value has dropped below the maximum.
    if (x >= endX) return StopGlow();
    const Vector3 glow = ParticleGlows->GetTransform().LocalPosition();
    GlowWrapper->SetLocalPosition({x, glow.y, glow.z});
    ParticleGlows->Owner().SetActive(true);
    if (!ParticleGlows->IsPlaying()) ParticleGlows->Play();
}

void TokenEventProgressBarController::StopGlow() {
    // Stops the particles but leaves their object active; `Init` is what switches it off.
    if (ParticleGlows && ParticleGlows->Owner().IsActiveInHierarchy()) ParticleGlows->Stop();
}

void TokenEventProgressBarController::OnAnimationComplete() {
    // The field is emptied before the call, so the callback runs once, and a new callback stored
    // while it runs is not wiped.
    if (const auto callback = std::exchange(_onSliderAnimationComplete, nullptr)) callback();
    if (ProgressBarAnimator) ProgressBarAnimator->SetBool(FillingParameter, false);
}

void TokenEventProgressBarController::SetTokenImage(Engine::Sprite* sprite) {
    if (!TokenImage) return;
    // A null sprite hides the object but leaves the image's last sprite in place. The fill and
    // gradient setters work the same way.
    TokenImage->Owner().SetActive(sprite != nullptr);
    if (sprite) TokenImage->SetSprite(sprite);
}

void TokenEventProgressBarController::SetFillImage(Engine::Sprite* sprite) {
    if (!FillImage) return;
    FillImage->Owner().SetActive(sprite != nullptr);
    if (sprite) FillImage->SetSprite(sprite);
}

void TokenEventProgressBarController::SetGradientTexture(Engine::Sprite* sprite) {
    if (!GradientTexture) return;
    GradientTexture->Owner().SetActive(sprite != nullptr);
    if (sprite) GradientTexture->SetSprite(sprite);
}

void TokenEventProgressBarController::SetRewardAmountText(int amount) {
    if (RewardAmountText) RewardAmountText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(amount));
}

} // namespace Korvalen::Brisklane
