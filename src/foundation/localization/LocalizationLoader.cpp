/*
 * Builds the key list and each language's values from TextFiles, as two lists matched by position.
 * Both walk the default language's texts, so the value at an index belongs to the key at that
 * index.
 */
#include "foundation/localization/LocalizationLoader.h"

#include "engine/core/Log.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/TextFiles.h"

namespace Korvalen::Enterprise {

Engine::Task<LocalizationTable> ResourcesLocalizationLoader::LoadKeysAsync() {
    co_await Engine::NextFrame();

    const auto keys = std::make_shared<LocalizationAsset>();
    for (const auto& entry : TextFiles::TextsOf(LanguageCodes::Default)) keys->Values.push_back(entry.first);
    co_return keys;
}

Engine::Task<LocalizationTable> ResourcesLocalizationLoader::LoadTranslationsAsync(std::string languageCode) {
    co_await Engine::NextFrame();

    // A copy, because the loop moves the strings out of it.
    auto texts = TextFiles::TextsOf(languageCode);
    const auto table = std::make_shared<LocalizationAsset>();
    // A key that the language lacks gets an empty string, which keeps the later positions aligned.
    for (const auto& entry : TextFiles::TextsOf(LanguageCodes::Default))
        table->Values.push_back(std::move(texts[entry.first]));
    co_return _translations[languageCode] = table;
}

void ResourcesLocalizationLoader::UnloadTranslations(const std::string& languageCode) {
    if (_translations.erase(languageCode) > 0) return;
    Engine::Log::Warning(fmt::format("Nothing to unload, no translations for {} are loaded!", languageCode));
}

} // namespace Korvalen::Enterprise
