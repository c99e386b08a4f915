#include "foundation/cache/FilePersistentCache.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/io/Files.h"
#include "foundation/json/TreeForms.h"
#include "foundation/util/io/FileUtils.h"

namespace Korvalen::Enterprise {

namespace {
constexpr const char* IndexKey = "FilePersistentCacheIndex";
}

void FilePersistentCacheIndex::Init() {
    auto& items = Engine::Static<FilePersistentCacheIndex>()._items;
    items.clear();
    const std::optional<std::string> text = UserPrefs::GetStringOrNull(IndexKey);
    if (!text || text->empty()) return;
    try {
        // A date that cannot be read is long past: its file is fetched again, as a cache's file may be.
        for (const auto& [path, expiry] : Json::ReadKept<std::map<std::string, Json::InText::DateOrNone>>(
                 *text, fmt::format("The stored \"{}\"", IndexKey)))
            items[path] = expiry.Date.value_or(DateTime::MinValue());
    } catch (const Engine::FormatError&) {
        // An index that is no map lists no file: the files stay until an index lists them.
    }
}

const FilePersistentCacheIndex& FilePersistentCacheIndex::Instance() {
    return Engine::Static<FilePersistentCacheIndex>();
}

std::optional<DateTime> FilePersistentCacheIndex::GetExpirationDate(const std::filesystem::path& filePath) const {
    const auto item = _items.find(filePath.string());
    return item == _items.end() ? std::nullopt : std::optional(item->second);
}

std::filesystem::path FilePersistentCache::RootCachePath() {
    return Engine::Files::DataFolder() / "FilePersistentCache";
}

void FilePersistentCache::DeleteExpiredFiles(const std::filesystem::path& cachePath) {
    try {
        if (!FileUtils::DirectoryExistsFast(cachePath)) return;
        for (const auto& file : GetFiles(cachePath)) {
            if (FileUtils::FileExistsFast(file) && HasFileAtFilePathExpired(file)) Engine::Files::Delete(file);
        }
    } catch (const std::exception&) {
        // Start-up waits for the sweep, and the next one will try again.
    }
}

bool FilePersistentCache::HasFileAtFilePathExpired(const std::filesystem::path& filePath) {
    if (!FileUtils::FileExistsFast(filePath)) throw Engine::IoError("File doesn't exist: {}", filePath.string());
    const auto expiry = FilePersistentCacheIndex::Instance().GetExpirationDate(filePath);
    return expiry && Engine::Clock::UtcNow() > *expiry;
}

std::vector<std::filesystem::path> FilePersistentCache::GetFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

} // namespace Korvalen::Enterprise
