#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Hash128.h"

#include <map>

namespace Korvalen::Engine {
class AssetBundle;
class BundleDownload;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {

/// Keeps one record per loaded asset name and one per bundle. Assets load before the call returns; bundles download
/// in the background and finish in `Update`. Main thread only.
struct AssetManager {
    enum class State { Invalid, Loading, Loaded, Failed };

    struct Bundle {
        std::string Name;
        /// The running download; it stays after a failure.
        std::shared_ptr<Engine::BundleDownload> WebRequest;
        std::shared_ptr<Engine::AssetBundle> AssetBundle;
        AssetManager::State State = State::Invalid;
        /// For the caller's use.
        Payload Data;
        /// Not raised on failure: poll `State`.
        Event<std::shared_ptr<Bundle>> BundleLoaded;

        std::string ToString() const;
    };

    struct Asset {
        /// A resource path, a name in a bundle, or for an asset without a type the URL of a picture.
        std::string Name;
        Ref<Engine::Object> AssetObject;
        const std::type_info* Type = nullptr;
        std::shared_ptr<AssetManager::Bundle> Bundle;
        AssetManager::State State = State::Invalid;
        /// Raised on success and on failure.
        Event<std::shared_ptr<Asset>> AssetLoaded;

        void ClearEvents() { AssetLoaded.Clear(); }
        std::string ToString() const;
    };

    using OnAssetLoaded = std::function<void(std::shared_ptr<Asset>)>;
    using LoadAssetDelegate = void (*)(const std::shared_ptr<Asset>&);

    /// Starts or restarts a download. Without a URL the bundle comes with the game; a `crc` of 0 is not checked.
    static std::shared_ptr<Bundle> LoadAsyncBundle(const std::string& name, std::string url, Engine::Hash128 hash,
                                                   uint32_t crc);
    /// The same, and subscribes a method once to the record's `BundleLoaded`.
    template <class Owner, class Method>
    static std::shared_ptr<Bundle> LoadAsyncBundle(const std::string& name, std::string url, Engine::Hash128 hash,
                                                   uint32_t crc, Owner* owner, Method bundleLoaded) {
        std::shared_ptr<Bundle> bundle = LoadAsyncBundle(name, std::move(url), hash, crc);
        bundle->BundleLoaded.Remove(owner, bundleLoaded);
        bundle->BundleLoaded.Add(owner, bundleLoaded);
        return bundle;
    }
    static bool IsBundleCached(const std::string& url, Engine::Hash128 hash);

    static std::string GetStreamingAssetPath(const std::string& path);
    static std::string GetStreamingAssetWebPath(const std::string& path) { return GetStreamingAssetPath(path); }
    static std::string GetBundleAssetName(const std::string& name);

    static std::shared_ptr<Asset> FindAsset(const std::string& name);
    static std::shared_ptr<Asset> LoadAsset(std::shared_ptr<Bundle> bundle, const std::string& name,
                                            const std::type_info& type, OnAssetLoaded assetLoaded,
                                            LoadAssetDelegate loader);
    static std::shared_ptr<Asset> LoadAssetFromResources(const std::string& name, const std::type_info& type,
                                                         OnAssetLoaded assetLoaded);
    static std::shared_ptr<Asset> LoadAssetFromBundle(std::shared_ptr<Bundle> bundle, const std::string& name,
                                                      const std::type_info& type, OnAssetLoaded assetLoaded);
    /// Queues a load for `Update`, which runs one at a time. Without a type, `name` is the URL of a picture.
    static std::shared_ptr<Asset> LoadAsyncAsset(std::shared_ptr<Bundle> bundle, const std::string& name,
                                                 const std::type_info* type, OnAssetLoaded assetLoaded);
    static void StopLoadAsyncAsset(const std::shared_ptr<Asset>& asset);
    /// False when the record was not registered.
    static bool UnloadAsset(const std::shared_ptr<Asset>& asset);
    static void AssetLoaded(const std::shared_ptr<Asset>& asset);
    static void AssetFailed(const std::shared_ptr<Asset>& asset);

    static void Update();
};

} // namespace Korvalen::Animation
