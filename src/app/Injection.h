/*
 * Fills an object's collaborators by member name at compile time. `Inject` tries a fixed list of
 * names, then the names from the modes' joins, and for each keeps a call to `Services::Fill` only
 * if the target has a member that the call accepts. So a target needs no base class or
 * registration, and a name it lacks costs nothing at run time. The other side is that a member
 * with an unlisted or misspelt name compiles and is simply not filled.
 */
#pragma once

#include "app/joins/ModeJoins.h"
#include "flow/Services.h"

namespace Korvalen::Brisklane {

/// Gives a manager or state its collaborators: each of its public `Dep` or pointer members that has one of the names
/// below, or one that a mode's join lists, gets the service of the member's class. So declaring
/// `Dep<Brisklane::YardManager> YardManager;` is all it takes.
template <class Target>
void Inject(const Services& services, Target& target) {
// Works only inside a template: there a missing or private member makes `requires` false, whereas
// in ordinary code it would be an error. For a target with a `YardManager` but no `Worker`,
// `INJECT(YardManager)` becomes `services.Fill(target.YardManager)` and `INJECT(Worker)` becomes
// nothing. The semicolon is left to the line that uses the macro.
#define INJECT(Member)                                                                                                 \
    if constexpr (requires { services.Fill(target.Member); }) services.Fill(target.Member)

    // Each line touches its own member alone, so their order has no meaning. To offer a new shared
    // service, add its member name here; a service that belongs to one mode goes into that mode's
    // join.
    INJECT(AchievementManager);
    INJECT(AdLabelManager);
    INJECT(AdManager);
    INJECT(AdPlugin);
    INJECT(Adjuster);
    INJECT(AnalyticsHelper);
    INJECT(AnimationPreloadConfig);
    INJECT(AntiAddictionManager);
    INJECT(AppSession);
    INJECT(AppTiming);
    INJECT(AssetBundleManager);
    INJECT(AudioMixer);
    INJECT(AutoNewsManager);
    INJECT(AutoOpenManager);
    INJECT(BackendConfigurationManager);
    INJECT(BackendHelper);
    INJECT(BannerAdManager);
    INJECT(BigQueryManager);
    INJECT(BrskAdManager);
    INJECT(BrskDialogStateManager);
    INJECT(BrskGameCenterManager);
    INJECT(BrskGameStateManager);
    INJECT(BrskGameWallHelper);
    INJECT(BrskMasterPopupManager);
    INJECT(BrskUserCurrencyStateManager);
    INJECT(BuildStoreConfigs);
    INJECT(BuildStoreFeatures);
    INJECT(Character3DManager);
    INJECT(CharacterList);
    INJECT(CharacterManager);
    INJECT(CharacterRun);
    INJECT(CharacterSelectionManager);
    INJECT(ComplianceManager);
    INJECT(ConfigDispatcher);
    INJECT(CountryCodeOverrideManager);
    INJECT(CouponManager);
    INJECT(CrossPromoManager);
    INJECT(CurrencyAbTest);
    INJECT(CurrencyManager);
    INJECT(CurrencyStateStore);
    INJECT(CustomizationManager);
    INJECT(CustomizationsManager);
    INJECT(DeepLinkManager);
    INJECT(DefaultGridConfig);
    // Listed beside `BrskDialogStateManager`: the name merely finds the member, and its declared
    // type decides what it is given.
    INJECT(DialogStateManager);
    INJECT(DisplayObstructionsManager);
    INJECT(DoublerRouletteEventManager);
    INJECT(DownloadManager);
    INJECT(EmailPlugin);
    INJECT(EnterpriseGameCenterManager);
    INJECT(GachaRewardManager);
    INJECT(GameAudioEventManager);
    INJECT(GameAudioEventMng);
    INJECT(GameCenterActivitiesManager);
    INJECT(GameCenterManager);
    INJECT(GameCenterPlayerIdProvider);
    INJECT(GameStateManager);
    INJECT(GenericSfxController);
    INJECT(GlobalConfig);
    INJECT(GlobalConfiguration);
    INJECT(GlobalRouletteProgressionConfig);
    INJECT(GlobalSaveMeConfig);
    INJECT(GlobalTransportMetaCollectionConfig);
    INJECT(GoogleAdsManager);
    INJECT(GridDispatcher);
    INJECT(GridIapPackManager);
    INJECT(HiddenCharacterManager);
    INJECT(IapBundlesList);
    INJECT(IapPacks);
    INJECT(InfiniteSaveMeIAPManager);
    INJECT(InterstitialAdManager);
    INJECT(ItemConfigCache);
    INJECT(ItemConfigEventManager);
    INJECT(ItemConfigManager);
    INJECT(ItemConfigurationManager);
    INJECT(LeaderboardManager);
    INJECT(LegacyUserDataLibrary);
    INJECT(LegacyUserDataManager);
    INJECT(LegacyUserLocalStateReader);
    INJECT(LegacyUserMigrationCoordinator);
    INJECT(MainExecutor);
    INJECT(MainKeyboardController);
    INJECT(MainTouchController);
    INJECT(ManualNewsManager);
    INJECT(MasterPopupManagerConfiguration);
    INJECT(MasterPopupStateConfig);
    INJECT(MiniStoresManager);
    INJECT(MiscDebugSettings);
    INJECT(MissionListConfig);
    INJECT(MissionManager);
    INJECT(MysteryMissionReveal);
    INJECT(NewsStateManager);
    INJECT(NotchManager);
    INJECT(NotificationBannerManager);
    INJECT(OutlineShaderConfig);
    INJECT(PerformanceManager);
    INJECT(PerformanceTracker);
    INJECT(PermissionPlugin);
    INJECT(PersistenceManager);
    INJECT(PersistenceManagerMigrationManager);
    INJECT(PlayersPool);
    INJECT(Preferences);
    INJECT(PremiumRouletteEventManager);
    INJECT(PurchaseHelper);
    INJECT(PurchaseManager);
    INJECT(PurchasingManager);
    INJECT(PurchasingWorker);
    INJECT(RateThisAppManager);
    INJECT(RemoteRestoreConflictManager);
    INJECT(RemoveAdsManager);
    INJECT(RentManager);
    INJECT(RouletteProgressionManager);
    INJECT(RunEvents);
    INJECT(RunnerAnalytics);
    INJECT(RunnerManager);
    INJECT(RunnerPersonalizationManager);
    INJECT(RunnerReskinManager);
    INJECT(SaveMeManager);
    INJECT(ScreenFPSCounter);
    // The services as a whole can be asked for too, by a target that fills others in its turn, as
    // the state managers do.
    INJECT(Services);
    INJECT(SharedEventsManager);
    INJECT(ShopManager);
    INJECT(SocialMediaShareManager);
    INJECT(StoreIapPackManager);
    INJECT(StoreManager);
    INJECT(StorePlugin);
    INJECT(TicketManager);
    INJECT(TokenPickupsConfig);
    INJECT(TrackingManager);
    INJECT(TransportCustomizationList);
    INJECT(TransportList);
    INJECT(TransportMetaCollectionManager);
    INJECT(TutorialManager);
    INJECT(UniverseConfig);
    INJECT(UrlManager);
    INJECT(UserDifficultyManager);
    INJECT(UserSupportManager);
    INJECT(VaultInfoDialogManager);
    INJECT(VaultManager);
    INJECT(VideoClipManager);
    INJECT(VideoGalleryManager);
    INJECT(VideoRewardManager);
    INJECT(WatchVideoManager);
    INJECT(Worker);
    INJECT(YardList);
    INJECT(YardLoader);
    INJECT(YardManager);
    // And what the modes' joins offer.
#define BRISKLANE_NO_JOIN(Join)
// Brings its own semicolon, unlike `INJECT`, since the list below is expanded without one.
#define BRISKLANE_INJECT_JOINED(Member) INJECT(Member);
    // `INJECT` is expanded here, not where the helper macro is defined, so it must still be
    // defined at this point; the `#undef` lines follow and keep these names out of the files that
    // include the header.
    BRISKLANE_MODE_JOINS(BRISKLANE_NO_JOIN, BRISKLANE_INJECT_JOINED)
#undef BRISKLANE_INJECT_JOINED
#undef BRISKLANE_NO_JOIN
#undef INJECT
}

} // namespace Korvalen::Brisklane
