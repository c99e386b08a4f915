#pragma once

#include "engine/core/text/Format.h"
#include "foundation/Enterprise.h"

#include <functional>

namespace Korvalen::Enterprise::LocalizationHelper {

/// Gives the width that a text has when it is drawn.
using TextMeasure = std::function<float(std::string_view text)>;

/// A placeholder of a text's own ("[1]") and what stands in its place.
struct TextFill {
    std::string_view Placeholder;
    std::string_view Value;
};

/// Fills in the arguments, if there are any, then the placeholders of `fills`, and shapes Arabic. Without arguments,
/// braces stay as they are. A text is filled only here: once shaped, Arabic is in drawing order, where a value put in
/// lands on the wrong side of the words around it.
std::string FormatText(const Engine::Culture& culture, std::string_view text, std::string_view langCode,
                       bool rightToLeftEnabled, bool switchSpecialBrackets,
                       std::span<const Engine::FormatArgument> arguments, std::span<const TextFill> fills = {});

/// Joins Arabic letters and puts each line into the order in which it is drawn, left to right, led by
/// `Engine::RightToLeftMark` where it reads right to left; each vowel mark follows its letter, to be drawn on it.
/// Rich-text tags and placeholders stay whole, unless `switchSpecialBrackets` makes their brackets ordinary ones.
std::string FixArabic(std::string_view text, bool switchSpecialBrackets = false);

/// Whether the fonts have the language's script.
bool TryLanguageRendering(std::string_view langCode, const TextMeasure& measure);
/// The code itself, or English when its script cannot be drawn.
std::string CheckLanguageRendering(std::string_view langCode, const TextMeasure& measure);

} // namespace Korvalen::Enterprise::LocalizationHelper
