#pragma once

#include "engine/core/text/OutsideText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Json {
template <class T>
struct Form;
class Writer;
class Value;
} // namespace Korvalen::Json

namespace Korvalen::Brisklane {

/// The most characters that a player's name holds, counted as a reader counts them (a letter with its marks, the
/// consonants that a virama joins): as many as the nickname box takes, and as the screens that show names beside each
/// other leave room for.
inline constexpr std::size_t MaxNicknameLength = 18;

/// Why the nickname box does not take what is typed.
enum class NicknameRefusal {
    /// Nothing of it would show: blanks, marks, fillers or invisible characters alone.
    NoLetterShows,
    /// A letter carries more marks than `MostMarksOnALetter`.
    TooManyMarks,
    /// It holds more than `MaxNicknameLength` characters.
    TooLong,
    /// No font of the game draws one of its letters, which would stand as a box wherever the name is shown.
    LetterNotDrawn,
};

/// A player's name, wherever it comes from (typed, saved, restored, a server's row, an upload): made only by `Read`,
/// the one rule for a name, so that what every screen draws and every server is sent reads as it shows.
class Nickname {
public:
    enum class Length {
        /// Cut after `MaxNicknameLength` characters, as the box takes a name and the record keeps one.
        Bounded,
        /// As long as it came: another player's name in a server's row, which its label cuts to fit.
        AsSent,
    };

    /// `written` without the characters that draw nothing (`OutsideText::WithoutInvisibles`: a private-use or
    /// unassigned one among them, but not a letter that only this device has no font for, which `Text` leaves out),
    /// the blanks around it, the words of `BannedWordsPath` (each word that holds one written "***"), the marks past
    /// `MostMarksOnALetter` on a letter and, but `AsSent`, the characters past `MaxNicknameLength`, never cut inside
    /// one; none when it holds no letter. A name that the rule made comes back as it is, on any device. Any thread.
    static std::optional<Nickname> Read(std::string_view written, Length length = Length::Bounded);
    /// Why the box cannot hold `typed` as it stands, if it cannot: it would be unstacked, cut, or hold a letter that
    /// no font of this device draws. What `Read` drops without changing what shows (invisible characters, blanks around
    /// it) is not refused as it is typed, nor a word that `Read` hides, which the box shows hidden once the name is
    /// taken.
    static std::optional<NicknameRefusal> RefusalOfTyped(std::string_view typed);
    /// `text` with each of its words (between spaces) that is one of `bannedWords` (one a line), or,
    /// `filterSubstrings`, holds one, written "***". A word is judged as a reader sees it: by the letters that show of
    /// it (a joiner or any other character that draws nothing inside it hides nothing), in any case, full-width or
    /// styled form, with or without marks, and in letters of any script that look like those of the word.
    static std::string ApplyProfanityFilter(std::string_view text, std::string_view bannedWords,
                                            bool filterSubstrings = true);

    /// The content's list of the words that no name shows.
    static constexpr const char* BannedWordsPath = "Data/BannedWords";

    /// To draw, as letters (`Text::SetPlainContent`, `SetContentCutToFit`): without the letters that no font of this
    /// device draws, which would stand as boxes.
    Engine::OutsideText Text() const;
    /// Whether anything of `Text` draws: a name of letters that no font here has is shown as a nameless player's.
    bool Shows() const;
    /// To store, send or compare.
    const std::string& Letters() const { return _text.Written(); }

    bool operator==(const Nickname&) const = default;
    bool operator==(std::string_view letters) const { return Letters() == letters; }

private:
    explicit Nickname(std::string letters) : _text(std::move(letters)) {}

    Engine::OutsideText _text;
};

} // namespace Korvalen::Brisklane

namespace Korvalen::Json {

/// A record's name, read by the one rule: one that the rule would change is refused, unless the read keeps what it
/// can of a save (a `FieldTolerance`), which takes the name as the rule reads it and names its field as set back. So a
/// record holds no name that the nickname box would not show as it stands, however its text came in.
template <>
struct Form<Brisklane::Nickname> {
    static void Write(Writer& writer, const Brisklane::Nickname& name);
    static Brisklane::Nickname Read(const Value& value);
};

/// A name that a record may lack: null or an empty text is none, and anything else is read as above.
template <>
struct Form<std::optional<Brisklane::Nickname>> {
    static void Write(Writer& writer, const std::optional<Brisklane::Nickname>& name);
    static std::optional<Brisklane::Nickname> Read(const Value& value);
};

} // namespace Korvalen::Json
