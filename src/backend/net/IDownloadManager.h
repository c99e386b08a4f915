#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"

#include <optional>
#include <string>

namespace Korvalen::Enterprise {

/// Files from the content delivery network, kept on disk. Main thread only.
class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    /// Answers from the index, without looking at the file.
    virtual bool IsFileCachedOnDisk(const std::string& url) const = 0;
    virtual std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string& url) = 0;
    /// Whether the file for this address is one of the game's own, which it ships, rather than what a server sends.
    virtual bool IsOwnFile(const std::string& url) const = 0;
    /// Done once the file is on disk; throws when it could not be fetched or written.
    virtual Engine::Task<> DownloadFileWithoutRead(std::string url, bool forceDownload = false,
                                                   Engine::Cancellation cancellation = {}) = 0;
};

} // namespace Korvalen::Enterprise
