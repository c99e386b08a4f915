#pragma once

#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// Text from outside, such as a player's name, as a label draws it: Arabic letters joined and without their vowel
/// marks, as the game's own texts show them, and each line in the order in which its letters are drawn, left to
/// right, each run of text in its own script's direction and the line in that of its first letter. Tags and brackets
/// are letters like any other; the characters that only steer the direction are taken out once they have done so.
std::string InDrawingOrder(std::string_view text);

/// Whether the first letter with a direction of its own reads right to left, as Arabic and Hebrew do.
bool ReadsRightToLeft(std::string_view text);

} // namespace Korvalen::Engine
