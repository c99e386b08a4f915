#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

class CurrencyState;

/// A balance with its icon that travels into view after a reward. Its animator drives the fraction, and calls
/// `SetNewCurrency` when the new balance is to be seen.
class AnimatedCurrencyController : public Engine::UiBehaviour {
public:
    float CurrentLabelAnimationFraction = 0;
    Ref<Engine::Text> TextField;
    Ref<AtlasImage> CurrencyImage;
    Vector2 LabelPanelStartPosition{0};
    Vector2 LabelPanelFinalPosition{0};

    /// Shows the balance as it was before the increase, and starts the animation anew.
    void AnimateCurrencyIncrease(std::string_view currencyId, int currentBalance, int increase);
    void SetCurrentCurrencyWithoutAnimation(std::string_view currencyId, const CurrencyState& state);
    void SetNewCurrency() { ShowAmount(_currentCurrencyAmount); }
    void RestartAnimation();
    void LabelUpwardTravelProgress(float fraction);

private:
    void OnFrame() override;
    void ShowIcon(std::string_view currencyId);
    void ShowAmount(int amount);

    int _currentCurrencyAmount = 0;
    float _lastLabelAnimationFraction = 0;
};

} // namespace Korvalen::Brisklane
