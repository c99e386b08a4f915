#pragma once

#include "flow/Services.h"

namespace Korvalen::Brisklane {

/// Gives a manager or state its collaborators: each of its public `Dep` or pointer members that has one of the names
/// below gets the service of the member's class. So declaring `Dep<Brisklane::YardManager> YardManager;` is all it
/// takes.
template <class Target>
void Inject(const Services& services, Target& target) {
#define INJECT(Member)                                                                                                 \
    if constexpr (requires { services.Fill(target.Member); }) services.Fill(target.Member)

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
    INJECT(CascadeOfferManager);
    INJECT(Character3DManager);
    INJECT(CharacterList);
    INJECT(CharacterManager);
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
    INJECT(DailyContestManager);
    INJECT(DeepLinkManager);
    INJECT(DefaultGridConfig);
    INJECT(DialogStateManager);
    INJECT(DiggingEventManager);
    INJECT(DisplayObstructionsManager);
    INJECT(DoublerRouletteEventManager);
    INJECT(DownloadManager);
    INJECT(EmailPlugin);
    INJECT(EnterpriseGameCenterManager);
    INJECT(ExtractionModeManager);
    INJECT(ExtractionPickupsConfig);
    INJECT(FloorIsLavaManager);
    INJECT(GachaRewardManager);
    INJECT(GameAudioEventManager);
    INJECT(GameAudioEventMng);
    INJECT(GameCenterActivitiesManager);
    INJECT(GameCenterManager);
    INJECT(GameCenterPlayerIdProvider);
    INJECT(GameStateManager);
    INJECT(GenericSfxController);
    INJECT(GlobalCascadeOfferConfig);
    INJECT(GlobalConfig);
    INJECT(GlobalConfiguration);
    INJECT(GlobalDiggingEventConfig);
    INJECT(GlobalFloorIsLavaConfig);
    INJECT(GlobalObstacleArenaConfig);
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
    INJECT(MissionListConfig);
    INJECT(MissionManager);
    INJECT(MultiplayerManager);
    INJECT(NewsStateManager);
    INJECT(NotchManager);
    INJECT(NotificationBannerManager);
    INJECT(ObstacleArenaManager);
    INJECT(ObstacleArenaTicketManager);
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
    INJECT(RaceRankingsManager);
    INJECT(RateThisAppManager);
    INJECT(RemoteRestoreConflictManager);
    INJECT(RemoveAdsManager);
    INJECT(RentManager);
    INJECT(RouletteProgressionManager);
    INJECT(RunnerAnalytics);
    INJECT(RunnerManager);
    INJECT(RunnerPersonalizationManager);
    INJECT(RunnerReskinManager);
    INJECT(SaveMeManager);
    INJECT(ScreenFPSCounter);
    INJECT(Services);
    INJECT(SevenDaysSignInManager);
    INJECT(SharedEventsManager);
    INJECT(ShopManager);
    INJECT(SocialMediaShareManager);
    INJECT(StoreIapPackManager);
    INJECT(StoreManager);
    INJECT(StorePlugin);
    INJECT(TicketManager);
    INJECT(TokenEventManager);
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
    INJECT(WeeklyRacingManager);
    INJECT(Worker);
    INJECT(YardList);
    INJECT(YardLoader);
    INJECT(YardManager);
#undef INJECT
}

} // namespace Korvalen::Brisklane
