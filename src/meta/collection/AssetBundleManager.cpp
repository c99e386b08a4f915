/*
 * Turns backend items into bundle descriptions, loads the bundles through AssetManager and reports
 * each load by events. Init comes first: it sets up the configuration and reads the unlocked
 * names, then loads those that are cached. LoadBundleAsync keeps one record per name in _bundles
 * and queues it in _pendingBundles. OnUpdate polls that queue for progress and failure, while
 * success arrives through the OnBundleLoaded callback. The unlocked names are kept in UserPrefs,
 * so they last between sessions.
 */
#include "meta/collection/AssetBundleManager.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Static.h"
#include "services/debug/MiscDebugSettings.h"

namespace Korvalen::Brisklane {

namespace {

using Animation::AssetManager;

// Names what players have already saved; under another key their unlocked bundles would no longer
// be found.
constexpr const char* UnlockedBundleNamesKey = "AssetBundleManager.UnlockedBundleNames";

// Engine::Static is chosen by type alone, so the map gets a type of its own instead of sharing one
// with other users of a plain string map.
struct BundleNameTable {
    std::map<std::string, std::string> ByType;
};

} // namespace

std::map<std::string, std::string>& AssetBundleConfigurationManager::BundleNames() {
    return Engine::Static<BundleNameTable>().ByType;
}

std::optional<std::string>
AssetBundleConfigurationManager::GetAssetBundleNameForBackendType(const std::string& backendType) {
    const auto found = BundleNames().find(backendType);
    return found != BundleNames().end() ? std::optional(found->second) : std::nullopt;
}

AssetBundleConfiguration
AssetBundleConfigurationManager::ParseBackendConfiguration(const GameBackendConfiguration& configuration) {
    // Keeps the present configuration while the backend is not ready or sends no item list. A list
    // that is there but has no known types does replace it, with an empty one.
    if (!BackendConfigurationManager->Ready() || !configuration.CdnItemsConfigurations) return Configuration;

    AssetBundleConfiguration parsed;
    for (const auto& item : *configuration.CdnItemsConfigurations) {
        const auto name = GetAssetBundleNameForBackendType(item.Type.value_or(""));
        if (!name) continue;
        const auto info = std::make_shared<AssetBundleInfo>();
        info->Name = *name;
        info->Url = item.Url.value_or("");
        info->Sha256Hash = item.Sha256Hash.value_or("");
        // The cache check and the download both use this parsed form together with the URL, so a
        // new hash for the same name asks for different content.
        info->Hash = Engine::Hash128::Parse(info->Sha256Hash);
        info->SetFileSize(item.FileSize);
        parsed.AssetBundleInfos.push_back(info);
    }
    return parsed;
}

bool AssetBundleManager::Enabled() {
    return MiscDebugSettings::Switches().UseAssetBundles;
}

void AssetBundleManager::Init() {
    if (!Enabled()) return;
    _configurationManager.BackendConfigurationManager = BackendConfigurationManager;
    _configurationManager.Init();
    LoadAllUnlockedBundleNames();
    // Has to follow the two steps above: it walks the names just read, and the cache check finds a
    // bundle only through the configuration.
    LoadUnlockedBundlesFromCacheAsync();
}

void AssetBundleManager::OnUpdate() {
    if (Enabled()) UpdateStateOfLoadingBundles();
}

void AssetBundleManager::LoadAllUnlockedBundleNames() {
    _unlockedBundleNames = UserPrefs::GetCollectionAsList(UnlockedBundleNamesKey);
}

void AssetBundleManager::SaveAllUnlockedBundleNames() const {
    UserPrefs::SetCollection(UnlockedBundleNamesKey, _unlockedBundleNames);
    UserPrefs::Save();
}

void AssetBundleManager::LoadUnlockedBundlesFromCacheAsync() {
    for (const std::string& name : _unlockedBundleNames) {
        // A bundle that is not cached is left alone here, so starting the game downloads nothing.
        // A name that the configuration no longer lists counts as not cached but stays in the
        // saved list.
        if (IsBundleCached(name)) LoadBundleAsync(name, AssetBundleLoadMode::Automatic);
    }
}

void AssetBundleManager::UnlockBundle(const std::string& bundleName) {
    // A name already in the list is not added twice. Unlocking only records the name; loading
    // takes a separate call.
    if (!Enabled() || IsBundleUnlocked(bundleName)) return;
    _unlockedBundleNames.push_back(bundleName);
    SaveAllUnlockedBundleNames();
}

bool AssetBundleManager::IsBundleUnlocked(const std::string& bundleName) const {
    return Enabled() && std::ranges::count(_unlockedBundleNames, bundleName) > 0;
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetBundleInfo(const std::string& bundleName) const {
    const auto& infos = _configurationManager.Configuration.AssetBundleInfos;
    const auto found = std::ranges::find(infos, bundleName, &AssetBundleInfo::Name);
    return Enabled() && found != infos.end() ? *found : nullptr;
}

// The bundle may still be loading or have failed, so a caller that needs its content must look at
// its state, as IsBundleLoaded does.
std::shared_ptr<AssetBundleManager::Bundle> AssetBundleManager::GetBundle(const std::string& bundleName) const {
    const auto found = _bundles.find(bundleName);
    return Enabled() && found != _bundles.end() ? found->second->Bundle : nullptr;
}

bool AssetBundleManager::IsBundleCached(const std::string& bundleName) const {
    const auto info = GetBundleInfo(bundleName);
    return info && AssetManager::IsBundleCached(info->Url, info->Hash);
}

bool AssetBundleManager::IsBundleLoaded(const std::string& bundleName) const {
    const auto bundle = GetBundle(bundleName);
    return bundle && bundle->State == AssetManager::State::Loaded;
}

void AssetBundleManager::LoadBundleAsync(const std::string& bundleName, AssetBundleLoadMode loadMode) {
    const auto info = GetBundleInfo(bundleName);
    const auto earlier = GetBundle(bundleName);
    // A bundle that is loading or loaded is not requested again; only a failed one gets past this
    // line a second time.
    if (!info || (earlier && earlier->State != AssetManager::State::Failed)) return;

    if (!earlier) _bundles[bundleName] = std::make_shared<AssetBundleLoadData>();
    // A retry reuses the record of the failed attempt, so listeners that kept it follow the new
    // one as well.
    const auto data = _bundles[bundleName];
    data->LoadFromCache = IsBundleCached(bundleName);
    data->LoadMode = loadMode;
    data->Bundle =
        AssetManager::LoadAsyncBundle(bundleName, info->Url, info->Hash, 0, this, &AssetBundleManager::OnBundleLoaded);
    // Only manual loads raise the stored count. After two manual requests an automatic load
    // reports 2, and the next manual one 3.
    data->Attempt = loadMode == AssetBundleLoadMode::Manual ? _history.IncreaseNumberOfManualDownloads(bundleName)
                                                            : _history.GetNumberOfManualDownloads(bundleName);
    // A retry can come after the state turned to failed but before OnUpdate has removed the
    // record; it is then still queued and must not be queued twice.
    if (std::ranges::count(_pendingBundles, data) == 0) _pendingBundles.push_back(data);

    OnBundleLoadingStarted.Raise(data);
    OnBundleLoadingProgresUpdate.Raise(data);
}

void AssetBundleManager::UpdateStateOfLoadingBundles() {
    // A copy, because a listener may start the next attempt.
    for (const auto& data : std::vector(_pendingBundles)) {
        if (data->Bundle->State == AssetManager::State::Loading) {
            // Without a web request there is nothing to measure and the progress keeps its last
            // value.
            if (data->Bundle->WebRequest) data->Progress = data->Bundle->WebRequest->Progress();
            OnBundleLoadingProgresUpdate.Raise(data);
            continue;
        }
        // Removed before the failure is raised: a listener that retries at once puts the record
        // back, and removing it afterwards would drop the new attempt from the polling.
        std::erase(_pendingBundles, data);
        if (data->Bundle->State == AssetManager::State::Failed) OnBundleLoadingFailed.Raise(data);
    }
}

void AssetBundleManager::OnBundleLoaded(const std::shared_ptr<Bundle>& bundle) {
    if (!GetBundleInfo(bundle->Name))
        throw Engine::InvalidOperationError("Bundle info doesn't exist: {}", bundle->Name);
    // Relies on LoadBundleAsync having stored a record under this name; at() throws if there is
    // none.
    const auto data = _bundles.at(bundle->Name);
    // Polling copies the progress only while the state is loading, so the last value may be short
    // of 1, or still 0 where there was no web request.
    data->Progress = 1;
    OnBundleLoadingProgresUpdate.Raise(data);
    OnBundleLoadingSucceeded.Raise(data);
}

} // namespace Korvalen::Brisklane
