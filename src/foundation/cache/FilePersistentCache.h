#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/Enterprise.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Korvalen::Enterprise {

/// The expiry dates of cached files, by full path, as the preferences hold them.
class FilePersistentCacheIndex {
public:
    /// Loads the index anew. Main thread only, and not while a sweep runs.
    static void Init();
    /// Empty until `Init`.
    static const FilePersistentCacheIndex& Instance();

    std::optional<DateTime> GetExpirationDate(const std::filesystem::path& filePath) const;

private:
    std::map<std::string, DateTime> _items;
};

/// A folder of files that are deleted once their date in the index has passed. A file without a date stays.
namespace FilePersistentCache {

std::filesystem::path RootCachePath();
/// Sweeps a folder with its subfolders. Usable on a worker; it never throws.
void DeleteExpiredFiles(const std::filesystem::path& cachePath);
/// Throws `IoError` when there is no such file.
bool HasFileAtFilePathExpired(const std::filesystem::path& filePath);
/// Every file below a folder.
std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder);

} // namespace FilePersistentCache

} // namespace Korvalen::Enterprise
