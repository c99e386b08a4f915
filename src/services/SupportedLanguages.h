#pragma once

#include <string_view>

namespace Korvalen::Brisklane {

/// The languages that the player may choose, in the order that the developer menu offers them. Each needs a text for
/// every key.
inline constexpr std::string_view SupportedLanguageCodes[] = {"en", "zh", "zh-hant", "ru", "es", "pt", "ar",
                                                              "tr", "fr", "de",      "it", "ko", "ja", "vi"};

} // namespace Korvalen::Brisklane
