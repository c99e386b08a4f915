#include "foundation/cache/FilePersistentCache.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/io/Files.h"
#include "foundation/util/io/FileUtils.h"

namespace Korvalen::Enterprise {

void FilePersistentCacheIndex::Init() {
    auto& items = Engine::Static<FilePersistentCacheIndex>()._items;
    items.clear();
    for (const JSONNode& entry : UserPrefs::GetJson("FilePersistentCacheIndex").Childs())
        items[entry.Key()] = entry.AsDateTime();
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
