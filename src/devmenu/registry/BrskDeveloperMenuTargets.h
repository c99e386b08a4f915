#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvalen::Enterprise {
class AppSession;
class IPreferences;
class ManualNewsManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskCurrencyManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class BrskMasterPopupManager;
class BrskPersistenceManager;
class CascadeOfferDebugController;
class CascadeOfferManager;
class Character3DManager;
class CharacterManager;
class DailyContestManager;
class DefaultGridConfig;
class DiggingEventDebugController;
class DiggingEventManager;
class DoublerRouletteEventManager;
class ExtractionModeDebugController;
class ExtractionModeManager;
class FloorIsLavaDebugController;
class FloorIsLavaManager;
class GachaRewardManager;
class InfiniteSaveMeIAPManager;
class MiscDebugSettings;
class MissionManager;
class MultiplayerManager;
class ObstacleArenaDebugController;
class ObstacleArenaManager;
class PremiumRouletteEventManager;
class RouletteProgressionDebugController;
class RouletteProgressionManager;
class RunnerManager;
class RunnerPersonalizationManager;
class SaveMeManager;
class SevenDaysSignInDebugController;
class SevenDaysSignInManager;
class TokenEventDebugController;
class TokenEventManager;
class TransportMetaCollectionDebugController;
class TransportMetaCollectionManager;
class TutorialManager;
class VaultInfoDialogManager;
class VaultManager;
class VideoRewardManager;
class WeeklyRacingManager;
class YardManager;

/// What the developer menu's chapters act on. `Main` makes one, gives it its collaborators like any manager's and
/// hands it to the menu's registry, so the menu reaches the game only through these; without a game there is none,
/// and every item shows its fallback.
class BrskDeveloperMenuTargets {
public:
    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Enterprise::AppSession> AppSession;
    Dep<Brisklane::BrskMasterPopupManager> BrskMasterPopupManager;
    Dep<Brisklane::CascadeOfferManager> CascadeOfferManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Brisklane::GachaRewardManager> GachaRewardManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::ManualNewsManager> ManualNewsManager;
    Dep<Brisklane::MiscDebugSettings> MiscDebugSettings;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<Brisklane::MultiplayerManager> MultiplayerManager;
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::RouletteProgressionManager> RouletteProgressionManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::RunnerPersonalizationManager> RunnerPersonalizationManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
    Dep<Brisklane::SevenDaysSignInManager> SevenDaysSignInManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Enterprise::UrlManager> UrlManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::VideoRewardManager> VideoRewardManager;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;
    Dep<Brisklane::YardManager> YardManager;

    BrskDeveloperMenuTargets();
    ~BrskDeveloperMenuTargets();

    // The menu's steps on the game.
    /// Both save the player here and at the backend.
    void DeveloperMenuTriggerSettingsBuildNumberSend();
    void SyncUserToBackend();
    void ResetTutorial();
    /// Asks the game to make the player a new one and quit: only the game can, and it listens to `OnResetQuit`.
    void ResetQuit();
    Engine::Event<> OnResetQuit;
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
    void OpenNewDeveloperMenu() {}
    void TestError() {}
    void ShowPowers() {}
    void ToggleBuildPanel() {}

    std::string CurrentSessionInfo;
    void UpdateCurrentSessionInDebugInfo(int64_t ticks);

    /// Makes one debug controller for each feature whose manager is here, once the managers are initialised and in
    /// development builds only: a release build has none.
    void CreateDebugControllers();
    /// The kept extraction-mode debug controller, made on first call from the extraction-mode manager and the default
    /// grid's extraction-mode data; none before `CreateDebugControllers` or without an extraction-mode manager.
    ExtractionModeDebugController* GetOrCreateExtractionModeDebugController();

    // The feature debug controllers, none until made.
    TokenEventDebugController* GetTokenEventDebugController() const;
    CascadeOfferDebugController* GetCascadeOfferDebugController() const;
    DiggingEventDebugController* GetDiggingEventDebugController() const;
    ExtractionModeDebugController* GetExtractionModeDebugController() const;
    RouletteProgressionDebugController* GetRouletteProgressionDebugController() const;
    SevenDaysSignInDebugController* GetSevenDaysSignInDebugController() const;
    FloorIsLavaDebugController* GetFloorIsLavaDebugController() const;
    TransportMetaCollectionDebugController* GetTransportMetaCollectionDebugController() const;
    ObstacleArenaDebugController* GetObstacleArenaDebugController() const;

private:
    struct DebugControllerSet;
    std::unique_ptr<DebugControllerSet> _debugControllers;
};

} // namespace Korvalen::Brisklane
