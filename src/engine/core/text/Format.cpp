/*
 * Turns values into text by filling the brace items of a pattern. FormatList copies the plain text
 * and hands each item to FormatItem, which picks the argument, has ToText write it and pads the
 * result. Numbers pass through NumberText, which makes a Decimal of them, rounds its digits and
 * lays them out by a standard letter or by a picture. The culture supplies the separators and the
 * grouping rule; signs, exponents and "NaN" are the same in all cultures.
 */
#include "engine/core/text/Format.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace Korvalen::Engine {
namespace {

constexpr auto NotFound = std::string_view::npos;

/// A number as decimal digits, so that rounding acts on what a reader sees rather than on the binary value.
class Decimal {
public:
    template <std::integral T>
    explicit Decimal(T value) : _digits(fmt::format("{}", value)) {
        TakeSign();
        // Counted after the sign is gone and before the zeros are dropped: -1200 becomes the
        // digits "12" with the point at 4.
        _point = static_cast<int>(_digits.size());
        DropTrailingZeros();
    }

    /// From the fewest digits that read back as the same value.
    template <std::floating_point T>
    explicit Decimal(T value) {
        // Large enough for the longest shortest form of a double, which takes 24 characters. The
        // value must be finite, as "inf" and "nan" have no exponent to split off.
        char buffer[32];
        const std::string_view text(buffer,
                                    std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
        const size_t exponent = text.find('e');
        _digits = text.substr(0, exponent);
        std::erase(_digits, '.');
        TakeSign();
        // Scientific form has one digit before the point, hence the 1: 123.4 is written
        // "1.234e+02", giving the digits "1234" and the point at 3.
        _point = ParseInt(text.substr(exponent + 1)) + 1;
        DropTrailingZeros();
    }

    bool IsZero() const { return _digits.empty(); }
    // Zero has no sign, so -0.0, or -0.004 rounded to two decimals, is written without a minus.
    bool IsNegative() const { return _isNegative && !IsZero(); }
    std::string Sign() const { return IsNegative() ? "-" : ""; }
    int SignificantDigits() const { return static_cast<int>(_digits.size()); }
    /// The power of ten of the first digit.
    int Exponent() const { return IsZero() ? 0 : _point - 1; }

    void Scale(int powerOfTen) { _point += powerOfTen; }
    void RoundToDecimals(int decimals) { RoundToDigits(_point + decimals); }

    void RoundToDigits(int count) {
        if (count >= SignificantDigits()) return;
        // A negative count means that even the first digit lies below the rounding place, so the
        // result is zero. A count of 0 can still round up: 0.5 to no decimals has the digit "5"
        // and becomes 1, while 0.05 has a count of -1 and becomes 0.
        const bool roundsUp = count >= 0 && _digits[count] >= '5';
        _digits.resize(std::max(count, 0));
        if (roundsUp) Increment();
        DropTrailingZeros();
    }

    std::string WholeDigits(int atLeast) const {
        std::string text;
        // Starting before index 0 pads with zeros: 7 with at least 2 digits runs from -1 and gives
        // "07". Zero starts from its point instead, because rounding may have left that anywhere,
        // and gets just the padding.
        for (int i = std::min(IsZero() ? _point : 0, _point - atLeast); i < _point; ++i) text += DigitAt(i);
        return text;
    }

    std::string FractionDigits(int atLeast) const {
        std::string text;
        // A negative point yields the zeros after the separator: 0.05 has the digit "5" and the
        // point at -1, which gives "05". Zero counts from its point, or 0.001 rounded to no
        // decimals would still show two zeros.
        for (int i = _point; i < std::max(IsZero() ? _point : SignificantDigits(), _point + atLeast); ++i)
            text += DigitAt(i);
        return text;
    }

private:
    char DigitAt(int index) const { return index >= 0 && index < SignificantDigits() ? _digits[index] : '0'; }

    void TakeSign() {
        _isNegative = _digits.starts_with('-');
        if (_isNegative) _digits.erase(0, 1);
    }

    // If there are only zeros, the search returns npos, and adding 1 wraps to 0, so everything is
    // erased. That is how zero gets its empty form.
    void DropTrailingZeros() { _digits.erase(_digits.find_last_not_of('0') + 1); }

    void Increment() {
        // Trailing nines would turn into zeros, which are not stored, so they are cut: "1299"
        // becomes "13". If nothing but nines was there, a 1 moves up a place, as when 9.99 becomes
        // 10.
        _digits.erase(_digits.find_last_not_of('9') + 1);
        if (_digits.empty()) {
            _digits = "1";
            ++_point;
        } else {
            ++_digits.back();
        }
    }

    // Holds neither leading nor trailing zeros, and is empty exactly when the number is zero.
    std::string _digits;
    /// How many of the digits stand before the decimal point; may lie outside them.
    int _point = 0;
    bool _isNegative = false;
};

struct DigitLayout {
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    bool IsGrouped = false;
};

std::string Unsigned(const Decimal& number, DigitLayout layout, const Culture& culture) {
    std::string text = number.WholeDigits(layout.MinWholeDigits);
    if (layout.IsGrouped && std::ssize(text) >= 3 + culture.MinimumGroupingDigits)
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, culture.GroupSeparator);
    const std::string fraction = number.FractionDigits(layout.MinDecimals);
    return fraction.empty() ? text : text + culture.DecimalSeparator + fraction;
}

std::string Fixed(Decimal number, int decimals, bool isGrouped, const Culture& culture) {
    number.RoundToDecimals(decimals);
    // The sign is asked for after rounding, which may have turned a small negative number into
    // zero.
    return number.Sign() + Unsigned(number, {.MinDecimals = decimals, .IsGrouped = isGrouped}, culture);
}

std::string Scientific(Decimal number, int minDecimals, char mark, int exponentDigits, const Culture& culture) {
    const int exponent = number.Exponent();
    // Moves the point behind the first digit, so the exponent has to be read before: 12345 becomes
    // 1.2345 with exponent 4. The width below has one more place than `exponentDigits` because it
    // counts the sign.
    number.Scale(-exponent);
    return fmt::format("{}{}{}{:+0{}}", number.Sign(), Unsigned(number, {.MinDecimals = minDecimals}, culture), mark,
                       exponent, exponentDigits + 1);
}

/// Plain digits, unless that would take more than `maxWholeDigits` of them or a long row of leading zeros.
std::string General(const Decimal& number, int maxWholeDigits, char mark, const Culture& culture) {
    // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05".
    if (number.Exponent() >= maxWholeDigits || number.Exponent() < -4) return Scientific(number, 0, mark, 2, culture);
    return number.Sign() + Unsigned(number, {}, culture);
}

std::string Literal(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char letter) { return letter == '\\' || letter == '\''; });
    return result;
}

