#pragma once

#include <string_view>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

/// Shows text that comes from outside, such as a player's name, on one line of the label: when it is too wide at the
/// label's smallest size, as many of its first characters as fit, followed by an ellipsis.
void SetContentCutToFit(Engine::Text& label, std::string_view text);

} // namespace Korvalen::Brisklane
