#pragma once

#include "engine/assets/Node.h"
#include "engine/core/math/Hash128.h"

#include <map>

namespace Korvalen::Engine {

class Asset;
class HttpTransfer;

/// Assets that come apart from the game's content: one YAML map from names to assets, each with its `type`.
class AssetBundle {
public:
    /// Throws `ContentError` for a text that is no such map.
    AssetBundle(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    /// Read on first use, then kept by the asset store. None when there is no such entry.
    Asset* LoadAsset(const std::string& name);

private:
    std::string _name;
    Node _entries;
    std::map<std::string, Asset*> _loaded;
};

/// Fetches a bundle from the web, or from the content when `url` is a resource path. A download is kept in the cache
/// folder under its URL and version, and taken from there the next time. Poll it on the main thread.
class BundleDownload {
public:
    /// The most that a bundle, as it is downloaded or read back from its cache, may hold.
    static constexpr size_t MaxBytes = std::size_t{64} << 20;

    /// A `crc` of 0 is not checked.
    BundleDownload(std::string url, Hash128 version, uint32_t crc);

    static bool IsCached(const std::string& url, Hash128 version);

    bool IsDone();
    /// From 0 to 1.
    float Progress() const;
    /// Once it is done: the bundle, or none when it failed.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }

private:
    void Finish();
    std::shared_ptr<AssetBundle> Open(std::string_view text) const;

    std::string _url;
    Hash128 _version;
    uint32_t _crc;
    std::shared_ptr<HttpTransfer> _transfer;
    std::shared_ptr<AssetBundle> _bundle;
    bool _isDone = false;
};

} // namespace Korvalen::Engine