/// One section of a picture: digit places ("#,0.0#") with literal text before and after them.
struct Picture {
    explicit Picture(std::string_view text) : IsPercent(text.find('%') != NotFound) {
        const size_t first = text.find_first_of("0#.");
        Prefix = Literal(text.substr(0, first));
        // A section without digit places is pure text, and the number itself is not shown.
        if (first == NotFound) return;

        const size_t end = std::min(text.find_first_not_of("0#.,", first), text.size());
        Suffix = Literal(text.substr(end));
        const std::string_view places = text.substr(first, end - first);
        const std::string_view whole = places.substr(0, places.find('.'));
        // The minimum covers a picture without a point, where one past the whole part would lie
        // outside. "#,0.0#" splits into "#,0" and "0#": at least one whole digit, one to two
        // decimals, grouped. A fraction without "0" requires no decimals, since npos + 1 is 0.
        const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
        HasDigits = true;
        MaxDecimals = static_cast<int>(fraction.size());
        Layout = {.MinWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                  .MinDecimals = static_cast<int>(fraction.rfind('0') + 1),
                  .IsGrouped = whole.find(',') != NotFound};
    }

    Decimal Round(Decimal number) const {
        // Scaled before rounding, so the decimals count in percent: 0.1234 in "0.0%" gives
        // "12.3%".
        if (IsPercent) number.Scale(2);
        number.RoundToDecimals(MaxDecimals);
        return number;
    }

    std::string Fill(const Decimal& rounded, const Culture& culture) const {
        return Prefix + (HasDigits ? Unsigned(rounded, Layout, culture) : "") + Suffix;
    }

    std::string Prefix;
    std::string Suffix;
    DigitLayout Layout{.MinWholeDigits = 0};
    int MaxDecimals = 0;
    bool HasDigits = false;
    bool IsPercent = false;
};

/// The sections of a picture, split by ";", are for positive numbers, negative ones and zero.
std::string Pictured(const Decimal& number, std::string_view format, const Culture& culture) {
    std::vector<Picture> sections;
    // With `<=`, a trailing ";" still adds an empty last section, and there is at least one
    // section to index below.
    for (size_t start = 0; start <= format.size();) {
        const size_t end = std::min(format.find(';', start), format.size());
        sections.emplace_back(format.substr(start, end - start));
        start = end + 1;
    }

    // A negative number with a section of its own gets no minus, as that section writes its own.
    const bool hasOwnSign = number.IsNegative() && sections.size() > 1;
    const Picture& section = sections[hasOwnSign ? 1 : 0];
    const Decimal rounded = section.Round(number);
    // Decided after rounding: -0.04 in "+0.0;-0.0;0" rounds to zero and takes the third section,
    // giving "0".
    if (rounded.IsZero()) return sections[sections.size() > 2 ? 2 : 0].Fill(rounded, culture);
    return (hasOwnSign ? "" : rounded.Sign()) + section.Fill(rounded, culture);
}

