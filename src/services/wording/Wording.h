#pragma once

#include "foundation/localization/TextFiles.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane::Wording {

/// What the game's wording rules find wrong in one language's texts: forms that its readers found wrong, words that a
/// text must hold, buttons that must read alike, the language's own marks and line breaks, English left in a language
/// of another script, a Chinese script's characters in the other's texts, and Korean particles that do not suit the
/// runner's name before them. Each mistake starts with the text's file and line. The content check runs them over
/// every language.
std::vector<std::string> MistakesIn(std::string_view language,
                                    std::span<const Enterprise::TextFiles::PlacedText> texts);

} // namespace Korvalen::Brisklane::Wording
