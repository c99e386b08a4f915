// The order in which Main starts things up. A manager may use in its Init only those that come before it.
#include "app/Main.h"

#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/BuildStoreConfigs.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/WebImageHelper.h"
#include "data/modes/MissionConfig.h"
#include "data/run/GameTime.h"
#include "data/shop/IapBundlesList.h"
#include "devmenu/DebugHelper.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/promo/NewsStateManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Error.h"
#include "engine/core/time/Calendar.h"
#include "events/RunnerReskinManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/cache/FilePersistentCache.h"
#include "foundation/cache/WebMeshManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/logging/KvLog.h"
#include "foundation/threading/ThreadingSchema.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/Assert.h"
#include "foundation/util/BuildConfig.h"
#include "media/audio/AudioEventManager.h"
#include "meta/collection/AssetBundleManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/HiddenCharacterManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/AdjustmentManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/SaveMeManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "meta/shop/roulette/VideoRewardManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/EmailPlugin.h"
#include "player/ConfigDispatcher.h"
#include "player/ItemConfigCache.h"
#include "player/ItemConfigManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/BrskUserCurrencyStateManager.h"
#include "player/record/LegacyUserMigrationCoordinator.h"
#include "runner/input/MainTouchController.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "services/BrskBackendHelper.h"
#include "services/BuildStoreFeatures.h"
#include "services/DeepLinkManager.h"
#include "services/RateThisAppManager.h"
#include "services/SocialMediaShareManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/device/NotchManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"
#include "ui/toolkit/input/TouchEventSystem.h"
#include "ui/toolkit/tween/TweenFactory.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::NextFrame;

constexpr int AudioEventPoolSize = 16;
constexpr int WebMeshActionsPerFrame = 3;

// The email plugin is set in every build, the timers just where `IsProdOrDevel` holds.
void StartPerformanceChecks() {
    PerformanceChecker::SetEmailPlugin(NativePlatformContext::EmailPlugin());
    if (!BuildConfig::IsProdOrDevel) return;
    PerformanceChecker::SetTimer("Load Time");
    PerformanceChecker::SetTimer("Time to fun");
}

/// Where a developer's logs go.
constexpr const char* SupportEmailAddress = "support@brisklane.example";

} // namespace

// Each `NextFrame` hands the frame back, so that start-up doesn't freeze the app in one long
// stretch. Other code can therefore run in between, while the managers further down aren't ready
// yet.
Engine::Task<> Main::Init() {
    ThreadingSchema::SetLogger(std::make_shared<CommonThreadingLogger>());
    co_await NextFrame();
    // Goes ahead of the other loading steps, because its `Run`, `Features` and `Catalogues` parts
    // are read from here on.
    co_await MainBreakdownHelper->Init();
    HelperInit();
    co_await NextFrame();

    GameTime::SetConstantStartTime();
    StartPerformanceChecks();
    DebugHelper::State().LogsRecipientEmail = SupportEmailAddress;
    // Set before `InstantiateObjects`, so that it is there for the objects made then.
    Preferences = &UserPrefs::Preferences();
    co_await NextFrame();
    co_await PrepareCaches();
    // Checked before the objects are made, so that a missing asset is named here and not met later
    // as a null pointer.
    Assert::State(MainBreakdownHelper->Run->UniverseConfig, "UniverseConfig is null");
    Assert::State(MainBreakdownHelper->Run->MainTouchController, "MainTouchController is null");
    co_await NextFrame();

    // Making and initialising are separate passes: `InstantiateObjects` and `ApplyProperties` are
    // over before `InitObjects` calls its first `Init`.
    co_await InstantiateObjects();
    ApplyProperties();
    co_await NextFrame();
    co_await InitObjects();

    // Native messages are let in only once `InitObjects` is done and the managers can answer them.
    NativePlatformContext::StartSendingMessages();
    // Must follow the manager's own `Init`, which runs in `InitCharactersAndRun`.
    VideoClipManager->LoadRewardedAd();
    co_await NextFrame();
    ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>()->Init();
}

// Clears out old cache files before the managers are made. A clock out of range is reported but
// doesn't stop the start.
Engine::Task<> Main::PrepareCaches() {
    // The expiry of what is cached is the first thing reckoned from the device's clock.
    if (Engine::Calendar::IsClockHeld())
        Enterprise::KvLog::Report.NotifyException(Engine::ArgumentError(
            "The device's clock stands outside the years that the game reckons with; it is read as {}",
            Engine::Clock::UtcNow().ToString("o")));
    co_await WebImageHelper::DeleteOldCachedFiles();
    FilePersistentCacheIndex::Init();
    // The path is worked out on the calling thread and handed to the worker. The wait lasts until
    // the deletion ends, so later steps don't meet files that are about to vanish.
    co_await Engine::RunOnWorker(
        [folder = FilePersistentCache::RootCachePath()] { FilePersistentCache::DeleteExpiredFiles(folder); });
}

// The groups follow their dependencies: configuration, then the player's data, then what is built
// on both. A manager moved to an earlier group may find its collaborators not yet initialised.
Engine::Task<> Main::InitObjects() {
    InitConfiguration();
    co_await NextFrame();
    InitPlayer();
    co_await NextFrame();
    InitYardsAndAds();
    co_await WebMeshManager::Init(WebMeshActionsPerFrame);
    co_await NextFrame();
    InitStateMachinesAndEvents();
    co_await NextFrame();
    InitProgress();
    co_await NextFrame();
    InitCharactersAndRun();
    co_await NextFrame();
    InitOffers();
    co_await NextFrame();
    InitModes();
    co_await NextFrame();
    SaveMeManager->Init();
    TransportMetaCollectionManager->Init();
    co_await NextFrame();
    // Looked at when screens, shop and modes have been started, since handling a link can change
    // the screen.
    DeepLinkManager->CheckDeepLinkType();
    // Last, because an adjustment that is waiting may grant anything.
    Adjuster->Init();
}