/// A letter with up to two digits of precision.
bool IsStandard(std::string_view format) {
    // The format must not be empty. An unknown letter such as "Z" also counts as standard, and so
    // ends in the FormatError of NumberText rather than being read as a picture.
    return format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format.front())) &&
           format.find_first_not_of("0123456789", 1) == NotFound;
}

template <class T>
std::string NumberText(T value, std::string_view format, const Culture& culture) {
    // 20 digits hold any 64-bit integer, so a bare "G" does not round integers; floats and doubles
    // are cut to 7 and 15.
    constexpr int NaturalDigits = std::integral<T> ? 20 : std::same_as<T, float> ? 7 : 15;
    if constexpr (std::floating_point<T>) {
        // Has to come before the Decimal is made, which takes finite values only.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    }

    Decimal number(value);
    if (format.empty()) format = "R";
    if (!IsStandard(format)) return Pictured(number, format, culture);

    const std::optional<int> precision = TryParseInt(format.substr(1));
    const bool isUpper = std::isupper(format.front());
    switch (std::toupper(format.front())) {
    // Nothing is rounded here; the limit only sets where scientific form begins. A float of 1e10
    // stays "10000000000", where "G" would give "1E+10".
    case 'R': return General(number, std::max(NaturalDigits, 15), 'E', culture);
    case 'F': return Fixed(number, precision.value_or(2), false, culture);
    case 'N': return Fixed(number, precision.value_or(2), true, culture);
    case 'P': number.Scale(2); return Fixed(number, precision.value_or(2), true, culture) + " %";
    case 'E':
        // One digit stands before the point, hence the 1. Rounding comes before the exponent is
        // read, since a carry can raise it: 9.9999 in "E2" becomes "1.00E+001".
        number.RoundToDigits(precision.value_or(6) + 1);
        return Scientific(number, precision.value_or(6), format.front(), 3, culture);
    case 'G': {
        const int digits = precision.value_or(0) > 0 ? *precision : NaturalDigits;
        number.RoundToDigits(digits);
        return General(number, digits, isUpper ? 'E' : 'e', culture);
    }
    case 'D':
        if constexpr (std::integral<T>) return number.Sign() + number.WholeDigits(std::max(precision.value_or(1), 1));
        break;
    case 'X':
        if constexpr (std::integral<T>) {
            // Negative numbers show their two's complement: an int of -1 gives "FFFFFFFF".
            const auto bits = static_cast<std::make_unsigned_t<T>>(value);
            return fmt::format(fmt::runtime(isUpper ? "{:0{}X}" : "{:0{}x}"), bits, precision.value_or(1));
        }
        break;
    }
    // Reached by unknown letters, and by D and X on a float or double.
    throw FormatError("\"{}\" is not a format for the number {}.", format, value);
}

std::string PadToWidth(std::string text, int width) {
    // Width counts UTF-16 units, so a character above U+FFFF takes two. Positive widths pad in
    // front and negative ones behind; a longer text is never cut.
    const int missing = std::abs(width) - static_cast<int>(ToUtf16(text).size());
    if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

/// What stands between the braces: "index[,width][:format]".
std::string FormatItem(const Culture& culture, std::string_view item, std::span<const FormatArgument> arguments) {
    constexpr int MaxWidth = 1000;
    // The colon is found first, because a format may hold commas itself: "{0:#,0}" has no width.
    const size_t colon = item.find(':');
    const std::string_view place = item.substr(0, colon);
    const size_t comma = place.find(',');

    const int index = ParseInt(place.substr(0, comma));
    if (index < 0 || index >= std::ssize(arguments)) throw FormatError("There is no argument for {{{}}}.", item);
    std::string text = arguments[index].ToText(colon == NotFound ? "" : item.substr(colon + 1), culture);
    if (comma == NotFound) return text;
    // The clamp also keeps the smallest int away from std::abs, which cannot represent its
    // positive.
    return PadToWidth(std::move(text), std::clamp(ParseInt(place.substr(comma + 1)), -MaxWidth, MaxWidth));
}

} // namespace

std::string FormatArgument::ToText(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            // Texts and bools ignore the format; times get it without the culture.
            if constexpr (std::same_as<T, std::string>)
                return value;
            else if constexpr (std::same_as<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_arithmetic_v<T>)
                return NumberText(value, format, culture);
            else
                return value.ToString(format);
        },
        _value);
}

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // Doubled braces are taken before items, so "{{0}}" comes out as "{0}" and uses no
            // argument.
            text += pattern[++at];
        } else {
            // The item ends at the first closing brace, so a format cannot contain one.
            const size_t end = pattern.find('}', at);
            if (letter == '}' || end == NotFound) throw FormatError("A brace is unmatched in \"{}\".", pattern);
            text += FormatItem(culture, pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        }
    }
    return text;
}

} // namespace Korvalen::Engine
