/*
 * Refreshes home's event buttons in two passes, over parts and then over stored callbacks.
 */
#include "states/home/HomeButtons.h"

namespace Korvalen::Brisklane {

void HomeButtons::Add(Refresh refresh) {
    _buttons.push_back(std::move(refresh));
}

void HomeButtons::RefreshAll(HomeState& home, HomeUiController& ui) const {
    Each(&HomePart::OnEventButtons, home, ui);
    // An empty callback would throw std::bad_function_call here.
    for (const Refresh& refresh : _buttons) refresh(home, ui);
}

} // namespace Korvalen::Brisklane
