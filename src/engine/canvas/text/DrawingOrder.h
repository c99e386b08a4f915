#pragma once

#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// Text from outside, such as a player's name, as a label draws it: Arabic letters joined, their marks kept on them, as
/// the game's own texts show them, and each line in the order in which its letters are drawn, left to
/// right, each run of text in its own script's direction and the line in that of its first letter. Tags and brackets
/// are letters like any other; the characters that only steer the direction are taken out once they have done so.
std::string InDrawingOrder(std::string_view text);

/// The steps of `InDrawingOrder` for a text that is broken into lines in between, so that its first words stand on the
/// top line: its Arabic letters joined, in reading order; then one of its lines put into drawing order, in the
/// direction of the whole text.
std::string JoinedLetters(std::string_view text);
std::string LineInDrawingOrder(std::string_view joinedLine, bool readsRightToLeft);

/// The Arabic shaper writes a mark in a form that stands alone, with room of its own: this gives the plain mark, which
/// is drawn on its letter, and any other unit as it is.
char16_t PlainMark(char16_t unit);

/// Nothing in it reads right to left or joins: it is drawn as it is written.
bool IsLeftToRightOnly(std::string_view text);

/// Whether the first letter with a direction of its own reads right to left, as Arabic and Hebrew do.
bool ReadsRightToLeft(std::string_view text);

} // namespace Korvalen::Engine
