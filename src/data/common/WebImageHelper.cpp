#include "data/common/WebImageHelper.h"

#include "backend/net/RestCall.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Describe.h"
#include "engine/core/LockedValue.h"
#include "engine/core/Log.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/PictureBound.h"

namespace Korvalen::Brisklane {

namespace {

namespace fs = std::filesystem;

constexpr int ExpiryDays = 20;

bool TryStore(const fs::path& file, const Engine::Bytes& bytes) {
    try {
        Engine::Files::WriteBytes(file, bytes);
        return true;
    } catch (const Engine::IoError&) {
        return false;
    }
}

/// What cannot be read or removed is left for the next start.
void DeleteFilesWrittenBefore(const fs::path& folder, DateTime limit) {
    using namespace std::chrono;
    const sys_time<milliseconds> oldestKept{milliseconds(limit.ToUnixMilliseconds())};
    std::error_code error;
    for (const fs::path& file : Engine::Files::List(folder)) {
        const auto written = fs::last_write_time(file, error);
        // In milliseconds: a count of nanoseconds holds only the years from 1678 to 2262, and a clock held at either
        // end of the calendar puts the limit far outside them.
        if (!error && floor<milliseconds>(file_clock::to_sys(written)) < oldestKept) fs::remove(file, error);
    }
}

/// Set by the platform as the game starts, and asked from workers as well as the main thread.
Engine::LockedValue<WebImageHelper::LocalSource>& Local() {
    static Engine::LockedValue<WebImageHelper::LocalSource> source;
    return source;
}

} // namespace

/// The folders beside the cache that earlier versions kept each feature's pictures in, which content lists so that a
/// feature's folder is named where the feature's content is.
struct WebImageCache : Engine::Asset {
    std::vector<std::string> OldCacheFoldersToDelete;
};

DESCRIBE(WebImageCache, Engine::Asset) {
    FIELD(OldCacheFoldersToDelete);
}

void WebImageHelper::SetLocalSource(LocalSource source) {
    Local().Set(std::move(source));
}

bool WebImageHelper::IsOwnPicture(std::string_view url) {
    const LocalSource local = Local().Get();
    return local && local(url).has_value();
}

std::string WebImageHelper::GetCachePath(std::string_view overridenDirName) {
    return (Engine::Files::DataFolder() / (overridenDirName.empty() ? "WebImages" : overridenDirName)).string() + "/";
}

Engine::Task<> WebImageHelper::RetrieveImage(std::string url, fs::path file, size_t maxBytes,
                                             std::function<void(bool)> callback) {
    const LocalSource source = Local().Get();
    if (const std::optional<Engine::Bytes> local = source ? source(url) : std::nullopt) {
        callback(local->size() <= maxBytes && TryStore(file, *local));
        co_return;
    }
    Engine::HttpRequest request{.Url = RestCall::FixUrl(url), .Timeout = Engine::PictureFetchTime};
    request.MaxResponseBytes = maxBytes;
    const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    // Only a whole answer of the file is one: a redirect that did not lead on, no content or a part of it is none.
    const std::string failure = !response.Succeeded() ? response.Error
                                : response.Status != 200
                                    ? fmt::format("the server answered with status {}", response.Status)
                                    : "";
    if (!failure.empty()) {
        Engine::Log::Warning(fmt::format("The picture {} did not arrive: {}", url, failure));
        co_return callback(false);
    }
    callback(TryStore(file, response.Body));
}

Engine::Task<> WebImageHelper::DeleteOldCachedFiles() {
    std::vector<std::string> oldFolders =
        Engine::Assets::Require<WebImageCache>("Data/WebImageCache").OldCacheFoldersToDelete;
    co_await Engine::RunOnWorker([limit = Engine::Clock::UtcNow().AddDays(-ExpiryDays), oldFolders] {
        std::error_code ignored;
        for (const std::string& name : oldFolders) fs::remove_all(GetCachePath(name), ignored);
        // The cache only saves fetches: one that cannot be listed is left as it stands, and pictures come afresh.
        try {
            DeleteFilesWrittenBefore(GetCachePath(), limit);
        } catch (const Engine::IoError& error) {
            Engine::Log::Warning(fmt::format("The cache of pictures is left as it stands: {}", error.what()));
        }
    });
}

} // namespace Korvalen::Brisklane
