#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/util/collections/FirstOfClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {
class AppSession;
class IPreferences;
class ManualNewsManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskCurrencyManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class BrskMasterPopupManager;
class BrskPersistenceManager;
class Character3DManager;
class CharacterManager;
class DoublerRouletteEventManager;
class GachaRewardManager;
class InfiniteSaveMeIAPManager;
class MiscDebugSettings;
class MissionManager;
class PremiumRouletteEventManager;
class RouletteProgressionDebugController;
class RouletteProgressionManager;
class RunnerManager;
class RunnerPersonalizationManager;
class SaveMeManager;
class Services;
class TransportMetaCollectionDebugController;
class TransportMetaCollectionManager;
class TutorialManager;
class VaultInfoDialogManager;
class VaultManager;
class VideoRewardManager;
class YardManager;

/// What one mode's or event's section of the menu acts on: the managers it takes from the game and the debug controller
/// that it makes from them. Its section says how to make it (`BrskDeveloperMenuSection::MakePart`). Each section's part
/// needs a class name of its own, even in an unnamed namespace: `FindPart` tells them apart by class, and two unnamed
/// namespaces' `Part`s may pass for one.
class BrskDeveloperMenuPart {
public:
    virtual ~BrskDeveloperMenuPart() = default;
    /// Makes its debug controller, once the managers are initialised.
    virtual void CreateDebugController() {}
};

/// What the developer menu's chapters act on. `Main` makes one, gives it its collaborators like any manager's and
/// hands it to the menu's registry, so the menu reaches the game only through these; without a game there is none,
/// and every item shows its fallback.
class BrskDeveloperMenuTargets {
public:
    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Enterprise::AppSession> AppSession;
    Dep<Brisklane::BrskMasterPopupManager> BrskMasterPopupManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<Brisklane::GachaRewardManager> GachaRewardManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::ManualNewsManager> ManualNewsManager;
    Dep<Brisklane::MiscDebugSettings> MiscDebugSettings;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::RouletteProgressionManager> RouletteProgressionManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::RunnerPersonalizationManager> RunnerPersonalizationManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Enterprise::UrlManager> UrlManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::VideoRewardManager> VideoRewardManager;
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
    /// Raised with the live-ops document that a section mocks, before its own manager takes it: the events that a
    /// mock one may displace see it first.
    Engine::Event<const Config::GameBackendConfiguration&> OnLiveOpsMock;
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

    /// Makes the part of each joined section, from the game's managers; called once every manager is made.
    void CreateParts(const Services& services);
    /// Makes one debug controller for each feature whose manager is here, and each part's, once the managers are
    /// initialised and in development builds only: a release build has none.
    void CreateDebugControllers();

    /// The part of class `Part` that its section made, or none.
    template <class Part>
    Part* FindPart() const {
        return Enterprise::FirstOfClass<Part>(_parts);
    }

    // The shared features' debug controllers, none until made.
    RouletteProgressionDebugController* GetRouletteProgressionDebugController() const;
    TransportMetaCollectionDebugController* GetTransportMetaCollectionDebugController() const;

private:
    struct DebugControllerSet;
    std::unique_ptr<DebugControllerSet> _debugControllers;
    std::vector<std::unique_ptr<BrskDeveloperMenuPart>> _parts;
};

} // namespace Korvalen::Brisklane
