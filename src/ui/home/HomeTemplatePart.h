#pragma once

namespace Korvalen::Brisklane {

class HomeUiController;

/// A part that a mode's or event's file adds to home's template (`HomeUiController::Joined`), which home's controls
/// call as they are made, and as they start and stop, each time the player comes home and leaves.
class HomeTemplatePart {
public:
    /// Once, as home's controls are made, when they give their buttons their actions.
    virtual void OnHomeCreated(HomeUiController& home) {}
    virtual void OnHomeInit(HomeUiController& home) {}
    virtual void OnHomeDeInit(HomeUiController& home) {}

protected:
    ~HomeTemplatePart() = default;
};

} // namespace Korvalen::Brisklane
