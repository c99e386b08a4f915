#pragma once

#include "data/collection/YardData.h"
#include "meta/collection/AssetBundleManager.h"

namespace Korvalen::Brisklane {

class BrskPersistenceManager;
class YardController;
class YardManager;

/// A simulated download; it has no bundle.
struct YardLoadData : AssetBundleLoadData {
    const Brisklane::YardData* YardData = nullptr;
};

/// Goes through the motions of downloading a yard that is built in. It never fails.
class YardFakeDownloader {
public:
    static constexpr float Duration = 3;

    AssetBundleEvent OnDownloadStarted;
    AssetBundleEvent OnProgressUpdate;
    AssetBundleEvent OnDownloadSuccess;

    void Download(const YardData& yardData);
    bool IsDownloading(const YardData& yardData) const;
    void OnUpdate();

private:
    std::vector<std::shared_ptr<YardLoadData>> _pendingDownloads;
};

/// Brings a yard's content onto the device, and builds its scene object from it.
class YardLoader : public Engine::Trackable {
public:
    enum class YardLoadMode { Disk, AssetBundle, DiskWithDelay };
    using YardDownloadEvent = Event<const YardData*, std::shared_ptr<AssetBundleLoadData>>;

    Dep<Brisklane::AssetBundleManager> AssetBundleManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    YardDownloadEvent OnYardDownloadStarted;
    YardDownloadEvent OnYardDownloadProgressUpdate;
    YardDownloadEvent OnYardDownloadSucceeded;
    YardDownloadEvent OnYardDownloadFailed;
    /// The yard's elements and their animations have been attached.
    Event<const YardData*, Ref<YardController>> OnYardLoaded;

    void Init();
    void OnUpdate() { _fakeDownloader.OnUpdate(); }

    YardLoadMode GetYardLoadMode(const YardData& yardData) const;
    bool IsYardDownloaded(const YardData& yardData) const;
    bool IsYardCached(const YardData& yardData) const;
    bool IsDownloadingYard(const YardData& yardData) const { return _loadingYards.contains(&yardData); }
    /// In megabytes; empty when there is nothing to download.
    std::string GetYardDownloadSizeText(const YardData& yardData) const;
    void DownloadYard(const YardData& yardData, AssetBundleLoadMode loadMode);

    Ref<YardController> Load(const YardData& yardData);
    /// Attaches the elements, once, as soon as they are on the device.
    void LoadYardComponentsIfNeeded(const YardData& yardData, YardController& yardController);

    void AddDownloadEvent(const std::string& eventId, const std::string& yardId) const;

private:
    using LoadData = std::shared_ptr<AssetBundleLoadData>;

    bool CanLoadYardFromDiskWithDelay(const YardData& yardData) const;
    bool CanDownloadYard(const std::string& yardId, AssetBundleLoadMode loadMode) const;
    const YardData* FindYard(const AssetBundleLoadData& data) const;
    void OnLoadingStarted(const LoadData& data);
    void OnLoadingProgress(const LoadData& data);
    void OnLoadingFailed(const LoadData& data);
    void OnLoadingSucceeded(const LoadData& data);
    Engine::Task<> SucceedLate(const YardData* yardData);
    void OnYardLoadingSucceeded(const YardData& yardData);
    void AddDownloadEvent(const std::string& eventId, const YardData& yardData, const AssetBundleLoadData& data) const;

    std::map<const YardData*, LoadData> _loadingYards;
    YardRepository _yardRepository;
    YardFakeDownloader _fakeDownloader;
    /// The yard whose arrival a developer switch is holding back.
    const YardData* _delayedYard = nullptr;
};

} // namespace Korvalen::Brisklane
