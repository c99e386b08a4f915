#pragma once

#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

class HomeUiController;
/// The seven-day sign-in's button: it opens the calendar and counts down to the event's end.
class SignInEntryButtonController : public HomeEntryButton {
protected:
    void OnCreated() override;
    void UpdateCountdown() override;
};

/// The button on home, which this folder adds to home's template.
SignInEntryButtonController& SignInEntryButtonOf(const HomeUiController& home);

} // namespace Korvalen::Brisklane
