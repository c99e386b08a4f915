/*
 * Holds the hub's current document and banner promotion, and answers the game's questions about
 * them through static calls that look up the one live manager. Documents arrive from the plugin as
 * text, are parsed on a worker and numbered, so that an older one finishing late cannot replace a
 * newer. While the hub is open a new document waits as pending, and closing the hub puts it in
 * place. Pictures take a separate path: cache or network, a bounded decode on a worker, then a
 * texture handed to a callback. Without a live manager, most queries give an empty or default
 * answer.
 */
#include "hubmap/core/HubMapManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppSession.h"
#include "backend/timing/AppTiming.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/core/HubMapDownloadManager.h"
#include "hubmap/core/HubMapPlugin.h"
#include "platform/device/WebPDecoder.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

// The events live beside the instance pointer and not in the manager, so listeners can subscribe
// before a manager exists and stay subscribed after it is gone.
struct HubStatics {
    HubMapManager* Instance = nullptr;
    Event<HubEntryPointType, bool> OnHubAppInstalled;
    Event<const std::shared_ptr<EmbeddedPromotionConfiguration>&> OnEmbeddedPromotionDownloaded;
    Event<bool> OnAdLabelVisibilityChanged;
};

HubStatics& Statics() {
    return Engine::Static<HubStatics>();
}

/// Whether a document weighs no more than a document may; one that does is reported as `what` refused.
bool WeighsWithinBound(std::string_view text, std::string_view what) {
    try {
        Outside::CheckWeight(text.size());
        return true;
    } catch (const Outside::RefusedError& refused) {
        Outside::Refuse(what, refused);
        return false;
    }
}

/// A billboard shows its picture 384x224 as the town is first seen, and the banner offer 470x300 units, some 530x340
/// pixels on a 1080x2400 screen; a million pixels leave room for a billboard seen close.
constexpr Engine::PictureBound Bound{.MaxSide = 2048, .MaxPixels = 1024 * 1024, .MaxFileBytes = 5'000'000};

/// On a worker: a picture that claims more than the town can show is refused before the decoder makes room for it.
Engine::BoundedPicture Decode(const Engine::Bytes& bytes) {
    // An empty refusal means that the picture may be decoded. Otherwise the text travels back as
    // the result, to be logged by the caller.
    if (std::string refusal = Engine::RefusalBeforeDecoding(bytes, Bound); !refusal.empty())
        return {.Refusal = std::move(refusal)};
    try {
        const WebPImage image = WebPDecoder::DecodeInternal(bytes);
        Engine::Bitmap pixels(image.Width, image.Height);
        // Copies no more bytes than the smaller of the two buffers holds, so a decoder result that
        // does not match its stated size cannot run past either.
        std::memcpy(pixels.Pixels.data(), image.Pixels.data(),
                    std::min(image.Pixels.size(), pixels.Pixels.size() * sizeof(Engine::Pixel)));
        return {.Pixels = std::move(pixels)};
    } catch (const WebPDecodeException& failure) {
        // A decoder failure becomes a refusal like that of an oversized picture, so the caller
        // handles both in one place and forgets the file.
        return {.Refusal = failure.what()};
    }
}

} // namespace

Event<HubEntryPointType, bool>& HubMapManager::OnHubAppInstalled() {
    return Statics().OnHubAppInstalled;
}

Event<const std::shared_ptr<EmbeddedPromotionConfiguration>&>& HubMapManager::OnEmbeddedPromotionDownloaded() {
    return Statics().OnEmbeddedPromotionDownloaded;
}

Event<bool>& HubMapManager::OnAdLabelVisibilityChanged() {
    return Statics().OnAdLabelVisibilityChanged;
}

// Null before a manager is built and after it is destroyed; the static methods check for this.
HubMapManager* HubMapManager::Instance() {
    return Statics().Instance;
}

// The link between the document and the game's types, read in both directions. Titles must match
// exactly, including case. An entry with another title is still listed, but no type can be found
// for it.
const std::map<std::string, HubEntryPointType, std::less<>>& HubMapManager::AppTitles() {
    static const std::map<std::string, HubEntryPointType, std::less<>> titles = {
        {"Brisklane", HubEntryPointType::Brisklane},    {"Tumble Town", HubEntryPointType::TumbleTown},
        {"Sky Ferry", HubEntryPointType::SkyFerry},     {"River Market", HubEntryPointType::RiverMarket},
        {"Lantern Bay", HubEntryPointType::LanternBay}, {"Pebble Pets", HubEntryPointType::PebblePets},
        {"Cloud Kite", HubEntryPointType::CloudKite},   {"Bramble Bakery", HubEntryPointType::BrambleBakery},
        {"Comet Kart", HubEntryPointType::CometKart},   {"Puddle Post", HubEntryPointType::PuddlePost},
    };
    return titles;
}

