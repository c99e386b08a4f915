/*
 * Brings yards into the scene and tracks the download of their parts. A yard's parts come from an
 * asset bundle, straight from disk, or from disk behind a simulated download; GetYardLoadMode
 * decides which. Bundle manager and simulated downloader report to the same handlers, which find
 * the yard, keep its load data in _loadingYards, send analytics and raise the loader's own events.
 * Load creates the yard object and may leave it without parts; they are attached once its bundle
 * is there. Init must come first to connect the handlers.
 */
#include "meta/collection/YardLoader.h"

#include "engine/core/Cast.h"
#include "engine/core/text/Format.h"
#include "engine/core/time/Time.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "meta/collection/yard/YardEffects.h"
#include "meta/collection/yard/YardElementController.h"
#include "meta/collection/yard/YardRobberRootAnimationController.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/debug/MiscDebugSettings.h"

namespace Korvalen::Brisklane {

namespace {

// Shown as the size of a simulated download, whose parts are on disk already.
constexpr float FakeDownloadMegabytes = 1.2f;
constexpr float DebugDelaySeconds = 10;

Ref<Engine::SceneObject> LoadAsset(const AssetReference& reference, const Ref<Engine::Transform>& parent) {
    Engine::SceneObject* original = reference.Load<Engine::SceneObject>();
    if (!original)
        throw Engine::InvalidOperationError("Failed to load yard asset from resources: {}!", reference.ResourcePath);
    return Engine::Instantiate(original, parent);
}

void AttachElements(const YardData& yardData, YardController& yard) {
    for (const AssetReference& reference : yardData.YardTemplates) {
        const auto part = LoadAsset(reference, &yard.GetTransform());
        // Elements are added in the order of the templates. AttachUpgradeAnimations finds them by
        // that position, so a changed order would give animations to the wrong elements.
        if (const auto element = part->GetComponent<YardElementController>()) yard.YardElements.push_back(element);
        if (const auto background = part->GetComponent<YardBackgroundController>()) yard.YardBackground = background;
        for (const auto& effect : part->GetComponentsInChildren<YardVfxController>())
            yard.VfxControllers.push_back(effect);
    }
}

void AttachUpgradeAnimations(const YardData& yardData, YardController& yard) {
    const auto robber = ActiveComponentFactory::GetActiveComponent<YardRobberRootAnimationController>();
    if (!robber) throw Engine::InvalidOperationError("YardRobberAnimationController is not found");

    for (size_t track = 0; track < yardData.YardASMs.size(); ++track) {
        const AssetReference& reference = yardData.YardASMs[track];
        // An invalid reference marks an element without animation but keeps its place: with tracks
        // 0 and 2 valid, elements 0 and 2 are set up and 1 is passed over.
        if (!reference.IsValid()) continue;
        const auto animation = LoadAsset(reference, nullptr)->GetComponent<YardUpgradeAnimationController>();
        if (!animation) throw Engine::InvalidOperationError("Not found on {}!", reference.ResourcePath);
        // The checked access throws if there is an animation for a position that has no element.
        yard.YardElements.at(track)->Init(animation, robber);
    }
}

} // namespace

// YardFakeDownloader

void YardFakeDownloader::Download(const YardData& yardData) {
    if (IsDownloading(yardData)) return;
    const auto data = std::make_shared<YardLoadData>();
    data->YardData = &yardData;
    data->LoadMode = AssetBundleLoadMode::Manual;
    // Added before the events, so that a listener asking IsDownloading gets true and a repeated
    // request is ignored.
    _pendingDownloads.push_back(data);
    OnDownloadStarted.Raise(data);
    OnProgressUpdate.Raise(data);
}

bool YardFakeDownloader::IsDownloading(const YardData& yardData) const {
    // Yards are told apart by address, so the caller's YardData must be the same object each time
    // and outlive the download.
    return std::ranges::count(_pendingDownloads, &yardData, &YardLoadData::YardData) > 0;
}

void YardFakeDownloader::OnUpdate() {
    // Goes over a copy, because a listener may start another download and the list shrinks as
    // downloads finish. The copy also keeps the data alive after it is erased below.
    for (const auto& data : std::vector(_pendingDownloads)) {
        // Progress grows by the share of Duration that the frame took: half a second of a duration
        // of 2 adds 0.25. The clamp ends it at exactly 1.
        data->Progress = Math::Clamp01(data->Progress + Engine::Time::Delta() / Duration);
        OnProgressUpdate.Raise(data);
        if (data->Progress < 1) continue;
        // Erased before success is told, so listeners no longer see the yard as downloading.
        std::erase(_pendingDownloads, data);
        OnDownloadSuccess.Raise(data);
    }
}

// YardLoader

void YardLoader::Init() {
    // Removing first keeps a repeated Init from making a handler run twice.
    const auto listen = [this](AssetBundleEvent& event, auto handler) {
        event.Remove(this, handler);
        event.Add(this, handler);
    };
    listen(AssetBundleManager->OnBundleLoadingStarted, &YardLoader::OnLoadingStarted);
    listen(AssetBundleManager->OnBundleLoadingProgresUpdate, &YardLoader::OnLoadingProgress);
    listen(AssetBundleManager->OnBundleLoadingFailed, &YardLoader::OnLoadingFailed);
    listen(AssetBundleManager->OnBundleLoadingSucceeded, &YardLoader::OnLoadingSucceeded);
    // The simulated downloader uses the bundle handlers but has no failure to report.
    listen(_fakeDownloader.OnDownloadStarted, &YardLoader::OnLoadingStarted);
    listen(_fakeDownloader.OnProgressUpdate, &YardLoader::OnLoadingProgress);
    listen(_fakeDownloader.OnDownloadSuccess, &YardLoader::OnLoadingSucceeded);
}

YardLoader::YardLoadMode YardLoader::GetYardLoadMode(const YardData& yardData) const {
    // With bundles switched off, a yard that names one is treated like a yard on disk, with or
    // without the simulated delay.
    if (!yardData.AssetBundleName.empty() && AssetBundleManager::Enabled()) return YardLoadMode::AssetBundle;
    return CanLoadYardFromDiskWithDelay(yardData) ? YardLoadMode::DiskWithDelay : YardLoadMode::Disk;
}

bool YardLoader::CanLoadYardFromDiskWithDelay(const YardData& yardData) const {
    const std::string& id = yardData.Customization.Id;
    // The index is asked for progression yards alone. If the first downloadable index is 3, the
    // yards from 3 on show a simulated download and those before it do not.
    return YardManager::IsProgressionYardId(id) &&
           YardManager->GetYardIndexFromId(id) >= YardManager->Configuration.FirstFakeDownloadableYardIndex;
}

bool YardLoader::IsYardDownloaded(const YardData& yardData) const {
    const YardLoadMode mode = GetYardLoadMode(yardData);
    if (mode == YardLoadMode::Disk) return true;
    if (mode == YardLoadMode::AssetBundle)
        return &yardData != _delayedYard && AssetBundleManager->IsBundleLoaded(yardData.AssetBundleName);
    // A yard without a saved record has not been through its simulated download yet.
    const auto entity = _yardRepository.GetById(yardData.Customization.Id);
    return entity && entity->IsFakeDownloaded;
}

// Differs from IsYardDownloaded for bundles alone, where it asks the manager for a cached bundle
// and not for a loaded one.
bool YardLoader::IsYardCached(const YardData& yardData) const {
    if (GetYardLoadMode(yardData) != YardLoadMode::AssetBundle) return IsYardDownloaded(yardData);
    return AssetBundleManager->IsBundleCached(yardData.AssetBundleName);
}

std::string YardLoader::GetYardDownloadSizeText(const YardData& yardData) const {
    if (GetYardLoadMode(yardData) == YardLoadMode::DiskWithDelay)
        return Engine::ToText(FakeDownloadMegabytes, "F2", Engine::Culture::Current());
    const auto info = AssetBundleManager->GetBundleInfo(yardData.AssetBundleName);
    return info ? info->FileSizeText() : "";
}

bool YardLoader::CanDownloadYard(const std::string& yardId, AssetBundleLoadMode loadMode) const {
    // Manual downloads have no limit. With a maximum of 2, automatic ones pass at counts 0 and 1
    // and are refused from 2 on.
    return loadMode == AssetBundleLoadMode::Manual || _yardRepository.GetNumberOfAutomaticDownloads(yardId) <
                                                          YardManager->Configuration.MaximumNumberOfAutomaticDownloads;
}

void YardLoader::DownloadYard(const YardData& yardData, AssetBundleLoadMode loadMode) {
    const YardLoadMode source = GetYardLoadMode(yardData);
    if (source == YardLoadMode::Disk) return;
    // Remembered for later starts, even if this download is refused.
    if (source == YardLoadMode::AssetBundle) AssetBundleManager->UnlockBundle(yardData.AssetBundleName);

    const std::string& id = yardData.Customization.Id;
    if (!CanDownloadYard(id, loadMode)) return;
    if (source == YardLoadMode::AssetBundle)
        AssetBundleManager->LoadBundleAsync(yardData.AssetBundleName, loadMode);
    else
        _fakeDownloader.Download(yardData);
    // Counted when requested, not when finished, so failed automatic attempts use up the limit
    // too.
    if (loadMode == AssetBundleLoadMode::Automatic) _yardRepository.IncreaseNumberOfAutomaticDownloads(id);
}

const YardData* YardLoader::FindYard(const AssetBundleLoadData& data) const {
    // Simulated load data carries its yard and has no bundle to search by; real data is matched by
    // the bundle's name. A bundle that belongs to no yard gives null, and the handlers ignore it.
    if (const auto* simulated = Engine::CastTo<const YardLoadData>(&data)) return simulated->YardData;
    const auto& yards = YardManager->YardList->List;
    const auto found = std::ranges::find(yards, Need(data.Bundle).Name, &YardData::AssetBundleName);
    return found != yards.end() ? *found : nullptr;
}

void YardLoader::OnLoadingStarted(const LoadData& data) {
    const YardData* yard = FindYard(*data);
    if (!yard) return;
    AddDownloadEvent("download-started", *yard, *data);
    _loadingYards.emplace(yard, data);
    OnYardDownloadStarted.Raise(yard, data);
}

void YardLoader::OnLoadingProgress(const LoadData& data) {
    if (const YardData* yard = FindYard(*data)) OnYardDownloadProgressUpdate.Raise(yard, data);
}

void YardLoader::OnLoadingFailed(const LoadData& data) {
    const YardData* yard = FindYard(*data);
    if (!yard) return;
    AddDownloadEvent("download-failed", *yard, *data);
    // Erased before the event, so that a listener can start the download again and have its new
    // data stored; emplace would keep the old entry.
    _loadingYards.erase(yard);
    OnYardDownloadFailed.Raise(yard, data);
}

void YardLoader::OnLoadingSucceeded(const LoadData& data) {
    const YardData* yard = FindYard(*data);
    if (!yard) return;
    // A cached bundle's load may have begun before anybody was listening.
    _loadingYards.emplace(yard, data);
    // Data without a bundle comes from the simulated downloader. The mark is saved before success
    // is raised, so IsYardDownloaded is already true for listeners.
    if (!data->Bundle) _yardRepository.MarkYardAsFakeDownloaded(yard->Customization.Id);

    if (data->Bundle && MiscDebugSettings::Switches().AssetBundlesDelay && yard == &YardManager->CurrentYardData())
        SucceedLate(yard);
    else
        OnYardLoadingSucceeded(*yard);
}

Engine::Task<> YardLoader::SucceedLate(const YardData* yardData) {
    // While this is set, IsYardDownloaded denies the yard, so its parts are not attached early. It
    // must be cleared before success is told, or the parts would be held back then as well.
    _delayedYard = yardData;
    co_await Engine::Seconds(DebugDelaySeconds);
    _delayedYard = nullptr;
    OnYardLoadingSucceeded(*yardData);
}

void YardLoader::OnYardLoadingSucceeded(const YardData& yardData) {
    // A copy, since the entry is erased before the data is passed on. The lookup throws without an
    // entry, which is why OnLoadingSucceeded adds one first.
    const LoadData data = _loadingYards.at(&yardData);
    AddDownloadEvent("download-finish", yardData, *data);
    _loadingYards.erase(&yardData);
    OnYardDownloadSucceeded.Raise(&yardData, data);
    // Only the yard on show has a controller to complete here; another yard gets its parts when
    // Load creates it.
    if (YardManager->CurrentYardCustomization == &yardData.Customization)
        LoadYardComponentsIfNeeded(yardData, *YardManager->CurrentYardController);
}

Ref<YardController> YardLoader::Load(const YardData& yardData) {
    Engine::SceneObject* original = yardData.Yard.Load<Engine::SceneObject>();
    if (!original) throw Engine::InvalidOperationError("Failed to load yard: {}!", yardData.Name);
    const auto yard = Engine::Instantiate(original)->GetComponent<YardController>();
    if (!yard) throw Engine::InvalidOperationError("Yard controller component not found: {}!", yardData.Name);
    // If the bundle is not loaded yet, this attaches nothing and the bare yard is returned;
    // OnYardLoadingSucceeded completes it later if it is still the current one.
    LoadYardComponentsIfNeeded(yardData, *yard);
    return yard;
}

void YardLoader::LoadYardComponentsIfNeeded(const YardData& yardData, YardController& yardController) {
    // Both Load and a finished download lead here, and attaching twice would double the elements
    // and effects.
    if (yardController.HasComponentsLoaded) return;
    // Only bundles hold the parts back. A yard with a simulated download has them on disk and gets
    // them before that download is done.
    if (GetYardLoadMode(yardData) == YardLoadMode::AssetBundle && !IsYardDownloaded(yardData)) return;

    // The elements must be attached first, because the animations are handed to them by position.
    AttachElements(yardData, yardController);
    AttachUpgradeAnimations(yardData, yardController);
    // Set before the event, so that a listener finds the yard complete and a call back into this
    // method does nothing.
    yardController.HasComponentsLoaded = true;
    OnYardLoaded.Raise(&yardData, &yardController);
}

void YardLoader::AddDownloadEvent(const std::string& eventId, const std::string& yardId) const {
    BigQueryEventBuilder::Create("download-yard", eventId)
        .SetP2(AnalyticsHelper::GetAnalyticsYardId(yardId))
        .SetP3(PersistenceManager->UserEntity()->Multiplier)
        .Add();
}

void YardLoader::AddDownloadEvent(const std::string& eventId, const YardData& yardData,
                                  const AssetBundleLoadData& data) const {
    // A load from the cache is not a download, so none of its steps are reported.
    if (data.LoadFromCache) return;
    JSONClass details;
    details["trigger"] = data.LoadMode == AssetBundleLoadMode::Manual ? "manual" : "auto";
    details["connectionType"] = AppPlugin::IsLanOrWiFiNetworkAvailable() ? "wifi" : "other";
    details["downloadAttempt"] = data.Attempt;
    BigQueryEventBuilder::Create("download-yard", eventId)
        .SetP2(yardData.Customization.Id)
        .SetP3(PersistenceManager->UserEntity()->Multiplier)
        .SetCustomData(details.ToString())
        .Add();
}

} // namespace Korvalen::Brisklane
