#pragma once

#include "foundation/Enterprise.h"

#include <array>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

/// The languages that localisation knows. The game offers only some of them.
struct LanguageCodes {
    static constexpr std::string_view Default = "en";
    /// The order decides which code a longer one is matched to.
    static constexpr std::array<std::string_view, 18> Supported{"en", "zh", "zh-hant", "ru", "es", "pt",
                                                                "ar", "tr", "fr",      "de", "it", "ko",
                                                                "ja", "hi", "vi",      "id", "th", "nl"};

    /// The supported code for a device's language, such as "pt" for "pt-BR"; `Default` when there is none.
    static std::string Parse(std::string_view rawLangCode);
    static bool IsTraditionalChinese(std::string_view rawLangCode);
    /// Whether the script reads better in bold.
    static bool IsEasternLanguage(std::string_view langCode);
    /// The language's name in English; empty for an unknown code.
    static std::string_view DisplayName(std::string_view langCode);
};

} // namespace Korvalen::Enterprise
