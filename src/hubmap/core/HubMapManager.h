#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "hubmap/core/HubMapConfiguration.h"
#include "hubmap/core/IHubMapHost.h"

#include <functional>
#include <map>
#include <set>

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class HubMapDownloadManager;
class HubMapPlugin;
class IAppSession;
class IAppTiming;
class IHubMapHost;
class IPreferences;

/// The town map that promotes the maker's other apps: whether it is on offer and may open by itself, the hub
/// document (the active one, one held back while the hub is open, and a copy in preferences), the native plugin's
/// replies, every lookup about the promoted apps, their pictures, and the apps that the player has just installed.
/// One instance, made by `Main`; the static operations work on it and answer "off" without it. Main thread only.
class HubMapManager : public Engine::Trackable {
public:
    static constexpr const char* CachedHubConfigKey = "CachedHubConfig";
    static constexpr const char* AutoOpenedKey = "HubMapAutoOpenedPref";
    static constexpr const char* EmbeddedPromotionAssetId = "EmbeddedPromotion";

    /// The slot's app became installed; `fromInit` when the platform's first report names it.
    static Event<HubEntryPointType, bool>& OnHubAppInstalled();
    static Event<const std::shared_ptr<EmbeddedPromotionConfiguration>&>& OnEmbeddedPromotionDownloaded();
    static Event<bool>& OnAdLabelVisibilityChanged();

    HubMapManager(BackendConfigurationManager& configurations, IAppSession& session, IPreferences& preferences,
                  IAppTiming& timing, IHubMapHost& host);
    ~HubMapManager() override;

    static bool IsHubAvailable();
    /// True when the hub is available and this is not the first start.
    static bool CanAutoOpenHub();
    static void OnHubAutoOpened();
    static void OnHubOpen(HubMapEntryPoint entryPoint);
    static void OnHubClose();
    static void OnStateDestroy();

    /// The active document's entries with an app id, in order; without those on plot 9 when `discardPlot`.
    static std::vector<std::shared_ptr<HubEntryPointConfig>> GetHubEntryPointConfigs(bool discardPlot = false);
    static bool TryGetHubEntryPointConfig(HubEntryPointType type, std::shared_ptr<HubEntryPointConfig>& config);
    static bool TryGetEntryPointTypeFromAppTitle(const std::string& title, HubEntryPointType& type);
    static bool TryGetEntryPointTypeFromAppId(const std::string& appId, HubEntryPointType& type);
    /// The first entry marked to zoom in whose type is among `placed`.
    template <class Placed>
    static bool TryGetFirstZoomInEntryPointType(const std::map<HubEntryPointType, Placed>& placed,
                                                HubEntryPointType& type) {
        return TryGetFirstZoomIn([&](HubEntryPointType candidate) { return placed.contains(candidate); }, type);
    }
    static std::string GetAppTitle(HubEntryPointType type);
    static std::string GetAppId(HubEntryPointType type);
    static std::vector<std::string> GetAppClickTrackers(HubEntryPointType type);
    static std::vector<std::string> GetAppImpressionTrackers(HubEntryPointType type);
    static bool ShouldShowAdLabel();
    static bool IsChina();
    static std::shared_ptr<EmbeddedPromotionConfiguration> GetEmbeddedPromotionConfig();
    static bool IsEmbeddedPromotionReady(const std::shared_ptr<EmbeddedPromotionConfiguration>& config);

    static void OpenPromotedAppStore(HubEntryPointType type);
    static void ShowEmbeddedPromotion(const std::string& actionType);
    static void OpenEmbeddedPromotionInGame(const std::shared_ptr<EmbeddedPromotionConfiguration>& config);
    static std::string Localize(const std::string& key);
    /// Throws when the host has no mixer for the hub.
    static std::optional<Engine::AudioMixerGroup> GetEngineAudioSfxOutput();

    /// The texture's receiver owns it; nothing is called back when the address is no ".webp" or anything fails.
    using TextureCallback =
        std::function<void(std::shared_ptr<Engine::Texture> texture, bool fromDisk, const std::string& cdnUrl)>;
    static void DownloadAndConvertWebpToTextureAsync(std::string assetId, std::string cdnUrl, TextureCallback callback);

    static HubMapManager* Instance();
    HubMapDownloadManager& Downloads() { return *_hubDownloadManager; }
    const std::shared_ptr<HubMapConfiguration>& ActiveConfig() const { return _activeHubConfig; }
    const std::shared_ptr<HubMapConfiguration>& PendingConfig() const { return _pendingHubConfig; }

private:
    static bool TryGetFirstZoomIn(const std::function<bool(HubEntryPointType)>& isPlaced, HubEntryPointType& type);
    static const std::map<std::string, HubEntryPointType, std::less<>>& AppTitles();

    Engine::Task<> RestoreCachedHubConfigFromPrefs();
    void CacheHubConfigToPrefs(const std::string& json);
    void ApplyPendingConfig();
    void OnHubConfigDownloaded(const std::string& text);
    Engine::Task<> ReadHubConfig(std::string text);
    void OnEmbeddedPromotionConfigDownloaded(const std::string& text);
    void OnEmbeddedPromotionTextureDownloaded(std::shared_ptr<Engine::Texture> texture, bool fromDisk,
                                              const std::string& url);
    void OnInstalledAppsChanged(const std::set<std::string>& installed);
    void OnGridUpdate();
    Engine::Task<> DownloadAndConvert(std::string assetId, std::string cdnUrl, TextureCallback callback);

    IAppSession& _appSession;
    IPreferences& _preferences;
    IAppTiming& _appTiming;
    std::unique_ptr<HubMapDownloadManager> _hubDownloadManager;
    Ref<HubMapPlugin> _plugin;
    IHubMapHost& _host;
    BackendConfigurationManager& _configurations;
    std::shared_ptr<EmbeddedPromotionConfiguration> _currentEmbeddedPromotionConfig;
    std::shared_ptr<HubMapConfiguration> _pendingHubConfig;
    std::shared_ptr<HubMapConfiguration> _activeHubConfig;
    /// Count the documents met, the cached one included, and give the number of the one taken last: a document read on
    /// a worker is taken only if no later one has been taken meanwhile.
    int _documentsMet = 0;
    int _documentTaken = 0;
    bool _isHubStateOpen = false;
    std::set<std::string> _previousInstalledApps;
};

} // namespace Korvalen::Enterprise