void Main::InitConfiguration() {
    const MainBreakdownHelper1& features = *MainBreakdownHelper->Features;
    const MainBreakdownHelper3& catalogues = *MainBreakdownHelper->Catalogues;
    Need(features.IapBundlesList).Init();
    Need(catalogues.DefaultGridConfig).Init();
    Audio::AudioEventManager::Init(AudioEventPoolSize);
    // Given before `Init`, so that the manager starts with its mixer in place.
    features.GameAudioEventMng->Mixer = catalogues.AudioMixer;
    features.GameAudioEventMng->Init();
    Need(features.BuildStoreConfigs).Init();
    BrskGameWallHelper->Init();
    ConfigDispatcher->Init();
    ItemConfigCache->Init();
    ItemConfigManager->Init();
}

void Main::InitPlayer() {
    const MainBreakdownHelper3& catalogues = *MainBreakdownHelper->Catalogues;
    BackendHelper->Init();
    CustomizationsManager->Init(catalogues.CharacterList, catalogues.YardList, catalogues.TransportList);
    // Migration goes ahead of the difficulty and currency managers, so that they read records
    // already carried over. Its last part, `RunPostManagerMigration`, waits for the end of
    // `InitModes`.
    LegacyUserMigrationCoordinator->PrepareMigrationSources();
    LegacyUserMigrationCoordinator->RunStartupMigration();
    UserDifficultyManager->Init();
    CurrencyManager->Init();
    StoreIapPackManager->Setup();
}

void Main::InitYardsAndAds() {
    YardLoader->Init();
    YardManager->Init();
    GridIapPackManager->Setup();
    BrskAdManager->Init();
}

void Main::InitStateMachinesAndEvents() {
    // This also runs the screens' own `Init`, long before the tutorial, characters, shop and modes
    // are started. A screen may keep pointers to those managers there but can't rely on their
    // data.
    GameStateManager->Init();
    DialogStateManager->Init();
    // Needs the dialogs, so it follows their manager's `Init`.
    for (const ModeJoin* join : ModeJoins()) join->AddDialogParts(*DialogStateManager, _services);
    MiniStoresManager->Init();
    RunnerReskinManager->Init();
    NewsStateManager->Init();
    VaultManager->Init();
    InitJoinedManagers(JoinPhase::Events);
    PurchasingManager->Init();
}

void Main::InitProgress() {
    TutorialManager->Init();
    AchievementManager->Init();
    Character3DManager->Init();
}

void Main::InitCharactersAndRun() {
    RentManager->Init();
    HiddenCharacterManager->Init();
    CharacterManager->Init();
    VideoClipManager->Init();
    BrskTouchEventSystem::Init();
    RunnerManager->Init();
    for (const ModeJoin* join : ModeJoins()) join->AddRunAnalytics(*RunnerAnalytics, _services);
    PurchaseHelper->Init();
    // The helper merely announces these outcomes, and the toasts are attached here. The dialog
    // manager is looked up when the event fires.
    PurchaseHelper->BalanceFull.Add(this, [this] { ToastDialogState::SayBalanceFull(*DialogStateManager); });
    PurchaseHelper->Undelivered.Add(
        this, [this] { ToastDialogState::Say(*DialogStateManager, PurchaseHelper::UndeliveredTextKey); });
    PurchaseHelper->StoreBusy.Add(this, [this] { ToastDialogState::SayStoreBusy(*DialogStateManager); });
    TweenFactory::Init();
    InfiniteSaveMeIAPManager->Init();
    RemoveAdsManager->Init();
}

void Main::InitOffers() {
    VideoRewardManager->Init();
    WatchVideoManager->Init();
    InitJoinedManagers(JoinPhase::Offers);
    // Comes after the joins' offers, so that these are in place when the shop starts.
    ShopManager->Init();
    RateThisAppManager->Init();
    TutorialHandHelper::Init(&GetTransform());
    AssetBundleManager->Init();
    NotchManager->Init();
    PremiumRouletteEventManager->Init();
    DoublerRouletteEventManager->Init();
}

// Called once for each phase, with every join in turn; the join itself decides what it starts in
// that phase. The phases lie between the shared managers: `Events` before purchasing, `Offers`
// before the shop, `Modes` after the missions, `LateModes` after the run's personalisation.
void Main::InitJoinedManagers(JoinPhase phase) {
    for (const ModeJoin* join : ModeJoins()) join->InitManagers(phase, _services);
}

void Main::InitModes() {
    GachaRewardManager->Init();
    BuildStoreFeatures->Init();
    SaferAreaSystem::Init(BrskAdManager, DisplayObstructionsManager);
    MissionManager->Init(Need(MainBreakdownHelper->Catalogues->MissionListConfig));
    VaultInfoDialogManager->Init();
    RouletteProgressionManager->Init();
    InitJoinedManagers(JoinPhase::Modes);
    SocialMediaShareManager->Init();
    RunnerPersonalizationManager->Init();
    InitJoinedManagers(JoinPhase::LateModes);
    // The currency test asks the tutorial manager whether the first run is done and changes
    // balances, so it has to follow `InitPlayer` and `InitProgress`.
    StartCurrencyTest();
    BrskUserCurrencyStateManager->Init();
    // The migration's last step, left until the managers it may write to are running.
    LegacyUserMigrationCoordinator->RunPostManagerMigration();
}

} // namespace Korvalen::Brisklane