HubMapManager::HubMapManager(BackendConfigurationManager& configurations, IAppSession& session,
                             IPreferences& preferences, IAppTiming& timing, IHubMapHost& host)
    : _appSession(session), _preferences(preferences), _appTiming(timing), _host(host),
      _configurations(configurations) {
    // Set before the rest is built, so a static call made during construction finds a manager
    // whose `_plugin` may still be null. IsHubAvailable checks for that.
    Statics().Instance = this;
    // The kept copy of the hub's document is fetched again at the next launch: on a full disk it never takes the
    // player's room.
    Engine::KeyValueStore::MarkRefetchable(CachedHubConfigKey);
    // Not awaited: the kept document becomes active only once a worker has read it, so the hub can
    // be unavailable for a while after construction.
    RestoreCachedHubConfigFromPrefs();
    _hubDownloadManager = std::make_unique<HubMapDownloadManager>(_preferences);

    const auto object = Engine::SceneObject::Create(HubMapPlugin::ObjectName);
    // The plugin's object must outlive scene changes, because `_plugin` is used for as long as the
    // manager lives.
    Engine::Scenes::SurviveLoads(*object);
    _plugin = object->AddComponent<HubMapPlugin>();
    _plugin->OnHubConfigDownloaded.Add(this, &HubMapManager::OnHubConfigDownloaded);
    _plugin->OnEmbeddedPromotionConfigDownloaded.Add(this, &HubMapManager::OnEmbeddedPromotionConfigDownloaded);

    // Taken before subscribing, so that the first change is compared with the apps already present
    // and does not announce them as new.
    _previousInstalledApps = AppPlugin::InstalledApps();
    AppPlugin::OnInstalledAppsChanged().Add(this, &HubMapManager::OnInstalledAppsChanged);
    _configurations.OnNewConfigurationDownload.Add(this, &HubMapManager::OnGridUpdate);
}

HubMapManager::~HubMapManager() {
    // Cleared only if it still points here, since a manager built later may have taken the place.
    if (Statics().Instance == this) Statics().Instance = nullptr;
    // The object survives scene loads, so it is destroyed here together with its plugin component.
    if (_plugin) Engine::DestroyNow(&_plugin->Owner());
}

Engine::Task<> HubMapManager::RestoreCachedHubConfigFromPrefs() {
    std::string cached = _preferences.GetString(CachedHubConfigKey);
    if (cached.empty()) co_return;
    // Numbered like a delivered document. If the kept copy is number 1 and a delivered document,
    // number 2, is taken while it is being read, 1 is not greater than 2 and the kept copy is
    // dropped.
    const int number = ++_documentsMet;
    std::shared_ptr<HubMapConfiguration> restored;
    try {
        if (WeighsWithinBound(cached, "The hub's kept document"))
            restored = (co_await Engine::RunOnWorker(
                [cached = std::move(cached)] { return HubMapConfiguration::Read(cached); }));
    } catch (const Engine::Error&) {
        // A copy that no longer reads, or weighs more than a document may, is no hub: it was reported.
    }
    if (restored && number > _documentTaken) {
        _documentTaken = number;
        _activeHubConfig = std::move(restored);
    }
}

// Empty text removes the key, so the next launch finds nothing to restore.
void HubMapManager::CacheHubConfigToPrefs(const std::string& json) {
    if (json.empty())
        _preferences.Remove(CachedHubConfigKey);
    else
        _preferences.Set(CachedHubConfigKey, json);
    _preferences.Save();
}

// Requires that the hub is closed, since it replaces the document whose entries the open hub works
// with. With nothing pending, the active document stays.
void HubMapManager::ApplyPendingConfig() {
    if (_isHubStateOpen)
        throw Engine::InvalidOperationError("Failed applying pending config: should never be triggered while hub "
                                            "state is open");
    if (!_pendingHubConfig) return;
    _activeHubConfig = std::move(_pendingHubConfig);
    _pendingHubConfig = nullptr;
}

void HubMapManager::OnHubConfigDownloaded(const std::string& text) {
    ReadHubConfig(text);
}

