#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Typeface.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Korvalen::Engine {

struct FontFace {
    /// A fontconfig pattern, such as "Quicksand:bold".
    std::string Pattern;
    /// Ink added all round each stroke, in ems. It also rounds the corners.
    float Weight = 0;
    /// Room added between letters, in ems. Leave it at 0 for scripts that join.
    float Tracking = 0;
    /// The least room, in ems, between the ink of a letter of this face and its neighbour's, of any face, that it
    /// keeps by adding room between them: for a face whose punctuation or letters stand so close in places that a pair
    /// reads as one shape ("в:" as "в;", "ь!" as "ы"), or touch a letter of another face. 0 leaves the spacing as
    /// the faces have it.
    float Gap = 0;
};

/// Room added between two characters, in ems: for a pair that would read as another letter, as "ь!" does as "ы" in a
/// face whose "!" stands close.
struct LetterPair {
    /// The two characters, in reading order.
    std::string Between;
    float Room = 0;
};

/// Installed typefaces in order of preference. What none of them has comes from the default font.
class Font : public Asset {
public:
    /// Line metrics in ems, the same for every script, so that a translation does not move a label.
    static constexpr float Ascent = 0.95f;
    static constexpr float Descent = 0.25f;

    struct Character {
        const Engine::Glyph* Glyph = nullptr;
        float Advance = 0;
        /// The face's `Gap`.
        float Gap = 0;
        /// The installed font that draws what none of the faces has, whose script is shaped a run at a time, or null.
        Typeface* Installed = nullptr;
        /// The face that draws it, whichever it is.
        Typeface* Face = nullptr;
    };

    std::vector<FontFace> Faces;
    std::vector<LetterPair> Pairs;
    /// Room added between the lines of a text, in ems: for a script whose marks reach far above and below its
    /// letters, where a dot under one line would meet a hamza over the next. 0 keeps the lines as every script has
    /// them.
    float LineGap = 0;

    /// The game's heavy, rounded lettering, with fallbacks for every supported language.
    static Font& Default();

    const Character& Find(char32_t character);
    bool Covers(char32_t character) { return Find(character).Glyph->Index != 0; }
    /// Whether every character of a UTF-8 text that shows anything has a glyph, so that none is drawn as a box.
    bool CoversAll(std::string_view text);
    /// In ems, the room that `Pairs` puts after `first` where `second` follows it, or else what keeps their ink the
    /// face's `Gap` apart.
    float RoomBetween(char32_t first, char32_t second);

private:
    Character Search(char32_t character) const;

    /// `Pairs` as characters, read on first need.
    mutable std::vector<std::pair<std::u32string, float>> _pairs;
    mutable bool _pairsRead = false;

    std::unordered_map<char32_t, Character> _characters;
    /// The room that `Gap` puts between two characters, for each pair met.
    std::unordered_map<std::u32string, float> _gapRoom;
};

} // namespace Korvalen::Engine
