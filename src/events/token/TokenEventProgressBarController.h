#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

struct ProgressBarControllerInitData;

/// Shows the player's event tokens against the price of the next milestone.
class TokenEventProgressBarController : public Engine::Component {
public:
    void InitSliderValues(int amount, int goal);
    void SetTokenAmountText(int amount, int goal);
    /// Takes on the event's look, and fills from the previous amount to the target.
    void UpdateProgress(const ProgressBarControllerInitData& initData, int targetAmount);
    void ActivateGlowAnimation();
};

} // namespace Korvalen::Brisklane
