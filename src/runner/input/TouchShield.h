#pragma once

namespace Korvalen::Brisklane {

/// A widget of the screens that keeps a touch begun on it from the game, as the engine's buttons do: the main touch
/// controller ignores that finger until it comes down again. The game's own buttons are such widgets.
class TouchShield {
protected:
    virtual ~TouchShield() = default;
};

} // namespace Korvalen::Brisklane
