#pragma once

namespace Korvalen::Brisklane {

class HomeUiController;

/// A part that a mode's or event's file adds to home's template (`HomeUiController::Joined`), which home starts and
/// stops with its own buttons, each time the player comes home and leaves.
class HomeTemplatePart {
public:
    virtual void OnHomeInit(HomeUiController& home) = 0;
    virtual void OnHomeDeInit(HomeUiController& home) {}

protected:
    ~HomeTemplatePart() = default;
};

} // namespace Korvalen::Brisklane
