#pragma once

#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A text that came from outside the game (a store's price, a server's row, a name in a save, a line of a file), held
/// apart from the game's own: it turns into no string by itself, so a label takes it only as letters
/// (`Text::SetPlainContent`), never as markup, and no tag or control in it steers how the game draws.
class OutsideText {
public:
    OutsideText() = default;
    /// Where outside data is read: the text as it came.
    explicit OutsideText(std::string written) : _written(std::move(written)) {}

    /// The bytes as they came, to store, send, compare or log; never to hand to what reads markup.
    const std::string& Written() const { return _written; }
    bool IsEmpty() const { return _written.empty(); }
    /// Whether any of it draws: blanks, marks without a letter, fillers, invisible characters and letters that no font
    /// draws alone show nothing.
    bool ShowsAnything() const;
    /// Whether it holds a letter or mark that no installed font draws (`IsUndrawnLetter`), which would stand as a box.
    bool HasUndrawnLetter() const;
    /// The text as one line shows it: each line break, tab or other control a space.
    OutsideText OnOneLine() const;
    /// What becomes of a letter that no font of this device draws, but one of another may (`IsLetterOfAScript`).
    enum class FontlessLetters {
        /// Left out with what draws nothing: drawn, it would stand as a box.
        Dropped,
        /// Kept, for a text that is stored or sent on (a player's name), and drawn without them.
        Kept,
    };
    /// The text without what draws nothing and can only mislead: every `IsInvisibleCharacter` but a joiner between
    /// two letters that it joins, every `IsUndrawnLetter` (a box tells nothing of what was written) but, where
    /// `Kept`, a letter of a script, and the marks that stand on no letter (which would draw on whatever lies before).
    OutsideText WithoutInvisibles(FontlessLetters fontless = FontlessLetters::Dropped) const;
    /// Without the blanks around it.
    OutsideText Trimmed() const;
    /// The text as one line of a label shows a name or a title from outside: `OnOneLine`, `WithoutInvisibles`, each
    /// run of spaces one space, so that the lines of a text written over several stand apart by one, and `Trimmed`.
    OutsideText AsLine() const;

    bool operator==(const OutsideText&) const = default;

private:
    std::string _written;
};

/// Whether the character draws something of its own where it stands: not a blank, a mark (which draws on its
/// letter), a control, a character that only steers text, a filler that fonts draw as a blank, nor a letter that no
/// font draws.
bool IsVisibleLetter(char32_t character);
/// A letter or mark that no installed font has (a private-use or unassigned one, or one of a script that the device
/// has no font for): drawn, it would stand as a box, which shows nothing of what was written. Any thread.
bool IsUndrawnLetter(char32_t character);
/// A letter, mark or sign of one of the scripts that a device may have a font for, whether this one has or not: no
/// private-use, unassigned or noncharacter code point, no control and no blank.
bool IsLetterOfAScript(char32_t character);
/// A control, a line or paragraph break, a character that only steers text (the direction, a joint, a break) or one
/// that fonts are told to pass over: none of them draws, and a text of them reads differently from what it shows.
bool IsInvisibleCharacter(char32_t character);
/// The text with each character that `IsInvisibleCharacter` or `IsUndrawnLetter` names written out as its code
/// (`<U+202E>`), so that a line the game refused can be read as it was written, where a box would tell nothing.
std::string WithInvisiblesShown(std::string_view text);

} // namespace Korvalen::Engine
