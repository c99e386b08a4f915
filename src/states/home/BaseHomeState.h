#pragma once

#include "data/run/RunnerMode.h"
#include "flow/states/CommonGameState.h"
#include "runner/RunMode.h"
#include "states/home/HomeController.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class ComplianceManager;
class GameCenterManager;
class IAppSession;
class ManualNewsManager;
class VideoGalleryManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskCurrencyManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterAnimationEvents;
class CustomizationsManager;
class DoublerRouletteEventManager;
class GameAudioEventManager;
class HomeButtons;
class LeaderboardManager;
class MiniStoresManager;
class PurchaseHelper;
class RemoveAdsManager;
class RunnerManager;
class SharedEventsManager;
class TransportMetaCollectionManager;
class VaultInfoDialogManager;
class VaultManager;
class YardLoader;
class YardManager;
struct LockedYardUiData;

/// What a pre-run lobby hands to the shop, and gets back by way of home.
struct ConsumableSelectionData : Engine::Record {
    ConsumableSelectionData() = default;
    ConsumableSelectionData(bool restart, bool helmetPowerupAvailable, bool overdrivePowerupAvailable)
        : Restart(restart), HelmetPowerupAvailable(helmetPowerupAvailable),
          OverdrivePowerupAvailable(overdrivePowerupAvailable) {}

    bool Restart = false;
    /// Paid for before the lobby was left.
    bool HelmetPowerupAvailable = false;
    bool OverdrivePowerupAvailable = false;
    /// The dynamite that each cost, which leaving the lobby for home gives back.
    int HelmetPaid = 0;
    int OverdrivePaid = 0;
};

/// Base of the states that show the home scene: it sets the scene up and takes it down, and turns Go into a run.
class BaseHomeState : public CommonGameState<HomeController, HomeUiController>, public RunHome {
public:
    using CommonGameState::CommonGameState;

    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Enterprise::IAppSession> AppSession;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<Brisklane::LeaderboardManager> LeaderboardManager;
    Dep<Enterprise::ManualNewsManager> ManualNewsManager;
    Dep<Brisklane::MiniStoresManager> MiniStoresManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::RemoveAdsManager> RemoveAdsManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Enterprise::VideoGalleryManager> VideoGalleryManager;
    Dep<Brisklane::YardLoader> YardLoader;
    Dep<Brisklane::YardManager> YardManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    virtual void RefreshUi();
    /// Points the camera at the current yard and shows its lock. It also works while another state is current.
    void UpdateUi(bool moveCameraAnimated, bool disableVaultTutorial);
    void CheckAndShowCharacterUpgradeAvailable(bool canShow, bool instant);
    void ShowHideScorePanel();
    /// Waits for the camera, if it is travelling.
    void PlayGame(RunnerMode mode);
    void UpdateArrowsVisibility();
    void SetUiInteractable(bool interactable) { UiController()->SetUIInteractable(interactable, false, false); }

protected:
    bool CanOpenPopups(BaseGameState* previousState) const override;
    virtual void TryToShowConsumableState();

    bool CanShowLeaderboards() const;
    bool CanOpenLeaderboards() const;
    bool ShouldOpenRankingsDirectly() const;
    /// Whether home shows a yard whose own rankings its leaderboards' button opens.
    bool IsOnRankingsYard() const;
    bool CharacterTutorialActive() const;
    bool IsFirstStartOfFirstSession() const;
    CharacterAnimationEvents& CharacterEvents() const;

    void OnPlayGame(const Payload& data);
    void PlayGame(RunnerMode mode, bool restart);

public:
    // How each kind of run leaves home, for the run's mode to choose
    void StartInfiniteRun(bool restart) override;
    void OpenConsumableSelectionUi(RunnerMode mode, bool restart) override;
    void PlayYardOutro() override;
    bool CheckCanRace() override;
    void DismissTutorialHands() override;

protected:
    void UpdateLockedYardUi();
    void UpdateGoButtonImage();
    /// From the race's or the arena's yard back to the player's own, at once; on another yard it does nothing.
    void LeaveSpecialModeYard();
    bool TryToUnlockCurrentYardWithDynamites();
    /// What the modes and events do at home, which home's own screen holds.
    const HomeButtons& HomeParts() const;

    /// Whether this visit began by resetting the character.
    bool ResetCharacters = false;
    /// True until the first entry is complete.
    bool FirstStart = true;
    bool OnEnterWasCalled = false;
    bool IMutedVoiceOnLockedYard = false;
    bool CanSwitchYard = false;
    /// The player is only passing through, from the shop back to the race lobby.
    bool DisplayConsumableState = false;

private:
    void PrepareCharacter(const BaseGameState* previousState);
    void PrepareYard();
    void PrepareControllers(const BaseGameState* previousState);
    void UpdateHomeButtons();
    void OnScoreSwitched();
    void OnYardUnlockFinish();
    void TryToShowYardUnlockedDialog();
    LockedYardUiData GetLockedYardData() const;
    std::string GetUnlockHintLocalizationKey() const;
    void SendMiniStoreBq(const LockedYardUiData& data);

    void TrySendGoTutorialEvent();
    BaseGameState* GetConsumableSelectionState(RunnerMode mode) const;

    std::shared_ptr<ConsumableSelectionData> _consumableSelectionData;
    bool _openYardUnlockDialog = false;
};

} // namespace Korvalen::Brisklane
