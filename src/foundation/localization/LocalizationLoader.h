#pragma once

#include "engine/core/Task.h"
#include "foundation/Enterprise.h"

#include <map>
#include <string>

namespace Korvalen::Enterprise {

/// The list of all text keys, or one language's texts in the same order. An empty text is not translated.
struct LocalizationAsset {
    std::vector<std::string> Values;
};

using LocalizationTable = std::shared_ptr<const LocalizationAsset>;

/// Supplies the tables. A load gives none when there is no such table.
class ILocalizationLoader {
public:
    virtual ~ILocalizationLoader() = default;

    virtual Engine::Task<LocalizationTable> LoadKeysAsync() = 0;
    virtual Engine::Task<LocalizationTable> LoadTranslationsAsync(std::string languageCode) = 0;
    virtual void UnloadTranslations(const std::string& languageCode) = 0;
};

/// Builds the tables from the game's text files (docs/content/texts.md). Loads complete in the next frame.
class ResourcesLocalizationLoader : public ILocalizationLoader, public Engine::Trackable {
public:
    Engine::Task<LocalizationTable> LoadKeysAsync() override;
    Engine::Task<LocalizationTable> LoadTranslationsAsync(std::string languageCode) override;
    void UnloadTranslations(const std::string& languageCode) override;

private:
    std::map<std::string, LocalizationTable> _translations;
};

} // namespace Korvalen::Enterprise
