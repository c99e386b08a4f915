// How Main makes its managers and hands them their collaborators.
#include "app/Main.h"

#include "animation/player/AnimationStateMachineManager.h"
#include "app/CurrencyABTest.h"
#include "app/Injection.h"
#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/BackendSettings.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "backend/net/DownloadManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/MigrationPreferences.h"
#include "backend/persistence/PersistenceManager.h"
#include "backend/timing/AppSession.h"
#include "backend/timing/AppTiming.h"
#include "backend/url/UrlManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/collection/CharacterData.h"
#include "data/collection/TransportData.h"
#include "data/collection/YardData.h"
#include "data/common/BuildStoreConfigs.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/OutlineShaderConfig.h"
#include "data/modes/BotRun.h"
#include "data/modes/MissionConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/RouletteProgression.h"
#include "data/run/SaveMeConfig.h"
#include "data/run/TokenPickupsConfig.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "devmenu/DebugHelper.h"
#include "dialogs/missions/MissionDialogState.h"
#include "dialogs/promo/NewsStateManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Dep.h"
#include "events/RunnerReskinManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/MainKeyboardController.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/AutoOpenManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/game/BqLogger.h"
#include "foundation/game/ScreenFPSCounter.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/BuildConfig.h"
#include "hubmap/core/HubMapManager.h"
#include "meta/collection/AssetBundleManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/HiddenCharacterManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/AdjustmentManager.h"
#include "meta/shop/CouponManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/SaveMeManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/PurchaseManager.h"
#include "meta/shop/purchasing/PurchasingWorker.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "meta/shop/roulette/VideoRewardManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "modes/RunnerAnalytics.h"
#include "modes/missions/MissionManager.h"
#include "platform/analytics/BigQueryManager.h"
#include "platform/analytics/TrackingManager.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/AntiAddictionManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/GameCenterManager.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/UserSupportManager.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/AnalyticsPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/native/plugins/CompliancePlugins.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "platform/native/plugins/EmailPlugin.h"
#include "platform/native/plugins/GameCenterPlugin.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/native/plugins/StorePlugin.h"
#include "platform/native/plugins/UserSupportPlugin.h"
#include "platform/performance/PerformanceTracker.h"
#include "player/ConfigDispatcher.h"
#include "player/ItemConfigCache.h"
#include "player/ItemConfigEventManager.h"
#include "player/ItemConfigManager.h"
#include "player/RemoteRestoreConflictManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/BrskUserCurrencyStateManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/LegacyUserDataLibrary.h"
#include "player/record/LegacyUserDataManager.h"
#include "player/record/LegacyUserMigrationCoordinator.h"
#include "player/record/PersistenceManagerMigrationManager.h"
#include "promo/VideoGalleryManager.h"
#include "promo/ads/AdLabelManager.h"
#include "promo/ads/AdManager.h"
#include "promo/ads/BannerAdManager.h"
#include "promo/ads/CountryCodeOverrideManager.h"
#include "promo/ads/InterstitialAdManager.h"
#include "promo/banner/NotificationBannerManager.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "promo/news/NewsManager.h"
#include "promo/popups/MasterPopupManager.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"
#include "runner/input/MainTouchController.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "services/BrskAntiAddictionManager.h"
#include "services/BrskBackendHelper.h"
#include "services/BuildStoreFeatures.h"
#include "services/DeepLinkManager.h"
#include "services/RateThisAppManager.h"
#include "services/ServiceSources.h"
#include "services/SocialMediaShareManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/GoogleAdsManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/audio/GenericSfxController.h"
#include "services/debug/MiscDebugSettings.h"
#include "services/device/NotchManager.h"
#include "services/device/PerformanceManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "services/gamecenter/BrskGameCenterManager.h"
#include "services/gamecenter/GameCenterActivitiesManager.h"
#include "services/gamecenter/LeaderboardManager.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "states/promo/BrskHubMapHost.h"

