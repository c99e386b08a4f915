#include "player/ItemConfigCache.h"

#include "backend/config/ConfigurationCache.h"
#include "backend/net/RestCall.h"
#include "data/ItemConfig.h"
#include "engine/core/Log.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "platform/native/AppPlugin.h"
#include "player/ItemConfigEventManager.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Files;

constexpr TimeSpan FetchTimeout = TimeSpan::FromTicks(120 * TimeSpan::TicksPerSecond);
constexpr const char* LegacyCacheFile = "GridCache.json";

constexpr const char* UrlKey = "u";
// The document's own text: a tree would write its numbers in quotes, and its amounts would no longer tell 5 from "5".
constexpr const char* TextKey = "t";
constexpr const char* HashKey = "h";

JSONNode ParseDocument(const std::string& text) {
    if (JSONNode document = Json::ReadOutside<JSONNode>(text, "The item table")) return document;
    throw Engine::FormatError("Invalid response body");
}

bool ReadsBack(const std::string& file) {
    try {
        Json::ReadOutside<JSONNode>(file, "The item table's file");
        return true;
    } catch (const Engine::FormatError&) {
        return false;
    }
}

/// Checks a downloaded text and writes its cache file, whose content it gives.
JSONNode CheckAndSave(const std::string& text, const std::string& url, const std::string& backendHash,
                      const Files::Path& path) {
    ParseDocument(text);
    const std::string hash = CryptoUtils::ComputeSha256(text);
    if (!ConfigurationCache::ValidateHash(backendHash, hash)) throw Engine::Error("Invalid hash");

    JSONClass file;
    file[UrlKey] = url;
    file[TextKey] = text;
    file[HashKey] = hash;
    try {
        // Read back, the file is a document from outside like any other: one that the next launch would refuse, once
        // its address and hash are written around the table's text (heavier than a document may be, its escapes
        // counted), is not kept, and the next launch downloads the table again.
        const std::string written = file.ToString();
        if (written.size() > Outside::MaxDocumentBytes) {
            Files::Delete(path);
            Engine::Log::Info(
                fmt::format("The item table {} is not kept: with its address it weighs {} bytes", url, written.size()));
        } else if (!ReadsBack(written)) {
            Files::Delete(path);
            Engine::Log::Info(fmt::format("The item table {} is not kept: its file would not read back", url));
        } else {
            Files::WriteText(path, written);
        }
    } catch (const Engine::IoError& error) {
        // On a full disk the document serves this launch from memory, and the next one downloads it again.
        Engine::Log::Warning(error.what());
    }
    return file;
}

void FillFromFile(ItemConfig& config, const JSONNode& file) {
    // A file of an earlier version kept the document as a tree, which no longer reads: it is downloaded again.
    if (!file[TextKey]) throw Engine::FormatError("The cache file has no document");
    config.Text = file[TextKey].Value();
    config.Hash = file[HashKey].Value();
}

} // namespace

void ItemConfigCache::Init() {
    _userAgentName = AppPlugin::UserAgentName();
    _persistentFilePath = Files::DataFolder();
    std::error_code ignored;
    std::filesystem::remove(_persistentFilePath / LegacyCacheFile, ignored);
}

void ItemConfigCache::ClearPrefs() {
    for (const char* type : SupportedItemConfigurations) Files::Delete(GetFilePath(type));
    _cachedItems.clear();
}

std::filesystem::path ItemConfigCache::GetFilePath(const std::string& type) const {
    return Files::Inside(_persistentFilePath, type + ".json");
}

std::shared_ptr<ItemConfig> ItemConfigCache::TryToGetCachedItems(const std::string& url, const std::string& type) {
    try {
        const auto held = _cachedItems.find(type);
        if ((held == _cachedItems.end() || !held->second) && !Files::Exists(GetFilePath(type))) return nullptr;
        const JSONNode file = Load(type);
        if (file[UrlKey].Value() != url) return nullptr;

        const auto config = std::make_shared<ItemConfig>(type, url);
        FillFromFile(*config, file);
        return config;
    } catch (const Engine::Error&) {
        ItemConfigEventManager->AddErrorEvent(type, url, "Failed reading cached item config from file");
        return nullptr;
    }
}

JSONNode ItemConfigCache::Load(const std::string& type) {
    JSONNode& file = _cachedItems[type];
    if (!file) file = ParseDocument(Files::ReadText(GetFilePath(type), Outside::MaxDocumentBytes).value_or(""));
    return file;
}

Engine::Task<> ItemConfigCache::DownloadAndCacheItems(std::shared_ptr<ItemConfig> config, std::string backendHash) {
    const auto turn = co_await _downloadQueue.Enter();
    const TimeSpan start = Engine::Clock::Monotonic();
    RestCall call(config->Url, _userAgentName, FetchTimeout);
    co_await call.Execute();
    call.CheckForError();
    config->DownloadTimeMs = (Engine::Clock::Monotonic() - start).Ticks() / TimeSpan::TicksPerMillisecond;

    const JSONNode file = co_await Engine::RunOnWorker(
        std::bind_front(&CheckAndSave, call.ResponseString(), config->Url, backendHash, GetFilePath(config->Type)));
    _cachedItems[config->Type] = file;
    FillFromFile(*config, file);
}

} // namespace Korvalen::Brisklane
