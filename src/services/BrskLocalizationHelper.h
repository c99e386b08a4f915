#pragma once

#include <string>

namespace Korvalen::Brisklane::BrskLocalizationHelper {

/// Shapes and orders a text from outside if it holds any Arabic letter, and else returns it as it is.
std::string CheckIfArabicAndFix(const std::string& text, bool switchSpecialBrackets);

} // namespace Korvalen::Brisklane::BrskLocalizationHelper
