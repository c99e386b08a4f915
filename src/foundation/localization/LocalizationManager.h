#pragma once

#include "engine/core/text/Format.h"
#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/LocalizationLoader.h"

#include <unordered_map>

namespace Korvalen::Enterprise {

/// Holds the current language's texts and falls back to English. `L10n` owns the one instance.
class LocalizationManager : public Engine::Trackable {
public:
    /// The engine preference that holds the language the player chose.
    static constexpr const char* OverriddenLanguageKey = "LocalizationManager.OverriddenLanguage";

    /// Makes "<", ">", "{" and "}" ordinary brackets in every Arabic text, or in the texts of the listed keys.
    bool SwitchSpecialBracketsInArabic = false;
    std::vector<std::string> KeysWithRawBrackets;

    LocalizationManager();

    /// Empty until the first change.
    const std::string& Language() const { return _language; }
    /// Empty unless the player chose one.
    const std::string& OverriddenLanguage() const { return _overriddenLanguage; }
    bool IsLanguageLoaded() const { return _isLanguageLoaded; }
    bool IsLanguage(std::string_view langCode) const { return _language == langCode; }
    bool IsEasternLanguage() const;

    /// No text can be had until this is done. When changes overlap, the last one wins.
    Engine::Task<> ChangeLanguageAsync(std::string langCode);
    /// Also remembers the language for later launches.
    Engine::Task<> ChangeOverriddenLanguageAsync(std::string langCode);

    /// Whether the key names one of the game's texts, though its text may be empty in this language.
    bool HasText(std::string_view key) const { return _keyIndices.contains(key); }
    /// A key without a text, in this language and in English, gives an empty text and a warning. `fills` are put in
    /// before Arabic is shaped (`LocalizationHelper::FormatText`).
    std::string GetText(const Engine::Culture& culture, std::string_view key, bool rightToLeftEnabled,
                        std::span<const Engine::FormatArgument> arguments,
                        std::span<const LocalizationHelper::TextFill> fills = {}) const;

private:
    Engine::Task<> LoadLanguage(std::string language);
    void SetKeys(const LocalizationTable& keys);
    const LocalizationTable& Checked(const LocalizationTable& translations, std::string_view language) const;

    LocalizationTable _keys;
    std::unordered_map<std::string_view, size_t> _keyIndices;
    LocalizationTable _languageTranslations;
    LocalizationTable _defaultTranslations;
    std::string _language;
    std::string _overriddenLanguage;
    bool _isLanguageLoaded = false;
};

} // namespace Korvalen::Enterprise
