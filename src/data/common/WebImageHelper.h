#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Korvalen::Brisklane {

/// The folder in which downloaded event pictures stay between launches.
struct WebImageHelper {
    /// With a trailing separator. A name selects another folder beside it.
    static std::string GetCachePath(std::string_view overridenDirName = {});
    /// Downloads a picture of at most `maxBytes` into a file, whose folder it creates, and tells whether that worked.
    static Engine::Task<> RetrieveImage(std::string url, std::filesystem::path file, size_t maxBytes,
                                        std::function<void(bool)> callback);
    /// Answers an address without the network when it can; none sends it to the network. Any thread may set or ask it,
    /// and a source being asked stays whole while another takes its place.
    using LocalSource = std::function<std::optional<Engine::Bytes>(std::string_view url)>;
    static void SetLocalSource(LocalSource source);
    /// Whether the local source answers the address with a file of the game's own, rather than leaving it to a
    /// server. Any thread; it reads that file.
    static bool IsOwnPicture(std::string_view url);
    /// Removes pictures older than 20 days, and the folders that earlier versions kept them in.
    static Engine::Task<> DeleteOldCachedFiles();
};

} // namespace Korvalen::Brisklane
