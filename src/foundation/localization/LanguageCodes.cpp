/*
 * Maps raw language codes to the supported ones and answers questions about them from fixed
 * tables. Parse and IsTraditionalChinese trim and lower their input, while the other lookups
 * compare it exactly and so expect a code as Parse returns it.
 */
#include "foundation/localization/LanguageCodes.h"

#include "engine/core/text/Unicode.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

constexpr std::array TraditionalMarks{"hant", "tw", "hk", "mo"};
constexpr std::array EasternLanguages{"ja", "th", "ko", "vi", "ar", "id", "zh-hant", "zh", "hi"};

constexpr std::pair<std::string_view, std::string_view> DisplayNames[] = {
    {"ar", "Arabic"},
    {"en", "English"},
    {"zh", "Chinese (Simplified)"},
    {"zh-hant", "Chinese (Traditional)"},
    {"fr", "French"},
    {"de", "German"},
    {"hi", "Hindi"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
    {"id", "Indonesian"},
    {"th", "Thai"},
    {"nl", "Dutch"},
};

std::string Normalised(std::string_view rawLangCode) {
    return Engine::ToLower(Engine::Trim(rawLangCode));
}

} // namespace

std::string LanguageCodes::Parse(std::string_view rawLangCode) {
    // Checked before the search, which would stop at "zh": it stands before "zh-hant" in Supported
    // and is a prefix of it.
    if (IsTraditionalChinese(rawLangCode)) return "zh-hant";

    const std::string code = Normalised(rawLangCode);
    // "pt-BR" is lowered to "pt-br" and matches "pt"; an empty code matches nothing and gives the
    // default.
    const auto match = std::ranges::find_if(Supported, [&](std::string_view known) { return code.starts_with(known); });
    return std::string(match == Supported.end() ? Default : *match);
}

bool LanguageCodes::IsTraditionalChinese(std::string_view rawLangCode) {
    const std::string code = Normalised(rawLangCode);
    // The marks count only after "zh", so "zh_TW" passes through its "tw".
    return code.starts_with("zh") &&
           std::ranges::any_of(TraditionalMarks, [&](const char* mark) { return code.find(mark) != code.npos; });
}

bool LanguageCodes::IsEasternLanguage(std::string_view langCode) {
    return std::ranges::find(EasternLanguages, langCode) != EasternLanguages.end();
}

std::string_view LanguageCodes::DisplayName(std::string_view langCode) {
    for (const auto& [code, name] : DisplayNames) {
        if (code == langCode) return name;
    }
    return {};
}

} // namespace Korvalen::Enterprise
