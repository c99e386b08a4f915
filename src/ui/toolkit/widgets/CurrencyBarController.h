/*
 * Declares the bar that joins up to four balance displays, two of them with a buy button. The
 * update methods skip a display that is not set, but the methods that act on a particular display
 * or button need it to be there.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "flow/states/DynamicStateData.h"
#include "ui/toolkit/widgets/CurrencyController.h"

namespace Korvalen::Brisklane {

class GameActionButtonPlus;

/// The balances at the top of a screen. Each of its displays is optional.
class CurrencyBarController : public Engine::Component {
public:
    Ref<CurrencyController> GoldBarCurrencyController;
    Ref<CurrencyController> DynamiteCurrencyController;
    Ref<CurrencyController> DiamondCurrencyController;
    // The namespace is spelled out because the field has the same name as its type.
    Ref<Brisklane::TokenCurrencyController> TokenCurrencyController;
    // The row whose left padding makes room for `DynamiteButtonPlus`; without it that button is
    // never shown or hidden from here.
    Ref<Engine::LayoutGroup> DynamiteLayoutGroup;
    Ref<Engine::LayoutGroup> DiamondLayoutGroup;
    Ref<GameActionButtonPlus> DynamiteButtonPlus;
    Ref<GameActionButtonPlus> DiamondButtonPlus;
    Ref<Engine::CanvasGroup> CanvasGroup;

    void UpdateCurrency(const CurrencyState& state);
    void UpdateGoldBarCurrency(const CurrencyState& state);
    void UpdateDynamiteCurrency(const CurrencyState& state);
    void UpdateTokenCurrency(const CurrencyState& state);
    void UpdateDiamondCurrency(const CurrencyState& state);

    // Affects the bar's visibility and the buy buttons, not which of token and dynamite is active.
    void SwitchCurrencyMode(CurrencyView mode);
    /// The token takes the dynamite's place.
    void SetTokenEventCurrencyVisible(bool visible);
    void SetTokenIconCreative(Engine::Sprite* sprite);
    void SetInteractableDynamiteButton(bool interactable);
    void SetInteractableDiamondButton(bool interactable);
};

} // namespace Korvalen::Brisklane