// The text is taken by value because the coroutine still needs it after the worker is done, to
// keep a copy in the preferences.
Engine::Task<> HubMapManager::ReadHubConfig(std::string text) {
    // Counted on arrival, before any wait, so the numbers follow the order of delivery and not the
    // order in which the workers finish.
    const int number = ++_documentsMet;
    try {
        // Empty text means that there is no hub any more. An open hub keeps its active document
        // until it closes, but the pending one and the kept copy go at once.
        if (text.empty()) {
            // Marks the end as the latest news: if document 3 is still being read when the empty
            // text comes as 4, then 3 is less than 4 and it is dropped.
            _documentTaken = number;
            if (!_isHubStateOpen) _activeHubConfig = nullptr;
            _pendingHubConfig = nullptr;
            CacheHubConfigToPrefs("");
            co_return;
        }
        // One that weighs too much is refused before it is copied, let alone read.
        if (!WeighsWithinBound(text, "The hub's document")) co_return;
        std::shared_ptr<HubMapConfiguration> received =
            co_await Engine::RunOnWorker([text] { return HubMapConfiguration::Read(text); });
        // A later document, or the end of the hub, was taken while this one was read.
        if (!received || number < _documentTaken) co_return;
        _documentTaken = number;
        // An open hub keeps its entries unchanged. Only the ad label's setting is announced at
        // once, and the rest waits for OnHubClose.
        if (_isHubStateOpen) {
            _pendingHubConfig = received;
            OnAdLabelVisibilityChanged().Raise(received->ShowAdLabel);
        } else {
            _pendingHubConfig = nullptr;
            _activeHubConfig = received;
        }
        // Reached only by a document that was read and taken, so text that does not parse never
        // replaces the kept copy.
        CacheHubConfigToPrefs(text);
    } catch (const Engine::Error&) {
        // A document that does not read, reported as it was read, changes nothing more.
    }
}

// Runs after each configuration download, so that the plugin renews its stored answer on whether
// the hub is enabled.
void HubMapManager::OnGridUpdate() {
    _plugin->CacheIsHubEnabled();
}

// Needs a manager, an enabled plugin and an active document with a list. An empty list is enough,
// a missing one is not.
bool HubMapManager::IsHubAvailable() {
    const HubMapManager* hub = Instance();
    return hub && hub->_plugin && hub->_plugin->IsHubEnabled() && hub->_activeHubConfig &&
           hub->_activeHubConfig->HubConfig.has_value();
}

bool HubMapManager::CanAutoOpenHub() {
    // The order matters: a true first answer proves that there is an instance to ask for the
    // timing.
    return IsHubAvailable() && !Instance()->_appTiming.IsFirstStart();
}

void HubMapManager::OnHubAutoOpened() {
    if (HubMapManager* hub = Instance()) {
        // Stores the session's id and not a mere flag, so the value tells in which session the hub
        // last opened by itself.
        hub->_preferences.Set(AutoOpenedKey, hub->_appSession.SessionId());
        hub->_preferences.Save();
    }
}

void HubMapManager::OnHubOpen(HubMapEntryPoint entryPoint) {
    HubMapManager* hub = Instance();
    if (!hub) return;
    // Coming back to the hub keeps the promotion it had; any other way in asks for a new one.
    if (entryPoint != HubMapEntryPoint::ReturnToHub) hub->_plugin->RequestEmbeddedPromotionConfig();
    // From here on new documents wait as pending, and a banner picture that arrives is accepted.
    hub->_isHubStateOpen = true;
}

void HubMapManager::OnHubClose() {
    HubMapManager* hub = Instance();
    if (!hub) return;
    // Must come first, because ApplyPendingConfig throws while the flag is set.
    hub->_isHubStateOpen = false;
    hub->ApplyPendingConfig();
    // With the hub enabled, the next document is requested now, ready for the next visit.
    // Otherwise the active one is dropped, including one that was pending a moment ago.
    if (hub->_plugin->IsHubEnabled())
        hub->_plugin->RequestHubConfig();
    else
        hub->_activeHubConfig = nullptr;
}

void HubMapManager::OnStateDestroy() {
    HubMapManager* hub = Instance();
    if (!hub || !hub->_currentEmbeddedPromotionConfig) return;
    // The texture is cleared on the shared object itself, so it is released even if someone else
    // still holds the promotion. A promotion whose picture has not arrived is kept.
    if (hub->_currentEmbeddedPromotionConfig->DownloadedTexture) {
        hub->_currentEmbeddedPromotionConfig->DownloadedTexture = nullptr;
        hub->_currentEmbeddedPromotionConfig = nullptr;
    }
}