namespace Korvalen::Brisklane {

using Plugins = NativePlatformContext;

// Makes the manager, offers it in _services under its own type, and stores a closure that will
// inject its collaborators later. Nothing is injected here, so a constructor can use just the
// arguments it is handed. In return, two managers may ask for each other whatever the order they
// are made in.
template <class Manager, class... Arguments>
Dep<Manager> Main::Create(Arguments&&... arguments) {
    const auto owned = std::make_shared<Manager>(std::forward<Arguments>(arguments)...);
    Manager* manager = owned.get();
    _services.Provide(*manager);
    // The list entry owns the manager, and the closure holds a plain pointer to it beside that
    // owner. The pointer is therefore good for as long as the entry stays in _managers. A shared
    // pointer keeps the deleter of the concrete type, so one list can hold unrelated managers and
    // still destroy them properly.
    _managers.push_back({owned, [this, manager] { Inject(_services, *manager); }});
    return manager;
}

// Deduces the manager's type from the member, so the calls below need not name it. The member is
// assigned after the constructor has returned, so code that runs inside that constructor still
// finds the member unset.
template <class Manager, class... Arguments>
void Main::Create(Dep<Manager>& member, Arguments&&... arguments) {
    member = Create<Manager>(std::forward<Arguments>(arguments)...);
}

// Makes the managers in groups, with a frame between groups, so the app keeps drawing during the
// launch. Some members are still unset in those frames, which is why OnFrame and OnLateFrame
// return until StartApp has set Started. ApplyProperties has to wait for this task to finish,
// because it dereferences managers from many of the groups.
Engine::Task<> Main::InstantiateObjects() {
    // The stored configuration document is read before anything listens to it, on a worker: a large one would cost
    // frames of its own on the main thread, once for each record type that reads it.
    Create(BackendConfigurationManager, *Plugins::GridPlugin());
    // The groups below start after this await, so a manager that is handed the configuration in
    // its constructor can already read the stored values there.
    co_await BackendConfigurationManager
        ->ReadStoredDocument<CommonBackendConfiguration, Config::GameBackendConfiguration, ObsoleteCommonBackendData>();
    // The order is a dependency order. A group may dereference members that an earlier one has
    // set: CreateAds passes on the DownloadManager of CreateFramework, and CreateFeatures the
    // DialogStateManager of CreateStateMachines. Moving a group ahead of one it relies on would
    // dereference an unset member.
    for (const auto group :
         {&Main::CreateFramework, &Main::CreateAds, &Main::CreateDeviceServices, &Main::CreateStateMachines,
          &Main::CreatePlayerAndEvents, &Main::CreatePurchasing, &Main::CreateRunServices, &Main::CreateCompetition,
          &Main::CreateFeatures, &Main::CreateLateFeatures}) {
        (this->*group)();
        // The wait follows the last group too, so the ten groups take ten waits, and the analytics
        // below are sent in a later frame than the one that made the last manager.
        co_await Engine::NextFrame();
    }
    MigrationPreferences::SendAnalytics();
}

// Makes the managers that the later groups build on. Many of them take their collaborators as
// constructor arguments, so the order of the lines matters here: AppSession needs AppTiming, and
// PersistenceManager needs nearly everything above it.
void Main::CreateFramework() {
    // Done ahead of the managers of all ten groups, although the packs are not offered to
    // _services until ProvideSharedData.
    Need(MainBreakdownHelper->Catalogues->IapPacks).Instantiate();
    // Offered before the rest of the shared data: a join's manager may be made with its terms.
    _services.Provide(Need(MainBreakdownHelper->Catalogues->DefaultGridConfig));
    Create(BigQueryManager, *Plugins::BigQueryPlugin(), *BackendConfigurationManager);
    Create(GameCenterActivitiesManager);
    Create(DownloadManager, *Preferences, DownloadManagerConfiguration);
    Create(AppTiming, *Preferences);
    Create(AppSession, *AppTiming, *Preferences);
    Create(CountryCodeOverrideManager, *BackendConfigurationManager);
    Create(AntiAddictionManager, *Plugins::AntiAddictionPlugin());
    // Has no member in Main, so other classes reach it through _services. The lambda walks the
    // mode joins and lets them add their own transitions, which keeps Main from naming any mode. A
    // new join is picked up here, in CreateJoinedManagers and in ProvideSharedData through the
    // same ModeJoins() list.
    Create<BrskAntiAddictionManager>(*AntiAddictionManager, [](BrskAntiAddictionManager::Transitions& transitions) {
        for (const ModeJoin* join : ModeJoins()) join->AddInterruptibleTransitions(transitions);
    });
    Create(ComplianceManager, *Plugins::CompliancePlugin(), *Preferences);
    // The pointer to ComplianceManager is read at this moment, so the line above has to come
    // first. Setting the member afterwards would not change what this constructor was given.
    Create(GameCenterManager, *Plugins::GameCenterPlugin(), ComplianceManager.Get());
    Create(GameCenterPlayerIdProvider, *GameCenterManager, *Plugins::RestorePlugin());
    // The bundle reads the player id provider and the timing as they are now, so both must have
    // been made above. Code in later groups, such as Adjuster and RemoteRestoreConflictManager,
    // takes this manager by reference in turn.
    Create(PersistenceManager,
           PersistenceServices{*BackendConfigurationManager, *Preferences, GameCenterPlayerIdProvider.Get(),
                               BackendSettings::ForPlayerState(), *AppTiming});
    // Managers made without arguments, like this one and the next, get their collaborators when
    // ApplyProperties injects them. Their constructors must not count on any.
    Create(PersistenceManagerMigrationManager);
    Create(BrskUserCurrencyStateManager);
}

// AdManager comes before the banner and interstitial managers, and CrossPromoManager before the
// game wall helper, because the later ones take the earlier ones by reference. The download
// manager and preferences come from outside this group.
void Main::CreateAds() {
    Create(AdLabelManager, *BackendConfigurationManager);
    Create(VideoClipManager, *BackendConfigurationManager, *MainExecutor, *Plugins::VideoAdPlugin());
    Create(AdManager, *Plugins::AdPlugin());
    Create(BannerAdManager, *AdManager, *Plugins::AdPlugin(), *BackendConfigurationManager);
    Create(InterstitialAdManager, *Plugins::AdPlugin(), *Plugins::DialogsPlugin(), *AdManager);
    Create(AutoNewsManager, *Plugins::NewsPlugin());
    Create(ManualNewsManager, *Plugins::NewsPlugin());
    Create(CrossPromoManager, *Plugins::CrossPromoPlugin(), *BackendConfigurationManager, *DownloadManager);
    Create(BrskGameWallHelper, *Preferences, *BackendConfigurationManager, *CrossPromoManager);
}

void Main::CreateDeviceServices() {
    Create(DisplayObstructionsManager, *Plugins::DisplayObstructionsPlugin());
    Create(UserSupportManager, *Plugins::UserSupportPlugin());
    Create(VideoGalleryManager, *Plugins::VideoGalleryPlugin());
    Create(CouponManager, *BackendConfigurationManager, *Preferences, BackendSettings::ForCoupons());
    Create(NotificationBannerManager, *AppTiming, *BackendConfigurationManager, *Preferences, *DownloadManager);
    // The handle is local, but the manager is not: _managers owns it, so it lives on after this
    // function returns. The same holds for the app info provider below.
    const auto device = Create<DeviceManager>();
    const auto appInfo = Create<PerformanceTrackerAppInfoProvider>();
    // Made after the device manager and the app info provider, and so destroyed before them, since
    // ~Main releases the newest first. The references it was given stay good throughout its life.
    Create(PerformanceTracker, *AppTiming, *BigQueryManager, *device, *Preferences, *appInfo);
}

// Makes the state machines and the collection managers. Several are offered a second time under
// another type, so that a class can ask for the part it needs without knowing the manager behind
// it.
void Main::CreateStateMachines() {
    // Receives just its state configuration for now. The popup scheduler does not exist yet;
    // InitMasterPopups makes it and hands it over.
    Create(BrskMasterPopupManager, Need(MainBreakdownHelper->Catalogues->MasterPopupStateConfig));
    Create(AutoOpenManager);
    Create(DialogStateManager);
    // What is offered here is one dialog state inside the manager, not the manager itself. The
    // state must therefore exist as soon as the manager's constructor has returned.
    _services.Provide<MysteryMissionReveal>(*DialogStateManager->MissionDialogState);
    // Takes the dialog machine by reference, so it has to be made after it. ~Main then releases it
    // first.
    Create(GameStateManager, *DialogStateManager);
    Create(NewsStateManager);
    Create(BackendHelper);
    Create(CharacterManager);
    // Create has offered the manager under its own type already. A service is found by its type,
    // so a class that asks for ServiceCharacters needs this second entry, which leads to the same
    // object.
    _services.Provide<ServiceCharacters>(*CharacterManager);
    Create(Character3DManager);
    Create(CharacterSelectionManager);
    Create(YardLoader);
    Create(AssetBundleManager);
    Create(YardManager);
    // With this line and the next, one yard manager can be found under three types: its own,
    // TutorialYards and ServiceYards. No second object is made, so a change made through one type
    // shows through the others.
    _services.Provide<TutorialYards>(*YardManager);
    _services.Provide<ServiceYards>(*YardManager);
}

// Makes the managers of the player's record, currency, tracking and vaults, all without
// constructor arguments, so their order here sets the order of injection and release rather than
// what a constructor may use.
void Main::CreatePlayerAndEvents() {
    Create(CustomizationsManager);
    _services.Provide<RecordCustomizations>(*CustomizationsManager);
    _services.Provide<ServiceCustomizations>(*CustomizationsManager);
    Create(LegacyUserDataManager);
    Create(LegacyUserLocalStateReader);
    Create(LegacyUserMigrationCoordinator);
    Create(CurrencyManager);
    Create(SharedEventsManager);
    _services.Provide<CurrencyEvents>(*SharedEventsManager);
    Create(TrackingManager);
    Create(ConfigDispatcher);
    Create(VaultManager);
    _services.Provide<TutorialVaults>(*VaultManager);
    _services.Provide<ServiceVaults>(*VaultManager);
    Create(VaultInfoDialogManager);
    // Comes last in the group, so that a join finds in _services what the groups so far have
    // offered. The data from ProvideSharedData is not there yet; of the catalogues, a join can
    // count on DefaultGridConfig, which CreateFramework offers early.
    CreateJoinedManagers();
}

// Lets the modes make managers of their own. The maker gets the services to draw on and a callback
// that files the result in _managers, so a joined manager is injected by the same loop and
// released in the same newest-first order as Main's own.
void Main::CreateJoinedManagers() {
    ManagerMaker maker(_services, [this](std::shared_ptr<void> manager, std::function<void()> injectServices) {
        // Both are moved, so the list entry takes over the maker's share of the manager together
        // with the closure that injects it.
        _managers.push_back({std::move(manager), std::move(injectServices)});
    });
    for (const ModeJoin* join : ModeJoins()) join->CreateManagers(maker);
}

// None of these constructors takes an argument. What the purchasing managers need from one another
// reaches them in ApplyProperties, when all of them exist.
void Main::CreatePurchasing() {
    Create(GoogleAdsManager);
    Create(PurchaseManager);
    Create(PurchasingManager);
    // The plain name PurchasingManager means Main's member in this scope, so the type has to be
    // written with its namespace. The entry lets code that knows just the Enterprise type find the
    // game's manager.
    _services.Provide<Enterprise::PurchasingManager>(*PurchasingManager);
    Create(PurchasingWorker);
    Create(PurchaseHelper);
    _services.Provide<ServicePrices>(*PurchaseHelper);
    Create(GridIapPackManager);
    Create(BrskAdManager);
}

// Makes the store, tutorial, item, mission and run managers. BrskGameCenterManager wraps the
// GameCenterManager of the first group, so that one must already be there.
void Main::CreateRunServices() {
    Create(StoreManager, *Plugins::StorePlugin());
    Create(StoreIapPackManager);
    Create(BrskGameCenterManager, *GameCenterManager);
    Create(TutorialManager);
    Create(ItemConfigManager);
    Create(ItemConfigEventManager);
    Create(ItemConfigCache);
    Create(AchievementManager);
    Create(MissionManager);
    // Together with its own type, the mission manager ends up under four: the tutorial, meta and
    // service code each have a type of their own to ask for. An entry left out would show up at
    // injection, in a class that asks for that type.
    _services.Provide<TutorialMissions>(*MissionManager);
    _services.Provide<MetaMissions>(*MissionManager);
    _services.Provide<ServiceMissions>(*MissionManager);
    // The inner Need yields the grid configuration and the outer one the video settings inside it.
    // They are handed over directly, so the constructor can use them before injection.
    Create(WatchVideoManager, Need(Need(MainBreakdownHelper->Catalogues->DefaultGridConfig).WatchVideoConfig));
    Create(RunnerManager);
    // The run manager is offered under three more types in the same way, all of them leading to
    // the one object that Create made.
    _services.Provide<RunCrashFreeze>(*RunnerManager);
    _services.Provide<CharacterRun>(*RunnerManager);
    _services.Provide<ServiceRuns>(*RunnerManager);
    Create(AnalyticsHelper);
    Create(RunnerAnalytics);
}

// Adjuster and RemoteRestoreConflictManager take the PersistenceManager of the first group in
// their constructors; the other five wait for injection.
void Main::CreateCompetition() {
    Create(Adjuster, *PersistenceManager);
    Create(RemoteRestoreConflictManager, *PersistenceManager, *Preferences);
    Create(VideoRewardManager);
    Create(UserDifficultyManager);
    Create(LeaderboardManager);
    Create(ShopManager);
    Create(RateThisAppManager);
}

// Makes the managers of separate features. Most have no constructor arguments, but the hub map
// host needs RemoveAdsManager, so that one has to stay above it.
void Main::CreateFeatures() {
    Create(NotchManager);
    Create(PremiumRouletteEventManager);
    Create(DoublerRouletteEventManager);
    Create(GachaRewardManager);
    Create(BuildStoreFeatures);
    Create(DeepLinkManager);
    Create(MiniStoresManager);
    Create(RunnerReskinManager);
    _services.Provide<MetaReskins>(*RunnerReskinManager);
    Create(InfiniteSaveMeIAPManager);
    Create(RouletteProgressionManager);
    Create(SocialMediaShareManager);
    Create(RunnerPersonalizationManager);
    Create(RemoveAdsManager, *Preferences);
    Create(HiddenCharacterManager);
    // A local handle is enough, as _managers owns the host and the hub map manager on the next
    // line is the one to be given it. Being older, the host is released after that manager.
    const auto hubHost = Create<BrskHubMapHost>(*RemoveAdsManager, *DialogStateManager);
    Create<HubMapManager>(*BackendConfigurationManager, *AppSession, *Preferences, *AppTiming, *hubHost);
    Create<AnimationStateMachine::AnimationStateMachineManager>();
    Create(RentManager);
    Create(MainKeyboardController);
    // The app's language is read and parsed once, at this moment, and the parsed result is what
    // the constructor receives.
    Create(UrlManager, *BackendConfigurationManager, LanguageCodes::Parse(AppPlugin::AppLanguage()), "brsk-rewards");
}

// Makes the last group. Whatever is made here comes late in the injection loop and early in the
// release of managers.
void Main::CreateLateFeatures() {
    Create(SaveMeManager);
    _services.Provide<TutorialSaveMe>(*SaveMeManager);
    Create(TransportMetaCollectionManager);
    Create(MiscDebugSettings);
    // This function is not a template, so the call is still checked by the compiler when IsDevel
    // is false. CreateDeveloperMenuTargets must be declared in every build, though it is called in
    // development builds alone.
    if constexpr (BuildConfig::IsDevel) CreateDeveloperMenuTargets();
}

// Offers the objects that Main did not make itself, taken from the three breakdown helpers, and
// then further types for managers that it did make. Nothing is added to _managers, so Main neither
// injects nor releases these objects through that list. DefaultGridConfig is missing from the
// catalogues here because CreateFramework has offered it already.
void Main::ProvideSharedData() {
    const MainBreakdownHelper1& features = *MainBreakdownHelper->Features;
    const MainBreakdownHelper2& run = *MainBreakdownHelper->Run;
    const MainBreakdownHelper3& catalogues = *MainBreakdownHelper->Catalogues;
    _services.Provide(Need(features.GameAudioEventMng));
    _services.Provide(Need(features.GenericSfxController));
    _services.Provide(Need(features.PerformanceManager));
    _services.Provide(Need(features.ScreenFPSCounter));
    _services.Provide(Need(features.BuildStoreConfigs));
    _services.Provide(Need(features.IapBundlesList));
    _services.Provide(Need(features.GlobalRouletteProgressionConfig));
    _services.Provide(Need(features.GlobalSaveMeConfig));
    _services.Provide(Need(features.GlobalTransportMetaCollectionConfig));
    _services.Provide(Need(run.UniverseConfig));
    // The same configuration under a second type. It can be dereferenced plainly, since the line
    // above has already put it through Need.
    _services.Provide<YardWorlds>(*run.UniverseConfig);
    _services.Provide(Need(run.MainTouchController));
    _services.Provide(Need(run.OutlineShaderConfig));
    _services.Provide(Need(run.AnimationPreloadConfig));
    _services.Provide(Need(catalogues.LegacyUserDataLibrary));
    _services.Provide(Need(catalogues.CharacterList));
    _services.Provide(Need(catalogues.YardList));
    _services.Provide(Need(catalogues.TransportList));
    _services.Provide(Need(catalogues.MissionListConfig));
    _services.Provide(Need(catalogues.TokenPickupsConfig));
    _services.Provide(Need(catalogues.MasterPopupManagerConfiguration));
    _services.Provide(Need(catalogues.MasterPopupStateConfig));
    _services.Provide(Need(catalogues.PlayersPool));
    _services.Provide(Need(catalogues.IapPacks));
    _services.Provide(Need(catalogues.AudioMixer));

    // The container offers itself, so that a class can ask for it like any other collaborator and
    // look things up later.
    _services.Provide(_services);
    _services.Provide(*Preferences);
    _services.Provide(*MainExecutor);
    // Create offered these managers under their own types. The entries from here on add the base
    // types and interfaces that shared code asks for: a class that wants an IAppSession gets this
    // AppSession.
    _services.Provide<IAppSession>(*AppSession);
    // Of the two state machines, the dialog one is what a request for StateManagerBase yields. The
    // game state machine is not offered under that type here.
    _services.Provide<StateManagerBase>(*DialogStateManager);
    _services.Provide<IAppTiming>(*AppTiming);
    _services.Provide<PersistenceManagerBase>(*PersistenceManager);
    _services.Provide<CurrencyStateStore>(*BrskUserCurrencyStateManager);
    // Written with the namespace because CurrencyManager alone would name Main's member, not the
    // type.
    _services.Provide<Brisklane::CurrencyManager>(*CurrencyManager);
    _services.Provide(*Plugins::AdPlugin());
    _services.Provide(*Plugins::EmailPlugin());
    _services.Provide(*Plugins::PermissionPlugin());
    _services.Provide(*Plugins::StorePlugin());
    // The joins add their settings last, when the shared data is in place, but still before the
    // injection loop, which may need those settings for any manager.
    for (const ModeJoin* join : ModeJoins()) join->ProvideSettings(_services, *MainBreakdownHelper);
}

// Second half of the launch, to be run after InstantiateObjects. The shared data goes in first,
// then every manager is injected, and after that come the calls that rely on injected
// collaborators. It is meant for a single run: a second would make another MasterPopupManager.
void Main::ApplyProperties() {
    ProvideSharedData();
    // Set ahead of the injection loop, so that events logged while managers receive their
    // collaborators already have a tracking manager.
    BqLogger::SetTrackingManager(TrackingManager);
    // The registry takes plain pointers and owns nothing; the managers still belong to _managers.
    DebugHelper::Registry& debug = DebugHelper::State();
    debug.EmailPlugin = NativePlatformContext::EmailPlugin().Get();
    debug.YardManager = YardManager.Get();
    debug.CustomizationsManager = CustomizationsManager.Get();
    debug.TutorialManager = TutorialManager.Get();
    debug.MissionManager = MissionManager.Get();
    debug.AppSession = AppSession.Get();
    // Goes through the managers in the order they were made, so an early one may receive a
    // collaborator that has not been injected itself. Injection should store what it gets and not
    // call into it. It must not make managers either, since adding to _managers would upset the
    // loop over it.
    for (const OwnedManager& manager : _managers) manager.InjectServices();
    // The audio manager comes from the breakdown helper and has no entry in _managers, so the loop
    // passes it by and it is injected by hand.
    Inject(_services, *MainBreakdownHelper->Features->GameAudioEventMng);

    TutorialHandHelper::SetGameStateManager(GameStateManager);
    GameStateManager->MainTransform = &GetTransform();
    // Entering the null state is how the game state machine asks to quit. The callback holds this
    // Main, so it must not be called once Main is gone.
    GameStateManager->OnNullStateEnter = [this] { QuitApp(); };
    // Placed after the loop, so the coordinator's own collaborators are there when it applies
    // them.
    LegacyUserMigrationCoordinator->ApplyDependencies();
    InitMasterPopups();
}

// Makes the popup scheduler and joins the popup managers to it. The injection loop is over by now,
// and the closure that Create stores for the scheduler is not run by it, so the scheduler must get
// all it needs through its constructor.
void Main::InitMasterPopups() {
    auto& configuration = Need(MainBreakdownHelper->Catalogues->MasterPopupManagerConfiguration);
    const auto scheduler =
        Create<MasterPopupManager>(*BackendConfigurationManager, *AppSession, *AppTiming, *Preferences, configuration);
    // Goes first, because AutoOpenManager is handed this manager on the next line and should find
    // it set up.
    BrskMasterPopupManager->ApplyPropertiesAndInit(*scheduler, *YardManager);
    AutoOpenManager->ApplyPropertiesAndInit(*scheduler, *DeepLinkManager, *BrskMasterPopupManager);
}

// Kept out of the ten groups so that the test can be started separately. It takes all its
// collaborators through the constructor, and so does not depend on the injection loop.
// CurrencyManager and TutorialManager must have been made before the call.
void Main::StartCurrencyTest() {
    Create(CurrencyAbTest, *CurrencyManager, *BackendConfigurationManager, *TutorialManager, *Preferences);
}

} // namespace Korvalen::Brisklane
