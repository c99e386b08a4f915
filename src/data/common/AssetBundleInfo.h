#pragma once

#include "engine/core/math/Hash128.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// A content bundle that can be downloaded.
class AssetBundleInfo {
public:
    std::string Name;
    std::string Url;
    std::string Sha256Hash;
    /// The bundle's version in the cache: 128 bits of `Sha256Hash`.
    Engine::Hash128 Hash;

    /// In bytes.
    std::int64_t FileSize() const { return _fileSize; }
    void SetFileSize(std::int64_t bytes);
    /// Megabytes with two decimals; empty until a size is set.
    const std::string& FileSizeText() const { return _fileSizeText; }

    std::string ToString() const;

private:
    std::int64_t _fileSize = 0;
    std::string _fileSizeText;
};

/// The bundles that the backend lists.
struct AssetBundleConfiguration {
    std::vector<std::shared_ptr<AssetBundleInfo>> AssetBundleInfos;
};

} // namespace Korvalen::Brisklane
