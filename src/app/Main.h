#pragma once

#include "app/MainHelper.h"
#include "app/Managers.h"
#include "engine/scene/Scenes.h"
#include "flow/Services.h"

namespace Korvalen::Enterprise {
class DownloadManagerConfiguration;
}

namespace Korvalen::Brisklane {

class AnimationPreloadConfig;
class BrskUser;
class CascadeOfferDebugController;
class DiggingEventDebugController;
class EnvironmentShaderController;
class ExtractionModeDebugController;
class FloorIsLavaDebugController;
class GameAudioEventManager;
class MainBreakdownHelper;
class ObstacleArenaDebugController;
class RouletteProgressionDebugController;
class RunnerInputController;
class SevenDaysSignInDebugController;
class TokenEventDebugController;
class TransportMetaCollectionDebugController;
class MiscDebugSettings;
class OutlineShaderConfig;

/// The composition root. It makes every manager, gives each its collaborators, initialises them in a fixed order, and
/// from then on drives them in every frame. Managers never look each other up: `Instance` is the last resort.
class Main : public MainHelper, public Managers {
public:
    Ref<Brisklane::MainBreakdownHelper> MainBreakdownHelper;
    Enterprise::DownloadManagerConfiguration* DownloadManagerConfiguration = nullptr;
    Dep<Brisklane::MiscDebugSettings> MiscDebugSettings;

    ~Main() override;

    /// Empty before the main template exists.
    static Ref<Main> Instance();
    /// The desktop's store group, which has a keyboard and no background to go to.
    static bool IsInGooglePlayPcGroup();

    Brisklane::OutlineShaderConfig* OutlineShaderConfig() const;
    Brisklane::AnimationPreloadConfig* AnimationPreloadConfig() const;

    /// Spreads the whole initialisation over some thirty frames.
    Engine::Task<> Init();
    /// Follows `Init`, and stands for the notice that a real scene would give.
    void OnMainLoaded();
    /// Opens the per-frame dispatch.
    void StartApp();
    void InitGoogleAdsSdk();

    /// Quits without saving.
    static void AppQuit();
    static void ClearAllPrefs();
    void ClearPrefs();
    /// Makes the player a new one.
    void CleanUserData();

