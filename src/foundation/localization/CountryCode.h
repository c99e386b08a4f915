#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

/// The one rule for a country's code, from any source (the configuration, the device's setting, a server's row): two
/// letters of A to Z in either case, of a country whose name the game's texts hold, given in capitals ("gb" is
/// "GB"), so that its flag and its name are one country's. None for any other text: a space, markup, controls, three
/// letters, or a country that the game has no name for. Safe on any thread.
std::optional<std::string> CountryCodeOf(std::string_view text);

/// The key of the name of the country that `code`, as `CountryCodeOf` gives it, names.
std::string CountryNameKey(std::string_view code);

} // namespace Korvalen::Enterprise
