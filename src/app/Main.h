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
class MainBreakdownHelper;
enum class JoinPhase;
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

    /// Makes the player a new one and quits; reached only from the developer menu.
    void ResetQuit();

private:
    /// Makes a manager, which lives as long as `Main`, and offers it to the others.
    template <class Manager, class... Arguments>
    Dep<Manager> Create(Arguments&&... arguments);
    template <class Manager, class... Arguments>
    void Create(Dep<Manager>& member, Arguments&&... arguments);

    /// Offers the developer menu what it acts on, in development builds.
    void CreateDeveloperMenuTargets();

    Engine::Task<> PrepareCaches();
    Engine::Task<> InstantiateObjects();
    void CreateFramework();
    void CreateAds();
    void CreateDeviceServices();
    void CreateStateMachines();
    void CreatePlayerAndEvents();
    /// The managers of the modes' and events' joins (app/joins/).
    void CreateJoinedManagers();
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
    void InitJoinedManagers(JoinPhase phase);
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
    /// A disk that refuses the saves, as a full one does, is told of once it does, at the next screen with room for it.
    void TellOfUnsavedProgress();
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
