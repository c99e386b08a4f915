#pragma once

#include "animation/assets/AssetManager.h"
#include "data/common/AssetBundleInfo.h"
#include "player/ConfigurationManager.h"
#include "player/record/LocalRepositories.h"

#include <map>

namespace Korvalen::Brisklane {

enum class AssetBundleLoadMode { Automatic, Manual };

/// One download of a bundle.
struct AssetBundleLoadData : Engine::Record {
    std::shared_ptr<Animation::AssetManager::Bundle> Bundle;
    /// From 0 to 1.
    float Progress = 0;
    AssetBundleLoadMode LoadMode = AssetBundleLoadMode::Automatic;
    /// How often the player has asked for it.
    int Attempt = 0;
    bool LoadFromCache = false;
};

using AssetBundleEvent = Event<std::shared_ptr<AssetBundleLoadData>>;

/// Turns the configuration's downloadable items into descriptions of bundles.
class AssetBundleConfigurationManager : public ConfigurationManager<AssetBundleConfiguration> {
public:
    AssetBundleConfigurationManager() : ConfigurationManager({}) {}

    /// By item type. It is empty, because all of this version's content is built in.
    static std::map<std::string, std::string>& BundleNames();
    static std::optional<std::string> GetAssetBundleNameForBackendType(const std::string& backendType);

protected:
    AssetBundleConfiguration ParseBackendConfiguration(const GameBackendConfiguration& configuration) override;
};

/// Downloads content bundles, and loads those that the player has asked for from the cache at every start.
class AssetBundleManager : public Engine::Trackable {
public:
    using Bundle = Animation::AssetManager::Bundle;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    AssetBundleEvent OnBundleLoadingStarted;
    AssetBundleEvent OnBundleLoadingProgresUpdate;
    AssetBundleEvent OnBundleLoadingSucceeded;
    AssetBundleEvent OnBundleLoadingFailed;

    /// While it is false, nothing happens and no bundle is found.
    static bool Enabled();

    void Init();
    void OnUpdate();

    void UnlockBundle(const std::string& bundleName);
    bool IsBundleUnlocked(const std::string& bundleName) const;
    /// These two are null for an unknown name.
    std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& bundleName) const;
    std::shared_ptr<Bundle> GetBundle(const std::string& bundleName) const;
    bool IsBundleCached(const std::string& bundleName) const;
    bool IsBundleLoaded(const std::string& bundleName) const;
    /// Starts a download, or tries a failed one again.
    void LoadBundleAsync(const std::string& bundleName, AssetBundleLoadMode loadMode);

private:
    void LoadAllUnlockedBundleNames();
    void SaveAllUnlockedBundleNames() const;
    void LoadUnlockedBundlesFromCacheAsync();
    void UpdateStateOfLoadingBundles();
    void OnBundleLoaded(const std::shared_ptr<Bundle>& bundle);

    AssetBundleConfigurationManager _configurationManager;
    AssetBundleRepository _history;
    std::vector<std::string> _unlockedBundleNames;
    std::map<std::string, std::shared_ptr<AssetBundleLoadData>> _bundles;
    std::vector<std::shared_ptr<AssetBundleLoadData>> _pendingBundles;
};

} // namespace Korvalen::Brisklane
