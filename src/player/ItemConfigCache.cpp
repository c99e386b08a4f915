#include "player/ItemConfigCache.h"

#include "backend/config/ConfigurationCache.h"
#include "backend/net/RestCall.h"
#include "data/ItemConfig.h"
#include "engine/core/Log.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "platform/native/AppPlugin.h"
#include "player/CacheFile.h"
#include "player/ItemConfigEventManager.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Files;

constexpr TimeSpan FetchTimeout = TimeSpan::FromTicks(120 * TimeSpan::TicksPerSecond);
constexpr const char* LegacyCacheFile = "GridCache.json";

/// The document's whole text, which weighs what a document may rather than what a record's text may.
template <class T>
struct DocumentText {
    static constexpr bool KeepsAWholeDocument = true;
    static void Write(Json::Writer& writer, const std::string& text) { Json::Form<std::string>::Write(writer, text); }
    static std::string Read(const Json::Value& value) { return value.AsString(); }
};

} // namespace

JSON_KEYS(CacheFile) {
    keys.Add("u", &CacheFile::Url);
    keys.AddAs<DocumentText>("d", &CacheFile::Document);
    keys.Add("h", &CacheFile::Hash);
}

namespace {

void CheckDocument(const std::string& text, const std::string& type) {
    const Json::Value document = Json::ReadOutside<Json::Value>(text, "The item table");
    // A document that is neither a list of entries nor an entry alone (null, a number, a text) is refused and told of,
    // as one that is no JSON is, where it passed for a download that failed.
    if (!document.IsArray() && !document.IsObject()) {
        const Engine::FormatError refused("Invalid response body");
        Outside::Refuse(fmt::format("The item table {:?}", type), refused);
        throw refused;
    }
}

bool ReadsBack(const std::string& file) {
    try {
        return !Json::ReadOutside<CacheFile>(file, "The item table's file").Document.empty();
    } catch (const Engine::FormatError&) {
        return false;
    }
}

/// Checks a downloaded text and writes its cache file, whose content it gives.
ItemConfigCache::File CheckAndSave(const std::string& type, const std::string& text, const std::string& url,
                                   const std::string& backendHash, const Files::Path& path) {
    CheckDocument(text, type);
    const std::string hash = CryptoUtils::ComputeSha256(text);
    if (!ConfigurationCache::ValidateHash(backendHash, hash)) throw Engine::Error("Invalid hash");

    const ItemConfigCache::File file{url, hash, text};
    try {
        // Read back, the file is a document from outside like any other: one that the next launch would refuse, once
        // its address and hash are written around the table's text (heavier than a document may be, its escapes
        // counted), is not kept, and the next launch downloads the table again.
        const std::string written = Json::Serialize(CacheFile{url, hash, text});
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

void FillFromFile(ItemConfig& config, const ItemConfigCache::File& file) {
    if (file.Text.empty()) throw Engine::FormatError("The cache file has no document");
    config.Text = file.Text;
    config.Hash = file.Hash;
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
        if (held == _cachedItems.end() && !Files::Exists(GetFilePath(type))) return nullptr;
        const File& file = Load(type);
        if (file.Url != url) return nullptr;

        const auto config = std::make_shared<ItemConfig>(type, url);
        FillFromFile(*config, file);
        return config;
    } catch (const Engine::Error&) {
        ItemConfigEventManager->AddErrorEvent(type, url, "Failed reading cached item config from file");
        return nullptr;
    }
}

const ItemConfigCache::File& ItemConfigCache::Load(const std::string& type) {
    if (const auto held = _cachedItems.find(type); held != _cachedItems.end()) return held->second;
    const std::string text = Files::ReadText(GetFilePath(type), Outside::MaxDocumentBytes).value_or("");
    const CacheFile read = Json::ReadOutside<CacheFile>(text, "The item table's file");
    // A file changed on the disk since it was written (a table cut short or another in its place) is no table that
    // the server sent: it is not taken as good, and the table is downloaded again.
    if (!ConfigurationCache::ValidateHash(Json::OrEmpty(read.Hash), CryptoUtils::ComputeSha256(read.Document)) ||
        Json::OrEmpty(read.Hash).empty())
        throw Engine::FormatError("The item table's file {} is not the table that its check names", type);
    return _cachedItems[type] = File{Json::OrEmpty(read.Url), Json::OrEmpty(read.Hash), read.Document};
}

Engine::Task<> ItemConfigCache::DownloadAndCacheItems(std::shared_ptr<ItemConfig> config, std::string backendHash) {
    const auto turn = co_await _downloadQueue.Enter();
    const TimeSpan start = Engine::Clock::Monotonic();
    RestCall call(config->Url, _userAgentName, FetchTimeout);
    co_await call.Execute();
    call.CheckForError();
    config->DownloadTimeMs = (Engine::Clock::Monotonic() - start).Ticks() / TimeSpan::TicksPerMillisecond;

    const File file = co_await Engine::RunOnWorker(std::bind_front(
        &CheckAndSave, config->Type, call.ResponseString(), config->Url, backendHash, GetFilePath(config->Type)));
    _cachedItems[config->Type] = file;
    FillFromFile(*config, file);
}

} // namespace Korvalen::Brisklane
