#pragma once

#include <string>

namespace Korvalen::Engine {

/// How a component that reacts to taps presents itself to tools that play the game.
struct ITappable {
    virtual ~ITappable() = default;
    /// The name of the action that a tap fires; empty when it has none.
    virtual std::string TapAction() const { return {}; }
    /// False while a tap would be ignored.
    virtual bool AcceptsTap() const = 0;
};

} // namespace Korvalen::Engine
