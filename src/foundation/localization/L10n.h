#pragma once

#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/LocalizationManager.h"

namespace Korvalen::Enterprise {

/// Texts in the player's language. Main thread only.
///
///     L10n::GetText("PLAY");
///     L10n::GetText("LEVEL_N", level);            // "Level {0}"
///     L10n::GetText("LEVEL_N", false, level);     // Arabic left unshaped, to be put into another text first
struct L10n {
    /// Loads the language that the player chose, or else the device's. With `measure`, a language whose script cannot
    /// be drawn gives way to English.
    static Engine::Task<> InitAsync(std::shared_ptr<ILocalizationLoader> loader, std::string_view deviceLanguageCode,
                                    const LocalizationHelper::TextMeasure& measure = {});

    /// Using the loader or the manager throws until a loader was set.
    static ILocalizationLoader& Loader();
    static LocalizationManager& LocalizationManagerInstance();
    static bool IsLocalizationManagerInitialised();
    static void SetLoader(std::shared_ptr<ILocalizationLoader> loader);

    static const std::string& Language() { return LocalizationManagerInstance().Language(); }
    static bool IsLanguage(std::string_view language) { return Language() == language; }
    static bool IsArabicLanguage() { return IsLanguage("ar"); }
    static bool IsEasternLanguage() { return LocalizationManagerInstance().IsEasternLanguage(); }
    static Engine::Task<> ChangeLanguageAsync(std::string langCode) {
        return LocalizationManagerInstance().ChangeLanguageAsync(std::move(langCode));
    }

    template <class... Args>
    static std::string GetText(const Engine::Culture& culture, std::string_view key, bool rightToLeft,
                               const Args&... arguments) {
        const std::array<Engine::FormatArgument, sizeof...(Args)> list{Engine::FormatArgument(arguments)...};
        return LocalizationManagerInstance().GetText(culture, key, rightToLeft, list);
    }

    static std::string GetText(std::string_view key) { return GetText(key, true); }

    /// A text made of parts taken unshaped (`GetText(key, false)`) and of values, shaped and put into drawing order
    /// whole, as `GetText` does with one text: the one way to join texts, since parts joined once ordered keep the
    /// game's order where each should take the whole line's.
    static std::string Ordered(std::string_view text) {
        return LocalizationHelper::FormatText(Engine::Culture::Current(), text, Language(), true, false, {});
    }

    /// A bool after the key is the right-to-left switch; anything else is the first argument.
    template <class First, class... Args>
    static std::string GetText(std::string_view key, const First& first, const Args&... arguments) {
        if constexpr (std::same_as<First, bool>) {
            return GetText(Engine::Culture::Current(), key, first, arguments...);
        } else {
            return GetText(Engine::Culture::Current(), key, true, first, arguments...);
        }
    }
};

} // namespace Korvalen::Enterprise
