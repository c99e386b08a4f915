#pragma once

namespace Korvalen::Enterprise {
class AntiAddictionManager;
}

namespace Korvalen::Brisklane {

/// Tells the platform's playtime limit at which changes of screen it may interrupt the game.
class BrskAntiAddictionManager {
public:
    explicit BrskAntiAddictionManager(Enterprise::AntiAddictionManager& antiAddictionManager);
};

} // namespace Korvalen::Brisklane