    // What the developer menu reaches the game through.
    std::string CurrentSessionInfo;
    Brisklane::BrskCurrencyManager* DeveloperMenuCurrencyManager() const { return CurrencyManager.Get(); }
    Brisklane::YardManager* DeveloperMenuYardManager() const { return YardManager.Get(); }
    Brisklane::AchievementManager* DeveloperMenuAchievementManager() const { return AchievementManager.Get(); }
    Brisklane::GachaRewardManager* DeveloperMenuGachaRewardManager() const { return GachaRewardManager.Get(); }
    Brisklane::MissionManager* DeveloperMenuMissionManager() const { return MissionManager.Get(); }
    Brisklane::SaveMeManager* DeveloperMenuSaveMeManager() const { return SaveMeManager.Get(); }
    Brisklane::VaultManager* DeveloperMenuVaultManager() const { return VaultManager.Get(); }
    Brisklane::VaultInfoDialogManager* DeveloperMenuVaultInfoDialogManager() const {
        return VaultInfoDialogManager.Get();
    }
    Brisklane::VideoRewardManager* DeveloperMenuVideoRewardManager() const { return VideoRewardManager.Get(); }
    Brisklane::BuildStoreFeatures* DeveloperMenuBuildStoreFeatures() const { return BuildStoreFeatures.Get(); }
    Brisklane::RunnerManager* DeveloperMenuRunnerManager() const { return RunnerManager.Get(); }
    Brisklane::WeeklyRacingManager* DeveloperMenuWeeklyRacingManager() const { return WeeklyRacingManager.Get(); }
    Brisklane::MultiplayerManager* DeveloperMenuMultiplayerManager() const { return MultiplayerManager.Get(); }
    Brisklane::DailyContestManager* DeveloperMenuDailyContestManager() const { return DailyContestManager.Get(); }
    Brisklane::TutorialManager* DeveloperMenuTutorialManager() const { return TutorialManager.Get(); }
    Brisklane::MiscDebugSettings* DeveloperMenuMiscDebugSettings() const { return MiscDebugSettings.Get(); }
    BrskDialogStateManager* DeveloperMenuDialogStateManager() const { return DialogStateManager.Get(); }
    Brisklane::BrskMasterPopupManager* DeveloperMenuMasterPopupManager() const { return BrskMasterPopupManager.Get(); }
    Brisklane::ConfigDispatcher* DeveloperMenuConfigDispatcher() const { return ConfigDispatcher.Get(); }
    Brisklane::TokenEventManager* DeveloperMenuTokenEventManager() const { return TokenEventManager.Get(); }
    Brisklane::CascadeOfferManager* DeveloperMenuCascadeOfferManager() const { return CascadeOfferManager.Get(); }
    Brisklane::FloorIsLavaManager* DeveloperMenuFloorIsLavaManager() const { return FloorIsLavaManager.Get(); }
    Brisklane::DiggingEventManager* DeveloperMenuDiggingEventManager() const { return DiggingEventManager.Get(); }
    Brisklane::ExtractionModeManager* DeveloperMenuExtractionModeManager() const { return ExtractionModeManager.Get(); }
    Brisklane::PremiumRouletteEventManager* DeveloperMenuPremiumRouletteEventManager() const {
        return PremiumRouletteEventManager.Get();
    }
    Brisklane::DoublerRouletteEventManager* DeveloperMenuDoublerRouletteEventManager() const {
        return DoublerRouletteEventManager.Get();
    }
    Brisklane::RouletteProgressionManager* DeveloperMenuRouletteProgressionManager() const {
        return RouletteProgressionManager.Get();
    }
    Brisklane::SevenDaysSignInManager* DeveloperMenuSevenDaysSignInManager() const {
        return SevenDaysSignInManager.Get();
    }
    Brisklane::TransportMetaCollectionManager* DeveloperMenuTransportMetaCollectionManager() const {
        return TransportMetaCollectionManager.Get();
    }
    Brisklane::ObstacleArenaManager* DeveloperMenuObstacleArenaManager() const { return ObstacleArenaManager.Get(); }
    Enterprise::ManualNewsManager* DeveloperMenuManualNewsManager() const { return ManualNewsManager.Get(); }
    Enterprise::UrlManager* DeveloperMenuUrlManager() const { return UrlManager.Get(); }
    /// None without a persistence manager.
    std::shared_ptr<BrskUser> DeveloperMenuUserEntity() const;
    Brisklane::EnvironmentShaderController* DeveloperMenuEnvironmentShaderController() const;
    Brisklane::GameAudioEventManager* DeveloperMenuGameAudioEventManager() const;
    /// None outside a run.
    Brisklane::RunnerInputController* DeveloperMenuRunnerInputController() const;
    /// The feature debug controllers, made in development builds only: a release build answers none.
    TokenEventDebugController* DeveloperMenuTokenEventDebugController() const;
    CascadeOfferDebugController* DeveloperMenuCascadeOfferDebugController() const;
    DiggingEventDebugController* DeveloperMenuDiggingEventDebugController() const;
    ExtractionModeDebugController* DeveloperMenuExtractionModeDebugController() const;
    RouletteProgressionDebugController* DeveloperMenuRouletteProgressionDebugController() const;
    SevenDaysSignInDebugController* DeveloperMenuSevenDaysSignInDebugController() const;
    FloorIsLavaDebugController* DeveloperMenuFloorIsLavaDebugController() const;
    TransportMetaCollectionDebugController* DeveloperMenuTransportMetaCollectionDebugController() const;
    ObstacleArenaDebugController* DeveloperMenuObstacleArenaDebugController() const;
    /// None without an extraction-mode manager.
    ExtractionModeDebugController* GetOrCreateExtractionModeDebugController();
    /// Both save the player here and at the backend.
    void DeveloperMenuTriggerSettingsBuildNumberSend();
    void SyncUserToBackend();
    void ResetTutorial();
    /// Makes the player a new one and quits.
    void ResetQuit();
    void DbgRemoveCurrentUserFromICloud();
    void ForceRefreshState();
    /// At home only.
    void DynamicStateTest();
    void ToggleFPS();
    /// Flips whether rewarded videos complete at once.
    void ToggleAutocompleteAds();
    /// Flips the selected character's animation diagnostics between none and detailed.
    void AssetAnimationDBG();
    void DisableDbg();
    void NewSession();
    void NativeSettings();
    void SendPerformanceData();
    void UpdateCurrentSessionInDebugInfo(int64_t ticks);
    void OpenNewDeveloperMenu() {}
    void TestError() {}
    void ShowPowers() {}
    void ToggleBuildPanel() {}

private:
    /// Makes a manager, which lives as long as `Main`, and offers it to the others.
    template <class Manager, class... Arguments>
    Dep<Manager> Create(Arguments&&... arguments);
    template <class Manager, class... Arguments>
    void Create(Dep<Manager>& member, Arguments&&... arguments);

    struct DebugControllerSet;
    /// Once the managers are initialised, in development builds.
    void CreateDebugControllers();
    std::shared_ptr<DebugControllerSet> _debugControllers;

    Engine::Task<> PrepareCaches();
    Engine::Task<> InstantiateObjects();
    void CreateFramework();
    void CreateAds();
    void CreateDeviceServices();
    void CreateStateMachines();
    void CreatePlayerAndEvents();
    void CreatePurchasing();
    void CreateRunServices();
    void CreateCompetition();
    void CreateFeatures();
    void CreateLateFeatures();

    void ApplyProperties();
    void ProvideSharedData();
    void InitMasterPopups();

    Engine::Task<> InitObjects();
    void InitConfiguration();
    void InitPlayer();
    void InitYardsAndAds();
    void InitStateMachinesAndEvents();
    void InitProgress();
    void InitCharactersAndRun();
    void InitOffers();
    void InitModes();
    void StartCurrencyTest();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnSceneLoaded(const std::string& sceneName, Engine::LoadMode mode);
    void BlockFirstInputs();
    void OnBackPress() override;
    void OnAppStart() override;
    /// A save that was found damaged at launch is the first thing that the player hears of.
    void TellOfDamagedSave();
    void OnPaused() override;
    void OnAppResume() override;

    struct OwnedManager {
        std::shared_ptr<void> Manager;
        std::function<void()> InjectServices;
    };

    Services _services;
    /// In the order of their making.
    std::vector<OwnedManager> _managers;
    bool MainSceneOnLoadedCalledManually = false;
};

} // namespace Korvalen::Brisklane
