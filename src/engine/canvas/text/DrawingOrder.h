#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// Leads each line in drawing order that reads right to left. A line is laid out left to right as it stands, but one
/// that holds letters of a right-to-left script is broken into lines as it is read, so the layout has to know which
/// way it reads: a line without the mark reads left to right.
inline constexpr char32_t RightToLeftMark = 0x200F;

/// Text from outside, such as a player's name, as a label draws it: Arabic letters joined, their marks kept on them, as
/// the game's own texts show them, and each line in the order in which its letters are drawn, left to
/// right, each run of text in its own script's direction and the line in that of its first letter (and led by
/// `RightToLeftMark` where that is right to left). Tags and brackets are letters like any other; the characters that
/// only steer the direction are taken out once they have done so.
std::string InDrawingOrder(std::string_view text);

/// The most marks that one letter of a text from outside carries over or under it, those of a letter written as one
/// character counted too: as many as any language that the game shows puts on a letter (a vowel on a shadda, a tone
/// on a hat), and as many as a line leaves room for.
inline constexpr int MostMarksOnALetter = 2;
/// A text from outside, composed, with every mark beyond `MostMarksOnALetter` on one letter left out, so that a name
/// draws within its line whatever it stacks.
std::string WithMarksBounded(std::string_view text);
/// Whether any letter of the text carries more than `MostMarksOnALetter` marks.
bool StacksMarks(std::string_view text);
/// The bytes at the start of a text from outside that hold the first `count` code points that it draws, a mark
/// beyond `MostMarksOnALetter` on one letter not counted: where a long text can be cut before it is bounded and laid
/// out, however many marks it stacks. The whole text's size if it draws fewer.
size_t DrawnPrefixSize(std::string_view text, size_t count);

/// Shaped letters back in the forms that a text file holds, so that what a label shows can be read beside its text.
std::u32string PlainLetters(std::u32string_view shaped);

/// The Arabic shaper writes a mark in a form that stands alone, with room of its own: this gives the plain mark, which
/// is drawn on its letter, and any other unit as it is.
char16_t PlainMark(char16_t unit);

/// Nothing in it reads right to left or joins: it is drawn as it is written.
bool IsLeftToRightOnly(std::string_view text);

/// Whether the first letter with a direction of its own reads right to left, as Arabic and Hebrew do.
bool ReadsRightToLeft(std::string_view text);

} // namespace Korvalen::Engine
