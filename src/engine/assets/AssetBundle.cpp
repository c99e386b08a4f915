/*
 * Opens maps of named assets and fetches them from the content, the web or the cache.
 * BundleDownload starts a transfer only for a web URL that is not cached yet; polling IsDone then
 * runs Finish once, which picks the source and opens the bundle.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Codec.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"

#include <zlib.h>

namespace Korvalen::Engine {
namespace {

// The URL is hashed because it holds characters such as slashes that would split the file name.
// Each version gets a file of its own.
Files::Path CacheFile(const std::string& url, Hash128 version) {
    return Files::CacheFolder() / "Bundles" / (Hash128::Compute(url).ToString() + "-" + version.ToString());
}

} // namespace

AssetBundle::AssetBundle(std::string name, std::string_view text)
    : _name(std::move(name)), _entries(Node::Parse(text, _name)) {
    if (!_entries.IsMap()) throw ContentError("{} is not an asset bundle", _name);
}

Asset* AssetBundle::LoadAsset(const std::string& name) {
    if (!_entries[name].IsMap()) return nullptr;
    if (!_loaded.contains(name)) {
        LoadContext context;
        context.Key = name;
        // Stored only after the read succeeds, so an entry that throws is read again on the next
        // call.
        _loaded.emplace(name, Read<Asset*>(_entries[name], context));
    }
    return _loaded.at(name);
}

BundleDownload::BundleDownload(std::string url, Hash128 version, uint32_t crc)
    : _url(std::move(url)), _version(version), _crc(crc) {
    if (Http::IsWebUrl(_url) && !IsCached(_url, _version))
        _transfer = Http::Start({.Url = _url, .MaxResponseBytes = MaxBytes});
}

bool BundleDownload::IsCached(const std::string& url, Hash128 version) {
    return Files::Exists(CacheFile(url, version));
}

float BundleDownload::Progress() const {
    return _transfer ? _transfer->Progress() : 1;
}

bool BundleDownload::IsDone() {
    if (_isDone || (_transfer && !_transfer->IsDone())) return _isDone;
    // Set before Finish, so that a failure also counts as done and is not repeated at each poll;
    // the bundle then stays null.
    _isDone = true;
    try {
        Finish();
    } catch (const Error& error) {
        Log::Warning(fmt::format("Bundle {}: {}", _url, error.what()));
    }
    return true;
}

void BundleDownload::Finish() {
    const Files::Path cacheFile = CacheFile(_url, _version);
    if (!Http::IsWebUrl(_url)) {
        _bundle = Open(Assets::Require<TextAsset>(_url).Text);
    } else if (!_transfer) {
        try {
            _bundle = Open(Files::ReadText(cacheFile, MaxBytes).value_or(""));
        } catch (const ContentError&) {
            // Or every retry would fail on the same damaged copy.
            Files::Delete(cacheFile);
            throw;
        }
    } else if (const HttpResponse& response = _transfer->Response(); response.Succeeded()) {
        // Opened before it is written, so a body with a wrong checksum or no map in it throws and
        // never reaches the cache.
        _bundle = Open(AsText(response.Body));
        Files::WriteBytes(cacheFile, response.Body);
    }
}

std::shared_ptr<AssetBundle> BundleDownload::Open(std::string_view text) const {
    if (_crc != 0 && crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()) != _crc)
        throw ContentError("{} has the wrong checksum", _url);
    return std::make_shared<AssetBundle>(_url, text);
}

} // namespace Korvalen::Engine
