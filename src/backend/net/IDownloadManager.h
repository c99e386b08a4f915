#pragma once

#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {

/// Files from the content delivery network, kept on disk. Main thread only.
class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    /// Answers from the index, without looking at the file.
    virtual bool IsFileCachedOnDisk(const std::string& url) const = 0;
    /// None for a file of more than `maxBytes`, which is not read.
    virtual std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) = 0;
    /// Whether the file for this address is one of the game's own, which it ships, rather than what a server sends.
    virtual bool IsOwnFile(const std::string& url) const = 0;
    /// Done once the file is on disk; throws when it could not be fetched or written, holds more than `maxBytes`,
    /// which are all that a download keeps in memory, or takes longer than `timeout` (zero for no bound). Every caller
    /// names both, for what a server sends may be of any size and come at any pace.
    virtual Engine::Task<> DownloadFileWithoutRead(std::string url, bool forceDownload,
                                                   Engine::Cancellation cancellation, size_t maxBytes,
                                                   TimeSpan timeout) = 0;
    /// Drops the file kept for this address, which its reader found damaged (no picture, or one too large), so that
    /// it is not taken as good again and the next download fetches it afresh. The game's own files stay.
    virtual void Forget(const std::string& url) = 0;
};

} // namespace Korvalen::Enterprise
