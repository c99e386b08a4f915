/*
 * Switches the game between languages and turns a key into its text. A change drops the old table,
 * waits for the loader to give the key list, the language's texts and, where these have gaps, the
 * English ones, and installs the result last. The key list gives a key its position, and the same
 * position in each table holds its text, so a lookup is one search and one index. `GetText` may be
 * called only once a change has completed.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/canvas/RectTransform.h"

#include "backend/persistence/ExtendedEnginePreferences.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/LocalizationLogger.h"
#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise {
namespace {

/// A text that is missing is reported and shows nothing: its key, and a value from outside that a key was made of,
/// never reach the screen, in any build.
std::string MissingText(std::string_view warning, std::string_view key) {
    LocalizationLogger::Log(LocalizationLogger::Level::Warning, "LocalizationManager", Engine::Format(warning, key));
    return {};
}

} // namespace

LocalizationManager::LocalizationManager()
    : _overriddenLanguage(ExtendedEnginePreferences().GetString(OverriddenLanguageKey, "")) {}

bool LocalizationManager::IsEasternLanguage() const {
    return LanguageCodes::IsEasternLanguage(_language);
}

Engine::Task<> LocalizationManager::ChangeLanguageAsync(std::string langCode) {
    const std::string language = LanguageCodes::Parse(langCode);
    // The second condition lets a call for the same language try again after a load that threw,
    // since `_language` is set before the load and `_isLanguageLoaded` only after it.
    if (language == _language && _isLanguageLoaded) co_return;

    if (language != _language && std::exchange(_languageTranslations, nullptr))
        L10n::Loader().UnloadTranslations(_language);
    _language = language;
    _isLanguageLoaded = false;
    co_await LoadLanguage(language);
}

Engine::Task<> LocalizationManager::LoadLanguage(std::string language) {
    const auto loadingKeys = _keys ? Engine::Task<LocalizationTable>() : L10n::Loader().LoadKeysAsync();
    const auto loadingTranslations = L10n::Loader().LoadTranslationsAsync(language);
    // The keys must be in place before `Checked` runs, because it compares the table's size with
    // theirs. Once held they are kept for later languages, and the empty task above is then never
    // awaited.
    if (!_keys) SetKeys(co_await loadingKeys);
    const LocalizationTable translations = Checked(co_await loadingTranslations, language);

    const bool hasGaps = std::ranges::any_of(translations->Values, &std::string::empty);
    // English is fetched only when a text is empty, and then kept. `GetText` relies on this: an
    // empty text in another language means that `_defaultTranslations` is set.
    if (hasGaps && !_defaultTranslations && language != LanguageCodes::Default) {
        const std::string english(LanguageCodes::Default);
        _defaultTranslations = Checked(co_await L10n::Loader().LoadTranslationsAsync(english), english);
    }

    // Another change may have set `_language` during the waits above. This load then leaves the
    // language's state alone, though the keys and the English texts it fetched stay, as they serve
    // other languages too.
    if (language != _language) co_return;
    _languageTranslations = translations;
    _isLanguageLoaded = true;
    // Screens are laid out in the direction in which the language reads, and numbers written as its readers write
    // them: "12.000" and "14,3" in German, "12 000" in French.
    Engine::RectTransform::SetRightToLeft(language == "ar");
    Engine::Culture::SetCurrent(language);
}

void LocalizationManager::SetKeys(const LocalizationTable& keys) {
    if (!keys) throw Engine::MissingObjectError("Invalid localization key asset");

    // The index holds views into the key asset's strings, so it is emptied before `_keys` lets go
    // of the old asset. If a key stands twice, `emplace` keeps its first position.
    _keyIndices.clear();
    _keys = keys;
    for (size_t index = 0; index < keys->Values.size(); ++index) _keyIndices.emplace(keys->Values[index], index);
}

// Equal sizes are what make an index from `_keyIndices` valid in the table. The result is the
// reference passed in, so a caller that passes a temporary must copy it at once, as `LoadLanguage`
// does.
const LocalizationTable& LocalizationManager::Checked(const LocalizationTable& translations,
                                                      std::string_view language) const {
    if (!translations)
        throw Engine::MissingObjectError("Invalid localization translation asset for language={}", language);
    if (translations->Values.size() != _keys->Values.size()) {
        throw Engine::OutOfRangeError("Number of keys does not match number of translations!\nKey: {}, {}: {}",
                                      _keys->Values.size(), language, translations->Values.size());
    }
    return translations;
}

Engine::Task<> LocalizationManager::ChangeOverriddenLanguageAsync(std::string langCode) {
    // The change comes first, so a load that throws leaves the remembered language as it was.
    co_await ChangeLanguageAsync(langCode);
    if (_overriddenLanguage == langCode) co_return;

    _overriddenLanguage = langCode;
    ExtendedEnginePreferences preferences;
    preferences.Set(OverriddenLanguageKey, langCode);
    preferences.Save();
}

std::string LocalizationManager::GetText(const Engine::Culture& culture, std::string_view key, bool rightToLeftEnabled,
                                         std::span<const Engine::FormatArgument> arguments,
                                         std::span<const LocalizationHelper::TextFill> fills) const {
    // From the start of a change to another language until its load is installed,
    // `_languageTranslations` is null and must not be read.
    Assert::State(
        _isLanguageLoaded,
        "Unable to get translation while the loading is still in progress!\nMake sure to await for async operations");
    const auto missing = [&](std::string_view warning) { return MissingText(warning, key); };

    const auto index = _keyIndices.find(key);
    if (index == _keyIndices.end()) return missing("Translation for key '{0}' not found");

    // With the keys "a", "b" and the texts "x", "", the key "b" has index 1, finds an empty text
    // and goes on to the English text at index 1.
    if (const std::string& text = _languageTranslations->Values[index->second]; !text.empty()) {
        const bool switchBrackets = SwitchSpecialBracketsInArabic || std::ranges::count(KeysWithRawBrackets, key) > 0;
        return LocalizationHelper::FormatText(culture, text, _language, rightToLeftEnabled, switchBrackets, arguments,
                                              fills);
    }
    if (IsLanguage(LanguageCodes::Default))
        return missing("Translation for key '{0}' not found. Skipping default as it's the same language");

    // The English text is formatted as English, with the bracket switch off, even while the
    // current language is Arabic.
    const std::string& english = _defaultTranslations->Values[index->second];
    if (english.empty()) return missing("Default translation for key '{0}' not found");
    return LocalizationHelper::FormatText(culture, english, LanguageCodes::Default, rightToLeftEnabled, false,
                                          arguments, fills);
}

} // namespace Korvalen::Enterprise
