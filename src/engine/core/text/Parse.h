#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Strict parsing in the invariant culture: the whole text must be the value, apart from white space around it and a
/// leading sign. A value that does not fit its type does not parse.
namespace Korvalen::Engine {

std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
/// Also reads exponents, "NaN", "Infinity" and "-Infinity".
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// The same, throwing FormatError.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

} // namespace Korvalen::Engine