// Gives the entries in document order, leaving out null ones and those without an app id, so
// callers can use each without checking. The entries are shared with the active document and stay
// alive if it is replaced. `discardPlot` also leaves out plot 9.
std::vector<std::shared_ptr<HubEntryPointConfig>> HubMapManager::GetHubEntryPointConfigs(bool discardPlot) {
    std::vector<std::shared_ptr<HubEntryPointConfig>> entries;
    const HubMapManager* hub = Instance();
    if (!hub || !hub->_activeHubConfig || !hub->_activeHubConfig->HubConfig) return entries;
    for (const auto& entry : *hub->_activeHubConfig->HubConfig) {
        if (!entry || !entry->AppId) continue;
        if (discardPlot && entry->PlotId == 9) continue;
        entries.push_back(entry);
    }
    return entries;
}

// Compares titles, so the type must have one: GetAppTitle throws for a type that AppTitles lacks,
// and this method then throws too instead of giving false. If two entries share a title, the first
// is taken. `config` is null when none is found.
bool HubMapManager::TryGetHubEntryPointConfig(HubEntryPointType type, std::shared_ptr<HubEntryPointConfig>& config) {
    config = nullptr;
    const std::string title = GetAppTitle(type);
    for (const auto& entry : GetHubEntryPointConfigs()) {
        if (entry->AppTitle == title) {
            config = entry;
            return true;
        }
    }
    return false;
}

bool HubMapManager::TryGetEntryPointTypeFromAppTitle(const std::string& title, HubEntryPointType& type) {
    const auto found = AppTitles().find(title);
    // An unknown title sets the type to None, so the output is defined in both cases.
    type = found == AppTitles().end() ? HubEntryPointType::None : found->second;
    return found != AppTitles().end();
}

bool HubMapManager::TryGetEntryPointTypeFromAppId(const std::string& appId, HubEntryPointType& type) {
    for (const auto& entry : GetHubEntryPointConfigs()) {
        // The first entry with this app id decides. If its title is unknown the answer is false,
        // even if a later entry repeats the id with a known title.
        if (entry->AppId == appId) return TryGetEntryPointTypeFromAppTitle(Json::OrEmpty(entry->AppTitle), type);
    }
    type = HubEntryPointType::None;
    return false;
}

// Gives the first entry in document order that asks for the zoom, has a known title and is placed.
// If the first asks but is not placed, the second does not ask, and the third does both, the third
// is chosen.
bool HubMapManager::TryGetFirstZoomIn(const std::function<bool(HubEntryPointType)>& isPlaced, HubEntryPointType& type) {
    for (const auto& entry : GetHubEntryPointConfigs()) {
        HubEntryPointType candidate;
        if (entry->ZoomIn && TryGetEntryPointTypeFromAppTitle(Json::OrEmpty(entry->AppTitle), candidate) &&
            isPlaced(candidate)) {
            type = candidate;
            return true;
        }
    }
    type = HubEntryPointType::None;
    return false;
}

// Walks the title map backwards, which gives one clear answer because each type has a single title
// there.
std::string HubMapManager::GetAppTitle(HubEntryPointType type) {
    for (const auto& [title, titled] : AppTitles())
        if (titled == type) return title;
    throw Engine::InvalidOperationError("Failed obtaining AppTitle for '{}': it does not exist",
                                        Engine::EnumName(type));
}

std::string HubMapManager::GetAppId(HubEntryPointType type) {
    std::shared_ptr<HubEntryPointConfig> entry;
    // Unlike the Try methods, this one throws when the active document has no entry for the type,
    // so callers must know that the app is listed.
    if (!TryGetHubEntryPointConfig(type, entry))
        throw Engine::InvalidOperationError("Failed obtaining AppId for '{}': it does not exist",
                                            Engine::EnumName(type));
    return Json::OrEmpty(entry->AppId);
}

std::vector<std::string> HubMapManager::GetAppClickTrackers(HubEntryPointType type) {
    std::shared_ptr<HubEntryPointConfig> entry;
    if (!TryGetHubEntryPointConfig(type, entry))
        throw Engine::InvalidOperationError("Failed obtaining click trackers for '{}': app entry-point does not exist",
                                            Engine::EnumName(type));
    // A missing tracker list comes back as an empty one; only a missing entry is an error.
    return Json::OrEmpty(entry->ClickTrackers);
}

