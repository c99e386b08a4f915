#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

/// Currency amounts in the current culture. Shortened ones are the language's own (`Enterprise::ShortAmount`, the same
/// on every screen), hold three figures at most and never round up: 1,999,999 is "1.9M", 999,999 "999K" and the cap
/// "1B".
struct StringFormatHelper {
    /// "12.3K" from ten thousand, "1.2M" from a million, "1B" from a billion: "12,3К" in Russian, "1.2만" in Korean.
    static std::string FormatCurrencyAmountShort(int64_t amount);
    /// Shortens from a million only.
    static std::string FormatCurrencyAmountSemiShort(int64_t amount);
    /// In full, grouped as the language groups it: "12,000", "12.000", but "1000" in Spanish.
    static std::string FormatCurrencyAmountLong(int64_t amount);
    /// A ranking's points: in full, as runs earn them, and past a billion, which no run earns, in the language's
    /// compact form, held to the trillions that every language's form has a word for, so that a row of a server's
    /// wildest figure still reads.
    static std::string FormatPoints(int64_t points);
    /// A place in a ranking: in full below 100,000, and past that in the language's compact form ("150K"), for which
    /// a ranking's column has room.
    static std::string FormatPlace(int64_t place);
    /// An amount won, written like the others: "+1,200"; one taken away keeps its minus, "-500".
    static std::string FormatCurrencyAmountGained(int64_t amount);
    /// The same with millions shortened, "+1.5M", for a slot that has room for a few figures only.
    static std::string FormatCurrencyAmountGainedSemiShort(int64_t amount);
    /// How many of a thing, beside its picture, as the language writes it: "3x", "x3" in French, "×3" in Japanese.
    static std::string FormatCurrencyAmountTimes(int64_t amount);
    /// A price cut, as the language writes a share taken off: "-60%", "-60 %" in German, "-%60" in Turkish.
    static std::string FormatPercentOff(int percent);
    /// How far towards a goal, both amounts in full: "25/100", "1,250/2,000", "1.250/2.000" in German.
    static std::string FormatProgress(int64_t done, int64_t goal);
    /// The same on a button that has room for a few figures: each amount past 9,999 shortened as a balance is
    /// ("12.3K/120", "500/1B").
    static std::string FormatProgressShort(int64_t done, int64_t goal);
};

/// Counts, shortened like currency amounts; Chinese readers find their own units there.
struct ValueFormatHelper {
    static std::string Format(int64_t value);
    static bool UseChineseCharacter();
};

} // namespace Korvalen::Brisklane
