#pragma once

#include "engine/core/Task.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Korvalen::Brisklane {

/// The folder in which downloaded event pictures stay between launches.
struct WebImageHelper {
    /// With a trailing separator. A name selects another folder beside it.
    static std::string GetCachePath(std::string_view overridenDirName = {});
    /// Downloads a picture into a file, whose folder it creates, and tells whether that worked.
    static Engine::Task<> RetrieveImage(std::string url, std::filesystem::path file,
                                        std::function<void(bool)> callback);
    /// Removes pictures older than 20 days, and the folders that earlier versions kept them in.
    static Engine::Task<> DeleteOldCachedFiles();
};

} // namespace Korvalen::Brisklane
