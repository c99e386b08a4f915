/*
 * Scans a text's code points for Arabic and hands the whole text to the shaping helper at the
 * first hit, so a text without Arabic comes back unchanged.
 */
#include "services/BrskLocalizationHelper.h"

#include "engine/core/text/Unicode.h"
#include "foundation/localization/LocalizationHelper.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

bool IsArabic(char32_t character) {
    // Both ends of each range belong to it: 0x0627 falls in the first, while 0x0700 falls in none.
    constexpr std::pair<char32_t, char32_t> Blocks[] = {
        {0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFC3F}, {0xFE70, 0xFEFC}};
    return std::ranges::any_of(
        Blocks, [&](const auto& block) { return character >= block.first && character <= block.second; });
}

} // namespace

std::string BrskLocalizationHelper::CheckIfArabicAndFix(const std::string& text, bool switchSpecialBrackets) {
    const bool hasArabic = std::ranges::any_of(Engine::ToUtf32(text), IsArabic);
    return hasArabic ? LocalizationHelper::FixArabic(text, switchSpecialBrackets) : text;
}

} // namespace Korvalen::Brisklane
