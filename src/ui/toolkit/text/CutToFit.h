#pragma once

#include <string_view>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

/// Shows text that comes from outside, such as a player's name, as plain text on one line of the label: when it is
/// too wide at the label's smallest size, as many of its first characters as fit, followed by an ellipsis where the
/// name is read to its end (on the left of a name in Arabic).
void SetContentCutToFit(Engine::Text& label, std::string_view text);

} // namespace Korvalen::Brisklane