std::vector<std::string> HubMapManager::GetAppImpressionTrackers(HubEntryPointType type) {
    std::shared_ptr<HubEntryPointConfig> entry;
    if (!TryGetHubEntryPointConfig(type, entry))
        throw Engine::InvalidOperationError(
            "Failed obtaining impression trackers for '{}': app entry-point does not exist", Engine::EnumName(type));
    return Json::OrEmpty(entry->ImpTrackers);
}

// Without a manager or a document the label is shown: it is hidden only when an active document
// says so.
bool HubMapManager::ShouldShowAdLabel() {
    const HubMapManager* hub = Instance();
    return !hub || !hub->_activeHubConfig || hub->_activeHubConfig->ShowAdLabel;
}

bool HubMapManager::IsChina() {
    return Publishing::IsChina() || AppPlugin::CountryCode() == "CN";
}

std::shared_ptr<EmbeddedPromotionConfiguration> HubMapManager::GetEmbeddedPromotionConfig() {
    const HubMapManager* hub = Instance();
    return hub ? hub->_currentEmbeddedPromotionConfig : nullptr;
}

// The validity check comes first because GetPromoType requires `AdConfig`. An in-app purchase also
// needs a host that can offer it now, so with no manager it is not ready, while other kinds depend
// on the promotion alone.
bool HubMapManager::IsEmbeddedPromotionReady(const std::shared_ptr<EmbeddedPromotionConfiguration>& config) {
    if (!config || !config->IsValid()) return false;
    if (config->GetPromoType() != EmbeddedPromotionType::Iap) return true;
    HubMapManager* hub = Instance();
    return hub && hub->_host.IsRemoveAdsAvailable();
}

void HubMapManager::OpenPromotedAppStore(HubEntryPointType type) {
    std::shared_ptr<HubEntryPointConfig> entry;
    // An entry can only come from a live manager's document, so the instance needs no check here.
    // An app that is not listed opens nothing.
    if (TryGetHubEntryPointConfig(type, entry))
        Instance()->_plugin->OpenPromotedAppStore(Json::OrEmpty(entry->ActionUrl));
}

void HubMapManager::ShowEmbeddedPromotion(const std::string& actionType) {
    if (HubMapManager* hub = Instance()) hub->_plugin->ShowEmbeddedPromotion(actionType);
}

void HubMapManager::OpenEmbeddedPromotionInGame(const std::shared_ptr<EmbeddedPromotionConfiguration>& config) {
    if (IsEmbeddedPromotionReady(config)) Instance()->_host.OpenRemoveAdsPopup();
}

std::string HubMapManager::Localize(const std::string& key) {
    HubMapManager* hub = Instance();
    // Without a manager the key itself is returned, so there is still some text to show.
    return hub ? hub->_host.Localize(key) : key;
}

std::optional<Engine::AudioMixerGroup> HubMapManager::GetEngineAudioSfxOutput() {
    HubMapManager* hub = Instance();
    // The audio interface is optional for a host, so it is looked for at run time. A missing
    // manager and a host without the interface end in the same error.
    auto* audioHost = hub ? Engine::CastTo<IHubMapEngineAudioHost>(&hub->_host) : nullptr;
    if (!audioHost)
        throw Engine::InvalidOperationError(
            "GetEngineAudioSfxOutput: the hub's host does not implement IHubMapEngineAudioHost");
    return audioHost->HubMapSfxOutput();
}

void HubMapManager::OnEmbeddedPromotionConfigDownloaded(const std::string& text) {
    try {
        // If the reader returns nothing, the previous promotion stays, and its picture is asked
        // for again below.
        if (auto received = EmbeddedPromotionConfiguration::Read(text))
            _currentEmbeddedPromotionConfig = std::move(received);
        if (!_currentEmbeddedPromotionConfig || !_currentEmbeddedPromotionConfig->AdConfig) return;
        DownloadAndConvertWebpToTextureAsync(
            EmbeddedPromotionAssetId, Json::OrEmpty(_currentEmbeddedPromotionConfig->AdConfig->Url),
            [this](std::shared_ptr<Engine::Texture> texture, bool fromDisk, const std::string& url) {
                OnEmbeddedPromotionTextureDownloaded(std::move(texture), fromDisk, url);
            });
    } catch (const Engine::Error&) {
        // An unreadable promotion, reported as it was read, keeps the one before.
    }
}

