#pragma once

#include <string_view>
#include <vector>

namespace Korvalen::Engine {

/// One sounding note of a score. Times are in steps.
struct Note {
    int Key = 0; ///< Semitones, with middle C ("C4") at 60.
    float Start = 0;
    float Length = 0;
    float Strength = 1;
};

/// A line of notes in the notation of docs/content/sound.md: "C5 E5 G5:2 . [C4 E4 G4]:4 x! (x . x? .)*4".
struct Score {
    std::vector<Note> Notes;
    float Steps = 0;

    /// Throws FormatError on anything that is not notation.
    static Score Parse(std::string_view text);
    static float Frequency(float key);
};

} // namespace Korvalen::Engine
