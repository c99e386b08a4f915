/*
 * Shows a balance that first reads as it was before a reward and then changes to the new one while
 * the label travels. `AnimateCurrencyIncrease` stores the new balance but prints the old one; the
 * stored number waits until `SetNewCurrency` prints it. Meanwhile the fraction is compared in each
 * frame with the last one applied, and a change moves the element.
 * `SetCurrentCurrencyWithoutAnimation` stores and prints the balance in one go.
 */
#include "ui/toolkit/widgets/AnimatedCurrencyController.h"

#include "data/common/TextureNames.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "player/currency/CurrencyState.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(AnimatedCurrencyController, Engine::UiBehaviour) {
    FIELD(CurrentLabelAnimationFraction);
    REQUIRED(TextField);
    REQUIRED(CurrencyImage);
    FIELD(LabelPanelStartPosition);
    FIELD(LabelPanelFinalPosition);
    METHOD(SetNewCurrency);
    METHOD(RestartAnimation);
}

void AnimatedCurrencyController::AnimateCurrencyIncrease(std::string_view currencyId, int currentBalance,
                                                         int increase) {
    if (const auto animator = GetComponent<Engine::Animator>()) animator->Rebind();
    _currentCurrencyAmount = currentBalance;
    ShowIcon(currencyId);
    // `currentBalance` already includes the increase: with 150 and 50 the label reads 100 until
    // `SetNewCurrency` shows 150.
    ShowAmount(currentBalance - increase);
}

void AnimatedCurrencyController::SetCurrentCurrencyWithoutAnimation(std::string_view currencyId,
                                                                    const CurrencyState& state) {
    _currentCurrencyAmount = state.GetBalance(currencyId);
    ShowIcon(currencyId);
    SetNewCurrency();
}

void AnimatedCurrencyController::RestartAnimation() {
    RectTransform().SetAnchoredPosition(LabelPanelStartPosition);
}

void AnimatedCurrencyController::LabelUpwardTravelProgress(float fraction) {
    // Only the height starts from `LabelPanelStartPosition`; the x starts from where the element
    // stands at the time of the call.
    const Vector2 from(RectTransform().AnchoredPosition().x, LabelPanelStartPosition.y);
    RectTransform().SetAnchoredPosition(Math::Lerp(from, LabelPanelFinalPosition, fraction));
}

void AnimatedCurrencyController::OnFrame() {
    // The last fraction is stored only after a move, so steps below 0.0001 add up until they
    // count.
    if (std::abs(CurrentLabelAnimationFraction - _lastLabelAnimationFraction) < 0.0001f) return;
    LabelUpwardTravelProgress(CurrentLabelAnimationFraction);
    _lastLabelAnimationFraction = CurrentLabelAnimationFraction;
}

void AnimatedCurrencyController::ShowIcon(std::string_view currencyId) {
    const auto name = TextureNames::GetSpriteNameForCurrencyType(currencyId, TextureNames::CurrencyImageType::Currency);
    // A currency without a sprite name passes an empty name on.
    CurrencyImage->SetSpriteAndMaterialWithName(name.value_or(""));
}

void AnimatedCurrencyController::ShowAmount(int amount) {
    TextField->SetContent(StringFormatHelper::FormatCurrencyAmountLong(amount));
}

} // namespace Korvalen::Brisklane