void HubMapManager::OnEmbeddedPromotionTextureDownloaded(std::shared_ptr<Engine::Texture> texture, bool,
                                                         const std::string& url) {
    const auto& current = _currentEmbeddedPromotionConfig;
    // The promotion can change or the hub can close while the picture is on its way. The address
    // must therefore still be the current one, the hub open and the texture unset, which also
    // keeps the event to one per promotion and visit.
    if (current && current->AdConfig && url == Json::OrEmpty(current->AdConfig->Url) && _isHubStateOpen &&
        !current->DownloadedTexture) {
        current->DownloadedTexture = std::move(texture);
        OnEmbeddedPromotionDownloaded().Raise(current);
    }
    // Otherwise the picture comes too late or twice, and is let go here.
}

// Announces each app that is new since the last report and belongs to the hub. With {a} before and
// {a, b} now, only b is looked up, and it is raised with false. With nothing before, both are
// looked up, and those found are raised with true.
void HubMapManager::OnInstalledAppsChanged(const std::set<std::string>& installed) {
    if (IsHubAvailable()) {
        // The first report after an empty set tells what was there all along.
        const bool fromInit = _previousInstalledApps.empty();
        for (const std::string& appId : installed) {
            HubEntryPointType type;
            if (!_previousInstalledApps.contains(appId) && TryGetEntryPointTypeFromAppId(appId, type))
                OnHubAppInstalled().Raise(type, fromInit);
        }
    }
    // Updated even while the hub is unavailable, so an app installed in that time is not announced
    // later as new.
    _previousInstalledApps = installed;
}

// Without a manager nothing happens, and the callback is not called either.
void HubMapManager::DownloadAndConvertWebpToTextureAsync(std::string assetId, std::string cdnUrl,
                                                         TextureCallback callback) {
    if (HubMapManager* hub = Instance())
        hub->DownloadAndConvert(std::move(assetId), std::move(cdnUrl), std::move(callback));
}

// The callback runs only when a texture is ready. A wrong address, a refused picture or a failed
// fetch ends without it, so the caller must already be showing something.
Engine::Task<> HubMapManager::DownloadAndConvert(std::string assetId, std::string cdnUrl, TextureCallback callback) {
    // Looks for the text anywhere in the address, so one with a query after ".webp" passes, while
    // ".WEBP" in capitals does not.
    if (cdnUrl.find(".webp") == std::string::npos) co_return;
    Engine::Cancellation cancellation;
    try {
        std::optional<Engine::Bytes> bytes;
        // A listed picture whose file has gone or is empty is fetched again rather than lost for good.
        if (_hubDownloadManager->IsFileCachedOnDisk(cdnUrl))
            bytes = _hubDownloadManager->CheckAndLoadFileFromDisk(cdnUrl, Bound.MaxFileBytes);
        // True only for bytes loaded just above. DownloadFile may also answer from a stored file,
        // but that still counts as not from disk.
        const bool fromDisk = bytes && !bytes->empty();
        if (!fromDisk) {
            // Removes the asset's former picture first, because storing the new address would
            // overwrite the entry and leave the old file unlisted. Banner pictures are left out,
            // since their queue makes its own room.
            if (assetId != EmbeddedPromotionAssetId) _hubDownloadManager->DeleteAssetCachedData(assetId);
            bytes = co_await _hubDownloadManager->DownloadFile(assetId, cdnUrl, cancellation, Bound.MaxFileBytes,
                                                               Engine::PictureFetchTime);
        }
        if (!bytes || bytes->empty() || cancellation.IsCancelled()) co_return;
        // Decoding runs on a worker to keep the frame free. The bytes are moved into the task, as
        // nothing needs them afterwards.
        Engine::BoundedPicture picture =
            co_await Engine::RunOnWorker([bytes = std::move(*bytes)] { return Decode(bytes); });
        if (!picture.Pixels) {
            Engine::Log::Warning(fmt::format("The hub's picture {} is refused: {}", cdnUrl, picture.Refusal));
            // Not kept as good: the next visit fetches it afresh.
            _hubDownloadManager->Forget(cdnUrl);
            co_return;
        }
        // The worker hands back plain pixels, and the texture is made from them only here, after
        // the wait.
        auto texture = std::make_shared<Engine::Texture>(std::move(*picture.Pixels));
        texture->Mipmaps = false;
        callback(std::move(texture), fromDisk, cdnUrl);
    } catch (const Engine::Error& failure) {
        // The default picture stays.
        Engine::Log::Warning(fmt::format("The hub's picture {} did not arrive: {}", cdnUrl, failure.what()));
    }
}

} // namespace Korvalen::Enterprise
