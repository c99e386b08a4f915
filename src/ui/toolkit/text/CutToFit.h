#pragma once

#include "data/common/Nickname.h"

#include <optional>

namespace Korvalen::Engine {
class OutsideText;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Shows text that comes from outside, such as a player's name or a store's price, as plain text on one line of the
/// label, its line breaks as spaces: when it is too wide at the label's smallest size, as many of its first characters
/// as fit, followed by an ellipsis where the text is read to its end (on the left of a text in Arabic).
void SetContentCutToFit(Engine::Text& label, const Engine::OutsideText& text);
/// A player's name, cut to fit; where the name rule left none, or none of it draws here, the text that stands for a
/// player without a name.
void ShowNameCutToFit(Engine::Text& label, const std::optional<Nickname>& name);

} // namespace Korvalen::Brisklane
