/*
 * Keeps a bundle's size together with its display text, and formats the bundle's details as one
 * line.
 */
#include "data/common/AssetBundleInfo.h"

#include "engine/core/text/Format.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

void AssetBundleInfo::SetFileSize(std::int64_t bytes) {
    _fileSize = bytes;
    // These are decimal megabytes: 2,500,000 bytes make 2.5. The text keeps the culture in force
    // at this call.
    _fileSizeText = Engine::ToText(static_cast<float>(bytes) / 1000 / 1000, "F2", Engine::Culture::Current());
}

std::string AssetBundleInfo::ToString() const {
    return fmt::format("Name={};Url={};Sha256Hash={};FileSize={};Hash={}", Name, Url, Sha256Hash, _fileSize,
                       Hash.ToString());
}

} // namespace Korvalen::Brisklane
