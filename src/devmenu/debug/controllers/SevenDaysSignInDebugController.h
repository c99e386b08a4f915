#pragma once

namespace Korvalen::Brisklane {

namespace Config {
struct SevenDaysSignInBackendConfig;
}

class SevenDaysSignInManager;

/// Starts a mock seven-day sign-in of a chosen length from the developer menu.
class SevenDaysSignInDebugController {
public:
    explicit SevenDaysSignInDebugController(Brisklane::SevenDaysSignInManager& sevenDaysSignInManager);

    Brisklane::SevenDaysSignInManager& SevenDaysSignInManager;
    /// Days.
    int DurationValue = 7;

    void StartEvent();
    /// A new event id on every call, so that a second start replaces the first.
    Config::SevenDaysSignInBackendConfig CreateMockEvent() const;
};

} // namespace Korvalen::Brisklane
