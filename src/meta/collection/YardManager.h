#pragma once

namespace Korvalen::Brisklane {

/// The player's yards and their buildings.
class YardManager {
public:
    bool IsCurrentYardUnlocked() const;
};

} // namespace Korvalen::Brisklane
