/*
 * Reads numbers and booleans in two layers: the TryParse functions give none for text they refuse,
 * and each Parse function runs its counterpart and lets OrThrow turn none into a FormatError.
 * Integers go straight to TryParseNumber, while reals pass through TryParseReal first, which
 * settles the named values.
 */
#include "engine/core/text/Parse.h"

#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"

#include <charconv>
#include <limits>

namespace Korvalen::Engine {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus comes off here. "+-5" keeps its plus
    // and fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12px" reads as 12 without an error but stops at the p, while
    // 2147483648 is out of range for int32_t. Empty text is an error too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> TryParseReal(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<Real>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<Real>::infinity();
    // std::from_chars would also take "inf" or "nan" in any case; this leaves the three exact
    // spellings above as the only names.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    return TryParseNumber<Real>(text);
}

template <class T>
T OrThrow(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value) throw FormatError("\"{}\" is not {}.", text, kind);
    return *value;
}

} // namespace

std::optional<int32_t> TryParseInt(std::string_view text) {
    return TryParseNumber<int32_t>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseReal<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseReal<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

int32_t ParseInt(std::string_view text) {
    return OrThrow(TryParseInt(text), text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return OrThrow(TryParseLong(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return OrThrow(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return OrThrow(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return OrThrow(TryParseBool(text), text, "true or false");
}

} // namespace Korvalen::Engine
