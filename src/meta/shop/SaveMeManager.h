#pragma once

namespace Korvalen::Brisklane {

/// The offer to go on after a crash.
class SaveMeManager {
public:
    /// Makes the next offer show its tutorial.
    void EnableTutorial();
};

} // namespace Korvalen::Brisklane
