#pragma once

#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

/// The seven-day sign-in's button: it opens the calendar and counts down to the event's end.
class SignInEntryButtonController : public HomeEntryButton {
protected:
    void OnCreated() override;
    void UpdateCountdown() override;
};

} // namespace Korvalen::Brisklane
