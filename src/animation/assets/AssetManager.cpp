/*
 * Loads assets and bundles by name and tells listeners through events on shared records. Immediate
 * loads run inside the request, while asynchronous ones wait in a queue that `Update` works off
 * one at a time. Both pass through `Request`, which reuses the record of a known name, and differ
 * only in the loader it is given. Bundles download side by side. All of it shares one set of
 * static records, so `Update` must be called regularly for anything asynchronous to finish.
 */
#include "animation/assets/AssetManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/io/Http.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"

#include <deque>

namespace Korvalen::Animation {

DESCRIBE_ENUM(AssetManager::State, Invalid, Loading, Loaded, Failed);

namespace {

using AssetRecord = std::shared_ptr<AssetManager::Asset>;
using BundleRecord = std::shared_ptr<AssetManager::Bundle>;
using State = AssetManager::State;

constexpr std::string_view StreamingAssetsFolder = "Streaming";
/// The most that one downloaded asset may hold.
constexpr size_t MaxDownloadBytes = std::size_t{64} << 20;
/// A picture at an address is drawn on the screen at most: 1080x2400 pixels on a large phone. A server sends it, so
/// it may not be SVG.
constexpr Engine::PictureBound WebPictureBound{
    .MaxSide = 2560, .MaxPixels = 4'000'000, .MaxFileBytes = 10'000'000, .TakesSvg = false};

/// The one asynchronous load in flight.
struct AsyncActiveItem {
    // Null while nothing is being loaded.
    AssetRecord Asset;
    // Set only for a picture from an address; its absence sends the load to the bundle or the
    // resources.
    std::shared_ptr<Engine::HttpTransfer> WebDownload;
    /// A downloaded picture, decoded on a worker once it is in.
    std::optional<Engine::Task<Engine::BoundedPicture>> Decoding;
};

// The maps keep records alive and unique by name. The queue and the active slot hold the same
// records, so an asset is cancelled by comparing pointers.
struct Records {
    std::map<std::string, BundleRecord> Bundles;
    std::vector<BundleRecord> AsyncBundles;
    std::map<std::string, AssetRecord> Assets;
    std::deque<AssetRecord> AsyncQueueAssets;
    AsyncActiveItem Active;
    /// Downloaded pictures, which the asset store does not own.
    std::map<std::string, std::shared_ptr<Engine::Texture>> WebTextures;
};

Records& All() {
    return Engine::Static<Records>();
}

// An object of the wrong type counts as a failure. The type must be the requested one itself or,
// by its type information, derived from it.
void Complete(const AssetRecord& asset, Engine::Object* object) {
    const Engine::TypeInfo* type = object ? Engine::TypeInfo::Find(typeid(*object)) : nullptr;
    const bool fits = object && (typeid(*object) == *asset->Type || (type && type->IsA(*asset->Type)));
    asset->AssetObject = fits ? object : nullptr;
    if (fits)
        AssetManager::AssetLoaded(asset);
    else
        AssetManager::AssetFailed(asset);
}

void LoadFromResources(const AssetRecord& asset) {
    Complete(asset, Engine::Assets::LoadObject(asset->Name));
}

void LoadFromBundle(const AssetRecord& asset) {
    const auto& bundle = Need(asset->Bundle).AssetBundle;
    Complete(asset, bundle ? bundle->LoadAsset(AssetManager::GetBundleAssetName(asset->Name)) : nullptr);
}

void LoadLater(const AssetRecord& asset) {
    asset->State = State::Loading;
    All().AsyncQueueAssets.push_back(asset);
}

// Listeners of requests made while an asset is still loading pile up on its one record, and the
// load starts afresh with the latest type and bundle. A record already loaded is returned as it
// is, and the new listener is called before the return.
AssetRecord Request(BundleRecord bundle, const std::string& name, const std::type_info* type,
                    AssetManager::OnAssetLoaded assetLoaded, AssetManager::LoadAssetDelegate loader) {
    const AssetRecord asset = All().Assets.try_emplace(name, std::make_shared<AssetManager::Asset>(name)).first->second;
    const bool isLoaded = asset->State == State::Loaded;
    // The earlier listeners have had their call; left in place, they would be called again by the
    // raise below.
    if (isLoaded) asset->ClearEvents();
    if (assetLoaded) asset->AssetLoaded.Add(nullptr, std::move(assetLoaded));
    if (isLoaded) {
        asset->AssetLoaded.Raise(asset);
        return asset;
    }
    // Takes the record out of the queue or the active slot, so that it is never queued twice.
    AssetManager::StopLoadAsyncAsset(asset);
    asset->Type = type;
    asset->Bundle = std::move(bundle);
    loader(asset);
    return asset;
}

void UpdateBundles() {
    // Walks a copy, because finished bundles leave the list during the loop and a listener may
    // start another download.
    for (const BundleRecord& bundle : std::vector(All().AsyncBundles)) {
        if (!bundle->WebRequest || !bundle->WebRequest->IsDone()) continue;
        // Done before the event, so that a listener can restart this bundle and have it listed
        // again.
        std::erase(All().AsyncBundles, bundle);
        if (!bundle->WebRequest->Bundle()) {
            bundle->State = State::Failed;
            continue;
        }
        // Releases the download once its bundle is taken, which also marks the record as having
        // none running.
        bundle->AssetBundle = std::exchange(bundle->WebRequest, nullptr)->Bundle();
        bundle->State = State::Loaded;
        bundle->BundleLoaded.Raise(bundle);
    }
}

void FinishAsyncLoad(const AsyncActiveItem& item) {
    if (!item.WebDownload) return item.Asset->Bundle ? LoadFromBundle(item.Asset) : LoadFromResources(item.Asset);
    // There is no decoding when the download itself failed, so the warning below speaks only of
    // pictures that arrived and were refused.
    Engine::BoundedPicture picture = item.Decoding ? item.Decoding->Result() : Engine::BoundedPicture{};
    if (item.Decoding && !picture.Pixels)
        Engine::Log::Warning(fmt::format("The picture {} is refused: {}", item.Asset->Name, picture.Refusal));
    // This map owns the texture, and `AssetObject` only points to it. The entry must therefore
    // last as long as the record uses it; `UnloadAsset` removes both.
    auto& texture = All().WebTextures[item.Asset->Name];
    texture = picture.Pixels ? std::make_shared<Engine::Texture>(std::move(*picture.Pixels)) : nullptr;
    item.Asset->AssetObject = texture.get();
    AssetManager::AssetLoaded(item.Asset);
}

/// Whether the active load has all that it waits for: its download, and then the picture decoded from it.
bool IsActiveLoadIn(AsyncActiveItem& active) {
    // Loads from bundles and resources have nothing to wait for and finish in the first `Update`
    // after they became active.
    if (!active.WebDownload) return true;
    if (!active.WebDownload->IsDone()) return false;
    const Engine::HttpResponse& response = active.WebDownload->Response();
    // Starts once: later updates find `Decoding` set and only ask whether it is done. A failed
    // response never sets it, and the load then counts as in.
    if (!active.Decoding && response.Succeeded())
        active.Decoding = Engine::DecodeOnWorker(response.Body, WebPictureBound);
    return !active.Decoding || active.Decoding->IsDone();
}

void UpdateAssets() {
    Records& all = All();
    // The slot is emptied before the load finishes, so a listener that stops or requests assets
    // does not disturb a load still being completed.
    if (all.Active.Asset && IsActiveLoadIn(all.Active)) FinishAsyncLoad(std::exchange(all.Active, {}));

    // Goes on past entries that fail at once, until one takes the slot or the queue is empty. What
    // is started here finishes in a later `Update` at the earliest.
    while (!all.Active.Asset && !all.AsyncQueueAssets.empty()) {
        const AssetRecord asset = all.AsyncQueueAssets.front();
        all.AsyncQueueAssets.pop_front();
        // Without a type the name is an address, and the download is capped at 64 * 1,048,576 =
        // 67,108,864 bytes. An asset whose bundle is not loaded by its turn fails instead of
        // waiting for it.
        if (!asset->Type)
            all.Active = {asset, Engine::Http::Start({.Url = asset->Name, .MaxResponseBytes = MaxDownloadBytes})};
        else if (asset->Bundle && asset->Bundle->State != State::Loaded)
            AssetManager::AssetFailed(asset);
        else
            all.Active = {asset};
    }
}

} // namespace

std::string AssetManager::Bundle::ToString() const {
    return fmt::format("Bundle:({}, {}, {})", Name, AssetBundle ? AssetBundle->Name() : "null",
                       Engine::EnumName(State));
}

std::string AssetManager::Asset::ToString() const {
    return fmt::format("[Asset: Name={}, AssetObject={}, Type={}, Bundle={}, State={}]", Name,
                       AssetObject ? Engine::ClassNameOf(*AssetObject) : "", Type ? Engine::ClassName(*Type) : "",
                       Bundle ? Bundle->ToString() : "", Engine::EnumName(State));
}

BundleRecord AssetManager::LoadAsyncBundle(const std::string& name, std::string url, Engine::Hash128 hash,
                                           uint32_t crc) {
    // A known name keeps its record, and with it the listeners and any bundle loaded before, until
    // the new download replaces that bundle.
    const BundleRecord bundle = All().Bundles.try_emplace(name, std::make_shared<Bundle>(name)).first->second;
    bundle->WebRequest =
        std::make_shared<Engine::BundleDownload>(url.empty() ? GetStreamingAssetWebPath(name) : url, hash, crc);
    bundle->State = State::Loading;
    // A restart during a download finds the record already listed, and a second entry would make
    // it be handled twice.
    if (std::ranges::count(All().AsyncBundles, bundle) == 0) All().AsyncBundles.push_back(bundle);
    return bundle;
}

bool AssetManager::IsBundleCached(const std::string& url, Engine::Hash128 hash) {
    return Engine::BundleDownload::IsCached(url, hash);
}

std::string AssetManager::GetStreamingAssetPath(const std::string& path) {
    return fmt::format("{}/{}", StreamingAssetsFolder, path);
}

std::string AssetManager::GetBundleAssetName(const std::string& name) {
    // "heroes/Knight" gives "Knight". Without a slash, `rfind` returns `npos`, and adding 1 wraps
    // to 0, which keeps the whole name.
    return name.substr(name.rfind('/') + 1);
}

AssetRecord AssetManager::FindAsset(const std::string& name) {
    const auto found = All().Assets.find(name);
    return found != All().Assets.end() ? found->second : nullptr;
}

AssetRecord AssetManager::LoadAsset(BundleRecord bundle, const std::string& name, const std::type_info& type,
                                    OnAssetLoaded assetLoaded, LoadAssetDelegate loader) {
    // Keeping the address is fine, as `type_info` objects live until the program ends.
    return Request(std::move(bundle), name, &type, std::move(assetLoaded), loader);
}

AssetRecord AssetManager::LoadAssetFromResources(const std::string& name, const std::type_info& type,
                                                 OnAssetLoaded assetLoaded) {
    return LoadAsset(nullptr, name, type, std::move(assetLoaded), &LoadFromResources);
}

AssetRecord AssetManager::LoadAssetFromBundle(BundleRecord bundle, const std::string& name, const std::type_info& type,
                                              OnAssetLoaded assetLoaded) {
    return LoadAsset(std::move(bundle), name, type, std::move(assetLoaded), &LoadFromBundle);
}

AssetRecord AssetManager::LoadAsyncAsset(BundleRecord bundle, const std::string& name, const std::type_info* type,
                                         OnAssetLoaded assetLoaded) {
    return Request(std::move(bundle), name, type, std::move(assetLoaded), &LoadLater);
}

void AssetManager::StopLoadAsyncAsset(const AssetRecord& asset) {
    // An asset is either queued or active, so the slot is looked at only when the queue did not
    // hold it. The record's `State` and listeners stay as they are.
    if (std::erase(All().AsyncQueueAssets, asset) == 0 && All().Active.Asset == asset) All().Active = {};
}

bool AssetManager::UnloadAsset(const AssetRecord& asset) {
    // `asset` may be the very pointer that is erased.
    const AssetRecord record = asset;
    // Must come first, or a pending load could still fill the record after it was unloaded.
    StopLoadAsyncAsset(record);
    if (All().Assets.erase(record->Name) == 0) return false;
    All().WebTextures.erase(record->Name);
    // Others may still hold the record, so it is emptied rather than left pointing to a texture
    // that is gone.
    record->AssetObject = nullptr;
    record->Type = nullptr;
    record->Bundle = nullptr;
    record->State = State::Invalid;
    return true;
}

void AssetManager::AssetLoaded(const AssetRecord& asset) {
    asset->State = State::Loaded;
    asset->AssetLoaded.Raise(asset);
}

void AssetManager::AssetFailed(const AssetRecord& asset) {
    asset->State = State::Failed;
    asset->AssetLoaded.Raise(asset);
}

void AssetManager::Update() {
    // Bundles go first, so that a queued asset whose bundle arrives in this update already finds
    // it loaded.
    UpdateBundles();
    UpdateAssets();
}

} // namespace Korvalen::Animation
